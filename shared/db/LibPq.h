#pragma once
// libpq, loaded when a PostgreSQL connection first writes through it rather
// than when a program starts: with the Kerberos, LDAP and TLS libraries it
// brings it was about 4 ms of every start, also on SQLite workstations. Qt's
// PostgreSQL driver has already loaded it by the time a connection is open,
// so loading it here only resolves the functions.
#include <QString>
#include <libpq-fe.h>

namespace ostrivo::db {

struct LibPq {
    decltype(&::PQclear) clear = nullptr;
    decltype(&::PQcmdTuples) cmdTuples = nullptr;
    decltype(&::PQerrorMessage) errorMessage = nullptr;
    decltype(&::PQexec) exec = nullptr;
    decltype(&::PQexecParams) execParams = nullptr;
    decltype(&::PQftype) ftype = nullptr;
    decltype(&::PQgetResult) getResult = nullptr;
    decltype(&::PQgetisnull) getisnull = nullptr;
    decltype(&::PQgetlength) getlength = nullptr;
    decltype(&::PQgetvalue) getvalue = nullptr;
    decltype(&::PQnfields) nfields = nullptr;
    decltype(&::PQntuples) ntuples = nullptr;
    decltype(&::PQputCopyData) putCopyData = nullptr;
    decltype(&::PQputCopyEnd) putCopyEnd = nullptr;
    decltype(&::PQresultErrorField) resultErrorField = nullptr;
    decltype(&::PQresultErrorMessage) resultErrorMessage = nullptr;
    decltype(&::PQresultStatus) resultStatus = nullptr;
};

// The library's functions, loaded once; null, with the reason in `error`,
// when the library or one of its functions cannot be found.
const LibPq *libPq(QString *error);

} // namespace ostrivo::db
