// Creating the database from the configuration tool's window: the size and
// start-number window, the checks before it, and a creation whose start
// numbers reach the main program's numbering, on both engines.
#include "SettingsWindowDriver.h"

#include "config/DatabaseSetup.h"
#include "config/Tvtsize.h"
#include "shared/db/Numbering.h"
#include "shared/text/AmountEntry.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

using namespace ostrivo;
using db::Engine;

namespace {

// gtest prints std::string readably in failure messages.
std::string str(const QString &text)
{
    return text.toStdString();
}

// The window's warnings come with a leading CR LF: warning(kSizeTooSmall) is "\r\n" followed by
// that text.
QString warning(const QString &text)
{
    return QStringLiteral("\r\n") + text;
}

// Fills Edit1, Edit2 and so on in order. A shorter list leaves the later boxes as they are, which
// create relies on to keep the start numbers.
void fill(QWidget *dialog, const QStringList &entries)
{
    for (int i = 0; i < entries.size(); ++i) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i + 1));
        ASSERT_NE(edit, nullptr);
        edit->setText(entries.at(i));
    }
}

// ASSERT_NE only ends this helper; the recorded failure still fails the test.
void press(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

QString entry(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QLatin1String(name))->text();
}

// The sizes are entered in megabytes and must exceed four, so 4 for either size is refused and 5
// is accepted. The start numbers may be zero but not negative.
TEST(Tvtsize, TakesSizesAboveFourMegabytesAndStartNumbersFromZero)
{
    test::RecordingResponder responder;
    config::Tvtsize sizes;
    struct Step {
        QStringList entries;  // Edit1 .. Edit4
        QString refusal;      // the message; empty: accepted
    };
    // A text that is no number is refused by its box, naming it.
    const auto notANumber = [](AmountFault fault, const char *field) {
        return amountRefusalText(fault, AmountRule{QString::fromUtf8(field)});
    };
    // The steps run in order on one showing of the window. "1.000" is taken as 1000 while "2.5" is
    // refused for its separator, and only the last step is accepted.
    const QList<Step> steps = {
        {{"4", "10", "0", "0"}, warning(config::creation::kSizeTooSmall)},
        {{"5", "4", "0", "0"}, warning(config::creation::kSizeTooSmall)},
        {{"5", "beş", "0", "0"}, notANumber(AmountFault::Characters, "Veri Tabanı Büyüme Boyutu")},
        {{"2.5", "10", "0", "0"},
         notANumber(AmountFault::Separator, "Veri Tabanı Başlangıç Dosya Boyutu")},
        {{"5", "5", "-1", "0"}, warning(config::creation::kQuotationStart)},
        {{"5", "5", "yok", "0"},
         notANumber(AmountFault::Characters, "Teklif Formu Başlangıç Numarası")},
        {{"5", "5", "", "0"}, notANumber(AmountFault::Empty, "Teklif Formu Başlangıç Numarası")},
        {{"5", "5", "0", "-1"}, warning(config::creation::kOrderStart)},
        {{"5", "6", "1.000", "7"}, QString()},
    };
    // Runs once the window is shown modally; the boxes start with 20 and 10.
    test::ModalAnswer answer([&](QWidget *dialog) {
        EXPECT_EQ(entry(dialog, "Edit1"), QStringLiteral("20"));
        EXPECT_EQ(entry(dialog, "Edit2"), QStringLiteral("10"));
        for (const Step &step : steps) {
            SCOPED_TRACE(str(step.entries.join(QLatin1Char(' '))));
            // Cleared each step, so texts() holds only the messages of this press.
            responder.clear();
            fill(dialog, step.entries);
            press(dialog, "Button1");
            if (step.refusal.isEmpty()) {
                EXPECT_TRUE(responder.messages.isEmpty());
                continue;
            }
            // Exactly one message, the expected refusal.
            ASSERT_EQ(responder.texts(), QStringList{step.refusal});
            EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Warning);
            EXPECT_TRUE(dialog->isVisible());
            // After a refusal the window stays open and the first box still shows the megabytes
            // typed, not a converted value.
            EXPECT_EQ(entry(dialog, "Edit1"), step.entries.at(0)) << "sizes still in MB";
        }
    });
    // ask returns only after the window closes: a value for an accepted entry.
    const auto chosen = sizes.ask();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_FALSE(answer.leftOpen);
    // 5 and 6 MB come back as 5 × 1024 = 5120 and 6 × 1024 = 6144 KB, and after acceptance the
    // first box shows 5120.
    EXPECT_EQ(chosen->initialSizeKb, 5120);
    EXPECT_EQ(chosen->growthKb, 6144);
    EXPECT_EQ(chosen->quotationStart, 1000);
    EXPECT_EQ(chosen->orderStart, 7);
    EXPECT_EQ(entry(&sizes, "Edit1"), QStringLiteral("5120"));
    EXPECT_EQ(entry(&sizes, "Edit3"), QStringLiteral("1000"));

    // Shown again: the sizes start over, the start numbers stay; "Vazgeç" gives nothing.
    test::ModalAnswer again([&](QWidget *dialog) {
        EXPECT_EQ(entry(dialog, "Edit1"), QStringLiteral("20"));
        EXPECT_EQ(entry(dialog, "Edit4"), QStringLiteral("7"));
        press(dialog, "Button2");
    });
    EXPECT_FALSE(sizes.ask().has_value());
}

class CreationWindowTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The process id and a counter shared by all tests of this fixture give each test its own
        // database name, for example ostrivo_cw4321_2 for the second test in process 4321.
        static QAtomicInteger<int> counter;
        newName = QStringLiteral("ostrivo_cw%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        // The data folder "vt" is made inside the test database's scratch folder.
        folder = QDir(testDb->scratchFolder()).filePath(QStringLiteral("vt"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override
    {
        // On PostgreSQL a database made under newName is dropped, ending any session still on it.
        // A SQLite file goes with the scratch folder.
        if (engine() == Engine::PostgreSQL && !newName.isEmpty()) {
            db::Database server(testDb->settings());
            if (server.openMaintenance())
                (void)server.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(newName));
        }
        test::EngineTest::TearDown();
    }
    // Enters the values with `name` and `dbpath`, tests the connection.
    void connect(test::SettingsWindowDriver &w, const QString &name, const QString &dbpath)
    {
        db::ConnectionSettings s = testDb->settings();
        s.database = name;
        w.enter(s, dbpath);
        w.click("Button1");
        ASSERT_EQ(responder.lastText(), QStringLiteral("\r\nSınama Başarılı."));
        responder.clear();
    }
    // Runs menu item N1 and, in the modal window it brings up, fills the given boxes and presses
    // Button1. Returns the class name of the modal window seen, empty when none came up.
    QString create(test::SettingsWindowDriver &w, const QStringList &sizes = {})
    {
        return w.runCommand("N1", [&](QWidget *dialog) {
            fill(dialog, sizes);
            press(dialog, "Button1");
        });
    }

    test::TestProgramFolder home;
    test::RecordingResponder responder;
    QString newName;
    QString folder;
};

TEST_P(CreationWindowTest, RefusesWithoutConnectionForAnExistingNameAndForAMissingFolder)
{
    test::SettingsWindowDriver w;
    // The cases share one window and run in order, so the second and third start from the
    // connection made just before.
    const QList<std::pair<std::function<void()>, QString>> cases = {
        {[] {}, QStringLiteral("Bağlantı kurulmamış.")},
        {[&] { connect(w, testDb->settings().database, testDb->settings().dataDir); },
         config::creation::kExists},
        {[&] {
             connect(w, newName, folder);
             ASSERT_TRUE(QDir(folder).removeRecursively());
         },
         config::creation::kFolderMissing},
    };
    for (const auto &[prepare, refusal] : cases) {
        SCOPED_TRACE(str(refusal));
        prepare();
        // A refusal comes before the size window, so no modal window is seen.
        EXPECT_EQ(create(w), QString()) << "refused before the sizes are asked";
        // Each refusal is exactly one error message with the caption "Hata Oluştu".
        ASSERT_EQ(responder.messages.size(), 1);
        EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Error);
        EXPECT_EQ(responder.messages.last().caption, QStringLiteral("Hata Oluştu"));
        EXPECT_EQ(str(responder.lastText()), str(refusal));
        responder.clear();
    }
    // None of the refusals made a database under newName.
    db::ConnectionSettings created = testDb->settings();
    created.database = newName;
    db::Database server(created);
    ASSERT_TRUE(server.openMaintenance().ok());
    EXPECT_FALSE(server.applicationDatabaseExists().value());
}

TEST_P(CreationWindowTest, CreatesWithTheStartNumbersOfTheFirstDocuments)
{
    test::SettingsWindowDriver w;
    connect(w, newName, folder);
    db::ConnectionSettings created = testDb->settings();
    created.database = newName;
    created.dataDir = folder;

    // "No" to the question ends the command with nothing made.
    responder.answers = {ui::MsgAnswer::No};
    // The size window is still seen, and the question follows it.
    EXPECT_EQ(create(w, {"20", "10", "1000", "5000"}), QStringLiteral("ostrivo::config::Tvtsize"));
    ASSERT_EQ(responder.messages.size(), 1);
    const ui::MessageRequest question = responder.messages.first();
    EXPECT_EQ(str(question.text), "\r\nVeri Tabanı Oluşturma İşlemine Devam Edilsin mi?");
    EXPECT_EQ(question.caption, QStringLiteral("Dikkat"));
    // The question's default answer is No.
    EXPECT_EQ(question.defaultAnswer, ui::MsgAnswer::No);
    {
        db::Database server(created);
        ASSERT_TRUE(server.openMaintenance().ok());
        EXPECT_FALSE(server.applicationDatabaseExists().value());
    }
    // Even with the answer No, the folder check has left rwok.txt beginning with "RW_OK.".
    QFile written(QDir(folder).filePath(QStringLiteral("rwok.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("RW_OK."));

    responder.clear();
    responder.answers = {ui::MsgAnswer::Yes};
    create(w, {"20", "10"});  // the start numbers are kept from the last showing
    // Two messages this time: the question and the report of success.
    ASSERT_EQ(responder.messages.size(), 2) << str(responder.lastText());
    EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Information);
    EXPECT_EQ(str(responder.lastText()), "\r\nVeri Tabanı Başarıyla Oluşturuldu.");
    EXPECT_EQ(str(w.window.findChild<QLabel *>(QStringLiteral("status"))->text()),
              "Veri tabanı oluşturuldu: Ostrivo ile ilk kullanıcıyı tanımlayıp giriş yapın.");

    db::Database database(created);
    ASSERT_TRUE(database.openApplication().ok());
    // Both series start at the numbers entered in the first showing, 1000 and 5000.
    EXPECT_EQ(db::drawKeys(database, db::KeySeries::MTeklif).value().first, 1000);
    EXPECT_EQ(db::drawKeys(database, db::KeySeries::MSparis).value().first, 5000);
}

// Runs the fixture's tests once per engine.
OSTRIVO_INSTANTIATE_ENGINES(CreationWindowTest);

} // namespace
