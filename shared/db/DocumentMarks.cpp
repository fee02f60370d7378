#include "shared/db/DocumentMarks.h"

#include "shared/db/Database.h"

namespace ostrivo {

namespace {

db::Status mark(db::Database &database, DocumentKind kind, int rid, const QString &column)
{
    if (!kind.isQuotation())
        return {};
    // The same statement on both engines; the SELECT keeps its WHERE so that
    // SQLite reads ON CONFLICT as the upsert clause.
    return database
        .exec(QStringLiteral("INSERT INTO TeklifIsaret (RID, %1) SELECT RID, 1 FROM MTeklif "
                             "WHERE RID = ? ON CONFLICT (RID) DO UPDATE SET %1 = 1")
                  .arg(column),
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

} // namespace ostrivo
