/*
 * Builds the header and line rows that a benchmarked save writes, as SQL text and values, so the
 * document store and the C API floor insert the same data.
 */
#include "bench/SaveRows.h"

#include "shared/db/BulkInsert.h"
#include "shared/db/TableLayouts.h"

#include <QDateTime>

namespace ostrivo::bench {

QString headerTable()
{
    return QStringLiteral("MTeklif");
}

QString headerInsertSql()
{
    // The five placeholders take headerValues in order; state, KDV_OR, user and series are fixed
    // in the text.
    return QStringLiteral(
               "INSERT INTO %1 (RID, FIRMA, ILGILI, FDRUMU, KAYIT_TARIHI, KDV_OR, INS_USER, "
               "INS_DATE, FSERI) VALUES (?, ?, ?, 1, ?, 20, 1, ?, 'A')")
        .arg(headerTable());
}

QVariantList headerValues(int rid)
{
    return {rid, QStringLiteral("FİRMA"), QStringLiteral("İLGİLİ"), QDateTime::currentDateTime(),
            QStringLiteral("13.12.2026 10:00:00")};
}

QString lineTable()
{
    return QStringLiteral("DTeklif");
}

const QStringList &lineColumns()
{
    // Read on first call and kept for the process.
    static const QStringList columns = db::tableColumns(lineTable());
    return columns;
}

QVariantList lineValues(int rid, int mid, int i)
{
    // For example, i = 8 gives quantity 11 and price 12.25, a 6.7375 discount and a total of
    // 128.0125.
    const double quantity = 10 + i % 7, price = 4.25 + i % 13;
    const double discount = quantity * price * 0.05;
    return {rid, mid, QStringLiteral("MARKA"), QStringLiteral("ÜRÜN %1").arg(i),
            QStringLiteral("MAVİ"), 0.0, quantity, QStringLiteral("MT"), price, 5.0, discount,
            price * 0.95, quantity * price - discount};
}

QString lineInsertSql(int rows)
{
    return db::insertSql(lineTable(), lineColumns(), rows);
}

} // namespace ostrivo::bench
