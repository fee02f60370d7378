#pragma once
// The connection values of [SQLConf] in ayarlar.ini, as the programs read them.
#include "shared/db/ConnectionSettings.h"

#include <QString>

namespace ostrivo {
class IniFile;
}

namespace ostrivo::db {

struct SqlConf {
    QString csts;            // "1" only after a successful connection test
    ConnectionSettings connection;
    QString datePattern;     // dformat
    QString lastUser;        // LUsr

    // Only the exact text "1" lets a program connect.
    bool configured() const { return csts == QLatin1String("1"); }
};

// Reads [SQLConf]; absent keys read as empty texts, csts as "0". The password is
// unscrambled; the data folder follows dataFolder().
SqlConf readSqlConf(const IniFile &ini, const QString &programFolder);

// The folder of the SQLite database file for a dbpath value: the program
// folder's "data" folder when dbpath is empty, a relative dbpath taken from the
// program folder, an absolute one as it is.
QString dataFolder(const QString &dbpath, const QString &programFolder);

} // namespace ostrivo::db
