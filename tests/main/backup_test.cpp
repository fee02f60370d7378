// The backup at exit on both engines: rotation of the file names, a real copy
// of the database, and the failures that end or keep the program.
#include "ModalAnswer.h"
#include "main/shell/BackupService.h"
#include "main/data/TDATALAR.h"
#include "main/shell/Tcikis_formu.h"
#include "main/ui/Tislem_yapiliyordurlan2.h"
#include "main/shell/Tmain_form.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ini/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ostrivo;
using ostrivo::db::Engine;

namespace {

// For streaming QString text into gtest failure messages.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Reads at most length bytes from the file's start; a missing or unreadable file gives an empty
// array, so a comparison with "PGDMP" simply fails.
QByteArray head(const QString &file, int length)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(length) : QByteArray();
}

// The brand names stored in an SQLite backup file.
QStringList brandsInCopy(const QString &file)
{
    // An empty list when the copy cannot be opened or has no Markalar table, so a broken copy
    // fails the comparison.
    QStringList brands;
    const QString name = QStringLiteral("backup-copy");
    {
        // A separate named connection opened read-only, so reading the copy neither uses the
        // default connection nor changes the file. The inner block destroys the handle and query
        // before removeDatabase, which Qt expects.
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        copy.setDatabaseName(file);
        copy.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (copy.open()) {
            QSqlQuery query(copy);
            query.exec(QStringLiteral("SELECT MARKA FROM Markalar ORDER BY RID"));
            while (query.next())
                brands << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return brands;
}

class BackupTest : public test::EngineTest {
protected:
    // Each engine gets a program folder as home and the data module opened on the test database.
    // One brand, ÇAĞLAR, is there to find in the copy, and BackupDir points at Yedek/Gunluk/ under
    // home.
    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid());
        // The tests close the main form; without this, the application would quit when its last
        // window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        data = std::make_unique<TDATALAR>();
        data->setConnectionSettings(testDb->settings());
        const db::Status opened = data->database().openApplication();
        ASSERT_TRUE(opened.ok()) << str(opened.message());
        ASSERT_TRUE(db->exec("INSERT INTO Markalar (MARKA) VALUES (?)", {QStringLiteral("ÇAĞLAR")}).ok());
        folder = home.path() + "/Yedek/Gunluk/";
        settings.writeString("AYARLAR", "BackupDir", folder);
    }
    void TearDown() override
    {
        // Reset before the base tear-down, so the data module is gone before the test database is
        // torn down.
        data.reset();
        test::EngineTest::TearDown();
    }

    test::RecordingResponder responder;
    test::TestProgramFolder home;
    std::unique_ptr<TDATALAR> data;
    IniFile settings{QDir(home.path()).filePath("ayarlar.ini")};
    QString folder;
};

TEST_P(BackupTest, WritesTheNumberedCopyAndAdvancesTheRotation)
{
    struct Case {
        int number;
        QString file;
        int next;
    };
    // Two starting numbers: 9 writes kzv009.bak and advances to 10, and 51 writes kzv0051.bak and
    // wraps back to 1.
    for (const Case &c : {Case{9, "kzv009.bak", 10}, Case{51, "kzv0051.bak", 1}}) {
        // The backup closes the connection (checked at the end of the loop), so the second case
        // opens it again first.
        ASSERT_TRUE(data->database().isApplicationOpen() || data->database().openApplication().ok());
        settings.writeInteger("AutoBackup", "numarator_", c.number);
        BackupService backup(data->database(), settings);
        ASSERT_EQ(backup.backupFolder(), folder);
        QList<bool> progress;
        const BackupResult result = backup.run(backup.backupFolder(), [&](bool on) { progress << on; });

        EXPECT_EQ(result.outcome, BackupResult::Outcome::Done) << str(result.message);
        EXPECT_EQ(result.file, folder + c.file);
        // Progress is switched on once before the copy and off once after it.
        EXPECT_EQ(progress, (QList<bool>{true, false}));
        // An SQLite copy is a database file that is read back for the brand; a PostgreSQL copy
        // must start with PGDMP, the signature of pg_dump's custom format.
        if (engine() == Engine::SQLite)
            EXPECT_EQ(brandsInCopy(result.file), QStringList{"ÇAĞLAR"});
        else
            EXPECT_EQ(head(result.file, 5), QByteArray("PGDMP"));
        EXPECT_EQ(settings.readInteger("AutoBackup", "numarator_", 0), c.next);
        EXPECT_EQ(settings.readString("Ayarlar", "SONYEDEKLEME"),
                  QDate::currentDate().toString("dd.MM.yyyy"));
        EXPECT_FALSE(QFileInfo::exists(folder + "rwok.txt")) << "the write test leaves nothing behind";
        EXPECT_FALSE(data->database().isOpen()) << "the connection is closed after the backup";
    }
}

// The backup itself fails: the user is told why and the program keeps running,
// so a second try (here after the cause is gone) can still back up and leave.
TEST_P(BackupTest, FailedBackupIsReportedAndTheProgramKeepsRunning)
{
    WindowRegistry windows;
    // Closing the main form opens the exit dialog; the ModalAnswer presses Evet on it, and that
    // runs the backup.
    Tmain_form form(*data, windows);
    form.show();

    settings.writeInteger("AutoBackup", "numarator_", 3);
    // The backup's target is taken by a folder that cannot be replaced.
    const QString blocked = folder + "kzv003.bak";
    // The icerik subfolder keeps the blocking folder from being empty.
    ASSERT_TRUE(QDir().mkpath(blocked + "/icerik"));

    const auto answerYes = [](QWidget *exit) {
        QTest::mouseClick(exit->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);  // Evet
    };
    {
        // The answer lives only for the close; leaving the block destroys its timer, so it cannot
        // answer a later window.
        test::ModalAnswer answer(answerYes);
        form.close();
        EXPECT_EQ(answer.seen, "ostrivo::Tcikis_formu");
    }
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_TRUE(responder.messages[0].text.startsWith("Hata Oluştu : ")) << str(responder.lastText());
    // The message has a cause after the fixed prefix, not just the prefix.
    EXPECT_GT(responder.messages[0].text.size(), QStringLiteral("Hata Oluştu : ").size());
    EXPECT_EQ(responder.messages[0].icon, ui::MsgIcon::Error);
    EXPECT_TRUE(form.isVisible());
    // The progress window was shown through the registry during the backup and is hidden again
    // after the failure.
    const auto *progress = windows.find<Tislem_yapiliyordurlan2>();
    ASSERT_NE(progress, nullptr) << "shown while the backup ran";
    EXPECT_FALSE(progress->isVisible());
    // The number stays at 3, so the retry writes the same slot, kzv003.bak, and after the folder
    // is removed that slot becomes a file.
    EXPECT_EQ(settings.readInteger("AutoBackup", "numarator_", 0), 3);
    EXPECT_TRUE(data->database().isApplicationOpen());

    ASSERT_TRUE(QDir(blocked).removeRecursively());
    responder.clear();
    {
        test::ModalAnswer answer(answerYes);
        form.close();
    }
    EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.lastText());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(QFileInfo(blocked).isFile());
    EXPECT_EQ(settings.readInteger("AutoBackup", "numarator_", 0), 4);
}

// The engine's copy runs while the progress window is served: its "İptal"
// stops pg_dump, the user is told and the program keeps running with its
// connection. SQLite's copy runs inside the program: no "İptal" is offered.
TEST_P(BackupTest, CancelInTheProgressWindowStopsTheCopy)
{
    WindowRegistry windows;
    Tmain_form form(*data, windows);
    form.show();
    settings.writeInteger("AutoBackup", "numarator_", 6);
    // Polls every 5 ms from the event loop that the exit dialog and the progress window run in,
    // and clicks btn_cancel once it is visible and enabled.
    QTimer presser;  // presses "İptal" as soon as it can be pressed
    QObject::connect(&presser, &QTimer::timeout, [&windows] {
        auto *progress = windows.find<Tislem_yapiliyordurlan2>();
        auto *cancel = progress ? progress->findChild<QPushButton *>("btn_cancel") : nullptr;
        if (cancel && cancel->isVisible() && cancel->isEnabled())
            cancel->click();
    });
    presser.start(5);
    {
        test::ModalAnswer answer([](QWidget *exit) {
            QTest::mouseClick(exit->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);  // Evet
        });
        form.close();
    }
    presser.stop();
    // Only PostgreSQL offers İptal: the cancel gives the kWorkCancelled message, keeps the form,
    // the connection and number 6, and leaves no kzv006.bak. On SQLite the presser finds nothing
    // to press, the backup finishes and the number moves on to 7.
    if (engine() == Engine::PostgreSQL) {
        ASSERT_EQ(responder.messages.size(), 1);
        EXPECT_EQ(responder.messages[0].text, "Hata Oluştu : " + db::kWorkCancelled);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(data->database().isApplicationOpen());
        EXPECT_EQ(settings.readInteger("AutoBackup", "numarator_", 0), 6);
        EXPECT_FALSE(QFileInfo::exists(folder + "kzv006.bak"));
    } else {
        EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.lastText());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(settings.readInteger("AutoBackup", "numarator_", 0), 7);
    }
}

// A settings file that cannot be written: the copy is made, but the rotation
// cannot move on, so every later exit would write over this same slot. The
// user is told instead of the backup being reported as done.
TEST_P(BackupTest, BackupWhoseNumberCannotBeRecordedIsNotReportedAsDone)
{
    const IniFile unwritable(home.filePath("yok/ayarlar.ini"));
    // Nothing is stored in this settings file, so the rotation starts at 1 and the copy goes to
    // kzv001.bak.
    BackupService backup(data->database(), unwritable);
    const BackupResult result = backup.run(folder);
    EXPECT_EQ(result.outcome, BackupResult::Outcome::NotRecorded);
    EXPECT_TRUE(result.message.startsWith("Hata Oluştu : ")) << str(result.message);
    // The message names the settings file that could not be written.
    EXPECT_TRUE(result.message.contains(unwritable.path())) << str(result.message);
    EXPECT_TRUE(QFileInfo(folder + "kzv001.bak").isFile()) << "the copy itself is kept";
}

OSTRIVO_INSTANTIATE_ENGINES(BackupTest);

// Failures before the backup starts end the program without a backup.
TEST(BackupFolder, UnusableFolderEndsWithoutBackup)
{
    test::TestProgramFolder home;
    IniFile settings(home.filePath("ayarlar.ini"));
    // A database made from empty connection settings and never opened: both failures here come
    // before any connection is needed.
    db::Database closed(db::ConnectionSettings{});

    QFile plainFile(home.filePath("dosya"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const QString probeTaken = home.filePath("tutulu") + "/";
    // dosya is a plain file, so no folder can be made under it; tutulu/rwok.txt is a directory, so
    // the write test's probe file cannot be created there.
    ASSERT_TRUE(QDir().mkpath(probeTaken + "rwok.txt"));

    struct Case {
        QString folder;
        BackupResult::Outcome outcome;
        QString message;  // expected start of the message
    };
    const Case cases[] = {
        {home.filePath("dosya/alt"), BackupResult::Outcome::FolderFailed,
         "Hata Oluştu : [" + home.filePath("dosya/alt") + "/] Dizin oluşturulamadı"},
        {probeTaken, BackupResult::Outcome::WriteFailed, "Hata Oluştu : "},
    };
    for (const Case &c : cases) {
        BackupService backup(closed, settings);
        bool progressShown = false;
        const BackupResult result = backup.run(c.folder, [&](bool) { progressShown = true; });
        EXPECT_EQ(result.outcome, c.outcome) << str(c.folder);
        EXPECT_TRUE(result.message.startsWith(c.message)) << str(result.message);
        // Both failures still let the program end.
        EXPECT_TRUE(result.closeAccepted());
        EXPECT_FALSE(progressShown);
    }
    EXPECT_FALSE(settings.exists()) << "nothing is written without a backup";
}

TEST(BackupFolder, ComesFromTheSettingsWithTheHomeFolderAsDefault)
{
    test::TestProgramFolder home;
    IniFile settings(home.filePath("ayarlar.ini"));
    db::Database closed(db::ConnectionSettings{});
    BackupService backup(closed, settings);
    const QString fallback = QDir::homePath() + "/KZVYedek/";
    EXPECT_EQ(backup.backupFolder(), fallback);
    struct Case {
        QString stored, folder;
    };
    // An empty value falls back to the default, and a stored folder gets a trailing slash when it
    // lacks one, so /srv/yedek becomes /srv/yedek/.
    for (const Case &c : {Case{"", fallback}, Case{"/srv/yedek/", "/srv/yedek/"}, Case{"/srv/yedek", "/srv/yedek/"}}) {
        settings.writeString("AYARLAR", "BackupDir", c.stored);
        EXPECT_EQ(backup.backupFolder(), c.folder) << str(c.stored);
    }
    // With no numarator_ stored, the rotation starts at 1.
    EXPECT_EQ(backup.currentNumber(), 1);
}

} // namespace
