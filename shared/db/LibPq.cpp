#include "shared/db/LibPq.h"

#include "shared/sys/LateLibrary.h"

namespace ostrivo::db {

namespace {

struct Loaded {
    LibPqApi api;
    QString error;  // empty when every function was found
};

Loaded load()
{
    Loaded loaded;
    LateLibrary library(QStringLiteral(OSTRIVO_LIBPQ_SONAME));
    LibPqApi &a = loaded.api;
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
    loaded.error = library.error();
    return loaded;
}

} // namespace

const LibPqApi *libPq(QString *error)
{
    static const Loaded loaded = load();
    if (!loaded.error.isEmpty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

} // namespace ostrivo::db
