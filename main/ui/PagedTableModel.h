#pragma once
// A table model that reads its rows a page at a time as the view scrolls
// (canFetchMore / fetchMore): each page continues after where the one before
// ended (keyset paging), so a list of any length opens with one read. A
// subclass gives its columns and display, and reads a page in readPage(); the
// rows held, the "more" flag, open/closed and the announcements to the views
// live here. A list that is closed shows no rows.
#include "shared/db/DbResult.h"

#include <QAbstractTableModel>
#include <QList>
#include <QScopedValueRollback>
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
// continue after.
template <typename Row, typename Cursor>
class PagedTableModel : public PagedModelSignals {
public:
    static constexpr int kPageSize = 200;

    struct Page {
        QList<Row> rows;
        Cursor last{};      // of the last row, when there is one
        bool more = false;  // further rows follow
    };

    using PagedModelSignals::PagedModelSignals;

    // A first page has been shown since the last close.
    bool isOpen() const { return m_open; }

    // Empties the list; it is closed until a first page is shown again.
    void close()
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        beginResetModel();
        m_rows.clear();
        m_last = {};
        m_open = false;
        m_more = false;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && m_more && !m_changing;
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (!canFetchMore(parent))
            return;
        auto page = readPage(m_last);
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
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(next.rows.size()) - 1);
        m_rows += std::move(next.rows);
        m_last = std::move(next.last);
        endInsertRows();
    }

protected:
    // Up to kPageSize rows after `after`, or the first ones without it.
    virtual db::Result<Page> readPage(const std::optional<Cursor> &after) const = 0;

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
        m_rows = std::move(first.rows);
        m_last = std::move(first.last);
        m_more = first.more;
        m_open = true;
        endResetModel();
        return {};
    }

    const QList<Row> &rows() const { return m_rows; }
    // The row at `position`, or nullptr outside the list.
    const Row *rowAt(int position) const
    {
        return position >= 0 && position < m_rows.size() ? &m_rows.at(position) : nullptr;
    }

private:
    QList<Row> m_rows;
    std::optional<Cursor> m_last;
    bool m_open = false;
    bool m_more = false;
    // Set while the model announces a change: a view or checker that asks for
    // more rows from inside that announcement is told there are none yet.
    bool m_changing = false;
};

} // namespace ostrivo::ui
