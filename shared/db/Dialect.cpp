#include "shared/db/Dialect.h"

#include "shared/db/PostgresDialect.h"
#include "shared/db/SqliteDialect.h"

namespace ostrivo::db {

std::unique_ptr<Dialect> makeDialect(Engine engine)
{
    if (engine == Engine::PostgreSQL)
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}

} // namespace ostrivo::db
