// The writes to a stored document besides saving it: its state, the
// conversion of a quotation into an order, deleting a line and deleting the
// document. Each is guarded by the change stamp loaded with the document, as a
// save of changes is, and leaves a new one.
#include "main/data/DocumentStore.h"

#include "main/data/Queries.h"
#include "main/data/QuotationRevisions.h"
#include "shared/db/Database.h"

#include <QSqlRecord>

namespace ostrivo {

namespace {

// Only a document that is not locked (converted or finished) may change.
const QString kNotLocked = QStringLiteral("COALESCE(FDRUMU, 1) <> ?");

} // namespace

SaveResult DocumentStore::setState(DocumentKind kind, const DocumentHeader &loaded,
                                   DocumentState state, int userRid, const QString &saveTime)
{
    SaveResult result;
    const auto updated = writeStamped(kind, loaded, {QStringLiteral("FDRUMU")},
                                      {int(state.code())}, userRid, saveTime, result.savedAt,
                                      kNotLocked, {int(DocumentState::Completed)});
    if (!updated)
        return failed(updated.error());
    if (updated.value() != 1)
        return refusedChange(kind, loaded, SaveOutcome::Refused);
    result.outcome = SaveOutcome::Saved;
    result.rid = loaded.RID;
    return result;
}

ConvertResult DocumentStore::convertToOrder(const DocumentHeader &loaded, DocumentHeader screen,
                                            const QList<DocumentLine> &lines, int userRid,
                                            const QString &saveTime)
{
    const int quotationRid = loaded.RID;
    screen.R_ID = quotationRid;
    screen.FSERI = QStringLiteral("");
    ConvertResult result;
    bool refused = false;
    const db::Status done = m_db.transaction([&]() -> db::Status {
        const SaveResult order = saveNew(DocumentKind::Order, screen, lines, userRid, saveTime);
        if (order.outcome != SaveOutcome::Saved)
            return db::Status(order.error);
        result.orderRid = order.rid;
        // Only the quotation as it was loaded, and not converted yet, is
        // marked: one saved or converted elsewhere meanwhile leaves no order
        // behind that would say something else than the quotation.
        const auto marked = writeStamped(
            DocumentKind::Quotation, loaded, {QStringLiteral("FDRUMU"), QStringLiteral("R_ID")},
            {int(DocumentState::Completed), order.rid}, userRid, saveTime, result.savedAt,
            kNotLocked, {int(DocumentState::Completed)});
        if (!marked)
            return marked.status();
        if (marked.value() != 1) {
            refused = true;
            return db::Status::failure(
                QStringLiteral("Teklif yüklendikten sonra değiştirilmiş ya da dönüştürülmüş."));
        }
        return {};
    });
    if (done) {
        result.outcome = ConvertOutcome::Converted;
        return result;
    }
    result.orderRid = -1;
    result.savedAt.clear();
    result.error = done.error();
    if (!refused) {
        result.outcome = ConvertOutcome::Failed;
        return result;
    }
    const SaveResult why = refusedChange(DocumentKind::Quotation, loaded);
    switch (why.outcome) {
    case SaveOutcome::Vanished:
        result.outcome = ConvertOutcome::Vanished;
        break;
    case SaveOutcome::Failed:
        result.outcome = ConvertOutcome::Failed;
        result.error = why.error;
        break;
    default:
        result.outcome = why.state == DocumentState::Completed ? ConvertOutcome::AlreadyConverted
                                                               : ConvertOutcome::Changed;
        result.changedBy = why.changedBy;
        result.changedAt = why.changedAt;
        break;
    }
    return result;
}

SaveResult DocumentStore::deleteLine(DocumentKind kind, const DocumentHeader &loaded, int mrid,
                                     int userRid, const QString &saveTime)
{
    SaveResult result;
    bool refused = false;
    bool delivered = false;
    const db::Status done = m_db.transaction([&]() -> db::Status {
        if (auto kept = keepRevision(kind, loaded, userRid, saveTime); !kept)
            return kept;
        // The new stamp goes first: writing the header holds the document, so
        // a delivery for the line from another workstation either was written
        // before (and is counted below) or waits for this transaction and then
        // finds the line gone.
        const auto stamped =
            writeStamped(kind, loaded, {}, {}, userRid, saveTime, result.savedAt);
        if (!stamped)
            return stamped.status();
        if (stamped.value() != 1) {
            refused = true;
            return db::Status::failure(QStringLiteral("Kayıt başka bir yerde değiştirilmiş."));
        }
        if (kind.isOrder()) {
            const auto deliveries = queries::countCompare(
                m_db, qint64(mrid), QStringLiteral("DS_MRID"), QStringLiteral("DTeslim"), 0);
            if (!deliveries)
                return deliveries.status();
            if (deliveries.value() > 0) {
                delivered = true;
                return db::Status::failure(QStringLiteral("Üründen teslimat yapılmış."));
            }
        }
        return m_db
            .exec(QStringLiteral("DELETE FROM %1 WHERE RID = ? AND MID = ?").arg(kind.lineTable()),
                  {mrid, loaded.RID})
            .status();
    });
    if (delivered) {
        result = {};
        result.outcome = SaveOutcome::Refused;
        result.rid = loaded.RID;
        return result;
    }
    if (refused)
        return refusedChange(kind, loaded);
    if (!done)
        return failed(done.error());
    result.outcome = SaveOutcome::Saved;
    result.rid = loaded.RID;
    return result;
}

DocumentDeleteCheck DocumentStore::checkDelete(DocumentKind kind, const DocumentHeader &header,
                                               db::DbError *error)
{
    const bool completed = header.FDRUMU == DocumentState::Completed;
    if (kind.isOrder())
        return completed ? DocumentDeleteCheck::FinishedOrder : DocumentDeleteCheck::Allowed;
    if (completed)
        return DocumentDeleteCheck::ConvertedQuotation;
    const auto orders = queries::countCompare(m_db, qint64(header.RID), QStringLiteral("R_ID"),
                                              QStringLiteral("MSparis"), 0);
    if (!orders) {
        if (error)
            *error = orders.error();
        return DocumentDeleteCheck::CheckFailed;
    }
    return orders.value() > 0 ? DocumentDeleteCheck::LinkedToOrder : DocumentDeleteCheck::Allowed;
}

db::Status DocumentStore::freeQuotationOf(int orderRid, int userRid, const QString &saveTime)
{
    // The quotation the order was made from waits again, free to be converted
    // anew, instead of pointing at an order that is no more. Its new stamp
    // follows the one it carries, as every change's does: the clock's time may
    // be a stamp it had before (a change in the same second, a workstation
    // whose clock runs behind), which a window loaded then still holds and
    // would save over every change made since.
    const auto converted = m_db.rows(
        QStringLiteral("SELECT RID, UPDT_DATE FROM MTeklif WHERE R_ID = ? AND FDRUMU = ?"),
        {orderRid, int(DocumentState::Completed)});
    if (!converted)
        return converted.status();
    for (const QSqlRecord &quotation : converted.value()) {
        const QString stamp = nextChangeTime(saveTime, quotation.value(1).toString());
        const auto freed = m_db.exec(
            QStringLiteral("UPDATE MTeklif SET FDRUMU = ?, R_ID = NULL, UPDT_USER = ?, "
                           "UPDT_DATE = ? WHERE RID = ? AND FDRUMU = ?"),
            {int(DocumentState::Waiting), userRid, stamp, quotation.value(0),
             int(DocumentState::Completed)});
        if (!freed)
            return freed.status();
    }
    return {};
}

SaveResult DocumentStore::deleteDocument(DocumentKind kind, const DocumentHeader &loaded,
                                         int userRid, const QString &saveTime)
{
    // The header goes first, and only while it is as loaded and nothing has
    // locked it since the window checked (converted, finished, or an order
    // made from the quotation). A save of changes elsewhere waits for the
    // header and then finds it gone, so the lines and deliveries deleted after
    // it are all there are.
    const int rid = loaded.RID;
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 AND %3")
                      .arg(kind.headerTable(), stampGuard(), kNotLocked);
    QVariantList params = stampGuardValues(loaded) + QVariantList{int(DocumentState::Completed)};
    if (kind.isQuotation()) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MSparis WHERE R_ID = ?)");
        params << rid;
    }
    bool refused = false;
    const db::Status done = m_db.transaction([&]() -> db::Status {
        const auto header = m_db.exec(sql, params);
        if (!header)
            return header.status();
        if (header.value() != 1) {
            refused = true;
            return db::Status::failure(
                QStringLiteral("Kayıt başka bir yerde değiştirilmiş, silinmiş ya da kilitlenmiş."),
                sql);
        }
        if (auto gone = queries::deleteRows(m_db, kind.lineTable(), rid, QStringLiteral("MID"));
            !gone)
            return gone.status();
        if (kind.isQuotation())
            return QuotationRevisions(m_db).removeAll(kind, rid);
        if (auto gone = queries::deleteRows(m_db, QStringLiteral("DTeslim"), rid,
                                            QStringLiteral("S_MRID"));
            !gone)
            return gone.status();
        return freeQuotationOf(rid, userRid, saveTime);
    });
    if (refused) {
        SaveResult why = refusedChange(kind, loaded, SaveOutcome::Refused);
        if (why.outcome == SaveOutcome::Refused)
            why.error = done.error();
        return why;
    }
    if (!done)
        return failed(done.error());
    SaveResult result;
    result.outcome = SaveOutcome::Saved;
    result.rid = rid;
    return result;
}

} // namespace ostrivo
