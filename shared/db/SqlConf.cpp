#include "shared/db/SqlConf.h"

#include "shared/crypt/Scrambler.h"
#include "shared/ini/AppSettings.h"

#include <QDir>

namespace ostrivo::db {

SqlConf readSqlConf(const IniFile &ini, const QString &programFolder)
{
    const QString section = QStringLiteral("SQLConf");
    auto text = [&](const char *key, const QString &fallback = QString()) {
        return ini.readString(section, QLatin1String(key), fallback);
    };
    SqlConf conf;
    conf.csts = text("csts", QStringLiteral("0"));
    conf.datePattern = text("dformat");
    conf.lastUser = AppSettings(ini).lastUser();
    ConnectionSettings &c = conf.connection;
    c.engine = engineFromName(text("dbengine"));
    c.server = text("usql");
    c.user = text("uname");
    c.password = DeCrypt(text("upass"));
    c.database = text("udb");
    c.dataDir = dataFolder(text("dbpath"), programFolder);
    return conf;
}

QString dataFolder(const QString &dbpath, const QString &programFolder)
{
    // Relative to the program folder, never to the working folder: every
    // program finds the database file wherever it was started from.
    const QString path = dbpath.trimmed().isEmpty() ? QStringLiteral("data") : dbpath;
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(path));
}

} // namespace ostrivo::db
