/*
 * Builds the SELECT for a list source and reads its result into ListRows, keeping RID apart from
 * the listed values. loadRows adds an optional LIKE filter and key order. loadRow reuses the same
 * select for one key, so a changed row can be reread in place. The two text helpers shape a number
 * for display and a search text for LIKE.
 */
#include "main/masterdata/ListRows.h"

#include "shared/db/Database.h"

#include <QSqlQuery>

namespace ostrivo::masterdata {

namespace {

QString selectFrom(const ListSource &source)
{
    // For the source {"Firmalar", {"FIRMA", "TELEFON"}} this gives "SELECT RID, FIRMA, TELEFON
    // FROM Firmalar". Table and column names go into the text as given, not as bound values.
    return QStringLiteral("SELECT RID, ") + source.columns.join(QStringLiteral(", "))
        + QStringLiteral(" FROM ") + source.table;
}

db::Result<QList<ListRow>> readRows(db::Database &db, const QString &sql,
                                    const QVariantList &params, int columns)
{
    auto query = db.run(sql, params);
    if (!query)
        return query.error();
    QList<ListRow> rows;
    QSqlQuery &q = query.value();
    // Column 0 is RID; columns 1 to `columns` become the values, in the source's order.
    while (q.next()) {
        ListRow row;
        row.rid = q.value(0).toInt();
        row.values.reserve(columns);
        for (int column = 1; column <= columns; ++column)
            row.values << q.value(column);
        rows << std::move(row);
    }
    // finish releases the statement's result once every row has been copied out.
    q.finish();
    return rows;
}

} // namespace

QString plainNumberText(const QVariant &value, const QLocale &locale)
{
    if (value.isNull())
        return QString();
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // In a decimal-comma locale, 12345.5 becomes "12345,5" rather than "12.345,5".
    // FloatingPointShortest keeps only the digits needed, so 2024.1 shows as "2024,1".
    return plain.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

QString containsPattern(const QString &text)
{
    QString escaped = text;
    // The escape character is doubled first, so the escapes added for % and _ are not doubled
    // again. For example, "5%_x" becomes "%5!%!_x%".
    escaped.replace(QLatin1Char('!'), QStringLiteral("!!"))
        .replace(QLatin1Char('%'), QStringLiteral("!%"))
        .replace(QLatin1Char('_'), QStringLiteral("!_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

db::Result<QList<ListRow>> loadRows(db::Database &db, const ListSource &source,
                                    const ListFilter &filter)
{
    QString sql = selectFrom(source);
    QVariantList params;
    if (filter.active()) {
        // The column name goes into the SQL text and the search text is bound. ESCAPE '!' matches
        // the escapes that containsPattern adds.
        sql += QStringLiteral(" WHERE ") + filter.column + QStringLiteral(" LIKE ? ESCAPE '!'");
        params << containsPattern(filter.text);
    }
    return readRows(db, sql + QStringLiteral(" ORDER BY RID"), params,
                    int(source.columns.size()));
}

db::Result<std::optional<ListRow>> loadRow(db::Database &db, const ListSource &source, int rid)
{
    auto rows = readRows(db, selectFrom(source) + QStringLiteral(" WHERE RID = ?"), {rid},
                         int(source.columns.size()));
    if (!rows)
        return rows.error();
    // An empty result means the row no longer exists. This is a success with no value, not an
    // error.
    if (rows->isEmpty())
        return std::optional<ListRow>();
    return std::optional<ListRow>(rows->first());
}

} // namespace ostrivo::masterdata
