// Transactions, scripts, backup and the date-pattern test on both engines.
#include "support/TestDatabase.h"

#include "shared/db/BulkInsert.h"
#include "shared/db/Maintenance.h"
#include "shared/db/PostgresDialect.h"
#include "shared/db/ScriptRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <vector>
#include <sys/resource.h>

#include <sys/stat.h>

using namespace ostrivo;

namespace {

class MaintenanceTest : public test::EngineTest {
protected:
    // Counts Renkler rows, the table these tests write to when checking rollbacks.
    int colourCount()
    {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM Renkler")).value().toInt();
    }
};

// Three ways out of a transaction: a failing lambda rolls back the row it had written, a scope
// left without commit rolls back, and a lambda that succeeds commits.
TEST_P(MaintenanceTest, TransactionRollsBackUnlessCommitted)
{
    const QString insert = QStringLiteral("INSERT INTO Renkler (RENK) VALUES (?)");
    db::Status failed = db->transaction([&]() -> db::Status {
        if (auto done = db->exec(insert, {QStringLiteral("MAVİ")}); !done)
            return done.status();
        return db->exec(insert, {QString(21, QLatin1Char('X'))}).status();  // too long
    });
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(colourCount(), 0) << "the first row must not survive";

    {
        // A Transaction destroyed without commit() rolls back what ran in its scope.
        db::Transaction scope(*db);
        ASSERT_TRUE(db->exec(insert, {QStringLiteral("SARI")}).ok());
    }  // left without commit
    EXPECT_EQ(colourCount(), 0);

    EXPECT_TRUE(db->transaction([&] { return db->exec(insert, {QStringLiteral("YEŞİL")}).status(); }).ok());
    EXPECT_EQ(colourCount(), 1);
}

// After an inner failure in a transaction, later statements are refused, the outer commit fails
// and nothing is written. The connection then works again.
TEST_P(MaintenanceTest, FailedInnerScopeRollsBackTheWholeTransactionAndRefusesTheRest)
{
    const QString insert = QStringLiteral("INSERT INTO Renkler (RENK) VALUES (?)");
    const QStringList lineColumns = {"RID", "MID", "CINSI"};
    const QList<QVariantList> badLines = {{1, 1, QStringLiteral("VİDA")}, {2, 1, QString(71, u'X')}};
    db::Status inner;
    bool laterRefused = false;
    db::Status outer = db->transaction([&]() -> db::Status {
        if (auto done = db->exec(insert, {QStringLiteral("MAVİ")}); !done)
            return done.status();
        // The second line's 71-character CINSI is refused, so insertRows fails inside the outer
        // transaction.
        inner = db::insertRows(*db, QStringLiteral("DTeklif"), lineColumns, badLines);
        // A careless caller goes on after the inner failure: nothing may reach the
        // database in autocommit.
        laterRefused = !db->exec(insert, {QStringLiteral("SARI")}).ok();
        // The lambda reports success, so the outer failure must come from the transaction itself.
        return {};
    });
    EXPECT_FALSE(inner.ok());
    EXPECT_TRUE(laterRefused);
    EXPECT_FALSE(outer.ok()) << "the outer commit reports the inner failure";
    EXPECT_EQ(colourCount(), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM DTeklif")).value().toInt(), 0);

    // The same with scopes, and the connection is usable again afterwards.
    {
        db::Transaction outerScope(*db);
        ASSERT_TRUE(db->exec(insert, {QStringLiteral("MOR")}).ok());
        { db::Transaction innerScope(*db); }  // left without commit
        EXPECT_FALSE(db->exec(insert, {QStringLiteral("GRİ")}).ok());
        EXPECT_FALSE(outerScope.commit().ok());
    }
    EXPECT_EQ(colourCount(), 0);
    // Once the outer scope is gone, the connection accepts statements again.
    EXPECT_TRUE(db->exec(insert, {QStringLiteral("YEŞİL")}).ok());
    EXPECT_EQ(colourCount(), 1);
}

TEST(DbResult, ResultFromASuccessfulStatusIsAFailureNotUndefined)
{
    // A Result made from an ok Status holds no value, so it must report failure and a message
    // rather than an empty success.
    const db::Result<int> result{db::Status()};
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.message().isEmpty());
}

TEST_P(MaintenanceTest, ScriptRunsWholeOrNotAtAll)
{
    // Two statements: one with ';' inside its quoted text and a GO line after it, and one without
    // a closing ';'.
    const QString good = QStringLiteral(
        "-- two statements; one with a ; inside text\n"
        "INSERT INTO Renkler (RENK) VALUES ('A;B');\nGO\n"
        "INSERT INTO Renkler (RENK) VALUES ('C')\n");
    ASSERT_TRUE(db::runScript(*db, good).ok());
    EXPECT_EQ(colourCount(), 2);

    const QString bad = QStringLiteral("INSERT INTO Renkler (RENK) VALUES ('D');\n"
                                       "INSERT INTO NoSuchTable VALUES (1);\n");
    db::Status failed = db::runScript(*db, bad);
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().statement.contains(QStringLiteral("NoSuchTable")));
    // Still two rows, because the script's first INSERT is undone with the rest.
    EXPECT_EQ(colourCount(), 2);
}

// Permission bits of a file, or -1 when it cannot be read.
int modeOf(const QString &file)
{
    struct stat info {};
    // Masking st_mode with 07777 keeps the permission bits plus setuid, setgid and sticky, so 0600
    // compares directly.
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Sets the process umask for one scope.
class UmaskScope {
public:
    // umask returns the mask it replaces, and the destructor puts it back. Copying is deleted so
    // that one scope restores only once.
    explicit UmaskScope(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_old); }
    UmaskScope(const UmaskScope &) = delete;
    UmaskScope &operator=(const UmaskScope &) = delete;

private:
    mode_t m_old;
};

// A backup holds the users' password digests: owner-only under a permissive
// umask too, also where it replaces a world-readable file in its slot.
TEST_P(MaintenanceTest, BackupIsRestorableAndOwnerOnly)
{
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO Renkler (RENK) VALUES (?)"), {QStringLiteral("LACİVERT")}).ok());
    const QString file = QDir(testDb->scratchFolder()).filePath(QStringLiteral("kzv009.bak"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier backup");
    }
    // The earlier backup is made 0644, readable by everyone, so the check below shows the new file
    // does not keep that mode.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));
    // Under umask 022, a file created with mode 0666 would come out as 0644, yet the backup must
    // still be 0600.
    const UmaskScope permissive(022);
    for (int round = 0; round < 2; ++round) {  // each round overwrites the slot
        db::Status done = db::backupDatabase(*db, file);
        ASSERT_TRUE(done.ok()) << done.message().toStdString();
        EXPECT_EQ(modeOf(file), 0600) << "round " << round;
    }
    QFile backup(file);
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    const QByteArray head = backup.read(16);
    // A SQLite backup is a database file. It is copied to a second database in the scratch folder,
    // opened and read back.
    if (engine() == db::Engine::SQLite) {
        EXPECT_TRUE(head.startsWith("SQLite format 3"));
        db::ConnectionSettings copy = testDb->settings();
        copy.dataDir = testDb->scratchFolder();
        copy.database = QStringLiteral("copy");
        backup.close();
        ASSERT_TRUE(QFile::copy(file, copy.sqliteFile()));
        db::Database restored(copy);
        ASSERT_TRUE(restored.openApplication().ok());
        EXPECT_EQ(restored.scalar(QStringLiteral("SELECT RENK FROM Renkler")).value().toString(),
                  QStringLiteral("LACİVERT"));
    } else {
        EXPECT_TRUE(head.startsWith("PGDMP")) << "a custom-format dump";
    }
}

// Lets no file of this process (nor of the programs it starts) grow past
// `bytes` for one scope, as a full disk would: writes past it fail with EFBIG.
class FileSizeLimit {
public:
    // Saves the old limit and ignores SIGXFSZ, so an oversize write fails with EFBIG instead of
    // ending the process. Only the soft limit is lowered; the hard one is kept so the destructor
    // can raise the limit back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);  // inherited by pg_dump
        const rlimit limit{bytes, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

// The new copy is written beside the slot: a backup that fails half-way (here
// a disk that takes no more than 4 KB a file) leaves the earlier backup as it
// was and no partial file.
TEST_P(MaintenanceTest, FailedBackupKeepsTheEarlierOneInItsSlot)
{
    const QString file = QDir(testDb->scratchFolder()).filePath(QStringLiteral("kzv004.bak"));
    const QByteArray earlier = "an earlier backup";
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    db::Status failed;
    {
        // The limit is lifted when this scope closes, before any check reads or writes files.
        const FileSizeLimit fullDisk(4096);
        failed = db::backupDatabase(*db, file);
    }
    EXPECT_FALSE(failed.ok());
    QFile slot(file);
    ASSERT_TRUE(slot.open(QIODevice::ReadOnly));
    EXPECT_EQ(slot.readAll(), earlier);
    // The pattern matches any file whose name is the slot's name followed by at least one more
    // character.
    EXPECT_EQ(QDir(testDb->scratchFolder()).entryList({QStringLiteral("kzv004.bak?*")}, QDir::Files),
              QStringList()) << "no partial copy is left";
}

// A backup the user cancels, or (PostgreSQL) one that runs past its time
// limit, stops with its reason and leaves the earlier backup in its slot.
TEST_P(MaintenanceTest, StoppedBackupKeepsTheEarlierOne)
{
    // cancel makes the cancelled callback answer true. limitMs is the time limit, 0 in the cancel
    // case. message is the exact text expected.
    struct Case {
        const char *name;
        bool cancel;
        int limitMs;
        QString message;
    };
    std::vector<Case> cases = {{"cancelled", true, 0, db::kWorkCancelled}};
    // The SQLite copy runs inside this process: there is no program to stop.
    if (engine() == db::Engine::PostgreSQL)
        cases.push_back({"too slow", false, 1, db::kWorkTimedOut.arg(1)});
    const QString file = QDir(testDb->scratchFolder()).filePath(QStringLiteral("kzv005.bak"));
    const QByteArray earlier = "an earlier backup";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The slot is rewritten before each case, so each case starts from the earlier backup.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        // Counts calls to work.tick. The count must be above zero only in the time-limit case.
        int ticks = 0;
        db::LongWork work;
        work.tick = [&ticks] { ++ticks; };
        work.cancelled = [&c] { return c.cancel; };
        work.timeLimitMs = c.limitMs;
        const db::Status stopped = db::backupDatabase(*db, file, work);
        EXPECT_FALSE(stopped.ok());
        EXPECT_EQ(stopped.message(), c.message);
        QFile slot(file);
        ASSERT_TRUE(slot.open(QIODevice::ReadOnly));
        EXPECT_EQ(slot.readAll(), earlier);
        if (!c.cancel) {
            EXPECT_GT(ticks, 0) << "the caller is served while pg_dump runs";
        }
    }
    // After the stopped runs, a backup with a no-op tick, no cancel callback and a 60,000 ms limit
    // must still succeed in the same slot.
    const db::Status done = db::backupDatabase(*db, file, db::LongWork{[] {}, {}, 60000});
    EXPECT_TRUE(done.ok()) << done.message().toStdString();
}

TEST_P(MaintenanceTest, BackupIntoMissingFolderFailsWithMessage)
{
    // A target folder that does not exist must give a failure that carries a message.
    db::Status failed = db::backupDatabase(*db, QStringLiteral("/nonexistent-folder/x/kzv001.bak"));
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.message().isEmpty());
}

TEST_P(MaintenanceTest, DatePatternTest)
{
    // The right pattern must pass, and the one with day and month swapped must fail with a
    // message.
    EXPECT_TRUE(db::testDatePattern(*db, QStringLiteral("YYYY-MM-DD")).ok());
    db::Status wrong = db::testDatePattern(*db, QStringLiteral("YYYY-DD-MM"));
    EXPECT_FALSE(wrong.ok()) << "day 25 cannot be a month";
    EXPECT_FALSE(wrong.message().isEmpty());
}

OSTRIVO_INSTANTIATE_ENGINES(MaintenanceTest);

// Of folders 9.6, 16, 17 and 18beta, 17 lacks pg_dump and 18beta is not a version number, so 16
// must win over 9.6, which a plain text comparison would not do. No folder has pg_restore, so that
// search comes back empty.
TEST(PostgresPrograms, NewestVersionThatHasTheProgramWins)
{
    QTemporaryDir root;
    auto place = [&](const QString &version, bool withDump) {
        ASSERT_TRUE(QDir(root.path()).mkpath(version + QStringLiteral("/bin")));
        if (!withDump)
            return;
        QFile program(root.filePath(version + QStringLiteral("/bin/pg_dump")));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        // An empty file with the owner execute bit is enough to count as the program.
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    };
    place(QStringLiteral("9.6"), true);
    place(QStringLiteral("16"), true);
    place(QStringLiteral("17"), false);      // server folder left without client tools
    place(QStringLiteral("18beta"), true);   // not a version number
    EXPECT_EQ(db::newestPostgresProgram(QStringLiteral("pg_dump"), root.path()),
              root.filePath(QStringLiteral("16/bin/pg_dump")));
    EXPECT_TRUE(db::newestPostgresProgram(QStringLiteral("pg_restore"), root.path()).isEmpty());
}

TEST(ScriptText, SplitsOnSemicolonsAndGoLinesOutsideQuotesAndBodies)
{
    const QString script = QStringLiteral(
        "CREATE FUNCTION f() RETURNS int LANGUAGE sql AS $$ SELECT 1; $$;\n"
        "/* a; comment */ INSERT INTO t VALUES ('it''s; fine');\n"
        "go\n"
        "SELECT \"odd;name\" FROM t;\n"
        "CREATE TRIGGER t_ai AFTER INSERT ON t BEGIN\n"
        "    INSERT INTO u VALUES (1); -- end; of the first\n"
        "    INSERT INTO u VALUES (2);\n"
        "END;\n"
        "CREATE TRIGGER p AFTER INSERT ON t FOR EACH ROW EXECUTE FUNCTION f();\n"
        "SELECT 2\n"
        "-- trailing comment;\n");
    // Six statements come out. Semicolons inside $$ bodies, comments, quoted text, quoted names
    // and trigger BEGIN ... END bodies do not split; ';' and a lowercase go line do.
    const QStringList parts = db::splitSqlStatements(script);
    ASSERT_EQ(parts.size(), 6);
    // Each part loses its closing ';', while a trigger body keeps its inner ones.
    EXPECT_TRUE(parts[0].endsWith(QStringLiteral("$$ SELECT 1; $$")));
    EXPECT_TRUE(parts[1].contains(QStringLiteral("'it''s; fine'")));
    EXPECT_TRUE(parts[2].startsWith(QStringLiteral("SELECT \"odd;name\"")));
    EXPECT_TRUE(parts[3].startsWith(QStringLiteral("CREATE TRIGGER t_ai")));
    EXPECT_TRUE(parts[3].endsWith(QStringLiteral("VALUES (2);\nEND"))) << parts[3].toStdString();
    EXPECT_TRUE(parts[4].endsWith(QStringLiteral("EXECUTE FUNCTION f()")));
    // The trailing comment stays with the last statement instead of making a seventh part.
    EXPECT_TRUE(parts[5].startsWith(QStringLiteral("SELECT 2\n")));
}

TEST(ScriptText, PlaceholdersAndUseLine)
{
    const QString script = QStringLiteral("A %S %x %IDS1 %ids2\nUSE [%x]\nB %x");
    // Keys match regardless of case: "%s" fills "%S" and "%IDS2" fills "%ids2".
    const QString filled = db::applyPlaceholders(
        script, {{"%s", "/data"}, {"%x", "Teklif"}, {"%IDS1", "100"}, {"%IDS2", "200"}});
    EXPECT_EQ(filled, QStringLiteral("A /data Teklif 100 200\nUSE [Teklif]\nB Teklif"));

    // Splits at "USE [Teklif]": the text before it is the server part, the text after it is the
    // database part, and the USE line itself is in neither.
    auto parts = db::splitAtUseLine(filled, QStringLiteral("Teklif"));
    ASSERT_TRUE(parts.ok());
    EXPECT_EQ(parts->server, QStringLiteral("A /data Teklif 100 200"));
    EXPECT_EQ(parts->database, QStringLiteral("B Teklif"));
    EXPECT_FALSE(db::splitAtUseLine(filled, QStringLiteral("Other")).ok())
        << "a script without its USE line is refused";
}

} // namespace
