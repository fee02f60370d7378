/*
 * A table model over the scratch import rows. Beside each row it shows a preview taken from a
 * StoredItems map: whether the name is new or known, and the stored prices. Number cells that
 * could not be read show their text in a highlight until corrected. setData parses a typed number
 * under the column's AmountRule and clears the row's unread mark. setRows, append and removeRow
 * change the rows, and setStored replaces the map and refreshes every cell. The preview is worked
 * out again with previewOf on each data call.
 */
#include "main/masterdata/StockImportModel.h"

#include "shared/text/DisplayFormat.h"

#include <QBrush>
#include <QColor>

namespace ostrivo::masterdata {

namespace {

// Used for both typed and stored prices, so the paired columns read alike.
const QString kPriceFormat = QStringLiteral(",0.####;-,0.####");

struct ColumnInfo {
    const char *title;
    int width;
};

// Indexed by column number, so the entries must follow the column enum's order; the widths are
// what columnWidths returns.
const ColumnInfo kColumns[StockImportModel::ColumnCount] = {
    {"Stok Adı", 30}, {"Stok", 7},
    {"Renk", 10},     {"Kesit", 30},
    {"Fiyat 1", 10},  {"Kayıtlı Fiyat 1", 14},
    {"Fiyat 2", 10},  {"Kayıtlı Fiyat 2", 14},
    {"Fiyat 3", 10},  {"Kayıtlı Fiyat 3", 14},
    {"İskonto %", 10}, {"Durum", 40},
};

bool isStoredPrice(int column)
{
    return column == StockImportModel::Stored1 || column == StockImportModel::Stored2
           || column == StockImportModel::Stored3;
}

// The stored price shown in a column (Stored1 …) or compared with one (Price1 …).
Currency storedPrice(const StoredItem &item, int column)
{
    switch (column) {
    case StockImportModel::Price1:
    case StockImportModel::Stored1: return item.FIYAT1;
    case StockImportModel::Price2:
    case StockImportModel::Stored2: return item.FIYAT2;
    // The default serves Price3 and Stored3; the callers pass only price or stored-price columns.
    default: return item.FIYAT3;
    }
}

// The place in ImportRow::unread of a number column; -1 for the others.
int unreadSlot(int column)
{
    switch (column) {
    case StockImportModel::Price1: return int(ImportNumber::Price1);
    case StockImportModel::Price2: return int(ImportNumber::Price2);
    case StockImportModel::Price3: return int(ImportNumber::Price3);
    case StockImportModel::Discount: return int(ImportNumber::Discount);
    default: return -1;
    }
}

// The number a column shows, or nullptr for a text column.
template <typename Row>
auto numberOf(Row &row, int column) -> decltype(&row.FIYAT1)
{
    // Row may be const, so data gets a const double pointer and setData gets a writable one.
    switch (column) {
    case StockImportModel::Price1: return &row.FIYAT1;
    case StockImportModel::Price2: return &row.FIYAT2;
    case StockImportModel::Price3: return &row.FIYAT3;
    case StockImportModel::Discount: return &row.ISKONTO;
    default: return nullptr;
    }
}

} // namespace

StockImportModel::StockImportModel(QLocale locale, QObject *parent)
    : QAbstractTableModel(parent), m_locale(std::move(locale))
{
}

int StockImportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StockImportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QList<int> StockImportModel::columnWidths()
{
    QList<int> widths;
    for (const ColumnInfo &c : kColumns)
        widths << c.width;
    return widths;
}

// Prices use the amount rule and the discount uses the percent rule, each named by its column
// title. setData dereferences the result only for number columns, which always have one.
std::optional<AmountRule> StockImportModel::amountRule(int column)
{
    switch (column) {
    case Price1:
    case Price2:
    case Price3: return AmountRule::amount(QString::fromUtf8(kColumns[column].title));
    case Discount: return AmountRule::percent(QString::fromUtf8(kColumns[column].title));
    default: return std::nullopt;
    }
}

QString StockImportModel::priceText(double value) const
{
    return FormatDisplay(kPriceFormat, value, m_locale);
}

QVariant StockImportModel::data(const QModelIndex &index, int role) const
{
    // An invalid or child index yields no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ImportRow &row = m_rows.at(index.row());
    const int column = index.column();
    const double *number = numberOf(row, column);

    if (role == Qt::TextAlignmentRole) {
        const bool right = number || isStoredPrice(column);
        return right ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    }
    // A cell that was not a number shows its text until it is corrected.
    const QString unread = number ? row.unread.at(unreadSlot(column)) : QString();
    if ((role == Qt::EditRole || role == Qt::DisplayRole) && !unread.isEmpty())
        return unread;
    if (role == Qt::EditRole && number)
        return amountEditText(Currency::fromDouble(*number));
    // Other roles stop here, before the preview lookup that the remaining roles need.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::BackgroundRole)
        return {};

    const ImportPreview preview = previewOf(row, m_stored);
    if (role == Qt::BackgroundRole) {
        // Highlights an unread cell, and the state column of a row not yet handled by a transfer
        // that still has an unread number.
        if (!unread.isEmpty() || (column == State && row.DRM.isEmpty() && row.hasUnreadNumber()))
            return QBrush(QColor(255, 190, 190));
        // A price that the transfer would change stands out.
        if (preview.kind != ImportKind::Known || !number || column == Discount)
            return {};
        return Currency::fromDouble(*number) != storedPrice(*preview.stored, column)
                   ? QVariant(QBrush(QColor(255, 236, 160)))
                   : QVariant();
    }
    switch (column) {
    case Name: return row.CINSI;
    case Colour: return row.RENK;
    case Section: return row.KESIT;
    case Price1:
    case Price2:
    case Price3:
    case Discount: return priceText(*number);
    case Kind:
        switch (preview.kind) {
        case ImportKind::New: return QStringLiteral("Yeni");
        case ImportKind::Known: return QStringLiteral("Kayıtlı");
        case ImportKind::Unnamed: return QString();
        }
        return QString();
    case Stored1:
    case Stored2:
    case Stored3:
        return preview.stored
                   ? FormatDisplay(kPriceFormat, storedPrice(*preview.stored, column), m_locale)
                   : QString();
    case State:
        // Matches the unread text on a row that no transfer has marked yet; once DRM is set it is
        // shown as it is.
        return row.DRM.isEmpty() && row.hasUnreadNumber() ? importUnreadText() : row.DRM;
    default: return {};
    }
}

// Texts are cut to the scratch field sizes. A number given as a double is taken through Currency,
// and any other value is parsed with readAmount. A failed parse returns false and keeps the old
// value and the unread mark.
bool StockImportModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid
                                                       | CheckIndexOption::ParentIsInvalid))
        return false;
    ImportRow &row = m_rows[index.row()];
    const QString text = value.toString();
    switch (index.column()) {
    case Name: row.CINSI = text.left(kImportNameSize); break;
    case Colour: row.RENK = text.left(kImportColourSize); break;
    case Section: row.KESIT = text.left(kImportSectionSize); break;
    default: {
        double *number = numberOf(row, index.column());
        if (!number)
            return false;
        // A typed number is taken under the column's rule or not at all.
        const std::optional<Currency> typed =
            value.typeId() == QMetaType::Double
                ? std::optional(Currency::fromDouble(value.toDouble()))
                : readAmount(text, *amountRule(index.column())).value;
        if (!typed)
            return false;
        *number = typed->toDouble();
        // A number that is accepted clears the unread mark of that cell only.
        row.unread[unreadSlot(index.column())].clear();
    }
    }
    // The preview columns of the row follow a changed name or price.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

Qt::ItemFlags StockImportModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int column = index.column();
    // Kind, State and the stored prices are derived, so they are not editable.
    if (index.isValid() && column != Kind && column != State && !isStoredPrice(column))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant StockImportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < ColumnCount)
        return QString::fromUtf8(kColumns[section].title);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void StockImportModel::setRows(QList<ImportRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void StockImportModel::append(const QList<ImportRow> &rows)
{
    // Skipped because an empty list would make beginInsertRows' last row come before its first.
    // Appending 3 rows to 10 inserts rows 10 to 12.
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows += rows;
    endInsertRows();
}

void StockImportModel::removeRow(int position)
{
    // A position out of range is ignored.
    if (position < 0 || position >= m_rows.size())
        return;
    beginRemoveRows({}, position, position);
    m_rows.removeAt(position);
    endRemoveRows();
}

void StockImportModel::setStored(StoredItems stored)
{
    m_stored = std::move(stored);
    // A new map can change every row's preview, so the whole table is refreshed; an empty model
    // sends no signal.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
}

} // namespace ostrivo::masterdata
