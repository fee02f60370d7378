/*
 * Restores a backup file into a new database and then counts the rows of every table, for both the
 * window and the `--restore` command. `restoreBackup` wraps each failure in `failureText` so
 * callers can show the message as it is. `runRestoreCommand` accepts only `--restore FILE` and
 * `--as NAME` and takes the server from the settings file's [SQLConf]. It restores into NAME and
 * prints one line per table after the heading line.
 */
#include "config/RestoreBackup.h"

#include "shared/db/Database.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ProgramFolder.h"

namespace ostrivo::config {

db::Result<std::vector<db::TableRows>> restoreBackup(const CreationTarget &target, const QString &file,
                                                    const db::LongWork &work)
{
    // The restore runs before anything is opened; a failure stops here with the creator's reason.
    if (db::Status restored = db::restoreDatabase(target.settings, file, work); !restored)
        return db::Status::failure(failureText(restored.message()));
    db::Database restoredDb(target.settings);
    db::Status opened = restoredDb.openApplication();
    // A failed open is turned into the `Result`'s failure, so one check covers both opening the
    // database and counting its rows.
    auto counts = opened ? db::tableRows(restoredDb) : db::Result<std::vector<db::TableRows>>(opened);
    if (!counts)
        return db::Status::failure(failureText(counts.message()));
    return counts;
}

bool isRestoreCommand(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--restore"));
}

CommandOutcome runRestoreCommand(const QStringList &arguments)
{
    QString file;
    QString name;
    // Each argument must be one of the two options followed by a value. Anything else, including
    // `--restore` as the last argument, returns the usage text with exit code 2. A repeated option
    // keeps its last value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--restore") && hasValue)
            file = arguments.at(++i);
        else if (argument == QLatin1String("--as") && hasValue)
            name = arguments.at(++i);
        else
            return {restoring::kUsage, 2};
    }
    // Both the file and the new name are required, and an empty value counts as missing.
    if (file.isEmpty() || name.isEmpty())
        return {restoring::kUsage, 2};

    const IniFile ini(settingsFilePath());
    if (!ini.exists())
        return {QStringLiteral("Ayar dosyası bulunamadı [%1]").arg(ini.path()), 1};
    const db::SqlConfEntries entries = db::readSqlConfEntries(ini);
    if (!entries.refusal.isEmpty())
        return {entries.refusal, 1};
    const CreationTarget target = configuredTarget(entries, name, programFolder());
    // No progress callback is passed, so the default `LongWork` is used.
    auto tables = restoreBackup(target, file);
    if (!tables)
        return {tables.message(), 1};
    QString text = restoring::kDone.arg(name) + QStringLiteral(" (%1)").arg(db::engineName(target.settings.engine));
    // Each table adds a line with its name, a tab and its row count.
    for (const db::TableRows &table : tables.value())
        text += QStringLiteral("\n%1\t%2").arg(table.table).arg(table.rows);
    return {text, 0};
}

} // namespace ostrivo::config
