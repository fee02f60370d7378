#include "main/documents/StockListModel.h"

#include "shared/text/DisplayFormat.h"

namespace ostrivo {

namespace {

const QString kPriceFormat = QStringLiteral("#,###0.###0");
const QString kDiscountFormat = QStringLiteral(",0.##");

} // namespace

StockListModel::StockListModel(db::Database &database, QObject *parent)
    : QAbstractTableModel(parent), m_db(database)
{
}

db::Status StockListModel::search(const StockFilter &filter)
{
    auto page = searchStock(m_db, filter, std::nullopt, kPageSize);
    if (!page)
        return page.status();
    beginResetModel();
    m_filter = filter;
    m_items = std::move(page.value().items);
    m_last = page->last;
    m_more = page->more;
    m_open = true;
    endResetModel();
    return {};
}

void StockListModel::close()
{
    beginResetModel();
    m_items.clear();
    m_more = false;
    m_open = false;
    endResetModel();
}

int StockListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int StockListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StockListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StokRecord &item = m_items.at(index.row());
    const int column = index.column();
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

bool StockListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_more;
}

void StockListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_more)
        return;
    auto page = searchStock(m_db, m_filter, m_last, kPageSize);
    if (!page) {
        m_more = false;
        emit fetchFailed(page.error());
        return;
    }
    m_more = page->more;
    if (page->items.isEmpty())
        return;
    const int first = int(m_items.size());
    beginInsertRows({}, first, first + int(page->items.size()) - 1);
    m_items += page->items;
    m_last = page->last;
    endInsertRows();
}

} // namespace ostrivo
