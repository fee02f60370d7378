#pragma once
// Revisions of a quotation. Once the stored version of a quotation has been
// printed or sent, the next change saved over it first keeps that version:
// its header and lines are copied into MTeklifRev/DTeklifRev under the next
// revision number (1, 2, 3 … per quotation) with who kept it and when, and the
// mark (markPrinted / markSent below) is cleared, so the saves after it keep
// nothing until the quotation is printed or sent again. The copy runs inside the transaction of the change,
// on the server (INSERT … SELECT), so the revision and the change are kept or
// lost together. Orders have no revisions: every call on an order does nothing.
#include "main/data/DocumentStore.h"
#include "shared/db/DbResult.h"
#include "shared/docs/DocumentCodes.h"
#include "shared/docs/Revision.h"
#include "shared/text/Currency.h"

#include <QList>
#include <QString>

namespace ostrivo {

namespace db {
class Database;
}

// The mark that the stored version of a quotation went out: handed to the
// report program (printed) or to the mail program (sent). Orders are never
// marked, nor a quotation that no longer exists; marking twice is marking once.
db::Status markPrinted(db::Database &database, DocumentKind kind, int rid);
db::Status markSent(db::Database &database, DocumentKind kind, int rid);

struct RevisionEntry {
    int number = 0;       // REV_NO
    QString keptAt;       // REV_DATE: "dd.mm.yyyy hh:nn:ss", when the change was saved over it
    QString keptBy;       // the user who saved that change; "" when unknown
    Currency grandTotal;  // "Genel Toplam" of the kept version
};

class QuotationRevisions {
public:
    explicit QuotationRevisions(db::Database &database);

    // Called first in the transaction of a change to the stored document
    // `rid`: when its stored version was printed or sent, copies it as the next
    // revision, kept by `userRid` at `time`, and clears the mark. True when a
    // revision was kept. The caller's transaction decides whether it stays.
    db::Result<bool> keepIfIssued(DocumentKind kind, int rid, int userRid, const QString &time);

    // Deletes the revisions and the mark of a deleted quotation; meant for the
    // delete's own transaction.
    db::Status removeAll(DocumentKind kind, int rid);

    // The highest revision number of the quotation; 0 when none was kept.
    db::Result<int> latest(DocumentKind kind, int rid);
    // The revisions of the quotation, oldest first.
    db::Result<QList<RevisionEntry>> list(int rid);
    // One revision as it was kept: its header (RID is the quotation's) and
    // lines; RID -1 when there is no such revision.
    db::Result<LoadedDocument> load(int rid, int number);

private:
    db::Database &m_db;
};

} // namespace ostrivo
