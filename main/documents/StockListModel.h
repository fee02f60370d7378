#pragma once
// The stock picker's list: the items of one search, read a page at a time as
// the view scrolls (canFetchMore / fetchMore), so that a search over any
// number of items shows its first rows at once.
#include "main/documents/StockSearch.h"
#include "main/ui/PagedTableModel.h"

namespace ostrivo {

class StockListModel : public ui::PagedTableModel<StokRecord, StockPosition> {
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
    explicit StockListModel(db::Database &database, QObject *parent = nullptr);

    // Runs a search and shows its first page. On failure the list stays as it was.
    db::Status search(const StockFilter &filter);
    // The item of a row; an empty one outside the list.
    StokRecord item(int row) const
    {
        const StokRecord *held = rowAt(row);
        return held ? *held : StokRecord{};
    }

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    db::Result<Page> readPage(const std::optional<StockPosition> &after) const override;

    db::Database &m_db;
    StockFilter m_filter;
};

} // namespace ostrivo
