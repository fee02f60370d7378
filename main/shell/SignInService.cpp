/*
 * Carries the sign-in steps over a shared database connection and session. readSettings() must
 * come first, since it points the connection at [SQLConf] and sets the configured flag that
 * connect() checks. connect() in turn sets the users-open flag that signIn() and
 * runUpdateScripts() require through connected(). Each step returns an outcome with the engine's
 * message instead of showing anything, and signIn() fills the session's user only on a match.
 */
#include "main/shell/SignInService.h"

#include "main/data/TDATALAR.h"
#include "shared/db/Database.h"
#include "shared/db/ScriptRunner.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/AppSettings.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/text/Md5.h"
#include "shared/text/TrText.h"

#include <QFile>
#include <QSqlRecord>

namespace ostrivo {

namespace {

// Used both to prove that Users is readable when connecting and to detect an empty table at
// sign-in.
const QString kUserCount = QStringLiteral("SELECT COUNT(*) FROM Users");

} // namespace

SignInService::SignInService(db::Database &database, Session &session)
    : m_db(database), m_session(session)
{
}

QString SignInService::normalizedUserName(const QString &typed)
{
    return TrUpperCase(typed.trimmed());
}

QStringList SignInService::updateScriptNames()
{
    return {QStringLiteral("sql0.txt"), QStringLiteral("sql1.txt"), QStringLiteral("sql2.txt")};
}

bool SignInService::anyUpdateScript() const
{
    for (const QString &name : updateScriptNames())
        if (QFile::exists(programFile(name)))
            return true;
    return false;
}

bool SignInService::allUpdateScripts() const
{
    for (const QString &name : updateScriptNames())
        if (!QFile::exists(programFile(name)))
            return false;
    return true;
}

SignInSettings SignInService::readSettings()
{
    // Both flags are cleared first, so a missing file or unusable settings leave connect()
    // returning Failed with no message.
    m_configured = false;
    m_usersOpen = false;
    SignInSettings result;
    const IniFile ini(settingsFilePath());
    if (!ini.exists())
        return result;
    const db::SqlConf conf = db::readSqlConf(ini, programFolder());
    // The refusal is passed on even when the settings are not usable, so the window can name the
    // bad setting.
    result.refusal = conf.refusal;
    if (!conf.configured())
        return result;
    m_db.reconfigure(conf.connection);
    m_session.sqlDatePattern = conf.datePattern;
    m_configured = true;
    result.configured = true;
    result.lastUser = conf.lastUser;
    return result;
}

ConnectResult SignInService::connect()
{
    m_usersOpen = false;
    if (!m_configured)
        return {ConnectOutcome::Failed, QString()};
    db::Database &db = m_db;
    if (db::Status server = db.openMaintenance(); !server)
        return {ConnectOutcome::Failed, server.message()};
    const db::Result<bool> exists = db.applicationDatabaseExists();
    if (!exists) {
        // Once the server is open, a failed existence check or a missing database closes the
        // connection before returning.
        db.close();
        return {ConnectOutcome::Failed, exists.message()};
    }
    if (!exists.value()) {
        db.close();
        return {ConnectOutcome::DatabaseMissing, QString()};
    }
    if (db::Status opened = db.openApplication(); !opened)
        return {ConnectOutcome::Failed, opened.message()};
    if (auto users = db.scalar(kUserCount); !users)
        return {ConnectOutcome::Failed, users.message()};
    // Set only after every step has passed, so a failure at any step leaves connected() false.
    m_usersOpen = true;
    return {ConnectOutcome::Connected, QString()};
}

bool SignInService::connected() const
{
    return m_usersOpen && m_db.isApplicationOpen();
}

SignInResult SignInService::signIn(const QString &typedName, const QString &password)
{
    SignInResult result;
    if (!connected())
        return result;
    db::Database &db = m_db;
    const auto count = db.scalar(kUserCount);
    if (!count)
        return {SignInOutcome::Failed, QString(), count.message(), QString()};
    // Checked before the name, so any name typed against an empty table gives NoUsers rather than
    // Refused.
    if (count.value().toInt() == 0)
        return {SignInOutcome::NoUsers, QString(), QString(), QString()};

    result.userName = normalizedUserName(typedName);
    const auto rows = db.rows(
        QStringLiteral("SELECT RID, USERNAME, USERPASS FROM Users WHERE USERNAME = ? ORDER BY RID"),
        {result.userName});
    if (!rows) {
        result.outcome = SignInOutcome::Failed;
        result.message = rows.message();
        return result;
    }
    result.outcome = SignInOutcome::Refused;
    if (rows.value().empty())
        return result;
    // When several rows share the name, the one with the lowest RID is used.
    const QSqlRecord &row = rows.value().front();
    const QString stored = row.value(QStringLiteral("USERPASS")).toString();
    // The stored digest is compared as text: only the upper-case form matches.
    if (MD5Hex(password) != stored)
        return result;

    m_session.user = {row.value(QStringLiteral("RID")).toInt(),
                      row.value(QStringLiteral("USERNAME")).toString(), stored};
    AppSettings settings(settingsFilePath());
    // A failed write of LUsr does not undo the sign-in; it only adds a warning.
    if (!settings.setLastUser(result.userName))
        result.warning = settings.file().notWrittenMessage();
    result.outcome = SignInOutcome::SignedIn;
    return result;
}

ScriptResult SignInService::runUpdateScripts()
{
    if (!connected())
        return {ScriptOutcome::NotConnected, QString(), QString()};
    if (!allUpdateScripts())
        return {ScriptOutcome::Incomplete, QString(), QString()};
    QStringList files;
    for (const QString &name : updateScriptNames())
        files << programFile(name);
    // One transaction for all three: a failing script leaves nothing of any of
    // them behind, so the next press runs all three again.
    QString failedScript;
    // failedScript is captured by reference, so the name of the failing script reaches the result
    // after the transaction returns.
    const db::Status done = m_db.transaction([&]() -> db::Status {
        for (qsizetype i = 0; i < files.size(); ++i) {
            const auto text = db::readScriptFile(files.at(i));
            // An unreadable file fails the same way as a failing script, through the read's own
            // status.
            const db::Status ran = text ? db::runScript(m_db, text.value()) : text.status();
            if (!ran) {
                failedScript = updateScriptNames().at(i);
                return ran;
            }
        }
        return {};
    });
    if (!done)
        return {ScriptOutcome::Failed, failedScript, done.message()};
    // Files are deleted only after the transaction has succeeded, so a failure keeps all three for
    // the next try.
    for (const QString &file : files)
        QFile::remove(file);
    return {ScriptOutcome::Done, QString(), QString()};
}

} // namespace ostrivo
