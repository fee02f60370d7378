/*
 * Builds a new application database from an engine's creation script. checkRequest screens the
 * request values before applyPlaceholders pastes them into the script text, and splitAtUseLine
 * cuts the filled script in two. createDatabase runs the server part on a maintenance connection,
 * then the database part on a fresh application connection. When either part fails it drops the
 * half-made database, so the creation can be tried again.
 */
#include "shared/db/DatabaseCreator.h"

#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace ostrivo::db {

namespace {

bool isWholeNumber(const QString &text)
{
    // At most nine digits, so the largest start number is 999999999; "", "-1" and "1.5" are
    // refused.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(text).hasMatch();
}

// The values are pasted into the script text, so only safe forms are let through.
Status checkRequest(const CreationRequest &r)
{
    if (!isValidDatabaseName(r.settings.database))
        return Status::failure(kInvalidDatabaseName);
    if (!isWholeNumber(r.quotationStart) || !isWholeNumber(r.orderStart))
        return Status::failure(QStringLiteral("Başlangıç numarası geçersiz."));
    if (r.initialSizeKb <= 0 || r.growthKb <= 0)
        return Status::failure(QStringLiteral("Veri tabanı boyutu geçersiz."));
    // The folder is pasted into the script as quoted text, so a quote or line break is refused,
    // with the same message as a missing folder.
    if (r.settings.dataDir.contains(QLatin1Char('\'')) || r.settings.dataDir.contains(QLatin1Char('\n')))
        return Status::failure(kNoDataFolder);
    return {};
}

void removeDatabase(Database &maintenance, const ConnectionSettings &settings)
{
    // An SQLite database is its file plus the "-wal" and "-shm" companions; files that are not
    // there are skipped quietly.
    if (settings.engine == Engine::SQLite) {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(settings.sqliteFile() + QLatin1String(suffix));
        return;
    }
    // Best effort: a failed open or drop is ignored, so the caller still reports the first error.
    if (maintenance.openMaintenance())
        (void)maintenance.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(settings.database));
}

} // namespace

bool isValidDatabaseName(const QString &name)
{
    // The first character plus up to 62 more gives at most 63.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return pattern.match(name).hasMatch();
}

QString creationScriptPath(const QString &programFolder, Engine engine)
{
    return QDir(programFolder).filePath(QStringLiteral("sql/%1/cdb.sql")
                                            .arg(makeDialect(engine)->scriptFolder()));
}

Result<ScriptParts> creationScriptParts(const CreationRequest &request)
{
    // The checks run before any placeholder is filled, so a refused value never reaches the script
    // text.
    if (Status checked = checkRequest(request); !checked)
        return checked;
    const ConnectionSettings &settings = request.settings;
    const QString script = applyPlaceholders(
        request.script, {{QStringLiteral("%s"), QDir::cleanPath(settings.dataDir)},
                         {QStringLiteral("%x"), settings.database},
                         {QStringLiteral("%dbs1"), QString::number(request.initialSizeKb)},
                         {QStringLiteral("%dbs2"), QString::number(request.growthKb)},
                         {QStringLiteral("%IDS1"), request.quotationStart},
                         {QStringLiteral("%IDS2"), request.orderStart}});
    return splitAtUseLine(script, settings.database);
}

Status createDatabase(const CreationRequest &request)
{
    auto parts = creationScriptParts(request);
    if (!parts)
        return parts.status();
    const ConnectionSettings &settings = request.settings;

    Database maintenance(settings);
    if (Status opened = maintenance.openMaintenance(); !opened)
        return opened;
    // This runs on the maintenance connection, because the application database may not exist yet.
    auto exists = maintenance.applicationDatabaseExists();
    if (!exists)
        return exists.status();
    if (exists.value())
        return Status::failure(kDatabaseExists);
    if (Status prepared = maintenance.dialect().prepareCreation(settings); !prepared)
        return prepared;
    // When the server part fails, the half-made database is dropped before its error is returned.
    if (Status created = runStatements(maintenance, splitSqlStatements(parts->server)); !created) {
        removeDatabase(maintenance, settings);
        return created;
    }
    // The maintenance connection is closed before the target connects; removeDatabase opens it
    // again only when it is needed.
    maintenance.close();

    Status filled;
    {
        // The target exists only inside this block, so it is gone before the database is removed
        // below.
        Database target(settings);
        filled = target.openApplication();
        if (filled)
            filled = runScript(target, parts->database);
    }
    if (!filled)
        removeDatabase(maintenance, settings);
    return filled;
}

} // namespace ostrivo::db
