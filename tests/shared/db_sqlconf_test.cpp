// Where the programs look for the SQLite database file, read from [SQLConf].
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace ostrivo;

namespace {

TEST(SqlConf, DataFolderIsTakenFromTheProgramFolderNotTheWorkingFolder)
{
    QTemporaryDir programFolder;
    const QString program = programFolder.path() + QLatin1Char('/');
    // Empty or blank dbpath falls back to "data" under the program folder; a relative path is
    // resolved against the program folder and normalised, so "./veri/../yedek/" becomes
    // program/yedek with no trailing slash; an absolute path stays as given.
    const QList<QPair<QString, QString>> cases = {
        {QString(), program + QStringLiteral("data")},
        {QStringLiteral("  "), program + QStringLiteral("data")},
        {QStringLiteral("veri"), program + QStringLiteral("veri")},
        {QStringLiteral("./veri/../yedek/"), program + QStringLiteral("yedek")},
        {QStringLiteral("/srv/ostrivo"), QStringLiteral("/srv/ostrivo")},
    };
    IniFile ini(QDir(program).filePath(QStringLiteral("ayarlar.ini")));
    // udb names the database, which gives the file name Teklif.sqlite inside the chosen folder.
    ASSERT_TRUE(ini.writeString(QStringLiteral("SQLConf"), QStringLiteral("udb"), QStringLiteral("Teklif")));
    for (const auto &[dbpath, folder] : cases) {
        SCOPED_TRACE(dbpath.toStdString());
        ASSERT_TRUE(ini.writeString(QStringLiteral("SQLConf"), QStringLiteral("dbpath"), dbpath));
        // The program folder is passed explicitly, so the result cannot depend on the working
        // folder.
        const db::SqlConf conf = db::readSqlConf(ini, program);
        EXPECT_EQ(conf.connection.dataDir, folder);
        EXPECT_EQ(conf.connection.sqliteFile(), folder + QStringLiteral("/Teklif.sqlite"));
    }
}

// The engine named in dbengine; a name that is neither is refused, naming the
// setting, and never taken as SQLite.
TEST(SqlConf, UnknownEngineIsRefusedNamingTheSetting)
{
    QTemporaryDir programFolder;
    IniFile ini(QDir(programFolder.path()).filePath(QStringLiteral("ayarlar.ini")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("SQLConf"), QStringLiteral("csts"), QStringLiteral("1")));
    struct Case {
        QString stored;
        std::optional<db::Engine> engine;  // nothing: refused
    };
    // An empty value means SQLite, and letter case and surrounding spaces are ignored; "Postgres"
    // is close to a valid name but is still refused.
    const Case cases[] = {
        {QString(), db::Engine::SQLite},
        {QStringLiteral("sqlite"), db::Engine::SQLite},
        {QStringLiteral(" PostgreSQL "), db::Engine::PostgreSQL},
        {QStringLiteral("Oracle"), std::nullopt},
        {QStringLiteral("Postgres"), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        ASSERT_TRUE(ini.writeString(QStringLiteral("SQLConf"), QStringLiteral("dbengine"), c.stored));
        const db::SqlConf conf = db::readSqlConf(ini, programFolder.path());
        // configured() is false exactly in the refused cases. The refusal text then names both the
        // dbengine key and the stored value.
        EXPECT_EQ(conf.configured(), c.engine.has_value());
        if (c.engine) {
            EXPECT_EQ(conf.connection.engine, *c.engine);
            EXPECT_TRUE(conf.refusal.isEmpty());
        } else {
            EXPECT_TRUE(conf.refusal.contains(QStringLiteral("dbengine"))) << conf.refusal.toStdString();
            EXPECT_TRUE(conf.refusal.contains(c.stored)) << conf.refusal.toStdString();
        }
    }
}

// The connection values go into the file in one write: one that cannot be
// stored leaves every key as it was, never some new and some old.
TEST(SqlConf, ConnectionValuesAreWrittenTogetherOrNotAtAll)
{
    QTemporaryDir programFolder;
    IniFile ini(QDir(programFolder.path()).filePath(QStringLiteral("ayarlar.ini")));
    db::SqlConfEntries entries;
    entries.engine = db::Engine::PostgreSQL;
    entries.user = QStringLiteral("ostrivo");
    entries.password = QStringLiteral("gizli");
    entries.database = QStringLiteral("Teklif");
    entries.server = QStringLiteral("db1:5433");
    // The first write stores a complete PostgreSQL set, which the failed write below must leave
    // untouched.
    ASSERT_TRUE(db::writeSqlConfEntries(ini, entries));

    db::SqlConfEntries changed = entries;
    changed.user = QStringLiteral("baska");
    changed.server = QStringLiteral("db2");
    // A newline cannot be stored on one ini line, so the whole write fails. The user and server
    // changed in the same call must read back as their first values.
    changed.dbpath = QStringLiteral("veri\nikinci=satir");  // a line cannot hold it
    EXPECT_FALSE(db::writeSqlConfEntries(ini, changed));
    const db::SqlConfEntries read = db::readSqlConfEntries(ini);
    EXPECT_EQ(read.user, QStringLiteral("ostrivo"));
    EXPECT_EQ(read.server, QStringLiteral("db1:5433"));
    EXPECT_EQ(read.password, QStringLiteral("gizli"));
}

} // namespace
