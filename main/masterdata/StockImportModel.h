#pragma once
// The scratch rows of the stock import as a grid model: the rows as loaded
// (editable in place: texts cut to their field size, typed numbers read by
// readAmount under the column's rule and refused when they are none; a cell
// the file gave that is not a number keeps its text and marks the row "Fiyat
// okunamadı" until corrected), the state each row got
// from the last transfer, and beside them what Stoklar holds for the name
// (new or known, the stored prices; a price that would change is marked).
#include "main/masterdata/StockImport.h"
#include "shared/text/AmountEntry.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <optional>

namespace ostrivo::masterdata {

class StockImportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The loaded values, each stored price beside the loaded one, whether the
    // item is new or known beside its name, and the state (DRM) last.
    enum Column {
        Name, Kind, Colour, Section, Price1, Stored1, Price2, Stored2, Price3, Stored3, Discount,
        State,
        ColumnCount
    };

    explicit StockImportModel(QLocale locale = QLocale(), QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // What a typed price or discount cell takes; nothing for other columns.
    static std::optional<AmountRule> amountRule(int column);

    // Width of each column in characters.
    static QList<int> columnWidths();

    const QList<ImportRow> &rows() const { return m_rows; }
    void setRows(QList<ImportRow> rows);
    void append(const QList<ImportRow> &rows);
    void removeRow(int position);
    // What Stoklar holds; the preview columns and counts follow it.
    void setStored(StoredItems stored);
    ImportCounts counts() const { return countsOf(m_rows, m_stored); }

private:
    QString priceText(double value) const;

    QLocale m_locale;
    QList<ImportRow> m_rows;
    StoredItems m_stored;
};

} // namespace ostrivo::masterdata
