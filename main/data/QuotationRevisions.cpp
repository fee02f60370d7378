/*
 * Records that a quotation was printed or sent, and keeps copies of it as numbered revisions. The
 * marks are rows in TeklifIsaret, written by an upsert that only succeeds while the MTeklif row
 * exists. keepIfIssued runs inside the caller's transaction: it deletes the mark, and only when a
 * mark was there does it pick the next REV_NO and copy the MTeklif header and DTeklif lines with
 * INSERT … SELECT. The copies use the column lists of the table layouts. latest, list and load
 * read those copies back, and removeAll deletes lines, headers and mark in that order.
 */
#include "main/data/QuotationRevisions.h"

#include "main/data/Queries.h"
#include "shared/db/Database.h"
#include "shared/db/TableLayouts.h"

#include <QMap>
#include <QSqlRecord>

namespace ostrivo {

namespace {

const QString kHeaders = revisionHeaderTable();
const QString kLines = revisionLineTable();
const QString kMarks = QStringLiteral("TeklifIsaret");

// The layout's columns joined with ", ", so one list names both the source and the target columns
// of an INSERT … SELECT; the revision tables must carry every column of the layout under the same
// name.
QString columnList(const QString &table)
{
    return db::tableColumns(table).join(QStringLiteral(", "));
}

// Any kind other than a quotation returns an empty (successful) Status without touching the
// database. Because the rows come from MTeklif, a RID with no quotation inserts nothing. Marking
// an already marked quotation only sets `column` to 1 again. On a first insert the other mark
// column is left to its default.
db::Status mark(db::Database &database, DocumentKind kind, int rid, const QString &column)
{
    if (!kind.isQuotation())
        return {};
    // The same statement on both engines; the SELECT keeps its WHERE so that
    // SQLite reads ON CONFLICT as the upsert clause.
    return database
        .exec(QStringLiteral("INSERT INTO %1 (RID, %2) SELECT RID, 1 FROM MTeklif "
                             "WHERE RID = ? ON CONFLICT (RID) DO UPDATE SET %2 = 1")
                  .arg(kMarks, column),
              {rid})
        .status();
}

} // namespace

db::Status markPrinted(db::Database &database, DocumentKind kind, int rid)
{
    return mark(database, kind, rid, QStringLiteral("BASILDI"));
}

db::Status markSent(db::Database &database, DocumentKind kind, int rid)
{
    return mark(database, kind, rid, QStringLiteral("GONDERILDI"));
}

// Keeps only a reference, so the Database must outlive this object.
QuotationRevisions::QuotationRevisions(db::Database &database) : m_db(database) {}

db::Result<bool> QuotationRevisions::keepIfIssued(DocumentKind kind, int rid, int userRid,
                                                  const QString &time)
{
    // Orders get false, not an error, so callers can call this for every kind.
    if (!kind.isQuotation())
        return false;
    // Clearing the mark comes first: on a server it holds the mark's row, so of
    // two saves at once only the first finds it and keeps a revision.
    const auto cleared = m_db.exec(
        QStringLiteral("DELETE FROM %1 WHERE RID = ?").arg(kMarks), {rid});
    if (!cleared)
        return cleared.error();
    // No mark row was deleted, so the stored version has not been printed or sent since the last
    // revision (or ever), and nothing is copied.
    if (cleared.value() == 0)
        return false;
    // The next number per quotation: with revisions 1 and 2 kept this yields 3, and with none
    // COALESCE turns the empty MAX into 0, giving 1.
    const auto next = m_db.scalar(
        QStringLiteral("SELECT COALESCE(MAX(REV_NO), 0) + 1 FROM %1 WHERE RID = ?").arg(kHeaders),
        {rid});
    if (!next)
        return next.error();
    const int number = next->toInt();
    // A userRid of 0 or less binds null as REV_USER, which list's LEFT JOIN later shows as an
    // empty user name.
    const auto header = m_db.exec(
        QStringLiteral("INSERT INTO %1 (REV_NO, REV_USER, REV_DATE, %2) SELECT ?, ?, ?, %2 "
                       "FROM MTeklif WHERE RID = ?")
            .arg(kHeaders, columnList(QStringLiteral("MTeklif"))),
        {number, userRid > 0 ? QVariant(userRid) : QVariant(), time, rid});
    if (!header)
        return header.error();
    // The mark is already deleted at this point; leaving it deleted or restoring it is up to the
    // caller's transaction.
    if (header.value() != 1)
        return false;  // the quotation is gone: the change is refused anyway
    // Lines get the same revision number. A quotation with no lines still counts as a kept
    // revision.
    const auto lines = m_db.exec(
        QStringLiteral("INSERT INTO %1 (REV_NO, %2) SELECT ?, %2 FROM DTeklif WHERE MID = ?")
            .arg(kLines, columnList(QStringLiteral("DTeklif"))),
        {number, rid});
    if (!lines)
        return lines.error();
    return true;
}

db::Status QuotationRevisions::removeAll(DocumentKind kind, int rid)
{
    if (!kind.isQuotation())
        return {};
    // The first failed delete stops the loop and returns its status. Earlier deletes stay pending
    // in the caller's transaction.
    const std::pair<const QString &, const char *> tables[] = {
        {kLines, "MID"}, {kHeaders, "RID"}, {kMarks, "RID"}};
    for (const auto &[table, key] : tables)
        if (auto gone = queries::deleteRows(m_db, table, rid, QLatin1String(key)); !gone)
            return gone.status();
    return {};
}

db::Result<int> QuotationRevisions::latest(DocumentKind kind, int rid)
{
    // A negative rid answers 0 without a query, the same as a quotation with no revisions.
    if (!kind.isQuotation() || rid < 0)
        return 0;
    const auto found = m_db.scalar(
        QStringLiteral("SELECT COALESCE(MAX(REV_NO), 0) FROM %1 WHERE RID = ?").arg(kHeaders),
        {rid});
    if (!found)
        return found.error();
    return found->toInt();
}

db::Result<QList<RevisionEntry>> QuotationRevisions::list(int rid)
{
    // The LEFT JOIN keeps revisions whose REV_USER is null or names a removed user; their USERNAME
    // is null and keptBy becomes "".
    const auto headers = m_db.rows(
        QStringLiteral("SELECT H.REV_NO, H.REV_DATE, H.KDV_OR, H.ALINAN_ODEME, U.USERNAME "
                       "FROM %1 H LEFT JOIN Users U ON U.RID = H.REV_USER "
                       "WHERE H.RID = ? ORDER BY H.REV_NO")
            .arg(kHeaders),
        {rid});
    if (!headers)
        return headers.error();
    const auto lines = m_db.rows(QStringLiteral("SELECT REV_NO, %1 FROM %2 WHERE MID = ? "
                                                "ORDER BY REV_NO, RID")
                                     .arg(columnList(QStringLiteral("DTeklif")), kLines),
                                 {rid});
    if (!lines)
        return lines.error();
    // Groups the line rows by their REV_NO in column 0. A revision with no lines gets an empty
    // list from value(), so its totals are computed over no lines.
    QMap<int, QList<DocumentLine>> linesOf;
    for (const QSqlRecord &row : lines.value())
        linesOf[row.value(0).toInt()] << DocumentStore::lineFromRecord(row);

    QList<RevisionEntry> entries;
    for (const QSqlRecord &row : headers.value()) {
        RevisionEntry entry;
        entry.number = row.value(0).toInt();
        entry.keptAt = row.value(1).toString();
        entry.keptBy = row.value(4).toString();
        // The same totals the editor shows for these lines.
        entry.grandTotal = computeTotals(linesOf.value(entry.number), row.value(2).toInt(),
                                         Currency::fromDouble(row.value(3).toDouble()))
                               .grand;
        entries << entry;
    }
    return entries;
}

db::Result<LoadedDocument> QuotationRevisions::load(int rid, int number)
{
    // Reads through DocumentStore's loader, pointed at the revision tables, with the extra
    // condition " AND REV_NO = ?" bound to `number`.
    return DocumentStore(m_db).load(DocumentKind::Quotation,
                                    {kHeaders, kLines, QStringLiteral(" AND REV_NO = ?"), {number}},
                                    rid);
}

db::Status DocumentStore::keepRevision(DocumentKind kind, const DocumentHeader &loaded,
                                       int userRid, const QString &saveTime)
{
    // Only the status is passed on; whether a revision was actually kept is dropped.
    return QuotationRevisions(m_db).keepIfIssued(kind, loaded.RID, userRid, saveTime).status();
}

} // namespace ostrivo
