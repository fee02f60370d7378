#pragma once
// The configuration tool's test connection: opened by "Bağlantı Sına" and kept
// open until the next test, a change of the values it was opened with, or the
// window's closing. Saving the settings, the date-pattern test and creating the
// database need it open.
#include "shared/db/ConnectionSettings.h"
#include "shared/db/DbResult.h"

#include <QString>
#include <memory>

namespace ostrivo::db {
class Database;
}

namespace ostrivo::config {

inline const QString kNotConnected = QStringLiteral("Bağlantı kurulmamış.");

// Seconds the tool waits for a server before it gives up.
constexpr int kConnectTimeoutSeconds = 5;

class TestConnection {
public:
    TestConnection();
    ~TestConnection();

    // Reaches the server (PostgreSQL: its "postgres" database) with `settings`;
    // when the application database exists, opens it too, proving that the
    // login may use it (SQLite: that the file is a database). For SQLite the
    // folder of the file must exist, unless it is the program's own data folder,
    // which creation makes. Gives up on a server after kConnectTimeoutSeconds.
    // Stays open on success, closed on failure.
    db::Status open(db::ConnectionSettings settings, const QString &programFolder);
    bool isOpen() const;
    void close();
    // The values of the last successful open.
    const db::ConnectionSettings &settings() const { return m_settings; }

    // Asks the engine to read 25 December 2007 written with `pattern` as a date.
    db::Status testDatePattern(const QString &pattern);

private:
    std::unique_ptr<db::Database> m_db;
    db::ConnectionSettings m_settings;
};

} // namespace ostrivo::config
