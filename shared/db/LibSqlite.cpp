/*
 * Fills a SqliteApi table with SQLite's functions, resolved by name from the library named by
 * OSTRIVO_SQLITE_SONAME. lateApi does the loading and runs resolveAll to fill the table.
 */
#include "shared/db/LibSqlite.h"

#include "shared/sys/LateLibrary.h"

namespace ostrivo::db {

namespace {

// Each symbol name must match the SQLite function whose type the field was declared with. A name
// that does not resolve makes libSqlite return null, with the reason in its error.
void resolveAll(LateLibrary &library, SqliteApi &a)
{
    library.resolve("sqlite3_create_collation_v2", a.createCollation);
    library.resolve("sqlite3_prepare_v3", a.prepare);
    library.resolve("sqlite3_finalize", a.finalize);
    library.resolve("sqlite3_step", a.step);
    library.resolve("sqlite3_reset", a.reset);
    library.resolve("sqlite3_clear_bindings", a.clearBindings);
    library.resolve("sqlite3_changes", a.changes);
    library.resolve("sqlite3_errmsg", a.errorMessage);
    library.resolve("sqlite3_extended_errcode", a.extendedErrorCode);
    library.resolve("sqlite3_bind_null", a.bindNull);
    library.resolve("sqlite3_bind_int64", a.bindInt64);
    library.resolve("sqlite3_bind_double", a.bindDouble);
    library.resolve("sqlite3_bind_blob", a.bindBlob);
    library.resolve("sqlite3_bind_text16", a.bindText16);
}

} // namespace

const SqliteApi *libSqlite(QString *error)
{
    return lateApi<SqliteApi, resolveAll>(OSTRIVO_SQLITE_SONAME, error);
}

} // namespace ostrivo::db
