/*
 * Reads quotations and orders into LoadedDocument and writes them back through db::Database. Reads
 * build SELECTs over a Source's tables, turn each line row into a DocumentLine, and then look up
 * the user names of the creator and the last changer. saveNew and saveChanges each run inside one
 * m_db.transaction, in this order: keys are drawn in blocks, the header is written, then the
 * lines. Changes to a stored header go through writeStamped, whose UPDATE matches only while the
 * loaded stamp and state still stand. When it matches nothing, refusedChange reloads the header
 * after the rollback and tells a vanished document from one that someone else changed.
 */
#include "main/data/DocumentStore.h"

#include "main/data/Queries.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/db/DocumentSeries.h"
#include "shared/db/Numbering.h"
#include "shared/db/TableLayouts.h"

#include <QDateTime>
#include <QSqlRecord>

namespace ostrivo {

namespace {

// Header columns a save of changes writes, in order, beside the new stamp; the
// creator columns and R_ID are left alone.
const QStringList kChangedHeaderColumns = {
    "FIRMA",   "ILGILI",         "UNVAN",          "ADRES",    "TELEFON",       "FAKS",
    "FDRUMU",  "KAYIT_TARIHI",   "BITIS_TARIHI",   "OPSIYON_GUN", "LISTE",      "TESLIM_YERI",
    "TARMIN_TARIHI", "TOLERANS", "KISMI_SEVKIYAT", "NAKLIYE_BEDELI", "VADE",     "EVRAKNO",
    "ACIKLAMA", "KDV_OR",        "ALINAN_ODEME",   "FSERI"};

// Line columns that a save of changes rewrites for each changed line, keyed by RID.
// changedLineValues yields values in this same order, so the two lists must change together.
const QStringList kChangedLineColumns = {"MARKA",     "CINSI",  "RENK",    "AMB_UZUNLUGU",
                                         "MIKTAR",    "BIRIM",  "BIRIM_FIY", "ISK_OR",
                                         "ISK_TUT",   "NET_FIY", "TUTAR"};

// Builds the SET list of an UPDATE with one placeholder per column, in the given order: {"FIRMA",
// "VADE"} gives "FIRMA = ?, VADE = ?".
QString assignments(const QStringList &columns)
{
    QStringList parts;
    for (const QString &column : columns)
        parts << column + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(", "));
}

} // namespace

// MRID takes the stored RID while RID stays 0 and RSTS keeps its default, so a loaded line counts
// as stored and unchanged. Amounts are read as doubles and turned into Currency, so a NULL column
// reads as 0.
DocumentLine DocumentStore::lineFromRecord(const QSqlRecord &row)
{
    auto amount = [&row](const char *column) {
        return Currency::fromDouble(row.value(QLatin1String(column)).toDouble());
    };
    DocumentLine l;
    l.MRID = row.value(QStringLiteral("RID")).toInt();
    l.MARKA = row.value(QStringLiteral("MARKA")).toString();
    l.CINSI = row.value(QStringLiteral("CINSI")).toString();
    l.RENK = row.value(QStringLiteral("RENK")).toString();
    l.AMB_UZUNLUGU = amount("AMB_UZUNLUGU");
    l.MIKTAR = amount("MIKTAR");
    l.BIRIM = row.value(QStringLiteral("BIRIM")).toString();
    l.BIRIM_FIY = amount("BIRIM_FIY");
    l.ISK_OR = amount("ISK_OR");
    l.ISK_TUT = amount("ISK_TUT");
    l.NET_FIY = amount("NET_FIY");
    l.TUTAR = amount("TUTAR");
    return l;
}

namespace {

// Values in the order of kChangedLineColumns, with the amounts bound as doubles through
// CurrToBind.
QVariantList changedLineValues(const DocumentLine &l)
{
    return {l.MARKA,
            l.CINSI,
            l.RENK,
            CurrToBind(l.AMB_UZUNLUGU),
            CurrToBind(l.MIKTAR),
            l.BIRIM,
            CurrToBind(l.BIRIM_FIY),
            CurrToBind(l.ISK_OR),
            CurrToBind(l.ISK_TUT),
            CurrToBind(l.NET_FIY),
            CurrToBind(l.TUTAR)};
}

} // namespace

// The change time to write: the save's own, unless a save in the same second
// (or on a workstation whose clock runs ahead) already left that time or a
// later one; then one second past it. Two saves of a document never leave the
// same stamp, so a window still holding the older one is always refused.
QString DocumentStore::nextChangeTime(const QString &saveTime, const QString &loadedTime)
{
    const QString pattern = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    const QDateTime wanted = QDateTime::fromString(saveTime, pattern);
    const QDateTime previous = QDateTime::fromString(loadedTime, pattern);
    // Both texts are parsed with the same pattern. If the loaded stamp is 10:15:30 and the save is
    // also at 10:15:30 on the same day, wanted is not later, so 10:15:31 is written; a save at
    // 10:15:45 writes 10:15:45. If either text fails to parse, saveTime is written as given.
    if (!wanted.isValid() || !previous.isValid() || wanted > previous)
        return saveTime;
    return previous.addSecs(1).toString(pattern);
}

SaveResult DocumentStore::failed(const db::DbError &error)
{
    SaveResult result;
    result.outcome = SaveOutcome::Failed;
    result.error = error;
    return result;
}

DocumentStore::DocumentStore(db::Database &database) : m_db(database) {}

// The full row for an insert: its key, then the header key as MID, then the changed columns.
// db::insertRows is handed tableColumns of the line table for these values, so that table's
// columns must run RID, MID and then the kChangedLineColumns order.
QVariantList DocumentStore::lineValues(const DocumentLine &line, int rid, int mid)
{
    return QVariantList{rid, mid} + changedLineValues(line);
}

db::Result<QString> DocumentStore::userName(int userRid)
{
    // A user key of 0 or below gives an empty name without a query, as for a header never changed,
    // whose UPDT_USER is 0.
    if (userRid <= 0)
        return QString();
    auto name = queries::fieldValue(m_db, QStringLiteral("Users"), QStringLiteral("RID"), userRid,
                                    QStringLiteral("USERNAME"));
    if (!name)
        return name.error();
    return name->toString();
}

db::Result<bool> DocumentStore::exists(DocumentKind kind, int rid)
{
    // Counts the headers whose RID compares with `rid` under operator code 0. Only a count of
    // exactly one reports the document as present.
    auto count = queries::countCompare(m_db, qint64(rid), QStringLiteral("RID"), kind.headerTable(), 0);
    if (!count)
        return count.error();
    return count.value() == 1;
}

db::Result<std::optional<DocumentHeader>> DocumentStore::loadHeader(DocumentKind kind, int rid)
{
    return loadHeader(kind, sourceOf(kind), rid);
}

db::Result<QList<DocumentLine>> DocumentStore::loadLines(DocumentKind kind, int rid)
{
    return loadLines(kind, sourceOf(kind), rid);
}

db::Result<LoadedDocument> DocumentStore::load(DocumentKind kind, int rid)
{
    return load(kind, sourceOf(kind), rid);
}

db::Result<std::optional<DocumentHeader>> DocumentStore::loadHeader(DocumentKind kind,
                                                                    const Source &source, int rid)
{
    // source.condition is appended right after the RID test, so it must begin with its own " AND";
    // its values follow `rid` in the binding order. Only the first row returned is used.
    const auto header = m_db.rows(QStringLiteral("SELECT %1 FROM %2 WHERE RID = ?%3")
                                      .arg(db::tableColumns(kind.headerTable()).join(u','),
                                           source.headerTable, source.condition),
                                  QVariantList{rid} + source.conditionValues);
    if (!header)
        return header.error();
    // A missing header is a success with no value, not an error.
    if (header->empty())
        return std::optional<DocumentHeader>();
    return std::optional<DocumentHeader>(DocumentHeader::fromRecord(header->front()));
}

db::Result<QList<DocumentLine>> DocumentStore::loadLines(DocumentKind kind, const Source &source,
                                                         int rid)
{
    // Lines are matched by MID and sorted by RID, which gives the stored order.
    const auto rows = m_db.rows(QStringLiteral("SELECT %1 FROM %2 WHERE MID = ?%3 ORDER BY RID")
                                    .arg(db::tableColumns(kind.lineTable()).join(u','),
                                         source.lineTable, source.condition),
                                QVariantList{rid} + source.conditionValues);
    if (!rows)
        return rows.error();
    QList<DocumentLine> lines;
    lines.reserve(qsizetype(rows->size()));
    for (const QSqlRecord &row : rows.value())
        lines.append(lineFromRecord(row));
    return lines;
}

db::Result<LoadedDocument> DocumentStore::load(DocumentKind kind, const Source &source, int rid)
{
    LoadedDocument document;
    const auto header = loadHeader(kind, source, rid);
    if (!header)
        return header.error();
    // A header that is gone returns a document left at its defaults, with no lines and no names;
    // refusedChange reads this as RID below 0.
    if (!header.value())
        return document;
    document.header = *header.value();
    auto lines = loadLines(kind, source, rid);
    if (!lines)
        return lines.error();
    document.lines = std::move(lines.value());
    // User names are read only after the header and the lines; a failed lookup fails the whole
    // load.
    if (db::Status named = fillUserNames(document); !named)
        return named;
    return document;
}

db::Status DocumentStore::fillUserNames(LoadedDocument &document)
{
    // Pairs each user key with the field that receives its name, so one lookup fills both. The
    // first failure stops the loop and leaves the later name unfilled.
    for (auto [user, name] : {std::pair{document.header.INS_USER, &document.insUserName},
                              std::pair{document.header.UPDT_USER, &document.updtUserName}}) {
        auto found = userName(user);
        if (!found)
            return found.status();
        *name = found.value();
    }
    return {};
}

SaveResult DocumentStore::saveNew(DocumentKind kind, DocumentHeader header,
                                  const QList<DocumentLine> &lines, int userRid,
                                  const QString &saveTime)
{
    SaveResult result;
    // Everything below is one transaction. A failed key draw, header insert or line insert returns
    // a failure status, and nothing of the save is kept.
    const db::Status done = m_db.transaction([&]() -> db::Status {
        // One header key is drawn, then one block of keys for all lines; with no lines, no line
        // keys are drawn.
        const auto headerKey = db::drawKeys(m_db, db::headerSeries(kind), 1);
        if (!headerKey)
            return headerKey.status();
        db::KeyBlock lineKeys;
        if (!lines.isEmpty()) {
            const auto drawn = db::drawKeys(m_db, db::lineSeries(kind), int(lines.size()));
            if (!drawn)
                return drawn.status();
            lineKeys = drawn.value();
        }
        // The header is always written as a new waiting document by this user at saveTime with no
        // last change, whatever the caller put in these fields.
        header.RID = headerKey->first;
        header.FDRUMU = DocumentState::Waiting;
        header.INS_USER = userRid;
        header.INS_DATE = saveTime;
        header.UPDT_USER = 0;
        header.UPDT_DATE.clear();
        if (auto inserted = queries::insertRow(m_db, header.values(), kind.headerTable());
            !inserted)
            return inserted.status();
        QList<QVariantList> rows;
        rows.reserve(lines.size());
        // Line i is written under the i-th drawn key, and result.lineKeys records the keys in the
        // order of `lines`.
        result.lineKeys.clear();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            rows << lineValues(lines.at(i), lineKeys.at(int(i)), header.RID);
            result.lineKeys << lineKeys.at(int(i));
        }
        // All lines go in as one bulk insert, whose status becomes the transaction's status.
        if (!rows.isEmpty())
            return db::insertRows(m_db, kind.lineTable(), db::tableColumns(kind.lineTable()), rows);
        return {};
    });
    if (!done)
        return failed(done.error());
    result.outcome = SaveOutcome::Saved;
    result.rid = header.RID;
    return result;
}

SaveResult DocumentStore::refusedChange(DocumentKind kind, const DocumentHeader &loaded,
                                        SaveOutcome otherwise)
{
    // Runs after the guarded write's transaction has ended, so it reads the header as it is now.
    const auto current = load(kind, loaded.RID);
    if (!current)
        return failed(current.error());
    SaveResult result;
    result.rid = loaded.RID;
    const DocumentHeader &stored = current->header;
    // load() leaves a header that no longer exists at RID -1, which means the document was
    // deleted.
    if (stored.RID < 0) {
        result.outcome = SaveOutcome::Vanished;
        return result;
    }
    result.state = stored.FDRUMU;
    result.changedBy = current->updtUserName;
    result.changedAt = stored.UPDT_DATE;
    // The same stamp and state as loaded means the write was refused for another reason, reported
    // as `otherwise`. Any difference is reported as a Conflict, with the stored user, time and
    // state.
    const bool unchanged = stored.UPDT_USER == loaded.UPDT_USER
                           && stored.UPDT_DATE == loaded.UPDT_DATE && stored.FDRUMU == loaded.FDRUMU;
    result.outcome = unchanged ? otherwise : SaveOutcome::Conflict;
    return result;
}

QString DocumentStore::stampGuard()
{
    // A null text would be bound as NULL and never compare equal: both sides
    // compare as empty texts instead.
    return QStringLiteral("RID = ? AND COALESCE(UPDT_USER, 0) = ? AND COALESCE(UPDT_DATE, '') = ? "
                          "AND COALESCE(FDRUMU, 1) = ?");
}

QVariantList DocumentStore::stampGuardValues(const DocumentHeader &loaded)
{
    // A UPDT_USER of 0 matches a stored NULL through the COALESCE in stampGuard. The four values
    // follow the guard's placeholders in order.
    return {loaded.RID, loaded.UPDT_USER,
            loaded.UPDT_DATE.isEmpty() ? QStringLiteral("") : loaded.UPDT_DATE, loaded.FDRUMU};
}

db::Result<int> DocumentStore::writeStamped(DocumentKind kind, const DocumentHeader &loaded,
                                            const QStringList &columns, const QVariantList &values,
                                            int userRid, const QString &saveTime, QString &stamp,
                                            const QString &condition,
                                            const QVariantList &conditionValues)
{
    // The new stamp reaches the caller through `stamp` even when the update touches no row.
    stamp = nextChangeTime(saveTime, loaded.UPDT_DATE);
    const QStringList written = columns + QStringList{"UPDT_USER", "UPDT_DATE"};
    // The binding order follows the statement: the SET values, then the new UPDT_USER and
    // UPDT_DATE, then the four guard values, then the condition's values. For a save of changes
    // that is 22 column values, 2 stamp values and 4 guard values.
    const QVariantList params =
        values + QVariantList{userRid, stamp} + stampGuardValues(loaded) + conditionValues;
    // Returns the number of rows the UPDATE touched; 0 means the guard or the condition did not
    // match.
    return m_db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3%4")
                         .arg(kind.headerTable(), assignments(written), stampGuard(),
                              condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition),
                     params);
}

SaveResult DocumentStore::saveChanges(DocumentKind kind, DocumentHeader header,
                                      const QList<DocumentLine> &lines,
                                      const DocumentHeader &loaded, int userRid,
                                      const QString &saveTime)
{
    // header.values() is in the header table's column order, so each changed column's value is
    // taken at that column's position in tableColumns.
    const QVariantList all = header.values();
    const QStringList columns = db::tableColumns(kind.headerTable());
    QVariantList values;
    for (const QString &column : kChangedHeaderColumns)
        values << all.at(columns.indexOf(column));

    SaveResult result;
    // Set inside the transaction when a guarded write matched too few rows. After the rollback,
    // the outcome is then explained by refusedChange instead of being reported as Failed.
    bool refused = false;
    const db::Status done = m_db.transaction([&]() -> db::Status {
        // The revision is kept inside the same transaction, so whatever keepRevision writes is
        // undone with a refused or failed save.
        if (auto kept = keepRevision(kind, loaded, userRid, saveTime); !kept)
            return kept;
        // The header is written only while it still carries the change stamp and
        // the state this window loaded; otherwise someone else saved it, or
        // cancelled, finished or converted it, first.
        const auto updated = writeStamped(kind, loaded, kChangedHeaderColumns, values, userRid,
                                          saveTime, result.savedAt);
        if (!updated)
            return updated.status();
        // Any count but one means the stamp or the state moved; the failure status rolls back the
        // kept revision as well.
        if (updated.value() != 1) {
            refused = true;
            return db::Status::failure(QStringLiteral("Kayıt başka bir yerde değiştirilmiş."));
        }
        QList<QVariantList> changedRows;
        int added = 0;
        // Only lines flagged Changed are rewritten, by their stored key. New lines are counted so
        // that their keys can be drawn in one block.
        for (const DocumentLine &line : lines) {
            if (line.RSTS.code() == LineFlag::Changed)
                changedRows << (QVariantList{line.MRID} + changedLineValues(line));
            else if (line.RSTS.code() == LineFlag::New)
                ++added;
        }
        if (!changedRows.isEmpty()) {
            const auto written = m_db.dialect().updateRows(m_db, kind.lineTable(), QStringLiteral("RID"),
                                                          kChangedLineColumns, changedRows);
            if (!written)
                return written.status();
            // Fewer rows touched than changed lines means at least one stored line was deleted
            // elsewhere, so the whole save is rolled back and refused.
            if (written.value() != changedRows.size()) {
                refused = true;
                return db::Status::failure(QStringLiteral("Satır başka bir yerde silinmiş."));
            }
        }
        db::KeyBlock keys;
        if (added > 0) {
            const auto drawn = db::drawKeys(m_db, db::lineSeries(kind), added);
            if (!drawn)
                return drawn.status();
            keys = drawn.value();
        }
        QList<QVariantList> rows;
        int next = 0;
        // result.lineKeys gets one key per given line: the new key for a New line, MRID for any
        // other. Flags [unchanged, New, Changed, New] with drawn keys k0 and k1 give [MRID, k0,
        // MRID, k1].
        for (const DocumentLine &line : lines) {
            if (line.RSTS.code() == LineFlag::New) {
                result.lineKeys << keys.at(next);
                rows << lineValues(line, keys.at(next++), header.RID);
            } else {
                result.lineKeys << line.MRID;
            }
        }
        if (!rows.isEmpty())
            return db::insertRows(m_db, kind.lineTable(), db::tableColumns(kind.lineTable()), rows);
        return {};
    });
    // refused is checked before `done`, because a refusal also ends the transaction with a failure
    // status.
    if (refused)
        return refusedChange(kind, loaded);
    if (!done)
        return failed(done.error());
    // result.savedAt already holds the stamp that writeStamped wrote.
    result.outcome = SaveOutcome::Saved;
    result.rid = header.RID;
    return result;
}

} // namespace ostrivo
