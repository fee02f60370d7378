// The window-less database creation of the configuration tool, on both engines.
#include "support/TestDatabase.h"

#include "config/CreateDatabaseCommand.h"
#include "shared/crypt/Scrambler.h"
#include "shared/db/Maintenance.h"
#include "shared/ini/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace ostrivo;
using db::Engine;

namespace {

class CreateDatabaseCommandTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        auto server = test::serverSettings(GetParam());
        if (!server) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "PostgreSQL is required under CI";
            GTEST_SKIP() << "no PostgreSQL server configured";
        }
        settings = *server;
        settings.database = QStringLiteral("ostrivo_cmd_%1").arg(QCoreApplication::applicationPid());
        settings.dataDir = folder.path();
        qputenv("OSTRIVO_HOME", folder.path().toUtf8());
        // The command finds its scripts beside the executable; tests use the repository's.
        QDir(folder.path()).mkpath(QStringLiteral("sql"));
        for (const char *engine : {"sqlite", "postgresql"}) {
            const QString dir = QStringLiteral("sql/") + QLatin1String(engine);
            QDir(folder.path()).mkpath(dir);
            QFile::copy(QStringLiteral(OSTRIVO_SOURCE_DIR "/") + dir + QStringLiteral("/cdb.sql"),
                        QDir(folder.path()).filePath(dir + QStringLiteral("/cdb.sql")));
        }
        QDir(folder.path()).mkpath(QStringLiteral("data"));
        QFile::copy(QStringLiteral(OSTRIVO_SOURCE_DIR "/data/demo.sql"),
                    QDir(folder.path()).filePath(QStringLiteral("data/demo.sql")));

        IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ayarlar.ini")));
        ini.writeString("SQLConf", "dbengine", db::engineName(settings.engine));
        ini.writeString("SQLConf", "usql", settings.server);
        ini.writeString("SQLConf", "uname", settings.user);
        ini.writeString("SQLConf", "upass", EnCrypt(settings.password));
        ini.writeString("SQLConf", "udb", settings.database);
        ini.writeString("SQLConf", "dbpath", settings.dataDir);
    }
    void TearDown() override
    {
        qunsetenv("OSTRIVO_HOME");
        if (GetParam() == Engine::PostgreSQL && !settings.server.isEmpty()) {
            db::Database maintenance(settings);
            if (maintenance.openMaintenance())
                (void)maintenance.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)")
                                           .arg(settings.database));
        }
    }

    QTemporaryDir folder;
    db::ConnectionSettings settings;
};

TEST_P(CreateDatabaseCommandTest, CreatesDemoDatabaseOnceAndRefusesTheSecondTime)
{
    const QStringList args = {"--create-database", "--demo-data"};
    ASSERT_TRUE(config::isCreateDatabaseCommand(args));
    auto first = config::runCreateDatabaseCommand(args);
    ASSERT_EQ(first.exitCode, 0) << first.line.toStdString();

    db::Database database(settings);
    ASSERT_TRUE(database.openApplication().ok());
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT USERNAME FROM Users")).value().toString(),
              QStringLiteral("DEMO"));
    auto remaining = db::remainingQuantities(database, 1);
    ASSERT_TRUE(remaining.ok());
    ASSERT_EQ(remaining->size(), 2u);
    EXPECT_DOUBLE_EQ(remaining->at(0).remaining, 20) << "demo order 1 is partly delivered";
    database.close();

    auto second = config::runCreateDatabaseCommand(args);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.line, QStringLiteral("Hata Oluştu : Belirtilen Veri Tabanı Sistemde Mevcut."));
}

INSTANTIATE_TEST_SUITE_P(Engines, CreateDatabaseCommandTest,
                         ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         test::engineTestName);

} // namespace
