#pragma once
// The rules of the sign-in, without widgets: reading the connection values,
// connecting the data module, checking a user's name and password, and running
// the update scripts shipped beside the program.
#include <QString>
#include <QStringList>

namespace ostrivo {

namespace db {
class Database;
}
struct Session;

// What the settings file says when the sign-in window is shown.
struct SignInSettings {
    bool configured = false;  // ayarlar.ini exists and csts is exactly "1"
    QString lastUser;         // LUsr, for the name box
    QString refusal;          // settings that cannot be used, naming the setting
};

enum class ConnectOutcome {
    Connected,        // on the application database, Users readable
    DatabaseMissing,  // the server answered but has no such database
    Failed,           // server unreachable, login refused, Users unreadable
};
struct ConnectResult {
    ConnectOutcome outcome = ConnectOutcome::Failed;
    QString message;  // the engine's message when Failed
};

enum class SignInOutcome {
    SignedIn,
    NotConnected,  // no connection or Users not opened
    NoUsers,       // Users is empty: offer to create the first user
    Refused,       // wrong name or password (the same answer for both)
    Failed,        // Users could not be read
};
struct SignInResult {
    SignInOutcome outcome = SignInOutcome::NotConnected;
    QString userName;  // the name as compared (trimmed, upper-cased); empty before that step
    QString message;   // the engine's message when Failed
    QString warning;   // signed in, but LUsr could not be written
};

enum class ScriptOutcome {
    Done,          // all three ran and were deleted
    NotConnected,
    Incomplete,    // not all three files exist: nothing is run
    Failed,        // one script failed: nothing of any of them stays, no file deleted
};
struct ScriptResult {
    ScriptOutcome outcome = ScriptOutcome::Incomplete;
    QString script;   // file name of the failed script
    QString message;  // the engine's message
};

class SignInService {
public:
    // The connection it re-points and opens, and the session it fills.
    SignInService(db::Database &database, Session &session);

    // Trimmed and upper-cased by the Turkish rule: the form names are stored in.
    static QString normalizedUserName(const QString &typed);
    // sql0.txt, sql1.txt, sql2.txt: the order they run in.
    static QStringList updateScriptNames();

    bool anyUpdateScript() const;
    bool allUpdateScripts() const;

    // Reads [SQLConf]. When configured, points the connection at its values and
    // sets the session's SQL date pattern; forgets any earlier connection state.
    SignInSettings readSettings();
    // Connects as read by readSettings(): the server first, then the
    // application database when it exists there, then opens Users.
    ConnectResult connect();
    bool connected() const;
    // True when the last readSettings() found usable connection settings.
    bool configured() const { return m_configured; }

    // Checks the name (exact match of its normalised form) and the digest of the
    // password (exact match of the stored text). On success sets the session's
    // signed-in user and writes the name as LUsr.
    SignInResult signIn(const QString &typedName, const QString &password);

    // Runs the three update scripts in order, all in one transaction, and
    // deletes them once all succeeded. When one fails nothing of any of them
    // stays, so they can be run again once mended.
    ScriptResult runUpdateScripts();

private:
    db::Database &m_db;
    Session &m_session;
    bool m_configured = false;
    bool m_usersOpen = false;
};

} // namespace ostrivo
