/*
 * Shows stock search results a page at a time. search swaps in a new filter and reopens the first
 * page. The PagedTableModel base calls readPage for each page, and readPage reads kPageSize items
 * after the last position through searchStock. data reads the rows the base holds through rowAt:
 * plain text for name, colour and section, and formatted numbers for the three prices and the
 * discount. Header titles follow the Column order.
 */
#include "main/documents/StockListModel.h"

#include "shared/text/DisplayFormat.h"

#include <utility>

namespace ostrivo {

namespace {

const QString kPriceFormat = QStringLiteral("#,###0.###0");
const QString kDiscountFormat = QStringLiteral(",0.##");

} // namespace

StockListModel::StockListModel(db::Database &database, QObject *parent)
    : PagedTableModel(parent), m_db(database)
{
}

db::Status StockListModel::search(const StockFilter &filter)
{
    // The filter in force stays until the new one has found its first page.
    const StockFilter previous = std::exchange(m_filter, filter);
    const db::Status found = openFirstPage();
    // Restoring the old filter keeps later page reads matched to the rows still on screen.
    if (!found)
        m_filter = previous;
    return found;
}

int StockListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StockListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StokRecord *held = rowAt(index.row());
    // rowAt gives null for a row outside what is held, and such a cell stays empty.
    if (!held)
        return {};
    const StokRecord &item = *held;
    const int column = index.column();
    // Every column from Fiyat1Column on is right-aligned, which covers the three prices and the
    // discount.
    if (role == Qt::TextAlignmentRole)
        return column >= Fiyat1Column ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case CinsiColumn:
        return item.CINSI;
    case RenkColumn:
        return item.RENK;
    case KesitColumn:
        return item.KESIT;
    case Fiyat1Column:
        return FormatDisplay(kPriceFormat, item.FIYAT1);
    case Fiyat2Column:
        return FormatDisplay(kPriceFormat, item.FIYAT2);
    case Fiyat3Column:
        return FormatDisplay(kPriceFormat, item.FIYAT3);
    case IskontoColumn:
        return FormatDisplay(kDiscountFormat, item.ISKONTO);
    default:
        return {};
    }
}

QVariant StockListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles = {
        QStringLiteral("Cinsi"),   QStringLiteral("Renk"),    QStringLiteral("Kesit/Ayrıntı"),
        QStringLiteral("Fiyat 1"), QStringLiteral("Fiyat 2"), QStringLiteral("Fiyat 3"),
        QStringLiteral("İskonto %")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < titles.size())
        return titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

auto StockListModel::readPage(const std::optional<StockPosition> &after) const -> db::Result<Page>
{
    // after is the last position of the previous page, and is empty for the first page. The base
    // keeps last and more to ask for the next page.
    auto found = searchStock(m_db, m_filter, after, kPageSize);
    if (!found)
        return found.error();
    StockPage &page = found.value();
    return Page{std::move(page.items), std::move(page.last), page.more};
}

} // namespace ostrivo
