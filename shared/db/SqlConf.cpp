/*
 * Reads and writes the [SQLConf] section of an IniFile. entriesOf turns one snapshot of the file
 * into SqlConfEntries; readSqlConf builds a SqlConf from a single snapshot as well, adding csts
 * and the last user and resolving the data folder. writeSqlConfEntries sends every connection key
 * in one batch, while csts is written on its own by writeConnectionTested.
 */
#include "shared/db/SqlConf.h"

#include "shared/crypt/Scrambler.h"
#include "shared/ini/AppSettings.h"

#include <QDir>

namespace ostrivo::db {

namespace {

const QString kSection = QStringLiteral("SQLConf");

QString text(const IniValues &ini, const char *key, const QString &fallback = QString())
{
    return ini.readString(kSection, QLatin1String(key), fallback);
}

SqlConfEntries entriesOf(const IniValues &ini)
{
    SqlConfEntries e;
    const QString engine = text(ini, "dbengine");
    // An unknown name such as "MySQL" leaves the default engine in place but fills `refusal`, and
    // SqlConf::configured() is false while `refusal` is set.
    if (const std::optional<Engine> known = engineNamed(engine))
        e.engine = *known;
    else
        e.refusal = QStringLiteral("ayarlar.ini [SQLConf] dbengine ayarı tanınmadı: \"%1\". "
                                   "SQLite ya da PostgreSQL olmalıdır.")
                        .arg(engine.trimmed());
    e.datePattern = text(ini, "dformat");
    e.user = text(ini, "uname");
    e.password = DeCrypt(text(ini, "upass"));
    e.database = text(ini, "udb");
    e.server = text(ini, "usql");
    e.connectionType = ini.readInteger(kSection, QStringLiteral("uctype"), 0);
    e.dbpath = text(ini, "dbpath");
    return e;
}

} // namespace

SqlConfEntries readSqlConfEntries(const IniFile &ini)
{
    // One reading: never some connection values new and some old.
    return entriesOf(ini.snapshot());
}

bool writeSqlConfEntries(IniFile &ini, const SqlConfEntries &e)
{
    // One replacement of the file: never some connection values new and some old.
    IniBatch batch;
    auto set = [&](const char *key, const QString &value) {
        batch.setString(kSection, QLatin1String(key), value);
    };
    set("dformat", e.datePattern);
    set("uname", e.user);
    set("upass", EnCrypt(e.password));
    set("udb", e.database);
    set("usql", e.server);
    // uctype is stored as an integer, unlike the other keys.
    batch.setInteger(kSection, QStringLiteral("uctype"), e.connectionType);
    set("dbpath", e.dbpath);
    set("dbengine", engineName(e.engine));
    return ini.write(batch);
}

bool writeConnectionTested(IniFile &ini, bool succeeded)
{
    // csts is written apart from the batch, so saving the entries leaves the result of the last
    // connection test unchanged.
    return ini.writeString(kSection, QStringLiteral("csts"),
                           succeeded ? QStringLiteral("1") : QStringLiteral("0"));
}

SqlConf readSqlConf(const IniFile &file, const QString &programFolder)
{
    // The entries, csts and the last user come from this one snapshot, so they cannot mix two
    // states of the file.
    const IniValues ini = file.snapshot();
    const SqlConfEntries e = entriesOf(ini);
    SqlConf conf;
    conf.csts = text(ini, "csts", QStringLiteral("0"));
    conf.refusal = e.refusal;
    conf.datePattern = e.datePattern;
    conf.lastUser = AppSettings::lastUser(ini);
    ConnectionSettings &c = conf.connection;
    c.engine = e.engine;
    c.server = e.server;
    c.user = e.user;
    c.password = e.password;
    c.database = e.database;
    // dbpath is resolved here; SqlConfEntries keeps it as written.
    c.dataDir = dataFolder(e.dbpath, programFolder);
    return conf;
}

QString dataFolder(const QString &dbpath, const QString &programFolder)
{
    // Relative to the program folder, never to the working folder: every
    // program finds the database file wherever it was started from.
    const QString path = dbpath.trimmed().isEmpty() ? QStringLiteral("data") : dbpath;
    // Example with program folder "/opt/p": "" gives "/opt/p/data", "../db" gives "/opt/db", and
    // an absolute "/srv/x" stays "/srv/x".
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(path));
}

} // namespace ostrivo::db
