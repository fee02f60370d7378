/*
 * Restores a backup file into a new application database and counts the rows of every table.
 * restoreDatabase checks, in order, that the file can be read, that its first bytes name an
 * engine, that this engine is the target's, that the database name is valid and, over a
 * maintenance connection, that no database of that name exists; only then does it hand the work to
 * the target engine's dialect. tableRows takes the table names from the dialect's catalogue query
 * and runs one COUNT(*) per table on the same open database.
 */
#include "shared/db/Restore.h"

#include "shared/db/Database.h"
#include "shared/db/DatabaseCreator.h"
#include "shared/db/Dialect.h"

#include <QFile>
#include <QSqlDriver>

namespace ostrivo::db {

std::optional<Engine> backupEngine(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = f.read(16);
    // The SQLite header is 16 bytes ending in a NUL; the two-argument QByteArray constructor keeps
    // that NUL, so all 16 bytes are compared and a file shorter than 16 bytes never matches.
    if (head == QByteArray("SQLite format 3\0", 16))
        return Engine::SQLite;
    if (head.startsWith("PGDMP"))
        return Engine::PostgreSQL;
    return std::nullopt;
}

Status restoreDatabase(const ConnectionSettings &target, const QString &file, const LongWork &work)
{
    QFile backup(file);
    // Opened only to tell an unreadable file apart from one of unknown kind; it is closed again
    // because backupEngine opens the file itself.
    if (!backup.open(QIODevice::ReadOnly))
        return Status::failure(restore::kUnreadable.arg(file), QStringLiteral("restore"));
    backup.close();
    const std::optional<Engine> engine = backupEngine(file);
    if (!engine)
        return Status::failure(restore::kUnknownKind.arg(file), QStringLiteral("restore"));
    if (*engine != target.engine)
        return Status::failure(restore::kOtherEngine.arg(engineName(*engine), engineName(target.engine)),
                               QStringLiteral("restore"));
    if (!isValidDatabaseName(target.database))
        return Status::failure(kInvalidDatabaseName, QStringLiteral("restore"));

    {
        // The block ends this Database before the dialect's restore begins, so the maintenance
        // connection is not kept open across the restore.
        Database server(target);
        Status opened = server.openMaintenance();
        // A failed open is carried into `exists` as its failure, so the single check below returns
        // either the connection error or the query error.
        const Result<bool> exists = opened ? server.applicationDatabaseExists() : Result<bool>(opened);
        if (!exists)
            return exists.status();
        if (exists.value())
            return Status::failure(kDatabaseExists,
                                   QStringLiteral("restore"));
    }
    return makeDialect(target.engine)->restore(target, file, work);
}

Result<std::vector<TableRows>> tableRows(Database &db)
{
    auto names = db.rows(db.dialect().tableNamesSql());
    if (!names)
        return names.error();
    std::vector<TableRows> counts;
    QSqlDriver *driver = db.connection().driver();
    for (const QSqlRecord &row : names.value()) {
        const QString table = row.value(0).toString();
        // A name from the catalogue, quoted as an identifier: names cannot be bound.
        auto count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ")
                               + driver->escapeIdentifier(table, QSqlDriver::TableName));
        // The first count that fails ends the whole call with its error; no partial list is
        // returned.
        if (!count)
            return count.error();
        counts.push_back({table, count.value().toLongLong()});
    }
    return counts;
}

} // namespace ostrivo::db
