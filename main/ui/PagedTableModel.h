#pragma once
// A table model that reads its rows a page at a time as the view scrolls
// (canFetchMore / fetchMore): each page continues after where the one before
// ended (keyset paging), so a list of any length opens with one read. A
// subclass gives its columns and display, and reads a page in readPage(); the
// rows held, the "more" flag, open/closed and the announcements to the views
// live here. A list that is closed shows no rows.
//
// Only the pages shown lately stay in memory: the others are dropped and read
// again when a view asks for their rows, after the page before them or before
// the page after them, whose first and last rows are remembered. Once the
// subclass knows how many rows the list holds (showAllRows), the views get
// every row at once, so that the scroll bar spans the list and Ctrl+End reads
// only its last page, from the end backwards.
#include "shared/db/DbResult.h"

#include <QAbstractTableModel>
#include <QList>
#include <QScopedValueRollback>
#include <map>
#include <optional>
#include <utility>

namespace ostrivo::ui {

// The signal of every paged model (a class template cannot declare signals).
class PagedModelSignals : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

signals:
    // A later page could not be read; the rows so far stay and no more are asked for.
    void fetchFailed(const ostrivo::db::DbError &error);
};

// Row: what one row holds. Cursor: where a page ended, for the next page to
// continue after (or where it began, for the page before it to end before).
template <typename Row, typename Cursor>
class PagedTableModel : public PagedModelSignals {
public:
    static constexpr int kPageSize = 200;
    // Pages held in memory at most; a view shows two or three at a time.
    static constexpr int kHeldPages = 12;

    struct Page {
        QList<Row> rows;
        Cursor last{};      // of the last row, when there is one
        bool more = false;  // further rows follow
        Cursor first{};     // of the first row; needed by lists that show all rows
    };

    using PagedModelSignals::PagedModelSignals;

    // A first page has been shown since the last close.
    bool isOpen() const { return m_open; }

    // Empties the list; it is closed until a first page is shown again.
    void close()
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        beginResetModel();
        forget();
        m_open = false;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rowCount;
    }

    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && m_more && !m_changing;
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (!canFetchMore(parent))
            return;
        const int number = m_rowCount / kPageSize;
        auto page = readPage(m_bounds.at(number - 1).second);
        if (!page) {
            m_more = false;  // the view would otherwise ask again at once
            emit fetchFailed(page.error());
            return;
        }
        Page &next = page.value();
        m_more = next.more;
        if (next.rows.isEmpty())
            return;
        const QScopedValueRollback<bool> changing(m_changing, true);
        const int first = m_rowCount;
        beginInsertRows({}, first, first + int(next.rows.size()) - 1);
        m_rowCount += int(next.rows.size());
        hold(number, std::move(next));
        endInsertRows();
    }

    // The number of pages in memory now.
    int heldPages() const { return int(m_pages.size()); }

protected:
    // Up to kPageSize rows after `after`, or the first ones without it.
    virtual db::Result<Page> readPage(const std::optional<Cursor> &after) const = 0;
    // The `count` rows just before `before` in the list's order, or its last
    // `count` rows without it; in the list's order. Only lists that show all
    // their rows are asked.
    virtual db::Result<Page> readPageBefore(const std::optional<Cursor> &before, int count) const
    {
        Q_UNUSED(before);
        Q_UNUSED(count);
        return db::DbError{QStringLiteral("The list reads forwards only."), QString()};
    }
    // Up to kPageSize rows from the `offset`th on: for a page neither of
    // whose neighbours was ever read.
    virtual db::Result<Page> readPageAt(int offset) const
    {
        Q_UNUSED(offset);
        return db::DbError{QStringLiteral("The list reads forwards only."), QString()};
    }

    // Reads the first page and shows it in place of the rows held. On failure
    // nothing changes: the caller decides whether the old rows stay.
    db::Status openFirstPage()
    {
        auto page = readPage(std::nullopt);
        if (!page)
            return page.status();
        Page &first = page.value();
        const QScopedValueRollback<bool> changing(m_changing, true);
        beginResetModel();
        forget();
        m_rowCount = int(first.rows.size());
        m_more = first.more;
        hold(0, std::move(first));
        m_open = true;
        endResetModel();
        return {};
    }

    // The list holds `total` rows: the views get them all now, read when shown.
    void showAllRows(int total)
    {
        m_more = false;
        m_whole = true;
        if (total <= m_rowCount)
            return;
        const QScopedValueRollback<bool> changing(m_changing, true);
        beginInsertRows({}, m_rowCount, total - 1);
        m_rowCount = total;
        endInsertRows();
    }

    // The row at `position`, read again if its page was dropped; nullptr
    // outside the list, or when the page cannot be read (reported once with
    // fetchFailed, after which no page is read until the list opens again).
    // Valid until the next call.
    const Row *rowAt(int position) const
    {
        if (position < 0 || position >= m_rowCount)
            return nullptr;
        const QList<Row> *page = pageRows(position / kPageSize);
        const int at = position % kPageSize;
        return page && at < page->size() ? &page->at(at) : nullptr;
    }

private:
    struct Held {
        QList<Row> rows;
        quint64 used = 0;
    };

    void forget()
    {
        m_pages.clear();
        m_bounds.clear();
        m_rowCount = 0;
        m_more = false;
        m_whole = false;
        m_failed = false;
    }

    // Keeps a page that was read, dropping the one unused longest when too many are held.
    const QList<Row> &hold(int number, Page page) const
    {
        if (!page.rows.isEmpty())
            m_bounds[number] = {page.first, page.last};
        Held &held = m_pages[number];
        held.rows = std::move(page.rows);
        held.used = ++m_clock;
        while (m_pages.size() > size_t(kHeldPages)) {
            auto oldest = m_pages.begin();
            for (auto it = m_pages.begin(); it != m_pages.end(); ++it)
                if (it->second.used < oldest->second.used)
                    oldest = it;
            m_pages.erase(oldest);
        }
        return held.rows;
    }

    const QList<Row> *pageRows(int number) const
    {
        if (auto held = m_pages.find(number); held != m_pages.end()) {
            held->second.used = ++m_clock;
            return &held->second.rows;
        }
        if (m_failed)
            return nullptr;
        auto page = readAgain(number);
        if (!page) {
            m_failed = true;
            // Reported after the view has finished asking (this runs while it paints).
            auto *self = const_cast<PagedTableModel *>(this);
            QMetaObject::invokeMethod(
                self, [self, error = page.error()] { emit self->fetchFailed(error); },
                Qt::QueuedConnection);
            return nullptr;
        }
        return &hold(number, std::move(page.value()));
    }

    // A page that is not held, by the nearest way: after the page before it,
    // before the page after it, from the end for the last one, or by its place.
    db::Result<Page> readAgain(int number) const
    {
        if (number == 0)
            return readPage(std::nullopt);
        if (auto before = m_bounds.find(number - 1); before != m_bounds.end())
            return readPage(before->second.second);
        if (!m_whole)
            return db::DbError{QStringLiteral("A page of the list was never read."), QString()};
        const int count = std::min(kPageSize, m_rowCount - number * kPageSize);
        if (auto after = m_bounds.find(number + 1); after != m_bounds.end())
            return readPageBefore(after->second.first, count);
        if ((number + 1) * kPageSize >= m_rowCount)
            return readPageBefore(std::nullopt, count);
        return readPageAt(number * kPageSize);
    }

    mutable std::map<int, Held> m_pages;                      // by page number
    mutable std::map<int, std::pair<Cursor, Cursor>> m_bounds;  // first and last row of each page read
    mutable quint64 m_clock = 0;
    mutable bool m_failed = false;
    int m_rowCount = 0;
    bool m_open = false;
    bool m_more = false;
    bool m_whole = false;  // the views have every row
    // Set while the model announces a change: a view or checker that asks for
    // more rows from inside that announcement is told there are none yet.
    bool m_changing = false;
};

} // namespace ostrivo::ui
