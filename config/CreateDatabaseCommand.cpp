#include "config/CreateDatabaseCommand.h"

#include "shared/db/Database.h"
#include "shared/db/DatabaseCreator.h"
#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ostrivo::config {

namespace {

const QString kCreate = QStringLiteral("--create-database");
const QString kDemo = QStringLiteral("--demo-data");

CommandOutcome failure(const QString &message)
{
    return {QStringLiteral("Hata Oluştu : ") + message, 1};
}

} // namespace

bool isCreateDatabaseCommand(const QStringList &arguments)
{
    return arguments.contains(kCreate);
}

QString shippedFile(const QString &relativePath)
{
    const QString inProgramFolder = programFile(relativePath);
    if (QFileInfo::exists(inProgramFolder))
        return inProgramFolder;
    return QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
}

CommandOutcome runCreateDatabaseCommand(const QStringList &arguments)
{
    IniFile ini(settingsFilePath());
    if (!ini.exists())
        return failure(QStringLiteral("Ayar dosyası bulunamadı [%1]").arg(ini.path()));
    db::ConnectionSettings settings = db::readSqlConf(ini, programFolder()).connection;
    if (settings.database.trimmed().isEmpty())
        settings.database = QStringLiteral("Teklif");
    const bool sqlite = settings.engine == db::Engine::SQLite;
    if (sqlite && !QDir().mkpath(settings.dataDir))
        return failure(QStringLiteral("Veri Tabanı Yolunu belirtiniz."));

    const QString scriptPath = shippedFile(
        QStringLiteral("sql/%1/cdb.sql").arg(db::makeDialect(settings.engine)->scriptFolder()));
    auto script = db::readScriptFile(scriptPath);
    if (!script)
        return failure(QStringLiteral("Dosya bulunamadı [%1]").arg(scriptPath));

    db::CreationRequest request;
    request.settings = settings;
    request.script = script.value();
    if (db::Status created = db::createDatabase(request); !created)
        return failure(created.message());
    // The settings name the database and the folder of its file as created,
    // also where udb or dbpath were left empty. A settings file that cannot be
    // written is reported but does not undo the creation.
    const QString section = QStringLiteral("SQLConf");
    const bool recorded =
        ini.writeString(section, QStringLiteral("udb"), settings.database)
        && (!sqlite || ini.writeString(section, QStringLiteral("dbpath"), settings.dataDir));

    if (arguments.contains(kDemo)) {
        auto demo = db::readScriptFile(shippedFile(QStringLiteral("data/demo.sql")));
        if (!demo)
            return failure(QStringLiteral("Dosya bulunamadı [data/demo.sql]"));
        db::Database database(settings);
        db::Status loaded = database.openApplication();
        if (loaded)
            loaded = db::runScript(database, demo.value());
        if (!loaded)
            return failure(loaded.message());
    }
    QString line = QStringLiteral("Veri Tabanı Başarıyla Oluşturuldu: %1 (%2)")
                       .arg(settings.database, db::engineName(settings.engine));
    if (!recorded)
        line += QStringLiteral("; ayar dosyası yazılamadı [%1]").arg(ini.path());
    return {line, 0};
}

} // namespace ostrivo::config
