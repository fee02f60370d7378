#pragma once
// The stock picker's list: the items of one search, read a page at a time as
// the view scrolls (canFetchMore / fetchMore), so that a search over any
// number of items shows its first rows at once.
#include "main/documents/StockSearch.h"

#include <QAbstractTableModel>

namespace ostrivo {

class StockListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        CinsiColumn,
        RenkColumn,
        KesitColumn,
        Fiyat1Column,
        Fiyat2Column,
        Fiyat3Column,
        IskontoColumn,
        ColumnCount
    };
    static constexpr int kPageSize = 200;

    explicit StockListModel(db::Database &database, QObject *parent = nullptr);

    // Runs a search and shows its first page. On failure the list stays as it was.
    db::Status search(const StockFilter &filter);
    // Empties the list; it is closed until the next search.
    void close();
    // A search has succeeded since the last close.
    bool isOpen() const { return m_open; }
    const StokRecord &item(int row) const { return m_items.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // A further page could not be read; the list ends where it was.
    void fetchFailed(const ostrivo::db::DbError &error);

private:
    db::Database &m_db;
    StockFilter m_filter;
    QList<StokRecord> m_items;
    StockPosition m_last;
    bool m_more = false;
    bool m_open = false;
};

} // namespace ostrivo
