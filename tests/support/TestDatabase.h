#pragma once
// Fresh application databases for tests, one per test, on either engine.
// PostgreSQL comes from the OSTRIVO_PG_* variables that scripts/pg-sandbox prints.
#include "shared/db/ConnectionSettings.h"
#include "shared/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace ostrivo::test {

// Connection values of the test server (database left empty), or nothing when
// no server is configured for this engine.
std::optional<db::ConnectionSettings> serverSettings(db::Engine engine);

// The repository's creation script of an engine.
QString creationScript(db::Engine engine);

class TestDatabase {
public:
    explicit TestDatabase(db::Engine engine, int quotationStart = 0, int orderStart = 0);
    // A database on the server of `server` (its database name is ignored).
    explicit TestDatabase(const db::ConnectionSettings &server);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    bool ready() const { return m_ready; }
    QString error() const { return m_error; }
    const db::ConnectionSettings &settings() const { return m_settings; }
    // A new connection to the database, already open.
    std::unique_ptr<db::Database> open() const;
    // A folder that lives as long as the database (backups, ini files).
    QString scratchFolder() const { return m_dir.path(); }

private:
    void create(const db::ConnectionSettings &server, int quotationStart, int orderStart);

    db::ConnectionSettings m_settings;
    QTemporaryDir m_dir;
    bool m_ready = false;
    QString m_error;
};

// Removes a PostgreSQL database made by a test (SQLite files go with their folder).
void dropTestDatabase(const db::ConnectionSettings &settings);

// Column names of a table in physical order, upper-cased, read from the
// engine's catalogue.
QStringList catalogueColumns(db::Database &database, const QString &table);

// Whether `sql` adds rows to `table`: an INSERT, or the COPY that PostgreSQL's
// inserts of many rows run (for the failure hook). The name must end there, so
// "DTeklif" does not match the inserts into "DTeklifRev".
inline bool insertsInto(const QString &sql, const QString &table)
{
    const QString insert = QStringLiteral("INSERT INTO ") + table;
    return sql.startsWith(insert + u' ') || sql.startsWith(insert + u'(')
           || sql.startsWith(QStringLiteral("COPY ") + table + u' ');
}

// Runs the demo data (data/demo.sql: user DEMO / demo, companies, stock items,
// letterheads, documents) on an application database.
::testing::AssertionResult loadDemoData(db::Database &database);

// Base of every test that runs once per engine. Creates the database in SetUp;
// without a configured PostgreSQL server the PostgreSQL half is skipped, or fails
// when CI=true.
class EngineTest : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    db::Engine engine() const { return GetParam(); }
    virtual int quotationStart() const { return 0; }
    virtual int orderStart() const { return 0; }

    std::unique_ptr<TestDatabase> testDb;
    std::unique_ptr<db::Database> db;  // open on the application database
};

std::string engineTestName(const ::testing::TestParamInfo<db::Engine> &info);

} // namespace ostrivo::test

#define OSTRIVO_INSTANTIATE_ENGINES(Suite)                                                      \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                    \
                             ::testing::Values(ostrivo::db::Engine::SQLite,                     \
                                               ostrivo::db::Engine::PostgreSQL),                \
                             ostrivo::test::engineTestName)
