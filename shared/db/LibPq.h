#pragma once
// libpq, loaded on the first write or big read that goes to the PostgreSQL
// driver's own connection rather than when a program starts: the library and
// what it brings (OpenSSL, Kerberos, LDAP, GnuTLS) were about 5 MB of the main
// program's memory and 4 ms of its wait for the sign-in window, and a SQLite
// workstation never needs them. By then the driver has loaded it anyway.
#include <QString>
#include <libpq-fe.h>

namespace ostrivo::db {

struct LibPqApi {
    decltype(&::PQexec) exec = nullptr;
    decltype(&::PQexecParams) execParams = nullptr;
    decltype(&::PQresultStatus) resultStatus = nullptr;
    decltype(&::PQresultErrorField) resultErrorField = nullptr;
    decltype(&::PQresultErrorMessage) resultErrorMessage = nullptr;
    decltype(&::PQerrorMessage) errorMessage = nullptr;
    decltype(&::PQgetResult) getResult = nullptr;
    decltype(&::PQclear) clear = nullptr;
    decltype(&::PQputCopyData) putCopyData = nullptr;
    decltype(&::PQputCopyEnd) putCopyEnd = nullptr;
    decltype(&::PQcmdTuples) cmdTuples = nullptr;
    decltype(&::PQnfields) nfields = nullptr;
    decltype(&::PQntuples) ntuples = nullptr;
    decltype(&::PQftype) ftype = nullptr;
    decltype(&::PQgetisnull) getisnull = nullptr;
    decltype(&::PQgetvalue) getvalue = nullptr;
    decltype(&::PQgetlength) getlength = nullptr;
};

// The library's functions, loaded once; null, with the reason in `error`,
// when the library or one of its functions cannot be found.
const LibPqApi *libPq(QString *error);

} // namespace ostrivo::db
