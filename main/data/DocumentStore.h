#pragma once
// Loading, saving and deleting quotations and orders. Every command that
// writes several rows is one transaction: a failure leaves nothing of it
// behind. Keys are drawn in one block per save.
//
// Every write to a stored document (save of changes, state change, conversion,
// line delete, document delete) follows one rule: it takes the header as it was
// loaded, is refused when the stored header no longer carries that change stamp
// (UPDT_USER, UPDT_DATE) and state, and leaves a new stamp, so that another
// workstation still holding the old one is refused in turn and told who
// changed the document.
#include "main/data/DocumentHeader.h"
#include "main/data/DocumentLine.h"
#include "shared/db/DbResult.h"
#include "shared/docs/DocumentCodes.h"

#include <QList>
#include <QSqlRecord>
#include <optional>

namespace ostrivo {

namespace db {
class Database;
}

struct LoadedDocument {
    DocumentHeader header;
    QList<DocumentLine> lines;  // in stored order, flags 0, MRID = stored RID
    QString insUserName;        // "" when unknown
    QString updtUserName;
};

enum class SaveOutcome {
    Saved,
    Conflict,  // another workstation saved the document since it was loaded
    Vanished,  // the document was deleted meanwhile
    Refused,   // a rule of the command refused it (a line with deliveries; a
               // document locked or linked to an order); nothing was written
    Failed,    // the database refused; nothing of the save was kept
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    int rid = -1;              // the header's key
    QList<int> lineKeys;       // per line given: its stored key after the save
    QString savedAt;           // Saved changes: the UPDT_DATE written (the new stamp)
    QString changedBy;         // Conflict: the user name of the last change
    QString changedAt;         // Conflict: its time as stored
    int state = 0;             // Conflict, Refused: the stored state (FDRUMU)
    db::DbError error;         // Failed
};

enum class ConvertOutcome {
    Converted,
    Changed,           // the quotation was saved or its state changed since it was loaded
    AlreadyConverted,  // the quotation was converted meanwhile (by another workstation)
    Vanished,          // the quotation was deleted meanwhile (by another workstation)
    Failed,            // the database refused; no order remains and the quotation is unchanged
};

struct ConvertResult {
    ConvertOutcome outcome = ConvertOutcome::Failed;
    int orderRid = -1;
    QString savedAt;    // Converted: the quotation's new UPDT_DATE
    QString changedBy;  // Changed: the user name of the last change
    QString changedAt;  // Changed: its time as stored
    db::DbError error;
};

enum class DocumentDeleteCheck {
    Allowed,
    ConvertedQuotation,  // quotation in state 2
    LinkedToOrder,       // an order was made from the quotation
    FinishedOrder,       // order in state 2
    CheckFailed,
};

class DocumentStore {
public:
    explicit DocumentStore(db::Database &database);

    // The header and lines; a header that no longer exists loads as RID -1.
    db::Result<LoadedDocument> load(DocumentKind kind, int rid);
    db::Result<bool> exists(DocumentKind kind, int rid);
    // The header alone; nothing when it no longer exists.
    db::Result<std::optional<DocumentHeader>> loadHeader(DocumentKind kind, int rid);
    // The lines in stored order, flags 0, MRID = stored RID.
    db::Result<QList<DocumentLine>> loadLines(DocumentKind kind, int rid);
    // Where a document is read from: by default the tables of its kind; a kept
    // revision's tables hold the same columns and add a condition (" AND …",
    // with its values) to both reads.
    struct Source {
        QString headerTable, lineTable;
        QString condition;
        QVariantList conditionValues;
    };
    // As load(), from `source`.
    db::Result<LoadedDocument> load(DocumentKind kind, const Source &source, int rid);

    // A new document of `kind`: header and every line written under freshly
    // drawn keys, with state 1 and the creating user and time. The header's
    // R_ID is written as given (-1: NULL).
    SaveResult saveNew(DocumentKind kind, DocumentHeader header, const QList<DocumentLine> &lines,
                       int userRid, const QString &saveTime);
    // Changes to a stored document: the header, the changed lines and the new
    // ones. `loaded` is the header as it was loaded or last saved here, whose
    // UPDT_USER/UPDT_DATE and state must still be the stored ones. The time
    // written is `saveTime`, or one second past the loaded one when that is not
    // later, so that every save leaves a stamp the document never had before.
    SaveResult saveChanges(DocumentKind kind, DocumentHeader header,
                           const QList<DocumentLine> &lines, const DocumentHeader &loaded,
                           int userRid, const QString &saveTime);

    // Writes the state (waiting, cancelled, finished) of the document `loaded`
    // at once. A locked document (converted or finished) keeps its state
    // (Refused).
    SaveResult setState(DocumentKind kind, const DocumentHeader &loaded, DocumentState state,
                        int userRid, const QString &saveTime);
    // A new order from the quotation `loaded` as the screen shows it (header
    // and lines), linked both ways, and the quotation marked converted: all or
    // nothing. A quotation changed or converted since it was loaded is not
    // converted: the order would not say what the quotation says.
    ConvertResult convertToOrder(const DocumentHeader &loaded, DocumentHeader screen,
                                 const QList<DocumentLine> &lines, int userRid,
                                 const QString &saveTime);

    // Deletes one stored line of the document `loaded` at once (Saved). An
    // order's line with deliveries stays (Refused); the order is held
    // meanwhile, so no delivery can slip in between the check and the delete.
    SaveResult deleteLine(DocumentKind kind, const DocumentHeader &loaded, int mrid, int userRid,
                          const QString &saveTime);

    DocumentDeleteCheck checkDelete(DocumentKind kind, const DocumentHeader &header,
                                    db::DbError *error = nullptr);
    // Header, lines and deliveries (orders), in one transaction (Saved).
    // Refused, with nothing deleted, when the document was locked or linked to
    // an order since checkDelete allowed it; Conflict or Vanished as for a
    // save. A deleted order's quotation becomes a waiting one again, with no
    // link, so that it can be converted anew.
    SaveResult deleteDocument(DocumentKind kind, const DocumentHeader &loaded, int userRid,
                              const QString &saveTime);

    // USERNAME of a user; "" when there is none.
    db::Result<QString> userName(int userRid);

    // A line as DTeklif/DSparis (or a revision's lines) hold it: flags 0, MRID = RID.
    static DocumentLine lineFromRecord(const QSqlRecord &row);
    // The values of a line in the column order of DTeklif/DSparis.
    static QVariantList lineValues(const DocumentLine &line, int rid, int mid);

private:
    static SaveResult failed(const db::DbError &error);
    // USERNAME of the creator and of the last change, into the document.
    db::Status fillUserNames(LoadedDocument &document);
    static Source sourceOf(DocumentKind kind) { return {kind.headerTable(), kind.lineTable(), {}, {}}; }
    db::Result<std::optional<DocumentHeader>> loadHeader(DocumentKind kind, const Source &source,
                                                         int rid);
    db::Result<QList<DocumentLine>> loadLines(DocumentKind kind, const Source &source, int rid);
    // The condition that the header still carries the stamp and state of
    // `loaded`, and its values.
    static QString stampGuard();
    static QVariantList stampGuardValues(const DocumentHeader &loaded);
    // The UPDT_DATE a change made at `saveTime` leaves on a header that
    // carries `loadedTime`: always later, so no stamp comes back.
    static QString nextChangeTime(const QString &saveTime, const QString &loadedTime);
    // Why a write guarded by the stamp of `loaded` touched no header: gone,
    // changed (who and when), or, with the stamp unchanged, `otherwise`.
    SaveResult refusedChange(DocumentKind kind, const DocumentHeader &loaded,
                             SaveOutcome otherwise = SaveOutcome::Conflict);
    // Writes `columns` (values in `values`) and a new stamp to the header
    // `loaded`, while it still carries the loaded stamp and state and meets
    // `condition` (with `conditionValues`). The rows touched (0: refused);
    // `stamp` receives the UPDT_DATE written.
    db::Result<int> writeStamped(DocumentKind kind, const DocumentHeader &loaded,
                                 const QStringList &columns, const QVariantList &values,
                                 int userRid, const QString &saveTime, QString &stamp,
                                 const QString &condition = {},
                                 const QVariantList &conditionValues = {});

    // Sets the quotation converted into order `orderRid` waiting again,
    // unlinked, with a stamp after the one it carries.
    db::Status freeQuotationOf(int orderRid, int userRid, const QString &saveTime);

    // First in every change to a stored quotation: its printed or sent
    // version is kept as a revision (QuotationRevisions.cpp).
    db::Status keepRevision(DocumentKind kind, const DocumentHeader &loaded, int userRid,
                            const QString &saveTime);

    db::Database &m_db;
};

} // namespace ostrivo
