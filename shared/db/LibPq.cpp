/*
 * Fills a LibPqApi table with libpq's functions, resolved by name from the library named by
 * OSTRIVO_LIBPQ_SONAME. lateApi does the loading and runs resolveAll to fill the table.
 */
#include "shared/db/LibPq.h"

#include "shared/sys/LateLibrary.h"

namespace ostrivo::db {

namespace {

// Each symbol name must match the libpq function whose type the field was declared with. A name
// that does not resolve makes libPq return null, with the reason in its error.
void resolveAll(LateLibrary &library, LibPqApi &a)
{
    library.resolve("PQexec", a.exec);
    library.resolve("PQexecParams", a.execParams);
    library.resolve("PQresultStatus", a.resultStatus);
    library.resolve("PQresultErrorField", a.resultErrorField);
    library.resolve("PQresultErrorMessage", a.resultErrorMessage);
    library.resolve("PQerrorMessage", a.errorMessage);
    library.resolve("PQgetResult", a.getResult);
    library.resolve("PQclear", a.clear);
    library.resolve("PQputCopyData", a.putCopyData);
    library.resolve("PQputCopyEnd", a.putCopyEnd);
    library.resolve("PQcmdTuples", a.cmdTuples);
    library.resolve("PQnfields", a.nfields);
    library.resolve("PQntuples", a.ntuples);
    library.resolve("PQftype", a.ftype);
    library.resolve("PQgetisnull", a.getisnull);
    library.resolve("PQgetvalue", a.getvalue);
    library.resolve("PQgetlength", a.getlength);
}

} // namespace

const LibPqApi *libPq(QString *error)
{
    return lateApi<LibPqApi, resolveAll>(OSTRIVO_LIBPQ_SONAME, error);
}

} // namespace ostrivo::db
