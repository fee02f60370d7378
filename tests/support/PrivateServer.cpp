/*
 * Starts a private PostgreSQL server through the pg-sandbox script in a temporary folder, and
 * holds its connection settings. The same script, given other commands, pauses, resumes, restarts
 * and stops it. The constructor runs "start" and reads HOST, PORT, USER and PASSWORD from the
 * export lines it prints; the server counts as ready when both host and port were found.
 * PrivateServerTest makes one server per test, skips or, on CI, fails when it cannot start, then
 * opens a TestDatabase on it.
 */
#include "support/PrivateServer.h"

#include <QProcess>
#include <QRegularExpression>

namespace ostrivo::test {

PrivateServer::PrivateServer()
{
    // The engine is set before starting, so the settings name it even when the start fails.
    m_settings.engine = db::Engine::PostgreSQL;
    QString values;
    if (!sandbox(QStringLiteral("start"), &values))
        return;
    QString host, port;
    // The multiline option lets ^ and $ match each printed line; the value is trimmed of
    // surrounding spaces.
    static const QRegularExpression assignment(QStringLiteral("^export OSTRIVO_PG_(\\w+)=(.*)$"),
                                               QRegularExpression::MultilineOption);
    for (auto match = assignment.globalMatch(values); match.hasNext();) {
        const auto found = match.next();
        const QString name = found.captured(1), value = found.captured(2).trimmed();
        if (name == QLatin1String("HOST"))
            host = value;
        else if (name == QLatin1String("PORT"))
            port = value;
        else if (name == QLatin1String("USER"))
            m_settings.user = value;
        else if (name == QLatin1String("PASSWORD"))
            m_settings.password = value;
    }
    m_settings.server = host + QLatin1Char(':') + port;
    // Without both host and port, the joined server string is not usable, so the server is not
    // ready.
    m_ready = !host.isEmpty() && !port.isEmpty();
    if (!m_ready)
        m_error = QStringLiteral("pg-sandbox printed no connection values: ") + values;
}

PrivateServer::~PrivateServer()
{
    // The stop runs only when the folder is there, the same condition under which sandbox() can
    // run at all.
    if (m_dir.isValid())
        sandbox(QStringLiteral("stop"));
}

bool PrivateServer::pause()
{
    return sandbox(QStringLiteral("pause"));
}

bool PrivateServer::resume()
{
    return sandbox(QStringLiteral("resume"));
}

bool PrivateServer::restart()
{
    return sandbox(QStringLiteral("restart"));
}

bool PrivateServer::sandbox(const QString &command, QString *output)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QProcess process;
    process.start(QStringLiteral(OSTRIVO_SOURCE_DIR "/scripts/pg-sandbox"),
                  {command, m_dir.path()});
    // The process may take up to two minutes. A timeout, a crash and a nonzero exit code all count
    // as failures, with standard error kept in the error text.
    const bool finished = process.waitForFinished(120000);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (output)
        *output = out;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("pg-sandbox %1: %2").arg(command,
                                                          QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

void PrivateServerTest::SetUp()
{
    server = std::make_unique<PrivateServer>();
    if (!server->ready()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << server->error().toStdString();
        GTEST_SKIP() << "no PostgreSQL server could be started: " << server->error().toStdString();
    }
    testDb = std::make_unique<TestDatabase>(server->settings());
    ASSERT_TRUE(testDb->ready()) << testDb->error().toStdString();
}

void PrivateServerTest::TearDown()
{
    // The database is dropped before the server it runs on is stopped.
    testDb.reset();
    server.reset();
}

} // namespace ostrivo::test
