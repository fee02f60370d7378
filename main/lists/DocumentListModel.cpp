/*
 * Serves one saved-document list a page at a time for a table view, with the paging itself left to
 * PagedTableModel. open() stores the filter and reads the first page. Each page is read through
 * pageQuery() with the stored filter and the user's sort, and the first and last row of each page
 * give the keys that the next or previous page continues from. countRows() runs the filter's count
 * statement separately. sort() keeps the new order and rereads from the first page without
 * counting again.
 */
#include "main/lists/DocumentListModel.h"

#include "shared/db/Database.h"
#include "shared/docs/DocumentCodes.h"
#include "shared/text/Dates.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlError>

#include <algorithm>

namespace ostrivo {

namespace {

using C = DocumentListModel::Column;

// `column` indexes the thirteen titles, which are in the order of listColumns(), so it must lie
// within 0..ColumnCount-1, as headerData checks. Only the delivery list's number column gets its
// own title.
QString title(SavedList list, int column)
{
    static const QString titles[] = {
        QStringLiteral("Form Durumu"),   QStringLiteral("Teklif Numarası"),
        QStringLiteral("Seri"),          QStringLiteral("Ticari Unvanı"),
        QStringLiteral("İlgili Adı Soyadı"), QStringLiteral("Kayıt Tarihi"),
        QStringLiteral("Bitiş Tarihi"),  QStringLiteral("Opsiyon Gün"),
        QStringLiteral("Liste"),         QStringLiteral("Termin Tarihi"),
        QStringLiteral("Tolerans"),      QStringLiteral("Nakliye Bedeli"),
        QStringLiteral("Vade")};
    if (column == C::Number && list == SavedList::OpenDeliveries)
        return QStringLiteral("Spariş No");
    return titles[column];
}

Qt::Alignment alignment(int column)
{
    switch (column) {
    case C::State:
    case C::Number:
    case C::Series:
        return Qt::AlignCenter;
    case C::OptionDays:
    case C::PriceList:
    case C::Freight:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A date-time read back for the next page's bound: PostgreSQL's driver would
// send a date-time value as UTC, so it travels as the wall-clock text it was.
QVariant bindableKey(const QVariant &value)
{
    if (value.isNull())
        return {};  // an empty value stays empty, whatever its type
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return value;
}

} // namespace

DocumentListModel::DocumentListModel(db::Database &database, SavedList list, QObject *parent)
    : PagedTableModel(parent), m_db(database), m_list(list)
{
}

int DocumentListModel::columnWidthChars(SavedList list, int column)
{
    // One width in characters per column, in the same order as the titles.
    static const int widths[] = {11, 13, 4, 40, 30, 15, 15, 10, 10, 18, 15, 10, 30};
    if (column == C::Number && list == SavedList::OpenDeliveries)
        return 10;
    return widths[column];
}

db::Status DocumentListModel::open(const ListFilter &filter)
{
    // A new filter makes the old count wrong.
    m_filter = filter;
    m_count.reset();
    const db::Status opened = openFirstPage();
    // A failed first page closes the model, so sort() does not read again with this filter.
    if (!opened)
        close();
    return opened;
}

db::Result<int> DocumentListModel::countRows()
{
    const PageQuery query = countQuery(m_db.dialect(), m_list, m_filter);
    auto result = m_db.run(query.sql, query.values);
    if (!result)
        return result.error();
    QSqlQuery &rows = result.value();
    // COUNT(*) returns one row, so a missing row is reported as an error together with the
    // statement.
    if (!rows.next())
        return db::DbError{rows.lastError().text(), query.sql, rows.lastError().nativeErrorCode()};
    m_count = rows.value(0).toInt();
    // The count is kept even while the model is closed; while it is open, every row gets its place
    // in the view.
    if (isOpen())
        showAllRows(*m_count);
    return *m_count;
}

void DocumentListModel::sort(int column, Qt::SortOrder order)
{
    // Columns past the last one, and the -1 a view sends to clear sorting, both give -1, which
    // means the filter's own order.
    m_sort = ListSort{column < ColumnCount ? column : -1, order == Qt::AscendingOrder};
    // While the model is closed, the sort is only kept for the next open().
    if (!isOpen())
        return;
    if (db::Status opened = openFirstPage(); !opened) {
        close();
        emit fetchFailed(opened.error());
        return;
    }
    // The same rows in another order: as many as counted.
    if (m_count)
        showAllRows(*m_count);
}

int DocumentListModel::number(int row) const
{
    // A row that has not been read yet gives 0.
    const QVariantList *shown = rowAt(row);
    return shown ? shown->at(C::Number).toInt() : 0;
}

int DocumentListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DocumentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Alignment is answered before the row is looked up, so rows that are not loaded are aligned
    // as well.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment(index.column()));
    const QVariantList *row = rowAt(index.row());
    if (!row)
        return {};
    const QVariant &value = row->at(index.column());
    if (role == Qt::DisplayRole)
        return display(index.column(), value);
    if (role == Qt::EditRole)
        return typed(index.column(), value);
    return {};
}

// The edit role gives typed values: numbers as numbers and dates as dates, while the state gives
// its label as the display role does.
QVariant DocumentListModel::typed(int column, const QVariant &value) const
{
    if (value.isNull())
        return {};
    switch (column) {
    case C::State:
        return display(column, value);
    case C::Number:
    case C::OptionDays:
    case C::Freight:
        return value.toInt();
    case C::PriceList:
        return value.toDouble();
    case C::RecordDate:
    case C::EndDate:
    case C::Deadline:
        return dateFromDb(value);
    default:
        return value.toString();
    }
}

QString DocumentListModel::display(int column, const QVariant &value) const
{
    if (value.isNull())
        return QString();
    switch (column) {
    case C::State: {
        // An unknown state code is shown as its raw value. The quotation list uses quotation
        // labels, and the other two lists use order labels.
        const auto state = DocumentState::fromCode(value.toInt());
        const DocumentKind kind = m_list == SavedList::Quotations ? DocumentKind::Quotation
                                                                  : DocumentKind::Order;
        return state ? state->listLabel(kind) : value.toString();
    }
    case C::RecordDate:
    case C::EndDate:
    case C::Deadline:
        return displayDate(dateFromDb(value));
    case C::PriceList:
        // 'g' with 15 digits shows the stored double without trailing zeros, using the default
        // locale's decimal sign.
        return QLocale().toString(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

QVariant DocumentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return title(m_list, section);
    if (role == Qt::InitialSortOrderRole)  // a first click on a title sorts ascending
        return int(Qt::AscendingOrder);
    return {};
}

auto DocumentListModel::readPage(const std::optional<PageKey> &after) const -> db::Result<Page>
{
    return read(PageSpan{after, kPageSize, false, 0});
}

auto DocumentListModel::readPageBefore(const std::optional<PageKey> &before, int count) const
    -> db::Result<Page>
{
    // A backward span reverses the ORDER BY, so the rows nearest `before` come first. Reversing
    // them restores the list's order, and the keys, taken in the reversed order, are swapped back.
    auto page = read(PageSpan{before, count, true, 0});
    if (page) {
        // Read from the end backwards: back into the list's order.
        Page &read = page.value();
        std::reverse(read.rows.begin(), read.rows.end());
        std::swap(read.first, read.last);
    }
    return page;
}

auto DocumentListModel::readPageAt(int offset) const -> db::Result<Page>
{
    // With no key, the statement reaches the page by skipping `offset` rows.
    return read(PageSpan{std::nullopt, kPageSize, false, offset});
}

PageKey DocumentListModel::keyOf(const QVariantList &row) const
{
    PageKey key;
    // The Number column holds the list's key column (RID or xMRID), because listColumns() selects
    // it second.
    key.key = row.at(C::Number).toInt();
    // A page bound needs the value of the column the rows are ordered by: the user's sort column,
    // or the filter's date or name column. The Newest order needs only the key.
    if (m_sort.active())
        key.sortValue = bindableKey(row.at(m_sort.column));
    else if (m_filter.order != ListOrder::Newest)
        key.sortValue = bindableKey(row.at(int(listColumns(m_list).indexOf(m_filter.sortColumn))));
    return key;
}

auto DocumentListModel::read(const PageSpan &span) const -> db::Result<Page>
{
    const PageQuery query = pageQuery(m_db.dialect(), m_list, m_filter, span, m_sort);
    auto result = m_db.run(query.sql, query.values);
    if (!result)
        return result.error();
    QSqlQuery &rows = result.value();
    Page page;
    page.rows.reserve(span.size);
    while (rows.next()) {
        QVariantList row;
        row.reserve(ColumnCount);
        // Values are read by position, which relies on the SELECT listing the columns in the
        // Column order.
        for (int i = 0; i < ColumnCount; ++i)
            row << rows.value(i);
        page.rows << row;
    }
    // This catches errors raised while stepping through the rows after the statement ran.
    if (rows.lastError().isValid())
        return db::DbError{rows.lastError().text(), query.sql, rows.lastError().nativeErrorCode()};
    // Only a full page means more rows may follow. A list of exactly 200 rows therefore costs one
    // more read, which comes back empty and sets `more` to false.
    page.more = page.rows.size() == span.size;
    if (!page.rows.isEmpty()) {
        page.first = keyOf(page.rows.first());
        page.last = keyOf(page.rows.last());
    }
    return page;
}

} // namespace ostrivo
