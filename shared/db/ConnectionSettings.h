#pragma once
// Where the application database lives, as read from [SQLConf] of ayarlar.ini.
#include <QString>
#include <iosfwd>
#include <optional>

namespace ostrivo::db {

enum class Engine { SQLite, PostgreSQL };

QString engineName(Engine engine);                 // "SQLite" / "PostgreSQL"
Engine engineFromName(const QString &name);        // case-blind; anything else is SQLite
// A dbengine setting: "SQLite" or "PostgreSQL" (case-blind, blank: SQLite);
// nothing for any other name.
std::optional<Engine> engineNamed(const QString &name);
// GoogleTest prints engines by name (test values, failure messages).
void PrintTo(Engine engine, std::ostream *out);

struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString server;    // PostgreSQL: host or host:port (usql)
    QString user;      // PostgreSQL login (uname)
    QString password;  // clear text, only ever held in memory
    QString database;  // application database name (udb)
    QString dataDir;   // SQLite: folder of <database>.sqlite (dbpath)
    // PostgreSQL: seconds a connection may take to be made before it is given
    // up, so that an unreachable server does not hold the window.
    int connectTimeout = 10;

    QString host() const;  // server without the port
    int port() const;      // port of server, 5432 when none is given
    QString sqliteFile() const;  // dataDir + "/" + database + ".sqlite"
};

} // namespace ostrivo::db
