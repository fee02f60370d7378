#pragma once
// The SQLite library, loaded when a database is first opened (the driver
// loads it then anyway) rather than when a program starts: the sign-in window
// comes up without it.
#include <QString>
#include <sqlite3.h>

namespace ostrivo::db {

struct SqliteApi {
    decltype(&::sqlite3_create_collation_v2) createCollation = nullptr;
    decltype(&::sqlite3_prepare_v3) prepare = nullptr;
    decltype(&::sqlite3_finalize) finalize = nullptr;
    decltype(&::sqlite3_step) step = nullptr;
    decltype(&::sqlite3_reset) reset = nullptr;
    decltype(&::sqlite3_clear_bindings) clearBindings = nullptr;
    decltype(&::sqlite3_changes) changes = nullptr;
    decltype(&::sqlite3_errmsg) errorMessage = nullptr;
    decltype(&::sqlite3_extended_errcode) extendedErrorCode = nullptr;
    decltype(&::sqlite3_bind_null) bindNull = nullptr;
    decltype(&::sqlite3_bind_int64) bindInt64 = nullptr;
    decltype(&::sqlite3_bind_double) bindDouble = nullptr;
    decltype(&::sqlite3_bind_blob) bindBlob = nullptr;
    decltype(&::sqlite3_bind_text16) bindText16 = nullptr;
};

// The library's functions, loaded once; null, with the reason in `error`,
// when the library or one of its functions cannot be found.
const SqliteApi *libSqlite(QString *error);

} // namespace ostrivo::db
