#pragma once
// A PostgreSQL server of one test's own (scripts/pg-sandbox in a temporary
// folder), which the test may stop and start under open connections without
// disturbing the tests that share the common test server.
#include "shared/db/ConnectionSettings.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace ostrivo::test {

class PrivateServer {
public:
    PrivateServer();  // starts it; ready() tells whether it runs
    ~PrivateServer(); // stops it and removes its data
    PrivateServer(const PrivateServer &) = delete;
    PrivateServer &operator=(const PrivateServer &) = delete;

    bool ready() const { return m_ready; }
    QString error() const { return m_error; }
    // Connection values of the server (database left empty).
    const db::ConnectionSettings &settings() const { return m_settings; }

    bool pause();    // stops the server, keeping its data and port
    bool resume();   // starts it again
    bool restart();  // both: every open connection is dropped

private:
    bool sandbox(const QString &command, QString *output = nullptr);

    QTemporaryDir m_dir;
    db::ConnectionSettings m_settings;
    bool m_ready = false;
    QString m_error;
};

// Base of the tests that stop and start a server of their own: the server and
// a fresh database on it. Without PostgreSQL programs the test is skipped, or
// fails when CI=true.
class PrivateServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<PrivateServer> server;
    std::unique_ptr<TestDatabase> testDb;
};

} // namespace ostrivo::test
