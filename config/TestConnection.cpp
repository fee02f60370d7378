/*
 * Opens a db::Database in stages and keeps it only when every stage succeeds: first the
 * maintenance connection, then a check for the application database, then that database when it is
 * present. open, testDatePattern and close share the one held Database, and testDatePattern
 * refuses to run unless the last open succeeded.
 */
#include "config/TestConnection.h"

#include "shared/db/Database.h"
#include "shared/db/Maintenance.h"
#include "shared/db/SqlConf.h"

#include <QDir>
#include <QFileInfo>

namespace ostrivo::config {

TestConnection::TestConnection() = default;
TestConnection::~TestConnection() = default;

db::Status TestConnection::open(db::ConnectionSettings settings, const QString &programFolder)
{
    // Closing first means a failed attempt leaves no connection behind, not even the previous one.
    close();
    settings.connectTimeout = kConnectTimeoutSeconds;
    if (settings.engine == db::Engine::SQLite
        && QDir::cleanPath(settings.dataDir) != db::dataFolder(QString(), programFolder)
        && !QFileInfo(settings.dataDir).isDir())
        return db::Status::failure(
            QStringLiteral("Veri tabanı klasörü bulunamadı: %1").arg(settings.dataDir));

    auto database = std::make_unique<db::Database>(settings);
    if (db::Status opened = database->openMaintenance(); !opened)
        return opened;
    auto exists = database->applicationDatabaseExists();
    if (!exists)
        return exists.status();
    if (exists.value()) {
        if (db::Status opened = database->openApplication(); !opened)
            return opened;
    }
    // Only here is the new connection kept; every earlier return destroys it, and m_settings keeps
    // the values of the last successful open.
    m_db = std::move(database);
    m_settings = settings;
    return {};
}

bool TestConnection::isOpen() const
{
    return m_db && m_db->isOpen();
}

void TestConnection::close()
{
    m_db.reset();
}

db::Status TestConnection::testDatePattern(const QString &pattern)
{
    if (!isOpen())
        return db::Status::failure(kNotConnected);
    return db::testDatePattern(*m_db, pattern);
}

} // namespace ostrivo::config
