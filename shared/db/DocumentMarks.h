#pragma once
// The mark that the stored version of a quotation went out: handed to the
// report program (printed) or to the mail program (sent). The next change
// saved over a marked quotation keeps that version as a revision first and
// clears the mark (main/documents/QuotationRevisions). Both programs that
// print or send a document call these; orders are never marked.
#include "shared/db/DbResult.h"
#include "shared/docs/DocumentCodes.h"

namespace ostrivo {

namespace db {
class Database;
}

// A quotation that no longer exists is not marked; marking twice is marking once.
db::Status markPrinted(db::Database &database, DocumentKind kind, int rid);
db::Status markSent(db::Database &database, DocumentKind kind, int rid);

} // namespace ostrivo
