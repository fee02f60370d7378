/*
 * Holds the steps for creating the application database that the settings window and the command
 * line share. `creationTarget` and `configuredTarget` take a server and login, then add the
 * database name and the resolved data folder. `checkCreation` runs the pre-creation checks in a
 * fixed order and yields the creation script's text. `creationRequest` joins the target, that text
 * and the chosen sizes and start numbers for `db::createDatabase`. `creationFolder` decides which
 * folder, if any, must exist and accept a file.
 */
#include "config/DatabaseSetup.h"

#include "config/ShippedFiles.h"
#include "config/TestConnection.h"
#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/WriteProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ostrivo::config {

namespace {

db::Status fail(const QString &message)
{
    return db::Status::failure(message);
}

// Proves the folder takes a file (see probeWritable).
db::Status writeTest(const QString &folder)
{
    // `probeWritable` returns a reason only when the folder refused the test file. Nothing
    // returned means the folder is writable.
    if (const std::optional<QString> refused = probeWritable(folder))
        return fail(failureText(*refused));
    return {};
}

} // namespace

QString failureText(const QString &reason)
{
    return QStringLiteral("Hata Oluştu : ") + reason;
}

QString settingsWriteFailure(const QString &settingsFile)
{
    return failureText(QStringLiteral("Ayar dosyası yazılamadı [%1]").arg(settingsFile));
}

CreationTarget creationTarget(db::ConnectionSettings server, const QString &database,
                              const QString &dbpath, const QString &programFolder)
{
    // `server` is a copy, so the caller's settings are unchanged. dataDir is resolved even for
    // PostgreSQL, while the raw dbpath is kept for `creationFolder`.
    server.database = database;
    server.dataDir = db::dataFolder(dbpath, programFolder);
    return {server, dbpath, programFolder};
}

CreationTarget configuredTarget(const db::SqlConfEntries &entries, const QString &database,
                                const QString &programFolder)
{
    db::ConnectionSettings server;
    server.engine = entries.engine;
    server.server = entries.server;
    server.user = entries.user;
    server.password = entries.password;
    // Only engine, server, login and timeout are set here. The remaining fields keep their
    // defaults until `creationTarget` fills in the name and folder.
    server.connectTimeout = kConnectTimeoutSeconds;
    return creationTarget(server, database, entries.dbpath, programFolder);
}

db::CreationRequest creationRequest(const CreationTarget &target, const QString &script,
                                    const CreationChoices &choices)
{
    db::CreationRequest request;
    request.settings = target.settings;
    request.script = script;
    request.initialSizeKb = choices.initialSizeKb;
    request.growthKb = choices.growthKb;
    // The start numbers travel to the creator as decimal text, for example 0 becomes "0".
    request.quotationStart = QString::number(choices.quotationStart);
    request.orderStart = QString::number(choices.orderStart);
    return request;
}

QString creationFolder(const CreationTarget &target)
{
    // Example: PostgreSQL with dbpath "  " gives an empty result, so no folder is checked. SQLite
    // with an empty dbpath resolves to the program's own data folder.
    if (target.settings.engine != db::Engine::SQLite && target.dbpath.trimmed().isEmpty())
        return {};
    return db::dataFolder(target.dbpath, target.programFolder);
}

db::Result<QString> checkCreation(const CreationTarget &target)
{
    const QString folder = creationFolder(target);
    if (!folder.isEmpty()) {
        // Only the program's own data folder is created when missing. A folder the user named must
        // already exist, or kFolderMissing is returned.
        const bool ownFolder = folder == db::dataFolder(QString(), target.programFolder);
        if (!QFileInfo(folder).isDir() && !(ownFolder && QDir().mkpath(folder)))
            return fail(creation::kFolderMissing);
    }
    // The script path depends on the engine's dialect folder. A missing shipped script is reported
    // before the write test and the name check.
    const QString scriptPath =
        shippedCreationScript(db::makeDialect(target.settings.engine)->scriptFolder());
    if (!QFileInfo(scriptPath).isFile())
        return fail(QStringLiteral("Dosya bulunamadı [%1]").arg(scriptPath));
    if (!folder.isEmpty()) {
        if (db::Status written = writeTest(folder); !written)
            return written;
    }
    // The name is validated only after the file-system checks pass.
    if (!db::isValidDatabaseName(target.settings.database))
        return fail(creation::kInvalidName);

    db::Database server(target.settings);
    db::Status opened = server.openMaintenance();
    // A failed open is carried over as the `Result`'s failure, so one test covers both an
    // unreachable server and a failed existence query.
    auto exists = opened ? server.applicationDatabaseExists() : db::Result<bool>(opened);
    if (!exists)
        return fail(failureText(exists.message()));
    if (exists.value())
        return fail(creation::kExists);
    // The server connection is closed before the script is read. Only the script's text leaves
    // this function.
    server.close();

    auto script = db::readScriptFile(scriptPath);
    if (!script)
        return fail(failureText(script.message()));
    return script.value();
}

int startNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // `trimmed` allows surrounding spaces, so " 42 " gives 42. "", "12a", "-3" and "1000000" all
    // give -1.
    return ok && value >= 0 && value <= 999999 ? value : -1;
}

} // namespace ostrivo::config
