#pragma once
// A PostgreSQL server of one test's own (scripts/pg-sandbox in a temporary
// folder), which the test may stop and start under open connections without
// disturbing the tests that share the common test server.
#include "shared/db/ConnectionSettings.h"

#include <QStringList>
#include <QTemporaryDir>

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

} // namespace ostrivo::test
