// The window-less database creation of the configuration tool, on both engines.
#include "support/TestDatabase.h"
#include "support/ConnectionIni.h"
#include "support/ProgramRun.h"

#include "config/CreateDatabaseCommand.h"
#include "config/DatabaseSetup.h"
#include "shared/db/Maintenance.h"
#include "shared/db/Numbering.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace ostrivo;
using db::Engine;

namespace {

// A program folder with the creation scripts, the demo data and an ayarlar.ini
// for one engine.
class CommandFolderTest : public ::testing::Test {
protected:
    // Without server settings for the engine the test is skipped, except when CI is "true", where
    // the test fails instead.
    void prepare(Engine engine)
    {
        auto server = test::serverSettings(engine);
        if (!server) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "PostgreSQL is required under CI";
            GTEST_SKIP() << "no PostgreSQL server configured";
        }
        settings = *server;
        // The process id in the name keeps test runs sharing one server from using the same
        // database.
        settings.database = QStringLiteral("ostrivo_cmd_%1").arg(QCoreApplication::applicationPid());
        settings.dataDir = folder.path();
        // The temporary folder is given through OSTRIVO_HOME; TearDown unsets it so later tests do
        // not inherit it.
        qputenv("OSTRIVO_HOME", folder.path().toUtf8());
        // The command finds its scripts beside the executable; tests use the repository's.
        QDir(folder.path()).mkpath(QStringLiteral("sql"));
        // Both engines' cdb.sql are copied whatever engine is tested. The loop's engine here is a
        // script folder name, not the parameter.
        for (const char *engine : {"sqlite", "postgresql"}) {
            const QString dir = QStringLiteral("sql/") + QLatin1String(engine);
            QDir(folder.path()).mkpath(dir);
            QFile::copy(QStringLiteral(OSTRIVO_SOURCE_DIR "/") + dir + QStringLiteral("/cdb.sql"),
                        QDir(folder.path()).filePath(dir + QStringLiteral("/cdb.sql")));
        }
        QDir(folder.path()).mkpath(QStringLiteral("data"));
        QFile::copy(QStringLiteral(OSTRIVO_SOURCE_DIR "/data/demo.sql"),
                    QDir(folder.path()).filePath(QStringLiteral("data/demo.sql")));

        // ASSERT inside this helper only ends prepare, but the failure it records keeps gtest from
        // running the test body.
        ASSERT_TRUE(test::writeConnectionSettings(
            QDir(folder.path()).filePath(QStringLiteral("ayarlar.ini")), settings));
    }
    // Only a PostgreSQL database is dropped, and WITH (FORCE) ends sessions still connected to it.
    // A SQLite file goes away with the QTemporaryDir. An empty server means prepare stopped before
    // settings were filled, so nothing is dropped.
    void TearDown() override
    {
        qunsetenv("OSTRIVO_HOME");
        if (settings.engine == Engine::PostgreSQL && !settings.server.isEmpty()) {
            db::Database maintenance(settings);
            if (maintenance.openMaintenance())
                (void)maintenance.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)")
                                           .arg(settings.database));
        }
    }

    QTemporaryDir folder;
    db::ConnectionSettings settings;
};

class CreateDatabaseCommandTest : public CommandFolderTest, public ::testing::WithParamInterface<Engine> {
protected:
    void SetUp() override { prepare(GetParam()); }
};

TEST_P(CreateDatabaseCommandTest, CreatesDemoDatabaseOnceAndRefusesTheSecondTime)
{
    // The arguments must first be taken as the creation command, or the run below would test
    // nothing.
    const QStringList args = {"--create-database", "--demo-data"};
    ASSERT_TRUE(config::isCreateDatabaseCommand(args));
    auto first = config::runCreateDatabaseCommand(args);
    ASSERT_EQ(first.exitCode, 0) << first.line.toStdString();

    db::Database database(settings);
    ASSERT_TRUE(database.openApplication().ok());
    // The demo data's user; reading it proves the demo script ran.
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT USERNAME FROM Users")).value().toString(),
              QStringLiteral("DEMO"));
    // Order 1 of the demo data has two lines, the first with 20 still to deliver.
    auto remaining = db::remainingQuantities(database, 1);
    ASSERT_TRUE(remaining.ok());
    ASSERT_EQ(remaining->size(), 2u);
    EXPECT_DOUBLE_EQ(remaining->at(0).remaining, 20) << "demo order 1 is partly delivered";
    database.close();

    // Run again on the database it made, the command refuses with exit code 1 and the kExists line
    // rather than overwriting.
    auto second = config::runCreateDatabaseCommand(args);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.line, config::creation::kExists);
}

// The program itself, as an installer runs it: the start numbers become the
// first quotation and order numbers of the main program's numbering.
TEST_P(CreateDatabaseCommandTest, StartNumbersFromTheCommandLineStartTheNumbering)
{
    // The built KZVConfig runs as its own process and inherits OSTRIVO_HOME from this process's
    // environment.
    const QString program = test::builtProgram(QStringLiteral("KZVConfig"));
    QProcess run;
    run.start(program, {"--create-database", "--start-quotation", "1000", "--start-order", "5000"});
    // Allows up to 60 seconds for the creation scripts to finish.
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    db::Database database(settings);
    ASSERT_TRUE(database.openApplication().ok());
    // drawKeys gives the first key of each series: 1000 and 5000, the values passed on the command
    // line.
    EXPECT_EQ(db::drawKeys(database, db::KeySeries::MTeklif).value().first, 1000);
    EXPECT_EQ(db::drawKeys(database, db::KeySeries::MSparis).value().first, 5000);
    database.close();

    run.start(program, {"--create-database"});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_NE(run.exitCode(), 0);
    // The program prints its refusal on standard error; trimming drops the line end.
    EXPECT_EQ(QString::fromUtf8(run.readAllStandardError()).trimmed(), config::creation::kExists);
}

// Refusals come before anything is made, with the window's messages.
TEST_P(CreateDatabaseCommandTest, RefusesBadStartNumbersAndAMissingFolder)
{
    // A negative number, a missing value, a word and 1000000 are each refused with the message of
    // the option concerned.
    const QList<std::pair<QStringList, QString>> cases = {
        {{"--start-quotation", "-1"}, config::creation::kQuotationStart},
        {{"--start-quotation"}, config::creation::kQuotationStart},
        {{"--start-order", "beş"}, config::creation::kOrderStart},
        {{"--start-order", "1000000"}, config::creation::kOrderStart},
    };
    // Each case runs on its own; a refusal must come before anything is made, which the check at
    // the end confirms.
    for (const auto &[options, refusal] : cases) {
        SCOPED_TRACE(options.join(QLatin1Char(' ')).toStdString());
        auto outcome = config::runCreateDatabaseCommand(QStringList{"--create-database"} + options);
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_EQ(outcome.line, refusal);
    }
    // dbpath now names a folder that does not exist, so the next run must refuse with
    // kFolderMissing.
    IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ayarlar.ini")));
    ASSERT_TRUE(ini.writeString("SQLConf", "dbpath", QDir(folder.path()).filePath("yok")));
    auto missing = config::runCreateDatabaseCommand({"--create-database"});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_EQ(missing.line, config::creation::kFolderMissing);

    // After all the refusals the application database still does not exist on the server.
    db::Database server(settings);
    ASSERT_TRUE(server.openMaintenance().ok());
    EXPECT_FALSE(server.applicationDatabaseExists().value());
}

// engineTestName gives each instance a name from its engine.
INSTANTIATE_TEST_SUITE_P(Engines, CreateDatabaseCommandTest,
                         ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         test::engineTestName);

class SQLiteCreationTest : public CommandFolderTest {
protected:
    void SetUp() override { prepare(Engine::SQLite); }
};

// Without udb and dbpath the file goes into the program folder's data folder,
// and the settings then name it, so that a program started from any working
// folder opens that same file.
TEST_F(SQLiteCreationTest, RecordsNameAndFolderOfTheFileItCreated)
{
    // Blank udb and dbpath leave the command to choose both the file name and its folder.
    IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ayarlar.ini")));
    ASSERT_TRUE(ini.writeString("SQLConf", "udb", QString()));
    ASSERT_TRUE(ini.writeString("SQLConf", "dbpath", QString()));
    auto created = config::runCreateDatabaseCommand({"--create-database"});
    ASSERT_EQ(created.exitCode, 0) << created.line.toStdString();

    const QString dataFolder = QDir(folder.path()).filePath(QStringLiteral("data"));
    // The settings now name the file "Teklif" and the absolute data folder.
    EXPECT_EQ(ini.readString("SQLConf", "udb"), QStringLiteral("Teklif"));
    EXPECT_EQ(ini.readString("SQLConf", "dbpath"), dataFolder);

    // A different working folder shows that the recorded path does not depend on it. The old
    // folder is restored before any ASSERT, so a failure cannot leave it changed.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // The program folder is passed with a trailing '/' before the settings are read.
    const db::ConnectionSettings read = db::readSqlConf(ini, folder.path() + QLatin1Char('/')).connection;
    db::Database database(read);
    const db::Status opened = database.openApplication();
    QDir::setCurrent(before);
    ASSERT_TRUE(opened.ok()) << opened.message().toStdString();
    EXPECT_EQ(read.sqliteFile(), QDir(dataFolder).filePath(QStringLiteral("Teklif.sqlite")));
    // A freshly made database holds exactly one row in Titles.
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT COUNT(*) FROM Titles")).value().toInt(), 1);
}

// The database holds all business data and the password digests: it and the
// files SQLite makes beside it are its owner's only, under any umask.
TEST_F(SQLiteCreationTest, DatabaseAndItsSideFilesAreOwnerOnly)
{
    // Under umask 022 a new file would normally get 0644, readable by others; the command must
    // still give 0600. The old mask is restored right after the run.
    const mode_t old = ::umask(022);
    auto created = config::runCreateDatabaseCommand({"--create-database", "--demo-data"});
    ::umask(old);
    ASSERT_EQ(created.exitCode, 0) << created.line.toStdString();
    db::Database database(settings);  // the first read makes the -wal and -shm
    ASSERT_TRUE(database.openApplication().ok());
    ASSERT_TRUE(database.scalar(QStringLiteral("SELECT COUNT(*) FROM Renkler")).ok());
    // The empty suffix is the database file itself.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const QString file = settings.sqliteFile() + QLatin1String(suffix);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0) << file.toStdString();
        // Only the permission bits are compared: 0600 is read and write for the owner alone.
        EXPECT_EQ(int(info.st_mode & 0777), 0600) << file.toStdString();
    }
}

} // namespace
