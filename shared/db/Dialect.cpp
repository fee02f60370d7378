#include "shared/db/Dialect.h"

#include "shared/db/Database.h"

#include "shared/db/PostgresDialect.h"
#include "shared/db/SqliteDialect.h"

namespace ostrivo::db {

std::unique_ptr<Dialect> makeDialect(Engine engine)
{
    if (engine == Engine::PostgreSQL)
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}

Result<int> Dialect::updateRows(Database &db, const QString &table, const QString &key,
                                const QStringList &columns, const QList<QVariantList> &rows) const
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments << column + QStringLiteral(" = ?");
    Statement update(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                             .arg(table, assignments.join(QStringLiteral(", ")), key));
    int updated = 0;
    for (const QVariantList &row : rows) {
        // The key comes first in a row and last in the statement.
        const auto done = update.exec(row.mid(1) << row.first());
        if (!done)
            return done.error();
        updated += done.value();
    }
    return updated;
}

} // namespace ostrivo::db
