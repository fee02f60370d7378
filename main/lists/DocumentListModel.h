#pragma once
// The rows of a saved-document list, read a page at a time as the grid
// scrolls: each page continues after the last row of the one before (keyset
// paging), so opening a list of any size reads one page. Columns in the order
// of listColumns(); a list that is closed shows no rows.
#include "main/lists/DocumentListFilter.h"
#include "main/ui/PagedTableModel.h"

#include <QVariantList>

namespace ostrivo {

namespace db {
class Database;
}

class DocumentListModel : public ui::PagedTableModel<QVariantList, PageKey> {
    Q_OBJECT
public:
    enum Column {
        State, Number, Series, Company, Contact, RecordDate, EndDate, OptionDays, PriceList,
        Deadline, Tolerance, Freight, Term, ColumnCount
    };
    DocumentListModel(db::Database &database, SavedList list, QObject *parent = nullptr);

    // The width of a column in characters.
    static int columnWidthChars(SavedList list, int column);

    // Reads the first page for `filter`; on failure the list is left closed.
    db::Status open(const ListFilter &filter);

    // The number of rows the open list's filter finds. Once counted, the views
    // get every row (read when shown), so that the scroll bar spans the list
    // and Ctrl+End / Ctrl+Home reach its ends in one read.
    db::Result<int> countRows();

    // Orders the list by a column (a click on its title; below 0 the filter's
    // own order) and, when it is open, reads its first page again in that
    // order. A failure is announced with fetchFailed and closes the list.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    const ListSort &listSort() const { return m_sort; }

    // The document number of a row (RID, or xMRID for the delivery list).
    int number(int row) const;

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    db::Result<Page> readPage(const std::optional<PageKey> &after) const override;
    db::Result<Page> readPageBefore(const std::optional<PageKey> &before, int count) const override;
    db::Result<Page> readPageAt(int offset) const override;
    db::Result<Page> read(const PageSpan &span) const;
    PageKey keyOf(const QVariantList &row) const;
    QString display(int column, const QVariant &value) const;
    // The value behind the shown text (the edit role, which the list export
    // writes): numbers as numbers, dates as dates.
    QVariant typed(int column, const QVariant &value) const;

    db::Database &m_db;
    SavedList m_list;
    ListFilter m_filter;
    ListSort m_sort;
    std::optional<int> m_count;  // of the open list, once counted
};

} // namespace ostrivo
