#pragma once
// The rows of a saved-document list, read a page at a time as the grid
// scrolls: each page continues after the last row of the one before (keyset
// paging), so opening a list of any size reads one page. Columns in the order
// of listColumns(); a list that is closed shows no rows.
#include "main/deliveries/DocumentListFilter.h"
#include "shared/db/DbResult.h"

#include <QAbstractTableModel>
#include <QVariantList>
#include <optional>

namespace ostrivo {

namespace db {
class Database;
}

class DocumentListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        State, Number, Series, Company, Contact, RecordDate, EndDate, OptionDays, PriceList,
        Deadline, Tolerance, Freight, Term, ColumnCount
    };
    static constexpr int kPageSize = 200;

    DocumentListModel(db::Database &database, SavedList list, QObject *parent = nullptr);

    // The width of a column in characters.
    static int columnWidthChars(SavedList list, int column);

    // Reads the first page for `filter`; on failure the list is left closed.
    db::Status open(const ListFilter &filter);
    void close();
    bool isOpen() const { return m_open; }

    // The document number of a row (RID, or xMRID for the delivery list).
    int number(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // A later page could not be read; the rows so far stay.
    void fetchFailed(const db::DbError &error);

private:
    db::Result<QList<QVariantList>> readPage() const;
    QString display(int column, const QVariant &value) const;
    // The value behind the shown text (the edit role, which the list export
    // writes): numbers as numbers, dates as dates.
    QVariant typed(int column, const QVariant &value) const;

    db::Database &m_db;
    SavedList m_list;
    ListFilter m_filter;
    QList<QVariantList> m_rows;
    bool m_open = false;
    bool m_more = false;
    // Set while the model announces a change: a view or checker that asks for
    // more rows from inside that announcement is told there are none yet.
    bool m_changing = false;
};

} // namespace ostrivo
