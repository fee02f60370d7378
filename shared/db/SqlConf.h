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

    QString refusal;         // why the values cannot be used (SqlConfEntries)

    // Only the exact text "1" lets a program connect, and only with values it can use.
    bool configured() const { return csts == QLatin1String("1") && refusal.isEmpty(); }
};

// The connection values of [SQLConf] as they are stored: dbpath as written
// (not resolved), the password unscrambled; absent keys read as empty texts,
// uctype as 0.
struct SqlConfEntries {
    Engine engine = Engine::SQLite;  // dbengine
    QString datePattern;             // dformat
    QString user;                    // uname
    QString password;                // upass, in clear here
    QString database;                // udb
    QString server;                  // usql
    int connectionType = 0;          // uctype: 0 "Server", 1 "Windows"; shown, never used
    QString dbpath;                  // dbpath
    // Why these values cannot be used, naming the setting: a dbengine that is
    // neither SQLite nor PostgreSQL (never taken as either). Empty when usable.
    QString refusal;
};

SqlConfEntries readSqlConfEntries(const IniFile &ini);
// Writes dformat, uname, upass (scrambled), udb, usql, uctype, dbpath and
// dbengine, in that order; false as soon as one could not be written.
bool writeSqlConfEntries(IniFile &ini, const SqlConfEntries &entries);
// csts: "1" after a successful connection test, "0" after a failed one.
bool writeConnectionTested(IniFile &ini, bool succeeded);

// Reads [SQLConf]; absent keys read as empty texts, csts as "0". The password is
// unscrambled; the data folder follows dataFolder().
SqlConf readSqlConf(const IniFile &ini, const QString &programFolder);

// The folder of the SQLite database file for a dbpath value: the program
// folder's "data" folder when dbpath is empty, a relative dbpath taken from the
// program folder, an absolute one as it is.
QString dataFolder(const QString &dbpath, const QString &programFolder);

} // namespace ostrivo::db
