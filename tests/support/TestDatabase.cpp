/*
 * Builds one fresh application database per test and removes it afterwards. serverSettings reads
 * the test server from the OSTRIVO_PG_* variables (SQLite needs none), and create gives each
 * database a name of its own and runs the engine's creation script through db::createDatabase. The
 * destructor drops a PostgreSQL database again. EngineTest joins these per engine: SetUp builds
 * the database and opens a connection, and TearDown closes the connection before the database
 * goes.
 */
#include "support/TestDatabase.h"

#include "shared/db/DatabaseCreator.h"
#include "shared/db/ScriptRunner.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QSqlRecord>

namespace ostrivo::test {

using db::Engine;

std::optional<db::ConnectionSettings> serverSettings(Engine engine)
{
    db::ConnectionSettings s;
    s.engine = engine;
    // SQLite needs no server; its file goes under dataDir, which create sets to the temporary
    // folder.
    if (engine == Engine::SQLite)
        return s;
    const QString host = qEnvironmentVariable("OSTRIVO_PG_HOST");
    if (host.isEmpty())
        return std::nullopt;
    // The port defaults to 5432, so OSTRIVO_PG_HOST=db alone gives the server "db:5432".
    const QString port = qEnvironmentVariable("OSTRIVO_PG_PORT", QStringLiteral("5432"));
    s.server = host + QLatin1Char(':') + port;
    s.user = qEnvironmentVariable("OSTRIVO_PG_USER");
    s.password = qEnvironmentVariable("OSTRIVO_PG_PASSWORD");
    return s;
}

QString creationScript(Engine engine)
{
    const QString path = db::creationScriptPath(QStringLiteral(OSTRIVO_SOURCE_DIR), engine);
    auto text = db::readScriptFile(path);
    // An unreadable script yields an empty text, which createDatabase is then given as it is.
    return text ? text.value() : QString();
}

::testing::AssertionResult loadDemoData(db::Database &database)
{
    const QString path = QStringLiteral(OSTRIVO_SOURCE_DIR "/data/demo.sql");
    auto script = db::readScriptFile(path);
    if (!script)
        return ::testing::AssertionFailure() << path.toStdString() << ": " << script.message().toStdString();
    const db::Status ran = db::runScript(database, script.value());
    if (!ran)
        return ::testing::AssertionFailure() << "demo data: " << ran.message().toStdString() << " ["
                                             << ran.error().statement.toStdString() << "]";
    return ::testing::AssertionSuccess();
}

TestDatabase::TestDatabase(Engine engine, int quotationStart, int orderStart)
{
    auto server = serverSettings(engine);
    if (!server) {
        m_error = QStringLiteral("no PostgreSQL server configured (OSTRIVO_PG_HOST)");
        return;
    }
    create(*server, quotationStart, orderStart);
}

TestDatabase::TestDatabase(const db::ConnectionSettings &server)
{
    create(server, 0, 0);
}

void TestDatabase::create(const db::ConnectionSettings &server, int quotationStart, int orderStart)
{
    // Shared by every TestDatabase in the process; with the process id it gives names such as
    // ostrivo_t4242_3, distinct across test programs running at once and within one. It is atomic,
    // so increments from several threads never meet.
    static QAtomicInteger<int> counter;
    m_settings = server;
    m_settings.database = QStringLiteral("ostrivo_t%1_%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(++counter);
    // The SQLite file lands in this object's temporary folder and disappears with it.
    m_settings.dataDir = m_dir.path();

    db::CreationRequest request;
    request.settings = m_settings;
    request.script = creationScript(server.engine);
    request.quotationStart = QString::number(quotationStart);
    request.orderStart = QString::number(orderStart);
    db::Status created = db::createDatabase(request);
    m_ready = created.ok();
    // When not ready, the destructor drops nothing, so a failed creation never drops an existing
    // database.
    if (!m_ready)
        m_error = created.message() + QStringLiteral(" [") + created.error().statement + QLatin1Char(']');
}

TestDatabase::~TestDatabase()
{
    if (m_ready)
        dropTestDatabase(m_settings);
}

void dropTestDatabase(const db::ConnectionSettings &settings)
{
    if (settings.engine != Engine::PostgreSQL)
        return;  // an SQLite database goes with its temporary folder
    db::Database maintenance(settings);
    // The maintenance connection is used because a database cannot be dropped while connected to
    // it. WITH (FORCE) ends sessions still open on it, and any failure is ignored.
    if (maintenance.openMaintenance())
        (void)maintenance.exec(
            QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(settings.database));
}

std::unique_ptr<db::Database> TestDatabase::open() const
{
    auto database = std::make_unique<db::Database>(m_settings);
    db::Status opened = database->openApplication();
    // EXPECT rather than ASSERT because the function returns a value; the connection comes back
    // even when it did not open.
    EXPECT_TRUE(opened.ok()) << opened.message().toStdString();
    return database;
}

QStringList catalogueColumns(db::Database &database, const QString &table)
{
    // PostgreSQL keeps unquoted names in lower case, hence lower(?). Upper-casing the results lets
    // both engines' lists compare equal.
    const QString sql =
        database.engine() == Engine::SQLite
            ? QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid")
            : QStringLiteral("SELECT column_name FROM information_schema.columns "
                             "WHERE table_name = lower(?) ORDER BY ordinal_position");
    QStringList names;
    auto rows = database.rows(sql, {table});
    EXPECT_TRUE(rows.ok()) << rows.message().toStdString();
    if (rows)
        for (const QSqlRecord &r : rows.value())
            names << r.value(0).toString().toUpper();
    return names;
}

void EngineTest::SetUp()
{
    if (engine() == Engine::PostgreSQL && !serverSettings(Engine::PostgreSQL)) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "PostgreSQL is required under CI but OSTRIVO_PG_HOST is not set";
        GTEST_SKIP() << "no PostgreSQL server configured";
    }
    testDb = std::make_unique<TestDatabase>(engine(), quotationStart(), orderStart());
    ASSERT_TRUE(testDb->ready()) << testDb->error().toStdString();
    db = testDb->open();
    ASSERT_TRUE(db->isApplicationOpen());
}

void EngineTest::TearDown()
{
    // The connection closes before the database it is open on is dropped.
    db.reset();
    testDb.reset();
}

std::string engineTestName(const ::testing::TestParamInfo<Engine> &info)
{
    return db::engineName(info.param).toStdString();
}

} // namespace ostrivo::test
