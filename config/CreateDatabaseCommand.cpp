/*
 * Creates the application database from the command line, without the window, using the same
 * checks and creator as the window. The steps run in a fixed order. First the options are read
 * into `CreationChoices` and a demo flag. Then the settings file's [SQLConf] gives the server and
 * login, a maintenance connection is opened once to reach the server, and `checkCreation` and
 * `db::createDatabase` do the work. Last, udb and dbpath are written back, the demo script runs if
 * asked for, and one line is built. Every refusal returns a single line with exit code 2 for bad
 * options and 1 for anything else.
 */
#include "config/CreateDatabaseCommand.h"

#include "config/DatabaseSetup.h"
#include "config/ShippedFiles.h"
#include "config/TestConnection.h"
#include "shared/db/Database.h"
#include "shared/db/ScriptRunner.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ProgramFolder.h"

#include <optional>

namespace ostrivo::config {

namespace {

const QString kCreate = QStringLiteral("--create-database");
const QString kDemo = QStringLiteral("--demo-data");
const QString kQuotation = QStringLiteral("--start-quotation");
const QString kOrder = QStringLiteral("--start-order");

// The exit code defaults to 1. Only option errors pass 2, so a caller can tell a wrong command
// line from a failed creation.
CommandOutcome failure(const QString &message, int exitCode = 1)
{
    return {message, exitCode};
}

// The options; a refusal when one is unknown or a start number is not valid.
std::optional<CommandOutcome> readOptions(const QStringList &arguments, CreationChoices &choices,
                                          bool &demo)
{
    // Each argument is a flag or a start option followed by its value; `++i` consumes the value so
    // it is not read again as an option. Example: `--create-database --start-order 5` sets
    // orderStart to 5 and leaves quotationStart at 0. A start option repeated later overwrites the
    // earlier value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The command's own flag is accepted at any position and any number of times.
        if (argument == kCreate)
            continue;
        if (argument == kDemo) {
            demo = true;
            continue;
        }
        const bool quotation = argument == kQuotation;
        if (!quotation && argument != kOrder)
            return failure(QStringLiteral("Bilinmeyen seçenek: %1").arg(argument), 2);
        // A start option given as the last argument has no value and gets -1. Text that
        // `startNumber` rejects, such as "abc" or "1000000", also gets -1. Both lead to the
        // engine-specific message with exit code 2.
        const int number = i + 1 < arguments.size() ? startNumber(arguments.at(++i)) : -1;
        if (number < 0)
            return failure(quotation ? creation::kQuotationStart : creation::kOrderStart, 2);
        (quotation ? choices.quotationStart : choices.orderStart) = number;
    }
    return std::nullopt;
}

} // namespace

bool isCreateDatabaseCommand(const QStringList &arguments)
{
    // The flag may stand anywhere in the list; the other arguments are judged later by
    // `readOptions`.
    return arguments.contains(kCreate);
}

CommandOutcome runCreateDatabaseCommand(const QStringList &arguments)
{
    CreationChoices choices;
    bool demo = false;
    // Options are checked before the settings file is touched, so a bad option fails with 2 even
    // when no settings file exists.
    if (auto refused = readOptions(arguments, choices, demo))
        return *refused;

    IniFile ini(settingsFilePath());
    if (!ini.exists())
        return failure(QStringLiteral("Ayar dosyası bulunamadı [%1]").arg(ini.path()));
    const db::SqlConfEntries entries = db::readSqlConfEntries(ini);
    if (!entries.refusal.isEmpty())
        return failure(entries.refusal);
    // An empty udb falls back to "Teklif", the same name the window proposes.
    const QString database =
        entries.database.isEmpty() ? QStringLiteral("Teklif") : entries.database;
    const CreationTarget target = configuredTarget(entries, database, programFolder());

    {
        // The connection lives only in this block and is closed before `checkCreation` opens its
        // own. Opening it here makes an unreachable server fail before the folder and script
        // checks.
        db::Database connection(target.settings);
        if (db::Status opened = connection.openMaintenance(); !opened)
            return failure(failureText(opened.message()));
    }
    auto script = checkCreation(target);
    if (!script)
        return failure(script.message());
    // The command line has no size options, so the request carries the default sizes of
    // `CreationChoices`.
    const db::CreationRequest request = creationRequest(target, script.value(), choices);
    if (db::Status created = db::createDatabase(request); !created)
        return failure(failureText(created.message()));

    // The settings name the database and the folder of its file as created,
    // also where udb or dbpath were left empty. A settings file that cannot be
    // written is reported but does not undo the creation.
    const QString section = QStringLiteral("SQLConf");
    // The folder is empty for PostgreSQL without a dbpath; then only udb is written. For SQLite
    // with an empty dbpath, the resolved program data folder is written.
    const QString folder = creationFolder(target);
    IniBatch names;
    names.setString(section, QStringLiteral("udb"), target.settings.database);
    if (!folder.isEmpty())
        names.setString(section, QStringLiteral("dbpath"), folder);
    // The result is kept only for the final line; the creation has already happened either way.
    const bool recorded = ini.write(names);

    // The demo data runs after the settings are written. If it fails, the command exits with 1,
    // while the new database and the written settings remain.
    if (demo) {
        const QString demoFile = shippedFile(QStringLiteral("data/demo.sql"));
        auto demoScript = db::readScriptFile(demoFile);
        if (!demoScript)
            return failure(QStringLiteral("Dosya bulunamadı [%1]").arg(demoFile));
        // The demo script runs through an application connection to the newly created database,
        // not the maintenance one.
        db::Database database(target.settings);
        db::Status loaded = database.openApplication();
        if (loaded)
            loaded = db::runScript(database, demoScript.value());
        if (!loaded)
            return failure(failureText(loaded.message()));
    }
    // `chopped(1)` removes the last character of kDone, its full stop, before ": name (engine
    // name)" is appended.
    QString line = creation::kDone.chopped(1) + QStringLiteral(": %1 (%2)")
                       .arg(target.settings.database, db::engineName(target.settings.engine));
    // A settings file that could not be written is only added to the line; the exit code stays 0.
    if (!recorded)
        line += QStringLiteral("; ayar dosyası yazılamadı [%1]").arg(ini.path());
    return {line, 0};
}

} // namespace ostrivo::config
