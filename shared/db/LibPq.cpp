#include "shared/db/LibPq.h"

#include <QLibrary>

namespace ostrivo::db {

namespace {

struct Loaded {
    LibPq api;
    QString error;  // empty when every function was found
};

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &into)
{
    into = reinterpret_cast<Function>(library.resolve(name));
    return into != nullptr;
}

Loaded load()
{
    Loaded loaded;
    // Never unloaded: the functions stay valid for the program's life.
    QLibrary library(QStringLiteral(OSTRIVO_LIBPQ_SONAME));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        loaded.error = library.errorString();
        return loaded;
    }
    LibPq &a = loaded.api;
    const bool all = resolve(library, "PQclear", a.clear) && resolve(library, "PQcmdTuples", a.cmdTuples)
                     && resolve(library, "PQerrorMessage", a.errorMessage)
                     && resolve(library, "PQexec", a.exec) && resolve(library, "PQexecParams", a.execParams)
                     && resolve(library, "PQftype", a.ftype) && resolve(library, "PQgetResult", a.getResult)
                     && resolve(library, "PQgetisnull", a.getisnull)
                     && resolve(library, "PQgetlength", a.getlength)
                     && resolve(library, "PQgetvalue", a.getvalue) && resolve(library, "PQnfields", a.nfields)
                     && resolve(library, "PQntuples", a.ntuples)
                     && resolve(library, "PQputCopyData", a.putCopyData)
                     && resolve(library, "PQputCopyEnd", a.putCopyEnd)
                     && resolve(library, "PQresultErrorField", a.resultErrorField)
                     && resolve(library, "PQresultErrorMessage", a.resultErrorMessage)
                     && resolve(library, "PQresultStatus", a.resultStatus);
    if (!all)
        loaded.error = library.errorString();
    return loaded;
}

} // namespace

const LibPq *libPq(QString *error)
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
