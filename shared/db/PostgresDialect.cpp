/*
 * Carries the PostgreSQL side of the dialect: connection settings, session setup and the collation
 * probe, sort terms, keys drawn through GetRef functions, advisory locks, and backup and restore.
 * sortTerm uses the turkce collation only after prepareSession has found it. Backup and restore
 * run PostgreSQL's client programs through runClient, which finds the program and passes the
 * password in the environment. It also polls the child, so the caller can tick, cancel or time out
 * the step.
 */
#include "shared/db/PostgresDialect.h"

#include "shared/db/Database.h"
#include "shared/db/Restore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QVersionNumber>

#include <algorithm>

namespace ostrivo::db {

// Fails before touching the connection when no host is given. Otherwise an application connection
// opens settings.database, and any other connection opens the postgres database.
Status PostgresDialect::configure(QSqlDatabase &db, const ConnectionSettings &settings,
                                  bool application) const
{
    if (settings.host().isEmpty())
        return Status::failure(QStringLiteral("Sunucu adı boş."), QStringLiteral("connect"));
    db.setHostName(settings.host());
    db.setPort(settings.port());
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    db.setDatabaseName(application ? settings.database : QStringLiteral("postgres"));
    // libpq waits for ever at 0; 2 seconds is its shortest timeout.
    db.setConnectOptions(
        QStringLiteral("connect_timeout=%1").arg(qMax(2, settings.connectTimeout)));
    return {};
}

// Statements for a new session. The UTF8 client encoding and ISO, YMD dates make date text read
// the same whatever the server's defaults are.
QStringList PostgresDialect::sessionSetup() const
{
    // No JIT compiling: the program's statements read a page or a document, and a
    // plan that only looks costly (the open-deliveries list, which stops after a
    // page) paid 40 to 400 ms of compiling for a 15 ms read.
    return {QStringLiteral("SET client_encoding = 'UTF8'"),
            QStringLiteral("SET DateStyle = 'ISO, YMD'"), QStringLiteral("SET jit = off")};
}

// The flag is cleared first, so a failed probe leaves plain sorting. It becomes true only when a
// collation named turkce exists in the current schema.
Status PostgresDialect::prepareSession(Database &db) const
{
    m_turkish = false;
    auto found = db.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM pg_collation c JOIN pg_namespace n ON n.oid = c.collnamespace "
        "WHERE c.collname = 'turkce' AND n.nspname = current_schema()"));
    if (!found)
        return found.status();
    m_turkish = found.value().toInt() > 0;
    return {};
}

// Builds one ORDER BY term. Turkish order with the collation found gives "name COLLATE turkce ASC
// NULLS FIRST". Other text orders, and Turkish without the collation, use the ~<~ or ~>~
// operators, which compare character by character rather than by locale, for example "name USING
// ~<~ NULLS FIRST". USING takes no ASC or DESC, so none is added there. Value order gives "name
// DESC NULLS LAST".
QString PostgresDialect::sortTerm(const QString &column, bool ascending, TextOrder order) const
{
    QString term = column;
    if (order == TextOrder::Turkish && m_turkish)
        term += QStringLiteral(" COLLATE turkce");
    else if (order != TextOrder::Value)
        term += ascending ? QStringLiteral(" USING ~<~") : QStringLiteral(" USING ~>~");
    if (order == TextOrder::Value || (order == TextOrder::Turkish && m_turkish))
        term += ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    return term + (ascending ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST"));
}

// True when pg_database has a row with the configured database name. pg_database lists every
// database of the server, so this answers from any connection to that server.
Result<bool> PostgresDialect::databaseExists(Database &db) const
{
    auto count = db.scalar(
        QStringLiteral("SELECT COUNT(*) AS RCX FROM pg_database WHERE datname = ?"),
        {db.settings().database});
    if (!count)
        return count.error();
    return count.value().toInt() > 0;
}

// Calls the server function GetRef<table>(count), for example GetRefDTeklif(5), and takes its
// result as the last key of the reserved run. A NULL result becomes 0, which drawKeys in Numbering
// refuses.
Result<int> PostgresDialect::drawKeys(Database &db, const QString &table, int count) const
{
    const QString sql = QStringLiteral("SELECT GetRef%1(?)").arg(table);
    auto last = db.scalar(sql, {count});
    if (!last)
        return last.error();
    return last.value().toInt();
}

// Reads the order's lines from the server function DENEME with one order key bound.
// remainingQuantities reads these columns by position, so their order must stay as written.
QString PostgresDialect::remainingQuantitiesSql() const
{
    return QStringLiteral("SELECT xMRID, xURID, xCINSI, xMIKTAR, xTESLIM_MIK, xTEDMIK "
                          "FROM DENEME(?) AS DENEME_1");
}

// Succeeds only if the server can cast the formatted probe date to a timestamp under the session's
// DateStyle. The inner cast to text gives the bound parameter a type.
Status PostgresDialect::castDate(Database &db, const QString &dateText) const
{
    return db.scalar(QStringLiteral("SELECT CAST(CAST(? AS text) AS timestamp) AS alan"),
                     {dateText})
        .status();
}

// Returns root/<version>/bin/program from the highest-numbered version folder that has it as an
// executable file, or an empty string when none does. Only folders whose whole name parses as a
// version count, such as 16 or 9.6; a name like 16beta is skipped because parsing must reach its
// end.
QString newestPostgresProgram(const QString &program, const QString &root)
{
    // Versions sort as numbers: 17 before 9.6.
    QList<std::pair<QVersionNumber, QString>> versions;
    for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        qsizetype end = 0;
        const QVersionNumber version = QVersionNumber::fromString(name, &end);
        if (!version.isNull() && end == name.size())
            versions.append({version, name});
    }
    // Sorted descending so the first match is the newest install. A newer folder without the
    // program falls through to older ones.
    std::sort(versions.begin(), versions.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[version, name] : versions) {
        const QFileInfo file(QDir(root).filePath(name + QStringLiteral("/bin/") + program));
        if (file.isFile() && file.isExecutable())
            return file.filePath();
    }
    return {};
}

// A program found on the PATH wins over any versioned install, so the PATH order decides which
// client runs.
QString postgresProgram(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    return newestPostgresProgram(name);
}

namespace {

// No tells runClient to leave out the connection options, for a program that only reads a file,
// such as pg_restore --list.
enum class Connects { Yes, No };

// Runs one of PostgreSQL's client programs with an argument list (nothing goes
// through a shell); when it connects, to the server and login of `s`, the
// password in the child's environment, never on its command line. The
// program's own error text on failure.
Status runClient(const QString &name, const ConnectionSettings &s, QStringList arguments,
                 const LongWork &work, Connects connects = Connects::Yes)
{
    // A cancel asked for before the start fails at once, without even looking for the program.
    if (work.wasCancelled())
        return Status::failure(kWorkCancelled, name);
    const QString program = postgresProgram(name);
    if (program.isEmpty())
        return Status::failure(QStringLiteral("%1 bulunamadı.").arg(name), name);
    // The connection options go before the caller's arguments; for pg_dump: --no-password -h host
    // -p port -U user -Fc -f file --dbname db. --no-password keeps the child from waiting at a
    // password prompt that nobody can answer.
    if (connects == Connects::Yes)
        arguments = QStringList{QStringLiteral("--no-password"), QStringLiteral("-h"), s.host(),
                                QStringLiteral("-p"), QString::number(s.port()),
                                QStringLiteral("-U"), s.user}
                    + arguments;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), s.password);
    // A server that does not answer makes the child fail after 10 seconds instead of hanging.
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
    process.setProcessEnvironment(env);
    // Standard output is discarded, since pg_dump writes through -f. Standard error is kept for
    // the failure text.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A program that cannot be started within 10 seconds fails with Qt's process error text.
    if (!process.waitForStarted(10000))
        return Status::failure(process.errorString(), name);
    // Waits in short steps: the caller's window is served in between, and the
    // program is stopped at a cancel or at the time limit.
    QElapsedTimer running;
    running.start();
    // Polls every 50 ms when there is a tick to serve, otherwise every 500 ms. With the default
    // one-hour limit, a step is killed once it has run more than 3,600,000 ms.
    while (!process.waitForFinished(work.tick ? 50 : 500)) {
        // waitForFinished also returns false when the process is no longer running, for example
        // after it has crashed. The loop ends here instead of spinning.
        if (process.state() == QProcess::NotRunning)
            break;
        if (work.tick)
            work.tick();
        const bool cancelled = work.wasCancelled();
        const bool late = work.timeLimitMs > 0 && running.elapsed() > work.timeLimitMs;
        if (cancelled || late) {
            // Waits after the kill, so no child process is still running when the failure is
            // returned.
            process.kill();
            process.waitForFinished();
            // A limit of 90,000 ms is reported as 90 seconds, and a limit under 1000 ms as 1
            // second rather than 0.
            return Status::failure(
                cancelled ? kWorkCancelled
                          : kWorkTimedOut.arg(std::max(1, work.timeLimitMs / 1000)),
                name);
        }
    }
    // A crash or a non-zero exit code fails the step. The program's own error output is preferred,
    // and Qt's error text is used only when that output is empty.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString message = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return Status::failure(message.isEmpty() ? process.errorString() : message, name);
    }
    return {};
}

} // namespace

// Writes a custom-format archive (-Fc), the form pg_restore reads, of the configured database into
// file. The caller's work serves the ticks, the cancel and the time limit.
Status PostgresDialect::backup(Database &db, const QString &file, const LongWork &work) const
{
    const ConnectionSettings &s = db.settings();
    return runClient(QStringLiteral("pg_dump"), s,
                     {QStringLiteral("-Fc"), QStringLiteral("-f"), file, QStringLiteral("--dbname"),
                      s.database},
                     work);
}

// Restores in four steps. pg_restore --list checks the archive without connecting. createdb makes
// the target database in UTF8 from template0. pg_restore then loads it in one transaction. On
// failure, dropdb removes the new database so no half-filled copy remains; createdb fails when the
// name is taken, so an existing database is never loaded into.
Status PostgresDialect::restore(const ConnectionSettings &target, const QString &fileName,
                                const LongWork &work) const
{
    // The short steps around the restore itself: not cancelled, a few minutes at most.
    LongWork step;
    // The short steps share the caller's tick, so the window keeps painting, but not its cancel,
    // so a check or the cleanup drop is not cut short.
    step.tick = work.tick;
    step.timeLimitMs = 5 * 60 * 1000;
    // An absolute path: never taken for an option.
    const QString file = QFileInfo(fileName).absoluteFilePath();
    // An archive that pg_restore cannot read is refused before a database is made.
    if (Status readable = runClient(QStringLiteral("pg_restore"), target,
                                    {QStringLiteral("--list"), file}, step, Connects::No);
        !readable)
        return Status::failure(restore::kDamaged.arg(readable.message()), QStringLiteral("pg_restore"));
    // template0 starts the database empty and allows an encoding that differs from template1's, so
    // nothing added to template1 clashes with the archive's objects.
    if (Status created = runClient(QStringLiteral("createdb"), target,
                                   {QStringLiteral("--encoding=UTF8"),
                                    QStringLiteral("--template=template0"), target.database},
                                   step);
        !created)
        return created;
    // All or nothing: one transaction, stopped at the first error.
    Status restored = runClient(QStringLiteral("pg_restore"), target,
                                {QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error"),
                                 QStringLiteral("--single-transaction"), QStringLiteral("--dbname"),
                                 target.database, file},
                                work);
    // The drop's own result is ignored, because the restore failure is what the caller must see.
    if (!restored) {
        (void)runClient(QStringLiteral("dropdb"), target, {target.database}, step);
        // A cancel is returned as it is. Any other failure, including one caused by the time
        // limit, is reported as a damaged archive with the program's message.
        if (restored.message() == kWorkCancelled || work.wasCancelled())
            return restored;
        return Status::failure(restore::kDamaged.arg(restored.message()), QStringLiteral("pg_restore"));
    }
    return {};
}

// When any text has three or more code points, the table is replaced by a subquery that applies
// the conditions first. OFFSET 0 keeps the planner from folding it into the outer query. For
// example, texts {"ab", "vida"} give "(SELECT * FROM Stoklar WHERE ... OFFSET 0) AS Stoklar",
// while {"ab"} gives "Stoklar" unchanged.
QString PostgresDialect::sortedSearchSource(const QString &table, const QString &conditions,
                                            const QStringList &texts) const
{
    // A text of fewer than three characters has no trigram to look up.
    const bool indexed = std::any_of(texts.begin(), texts.end(),
                                     [](const QString &text) { return text.toUcs4().size() >= 3; });
    if (!indexed)
        return table;
    return QStringLiteral("(SELECT * FROM %1 WHERE %2 OFFSET 0) AS %1").arg(table, conditions);
}

// Lists only the ordinary tables of the current schema, sorted by name; views are left out.
QString PostgresDialect::tableNamesSql() const
{
    return QStringLiteral("SELECT table_name FROM information_schema.tables "
                          "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE' "
                          "ORDER BY table_name");
}

// Advisory locks of the two-number form; pg_locks shows them with the numbers
// in classid and objid and 2 in objsubid.
Result<bool> PostgresDialect::trySessionLock(Database &db, int space, int key) const
{
    // Returns at once: true when this session took the lock, false when another session holds it.
    // The lock belongs to the session, so it lasts until it is released or the connection closes,
    // and a rollback does not undo it.
    auto taken = db.scalar(
        QStringLiteral("SELECT pg_try_advisory_lock(CAST(? AS integer), CAST(? AS integer))"),
        {space, key});
    if (!taken)
        return taken.error();
    return taken.value().toBool();
}

Status PostgresDialect::releaseSessionLock(Database &db, int space, int key) const
{
    // The boolean that pg_advisory_unlock returns is dropped, so only a statement that fails makes
    // this fail.
    return db.scalar(QStringLiteral("SELECT pg_advisory_unlock(CAST(? AS integer), CAST(? AS integer))"),
                     {space, key})
        .status();
}

// The server process id of this connection, the same value that pg_locks shows in pid, so it can
// be compared with sessionLockHolder's result.
Result<int> PostgresDialect::sessionId(Database &db) const
{
    auto pid = db.scalar(QStringLiteral("SELECT pg_backend_pid()"));
    if (!pid)
        return pid.error();
    return pid.value().toInt();
}

// Looks up the pid of the session that holds the two-number lock in the current database. A null
// result gives 0, meaning that no session holds it.
Result<int> PostgresDialect::sessionLockHolder(Database &db, int space, int key) const
{
    auto pid = db.scalar(
        QStringLiteral("SELECT pid FROM pg_locks WHERE locktype = 'advisory' AND granted "
                       "AND database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                       "AND classid = CAST(CAST(? AS integer) AS oid) "
                       "AND objid = CAST(CAST(? AS integer) AS oid) AND objsubid = 2"),
        {space, key});
    if (!pid)
        return pid.error();
    return pid.value().isNull() ? 0 : pid.value().toInt();
}

} // namespace ostrivo::db
