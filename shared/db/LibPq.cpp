#include "shared/db/LibPq.h"

#include "shared/sys/LoadedLibrary.h"

namespace ostrivo::db {

const LibPq *libPq(QString *error)
{
    static const LoadedApi<LibPq> loaded =
        loadApi<LibPq>(QStringLiteral(OSTRIVO_LIBPQ_SONAME), [](LoadedLibrary &library, LibPq &a) {
            library.resolve("PQclear", a.clear)
                .resolve("PQcmdTuples", a.cmdTuples)
                .resolve("PQerrorMessage", a.errorMessage)
                .resolve("PQexec", a.exec)
                .resolve("PQexecParams", a.execParams)
                .resolve("PQftype", a.ftype)
                .resolve("PQgetResult", a.getResult)
                .resolve("PQgetisnull", a.getisnull)
                .resolve("PQgetlength", a.getlength)
                .resolve("PQgetvalue", a.getvalue)
                .resolve("PQnfields", a.nfields)
                .resolve("PQntuples", a.ntuples)
                .resolve("PQputCopyData", a.putCopyData)
                .resolve("PQputCopyEnd", a.putCopyEnd)
                .resolve("PQresultErrorField", a.resultErrorField)
                .resolve("PQresultErrorMessage", a.resultErrorMessage)
                .resolve("PQresultStatus", a.resultStatus);
        });
    return loaded.get(error);
}

} // namespace ostrivo::db
