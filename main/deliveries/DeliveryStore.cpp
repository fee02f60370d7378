/*
 * Reads and writes the deliveries recorded against an order's lines in DTeslim. `load` builds the
 * delivery window's data in four steps: the header through DocumentStore, then deliveries,
 * remainders and lines, and the first failure is returned in place of the whole result. `record`
 * and `deliverAll` each run inside one transaction that first touches the order's header row with
 * `holdOrder`, and only then reads quantities and inserts. `record` inserts one row and
 * `deliverAll` inserts many, both in the column order of `kInsertColumns`, so `insertValues` must
 * follow that same order.
 */
#include "main/deliveries/DeliveryStore.h"

#include "main/data/Queries.h"
#include "main/data/DocumentStore.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/Maintenance.h"
#include "shared/text/Dates.h"

namespace ostrivo {

namespace {

const QString kTable = QStringLiteral("DTeslim");
// Shared by `record` and `deliverAll`, and must list the columns in the same order as the values
// built by `insertValues`.
const QStringList kInsertColumns = {"S_MRID", "DS_MRID", "TARIH", "MIKTAR", "NET_FIYAT", "TUTAR"};

// Goes through double, so a NULL value, such as a SUM over no delivery rows, comes out as 0.
Currency amountOf(const QVariant &value)
{
    return Currency::fromDouble(value.toDouble());
}

// Same order as `kInsertColumns`: order, line, date, then quantity, net price and amount in their
// bind form.
QVariantList insertValues(const DeliveryEntry &e)
{
    return {e.orderRid, e.lineRid, e.date, CurrToBind(e.quantity), CurrToBind(e.netPrice),
            CurrToBind(e.amount)};
}

// Touches the order's header, which holds it for the rest of the transaction:
// a delivery or a "deliver everything" for the same order, or the order's
// deletion, from any workstation, waits for this one. The rows touched: 0 when
// the order is gone.
db::Result<int> holdOrder(db::Database &db, int orderRid)
{
    // Assigning FDRUMU to itself changes no data but still counts as an update of the row; the
    // result is the number of rows matched.
    return db.exec(QStringLiteral("UPDATE MSparis SET FDRUMU = FDRUMU WHERE RID = ?"), {orderRid});
}

} // namespace

QString OrderSummary::numberText() const
{
    // For example, quotation 12 and order 345 with series "A" give "12-345 / A". With no quotation
    // the -1 is printed as it is, giving "-1-345 / --" when there is no series either.
    return QString::number(quotationRid) + u'-' + QString::number(rid) + QStringLiteral(" / ")
           + (FSERI.isEmpty() ? QStringLiteral("--") : FSERI);
}

DeliveryStore::DeliveryStore(db::Database &database) : m_db(database) {}

db::Result<OrderDeliveries> DeliveryStore::load(int orderRid)
{
    OrderDeliveries result;
    DocumentStore documents(m_db);
    const auto header = documents.loadHeader(DocumentKind::Order, orderRid);
    if (!header)
        return header.error();
    // A successful read with no header means the order is gone; `found` stays false and every list
    // stays empty.
    if (!header.value())
        return result;
    const DocumentHeader &h = *header.value();
    result.found = true;
    // Copied positionally in the declaration order of OrderSummary: rid, quotationRid, then the
    // customer texts.
    result.order = {h.RID, h.R_ID, h.FIRMA, h.ILGILI, h.UNVAN, h.ADRES, h.TELEFON, h.FAKS, h.FSERI};

    // Any failure from here on returns the error alone, so the caller never receives a half-filled
    // order.
    auto delivered = deliveries(orderRid);
    if (!delivered)
        return delivered.error();
    result.deliveries = std::move(delivered.value());
    auto left = remainders(orderRid);
    if (!left)
        return left.error();
    result.remainders = std::move(left.value());
    auto lines = documents.loadLines(DocumentKind::Order, orderRid);
    if (!lines)
        return lines.error();
    result.lines = std::move(lines.value());
    return result;
}

db::Result<QList<LineRemainder>> DeliveryStore::remainders(int orderRid)
{
    const auto rows = db::remainingQuantities(m_db, orderRid);
    if (!rows)
        return rows.error();
    QList<LineRemainder> result;
    result.reserve(qsizetype(rows->size()));
    for (const db::RemainingLine &r : rows.value()) {
        // The doubles are turned into Currency before subtracting, so the remainder is worked out
        // in Currency. For example, ordered 10 and delivered 12.5 give -2.5.
        const Currency ordered = Currency::fromDouble(r.ordered);
        const Currency delivered = Currency::fromDouble(r.delivered);
        result.append({r.orderRid, r.lineRid, r.itemName, ordered, delivered, ordered - delivered});
    }
    return result;
}

db::Result<QList<DeliveryRow>> DeliveryStore::deliveries(int orderRid)
{
    // The INNER JOIN leaves out any delivery whose DSparis line no longer exists. Rows come back
    // in RID order.
    auto query = m_db.run(
        QStringLiteral("SELECT DSparis.MARKA, DSparis.CINSI, DSparis.RENK, DSparis.BIRIM, "
                       "DTeslim.RID, DTeslim.S_MRID, DTeslim.DS_MRID, DTeslim.TARIH, "
                       "DTeslim.MIKTAR, DTeslim.NET_FIYAT, DTeslim.TUTAR "
                       "FROM DSparis INNER JOIN DTeslim ON DSparis.RID = DTeslim.DS_MRID "
                       "WHERE DTeslim.S_MRID = ? ORDER BY DTeslim.RID"),
        {orderRid});
    if (!query)
        return query.error();
    QList<DeliveryRow> rows;
    QSqlQuery &q = query.value();
    while (q.next()) {
        DeliveryRow r;
        // The column indexes follow the SELECT list: four line texts, then the seven DTeslim
        // columns.
        r.MARKA = q.value(0).toString();
        r.CINSI = q.value(1).toString();
        r.RENK = q.value(2).toString();
        r.BIRIM = q.value(3).toString();
        r.rid = q.value(4).toInt();
        r.orderRid = q.value(5).toInt();
        r.lineRid = q.value(6).toInt();
        r.date = dateFromDb(q.value(7));
        r.quantity = amountOf(q.value(8));
        r.netPrice = amountOf(q.value(9));
        r.amount = amountOf(q.value(10));
        rows.append(r);
    }
    // Releases the result set before the query object is dropped.
    q.finish();
    return rows;
}

db::Result<Currency> DeliveryStore::delivered(int orderRid, int lineRid)
{
    // The parameters bind in the order the placeholders appear: the line for DS_MRID first, then
    // the order. With no deliveries the sum is 0, as the header states.
    return queries::sum(m_db, kTable, QStringLiteral("MIKTAR"),
                        QStringLiteral("WHERE (DS_MRID = ?) AND (S_MRID = ?)"), {lineRid, orderRid});
}

db::Result<Currency> DeliveryStore::netPrice(int lineRid)
{
    // Looks up the DSparis row by its numeric RID, with no text key, and reads NET_FIY.
    return queries::amount(m_db, QStringLiteral("DSparis"), QStringLiteral("RID"), QString(),
                           lineRid, QStringLiteral("NET_FIY"));
}

db::Result<RecordResult> DeliveryStore::record(const DeliveryEntry &entry,
                                                std::optional<Currency> remaining)
{
    RecordResult result;
    const db::Status done = m_db.transaction([&]() -> db::Status {
        // Cleared at the start of the lambda, so whatever it returns reflects this run only. The
        // default outcome, LineGone, is what the caller sees when the order or the line is
        // missing.
        result = {};
        // Holding the order's header, as deliverAll and the line delete do: an
        // order or line being deleted elsewhere is waited for and then found
        // gone, and another delivery of the line is waited for and then counted.
        const auto held = holdOrder(m_db, entry.orderRid);
        if (!held)
            return held.status();
        // No header row was matched: the order is gone. The transaction ends without error and
        // nothing is written.
        if (held.value() == 0)
            return {};
        // The `D.MID = ?` condition also rejects a line that now belongs to a different order.
        // When the line has no deliveries, the subquery's SUM is NULL and is read as 0.
        const auto line = m_db.rows(
            QStringLiteral("SELECT D.MIKTAR, (SELECT SUM(T.MIKTAR) FROM DTeslim T "
                           "WHERE T.DS_MRID = D.RID AND T.S_MRID = D.MID) FROM DSparis D "
                           "WHERE D.RID = ? AND D.MID = ?"),
            {entry.lineRid, entry.orderRid});
        if (!line)
            return line.status();
        if (line->empty())
            return {};
        // For example, 10 ordered and 7 delivered leave 3.
        const Currency left = amountOf(line->front().value(0)) - amountOf(line->front().value(1));
        // The caller already agreed to the remainder it passed in, so an excess over that same
        // value is written as it stands. For example, the user saw 3, typed 5 and confirmed; if 3
        // is still left the row is recorded, but if only 1 is left the result is OverDelivery with
        // 1.
        if (remaining && left != *remaining && entry.quantity > left) {
            result = {RecordOutcome::OverDelivery, left};
            return {};
        }
        // Set before the insert; if the insert fails, the transaction reports the error and this
        // outcome is never returned.
        result.outcome = RecordOutcome::Recorded;
        return queries::insertRow(m_db, insertValues(entry), kTable, kInsertColumns).status();
    });
    if (!done)
        return done.error();
    return result;
}

db::Result<int> DeliveryStore::deliverAll(int orderRid, const QDate &date)
{
    int written = 0;
    const db::Status done = m_db.transaction([&]() -> db::Status {
        written = 0;
        // Touching the order's header holds it for this transaction: a second
        // "deliver everything" for the same order, from any workstation, waits
        // and then sees these deliveries instead of writing them again.
        const auto held = holdOrder(m_db, orderRid);
        if (!held)
            return held.status();
        if (held.value() == 0)
            return {};
        // The order's deliveries are summed once per line and joined, rather
        // than looked up line by line.
        auto query = m_db.run(
            QStringLiteral("SELECT D.RID, D.MIKTAR, D.NET_FIY, T.DELIVERED FROM DSparis D "
                           "LEFT JOIN (SELECT DS_MRID, SUM(MIKTAR) AS DELIVERED FROM DTeslim "
                           "WHERE S_MRID = ? GROUP BY DS_MRID) T ON T.DS_MRID = D.RID "
                           "WHERE D.MID = ? ORDER BY D.RID"),
            {orderRid, orderRid});
        if (!query)
            return query.status();
        QList<QVariantList> rows;
        QSqlQuery &q = query.value();
        while (q.next()) {
            // A line with no deliveries gets NULL from the LEFT JOIN, which reads as 0. For
            // example, 10 ordered and 4 delivered at 2.5 give a row of 6 at 2.5, amounting to 15.
            const Currency remaining = amountOf(q.value(1)) - amountOf(q.value(3));
            // Lines that are fully delivered or over-delivered are skipped.
            if (remaining <= Currency())
                continue;
            const Currency price = amountOf(q.value(2));
            rows << insertValues({orderRid, q.value(0).toInt(), date, remaining, price,
                                  price * remaining});
        }
        q.finish();
        // Nothing is left to deliver: the result is 0 deliveries written, with no error.
        if (rows.isEmpty())
            return {};
        // Set before the insert; on a failed insert the error is returned instead of this count.
        written = int(rows.size());
        // All rows go in one bulk insert inside the transaction, so either all of them are stored
        // or none.
        return db::insertRows(m_db, kTable, kInsertColumns, rows);
    });
    if (!done)
        return done.error();
    return written;
}

db::Result<int> DeliveryStore::remove(int deliveryRid)
{
    // Deletes the DTeslim row whose RID matches; a row that is already gone gives 0.
    return queries::deleteRows(m_db, kTable, deliveryRid, QStringLiteral("RID"));
}

} // namespace ostrivo
