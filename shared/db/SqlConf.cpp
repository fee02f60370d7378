#include "shared/db/SqlConf.h"

#include "shared/crypt/Scrambler.h"
#include "shared/ini/IniFile.h"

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
    conf.lastUser = text("LUsr");
    ConnectionSettings &c = conf.connection;
    c.engine = engineFromName(text("dbengine"));
    c.server = text("usql");
    c.user = text("uname");
    c.password = DeCrypt(text("upass"));
    c.database = text("udb");
    const QString dataDir = text("dbpath");
    c.dataDir = dataDir.isEmpty() || QDir::isAbsolutePath(dataDir)
                    ? dataDir
                    : QDir(programFolder).filePath(dataDir);
    return conf;
}

} // namespace ostrivo::db
