// Restoring the backup written at exit, on both engines: a backup made by the
// real exit backup comes back under a new name with the same rows, through the
// service, the configuration tool's window and its command line; an existing
// database and unusable backups are refused without leaving a database behind.
#include "config/RestoreBackup.h"
#include "config/Tgeri_yukle.h"
#include "main/shell/BackupService.h"
#include "shared/crypt/Scrambler.h"
#include "shared/db/Database.h"
#include "shared/db/Restore.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/AppSettings.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>

using namespace ostrivo;
using db::Engine;

namespace {

// Turns a QString into a std::string so it can be streamed into gtest failure messages.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Each test starts from the test database with two rows added to Markalar and the per-table row
// counts saved in before. Every database name handed out through target() is dropped again in
// TearDown.
class RestoreBackupTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // If the base setup skipped the test or failed, db may not be usable, so nothing more is
        // done.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These two rows give the copy a known content. brandsIn later expects exactly these
        // names, in this order.
        ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO Markalar (MARKA) VALUES (?), (?)"),
                             {QStringLiteral("Ağaç"), QStringLiteral("Çelik")}));
        // The counts are taken after the insert. restoreBackup's result and the window's table are
        // compared to them element by element, so both their order and their values matter.
        auto counts = db::tableRows(*db);
        ASSERT_TRUE(counts) << str(counts.message());
        before = counts.value();
    }

    void TearDown() override
    {
        // This drops names whose restore was meant to be refused, too. A restore that wrongly
        // created one therefore does not leave it behind for the next run.
        for (const QString &name : restored)
            test::dropTestDatabase(target(name).settings);
        EngineTest::TearDown();
    }

    // A backup written by the exit backup; it closes the connection as at exit.
    QString backup()
    {
        // The settings file sits in the scratch folder, so the service reads and writes only a
        // file this test owns.
        AppSettings settings(QDir(testDb->scratchFolder()).filePath(QStringLiteral("ayarlar.ini")));
        BackupService service(*db, settings);
        const BackupResult result = service.run(testDb->scratchFolder() + QStringLiteral("/yedek"));
        // Because this is an EXPECT, a failed backup is reported but the test goes on, with
        // whatever file came back.
        EXPECT_EQ(result.outcome, BackupResult::Outcome::Done) << str(result.message);
        return result.file;
    }

    // A database of this name beside the test database; removed at the end.
    config::CreationTarget target(const QString &name)
    {
        // The test database's own name is left to the base class. Names already listed are
        // skipped, because exists() and the window's factory call target() again for the same
        // name.
        if (name != testDb->settings().database && !restored.contains(name))
            restored << name;
        // The target keeps the test database's settings and changes only the name. It is given the
        // same data folder and scratch folder.
        return config::creationTarget(testDb->settings(), name, testDb->settings().dataDir,
                                      testDb->scratchFolder());
    }

    QStringList brandsIn(const db::ConnectionSettings &settings)
    {
        // A separate connection is opened for each call, so the settings passed decide which
        // database is read.
        db::Database database(settings);
        EXPECT_TRUE(database.openApplication());
        // Ordering by RID returns the rows in insertion order, which is the order the tests
        // expect.
        auto rows = database.rows(QStringLiteral("SELECT MARKA FROM Markalar ORDER BY RID"));
        QStringList brands;
        for (const QSqlRecord &row : rows.value())
            brands << row.value(0).toString();
        return brands;
    }

    bool exists(const QString &name)
    {
        // The question is asked through the maintenance connection built from the target's
        // settings.
        db::Database server(target(name).settings);
        EXPECT_TRUE(server.openMaintenance());
        auto found = server.applicationDatabaseExists();
        // If the check itself fails, the name counts as existing. An unknown answer then fails
        // EXPECT_FALSE(exists(...)) instead of passing it.
        return !found || found.value();
    }

    std::vector<db::TableRows> before;
    QStringList restored;
};

TEST_P(RestoreBackupTest, BackupComesBackUnderANewNameWithTheSameRows)
{
    const QString file = backup();
    // The backup reports the engine it was made on, and that must be the engine this run is
    // parameterised with.
    EXPECT_EQ(db::backupEngine(file), engine());

    const config::CreationTarget copy = target(QStringLiteral("ostrivo_geri_1"));
    auto counts = config::restoreBackup(copy, file);
    ASSERT_TRUE(counts) << str(counts.message());
    // The restore returns the restored tables' counts, and they must equal the source's counts in
    // the same order.
    EXPECT_EQ(counts.value(), before);
    EXPECT_EQ(brandsIn(copy.settings), (QStringList{QStringLiteral("Ağaç"), QStringLiteral("Çelik")}));
    // The source still has its two rows, so restoring under a new name left it untouched.
    EXPECT_EQ(brandsIn(testDb->settings()).size(), 2);
}

TEST_P(RestoreBackupTest, ExistingDatabaseIsNeverOverwritten)
{
    const QString file = backup();
    {
        // The rows are deleted after the backup. If the restore wrote over this database, they
        // would come back. The block closes this connection before the restore runs.
        db::Database original(testDb->settings());
        ASSERT_TRUE(original.openApplication());
        ASSERT_TRUE(original.exec(QStringLiteral("DELETE FROM Markalar")));
    }
    // Restoring under the test database's own name must fail, because a database with that name
    // already exists.
    auto refused = config::restoreBackup(target(testDb->settings().database), file);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains(QStringLiteral("Mevcut"))) << str(refused.message());
    // The database is still empty, so the refused restore did not change it.
    EXPECT_TRUE(brandsIn(testDb->settings()).isEmpty());
}

TEST_P(RestoreBackupTest, UnusableBackupsAreRefusedAndLeaveNoDatabase)
{
    const QString good = backup();
    QFile whole(good);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray content = whole.readAll();
    // Picks a header for the engine not under test. Both literals carry an explicit length because
    // they contain NUL bytes, and a length-less QByteArray constructor would stop at the first
    // one.
    const QByteArray otherEngine = engine() == Engine::SQLite ? QByteArray("PGDMP\x01\x0e\x00", 8)
                                                              : QByteArray("SQLite format 3\0", 16);
    struct Case {
        const char *label;
        std::optional<QByteArray> bytes;  // nothing: no file at all
        QString expected;                 // part of the message
    };
    // Each case targets a different kind of unusable backup. For a 10000-byte backup, "truncated"
    // keeps the first 5000 bytes. On SQLite, "header only" keeps 8 + 100 = 108 bytes. "other
    // engine" overwrites only the first bytes of a real backup. "missing" writes no file at all.
    const Case cases[] = {
        {"truncated", content.left(content.size() / 2), QStringLiteral("Yedek dosyası bozuk")},
        {"header only", content.left(otherEngine.size() + 100), QStringLiteral("Yedek dosyası bozuk")},
        {"garbage", QByteArray("bu bir yedek değil\n"), QStringLiteral("tanınmadı")},
        {"empty", QByteArray(), QStringLiteral("tanınmadı")},
        {"other engine", otherEngine + content.mid(otherEngine.size()), QStringLiteral("aynı türden")},
        {"missing", std::nullopt, QStringLiteral("okunamadı")},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // n numbers both the file and the database name, so each case has its own name. A database
        // left by one case cannot make another case's exists() come out true.
        const QString file = testDb->scratchFolder() + QStringLiteral("/bozuk%1.bak").arg(++n);
        if (c.bytes) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // f is closed when it leaves this scope, before restoreBackup reads the file.
            f.write(*c.bytes);
        }
        const QString name = QStringLiteral("ostrivo_bozuk_%1").arg(n);
        auto refused = config::restoreBackup(target(name), file);
        ASSERT_FALSE(refused);
        EXPECT_TRUE(refused.message().contains(c.expected)) << str(refused.message());
        // A refused restore must not leave the new database behind, whatever the reason for the
        // refusal.
        EXPECT_FALSE(exists(name));
    }
    // No half-checked copy is left beside the databases either.
    EXPECT_TRUE(QDir(testDb->settings().dataDir)
                    .entryList({QStringLiteral("*geri-yukleme*")}, QDir::Files)
                    .isEmpty());
}

// A restore the user cancels stops with that reason and leaves no database.
TEST_P(RestoreBackupTest, CancelledRestoreLeavesNoDatabase)
{
    const QString file = backup();
    int asked = 0;
    db::LongWork work;
    // The callback counts every poll and asks to cancel at the first one. A positive count
    // afterwards shows that the restore actually polled it.
    work.cancelled = [&asked] { return ++asked > 0; };
    auto cancelled = config::restoreBackup(target(QStringLiteral("ostrivo_iptal")), file, work);
    ASSERT_FALSE(cancelled);
    // The message must end with the cancellation text, so the caller can tell a cancel from a
    // failure.
    EXPECT_TRUE(cancelled.message().endsWith(db::kWorkCancelled)) << str(cancelled.message());
    EXPECT_GT(asked, 0);
    EXPECT_FALSE(exists(QStringLiteral("ostrivo_iptal")));
}

TEST_P(RestoreBackupTest, WindowShowsTheRestoredTablesWithTheirCounts)
{
    test::RecordingResponder responder;
    const QString file = backup();
    // Routing through target() records every name the window asks for, so TearDown drops it.
    auto targetFor = [this](const QString &name) { return target(name); };
    config::Tgeri_yukle window(targetFor, file, QStringLiteral("ostrivo_geri_2"));
    // The button is clicked as a user would click it. An empty responder means the window showed
    // no message, so no error was reported.
    window.findChild<QPushButton *>(QStringLiteral("btn_restore"))->click();
    ASSERT_TRUE(responder.messages.isEmpty()) << str(responder.lastText());

    const auto *tables = window.findChild<QTableWidget *>(QStringLiteral("tablolar"));
    // The window must list one row per table, with the same order and counts as before.
    ASSERT_EQ(tables->rowCount(), int(before.size()));
    for (int row = 0; row < tables->rowCount(); ++row) {
        EXPECT_EQ(tables->item(row, 0)->text(), before[std::size_t(row)].table);
        EXPECT_EQ(tables->item(row, 1)->text(), QString::number(before[std::size_t(row)].rows));
    }
    // After a successful restore the button is disabled, so the same window cannot restore twice.
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("btn_restore"))->isEnabled());

    // The same name again, in a new window: refused with the message shown.
    config::Tgeri_yukle again(targetFor, file, QStringLiteral("ostrivo_geri_2"));
    // restore() is called directly. The refusal reaches the user as a message recorded by the
    // responder.
    again.restore();
    EXPECT_TRUE(responder.lastText().contains(QStringLiteral("Mevcut"))) << str(responder.lastText());
}

TEST_P(RestoreBackupTest, CommandLineRestoresUnderTheNameGiven)
{
    const QString file = backup();
    test::TestProgramFolder folder;
    // The command takes only its arguments, so the connection it should use is first written into
    // the settings file of the test program folder.
    IniFile ini(folder.filePath(QStringLiteral("ayarlar.ini")));
    db::SqlConfEntries entries;
    entries.engine = engine();
    entries.server = testDb->settings().server;
    entries.user = testDb->settings().user;
    entries.password = testDb->settings().password;
    entries.database = testDb->settings().database;
    entries.dbpath = testDb->settings().dataDir;
    ASSERT_TRUE(db::writeSqlConfEntries(ini, entries));

    const QString name = QStringLiteral("ostrivo_geri_3");
    // This call is made only to record the name for TearDown. The command builds its own target.
    target(name);  // removed at the end
    const config::CommandOutcome done =
        config::runRestoreCommand({QStringLiteral("--restore"), file, QStringLiteral("--as"), name});
    ASSERT_EQ(done.exitCode, 0) << str(done.line);
    EXPECT_TRUE(done.line.startsWith(config::restoring::kDone.arg(name)));
    // The report lists each table on its own line as a name, a tab and the row count, and is
    // compared without regard to case.
    EXPECT_TRUE(done.line.contains(QStringLiteral("\nMarkalar\t2"), Qt::CaseInsensitive)) << str(done.line);

    // The three calls leave out --as, give --as without a name, and use an unknown option. Each
    // must exit with code 2 and print only the usage text.
    for (const QStringList &wrong : {QStringList{QStringLiteral("--restore"), file},
                                     QStringList{QStringLiteral("--restore"), file, QStringLiteral("--as")},
                                     QStringList{QStringLiteral("--restore"), file, QStringLiteral("--into"), name}}) {
        const config::CommandOutcome refused = config::runRestoreCommand(wrong);
        EXPECT_EQ(refused.exitCode, 2) << str(wrong.join(u' '));
        EXPECT_EQ(refused.line, config::restoring::kUsage);
    }
}

// Each test runs once for each engine.
OSTRIVO_INSTANTIATE_ENGINES(RestoreBackupTest);

} // namespace
