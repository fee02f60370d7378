#include "main/documents/StockSearch.h"

#include "shared/db/Dialect.h"
#include "shared/text/TrText.h"

#include <QSqlQuery>

namespace ostrivo {

QString stockLikePattern(const StockFilter &filter)
{
    const QString text = TrUpperCase(filter.text.trimmed());
    if (text.isEmpty())
        return QString();
    QString escaped;
    escaped.reserve(text.size() * 2 + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    const QString any = QStringLiteral("%");
    return filter.anywhere ? any + escaped + any : escaped + any;
}

db::Result<StockPage> searchStock(db::Database &db, const StockFilter &filter,
                                  const std::optional<StockPosition> &after, int limit)
{
    QStringList conditions;
    QVariantList params;
    const QString pattern = stockLikePattern(filter);
    if (!pattern.isEmpty()) {
        conditions << QStringLiteral("(CINSI LIKE ? ESCAPE '!' OR RENK LIKE ? ESCAPE '!' "
                                     "OR KESIT LIKE ? ESCAPE '!')");
        params << pattern << pattern << pattern;
    }
    // Items without a name come first on both engines (NULLS FIRST).
    if (after && after->CINSI.isNull()) {
        conditions << QStringLiteral("((CINSI IS NULL AND RID > ?) OR CINSI IS NOT NULL)");
        params << after->RID;
    } else if (after) {
        // Names from the last one on in the Turkish alphabet, and of the last
        // name the later keys.
        const db::Dialect &dialect = db.dialect();
        conditions << dialect.turkishComparison(QStringLiteral("CINSI"), QStringLiteral(">="))
                   << u'(' + dialect.turkishComparison(QStringLiteral("CINSI"), QStringLiteral(">"))
                          + QStringLiteral(" OR RID > ?)");
        params << after->CINSI << after->CINSI << after->RID;
    }
    QString sql = QStringLiteral(
        "SELECT RID, CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, ISKONTO FROM Stoklar");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // Every item is listed in name order (the Turkish alphabet's) through the
    // name's index. A search
    // instead lets the engine pick its rows through the indexes of the three
    // columns (or one pass over the table for a pattern that may match
    // anywhere) and sort the matches: "CINSI || ''" sorts as CINSI but cannot
    // use its index. Walking the name index for a search, as the engines tend
    // to for the LIMIT, reads every row one look-up at a time when few match.
    const QString name =
        pattern.isEmpty() ? QStringLiteral("CINSI") : QStringLiteral("(CINSI || '')");
    sql += QStringLiteral(" ORDER BY ")
           + db.dialect().sortTerm(name, true, db::Dialect::TextOrder::Turkish)
           + QStringLiteral(", RID LIMIT ?");
    params << limit + 1;  // one more than asked tells whether more follow

    auto query = db.run(sql, params);
    if (!query)
        return query.error();
    StockPage page;
    QSqlQuery &rows = query.value();
    while (rows.next()) {
        if (page.items.size() == limit) {
            page.more = true;
            break;
        }
        page.items << queries::stockFromRow(rows.record());
        page.last = {rows.isNull(1) ? QVariant() : rows.value(1), page.items.last().RID};
    }
    rows.finish();
    return page;
}

} // namespace ostrivo
