#pragma once
// Loading, saving and deleting quotations and orders. Every command that
// writes several rows is one transaction: a failure leaves nothing of it
// behind. Keys are drawn in one block per save. A save of changes refuses to
// overwrite a header that another workstation changed or deleted since this
// one loaded it.
#include "main/documents/DocumentHeader.h"
#include "main/documents/DocumentLine.h"
#include "shared/db/DbResult.h"
#include "shared/docs/DocumentCodes.h"

#include <QList>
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
    Failed,    // the database refused; nothing of the save was kept
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    int rid = -1;              // the header's key
    QList<int> lineKeys;       // per line given: its stored key after the save
    QString savedAt;           // Saved changes: the UPDT_DATE written
    QString changedBy;         // Conflict: the user name of the last change
    QString changedAt;         // Conflict: its time as stored
    db::DbError error;         // Failed
};

enum class ConvertOutcome {
    Converted,
    AlreadyConverted,  // the quotation was converted meanwhile (by another workstation)
    Vanished,          // the quotation was deleted meanwhile (by another workstation)
    Failed,            // the database refused; no order remains and the quotation is unchanged
};

struct ConvertResult {
    ConvertOutcome outcome = ConvertOutcome::Failed;
    int orderRid = -1;
    db::DbError error;
};

enum class LineDeleteOutcome { Deleted, HasDeliveries, Failed };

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

    // Writes a document's state (waiting, cancelled, finished) at once; a
    // document locked meanwhile (converted or finished elsewhere) keeps its state.
    db::Status setState(DocumentKind kind, int rid, DocumentState state);
    // A new order from the quotation as the screen shows it (header and lines),
    // linked both ways, and the quotation marked converted: all or nothing. A
    // quotation converted since it was loaded is not converted again.
    ConvertResult convertToOrder(int quotationRid, DocumentHeader screen,
                                 const QList<DocumentLine> &lines, int userRid,
                                 const QString &saveTime);

    // Deletes one stored line at once; an order's line with deliveries stays.
    LineDeleteOutcome deleteLine(DocumentKind kind, int mrid, db::DbError *error = nullptr);

    DocumentDeleteCheck checkDelete(DocumentKind kind, const DocumentHeader &header,
                                    db::DbError *error = nullptr);
    // Header, lines and deliveries (orders), in one transaction; refused, with
    // nothing deleted, when the document was locked or linked to an order
    // since checkDelete allowed it, or is gone.
    db::Status deleteDocument(DocumentKind kind, int rid);

    // USERNAME of a user; "" when there is none.
    db::Result<QString> userName(int userRid);

    // The values of a line in the column order of DTeklif/DSparis.
    static QVariantList lineValues(const DocumentLine &line, int rid, int mid);

private:
    SaveResult refusedChange(DocumentKind kind, int rid);

    db::Database &m_db;
};

} // namespace ostrivo
