// The configuration tool's main window: the start without a settings file,
// the connection test and saving, the date-pattern test on both engines, and
// the supervisor's sign-in and change.
#include "SettingsWindowDriver.h"

#include "config/TestConnection.h"
#include "shared/crypt/Scrambler.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSysInfo>
#include <QTest>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace ostrivo;
using db::Engine;

namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

// The section of ayarlar.ini holding the connection values and the supervisor entries read below.
const QString kSection = QStringLiteral("SQLConf");

// The icon check prints the text, so a message of the wrong kind still shows what it said.
void expectMessage(const ui::MessageRequest &m, ui::MsgIcon icon, const QString &caption,
                   const QString &text)
{
    EXPECT_EQ(m.icon, icon) << str(m.text);
    EXPECT_EQ(str(m.caption), str(caption));
    EXPECT_EQ(str(m.text), str(text));
}

// Each test gets its own program folder, and the responder records the messages instead of showing
// them.
class SettingsWindowTest : public ::testing::Test {
protected:
    IniFile settings() const { return IniFile(home.filePath(QStringLiteral("ayarlar.ini"))); }

    test::TestProgramFolder home;
    test::RecordingResponder responder;
};

TEST_F(SettingsWindowTest, StartsWithoutSettingsFileOnDefaultsAndTheShippedSupervisor)
{
    test::SettingsWindowDriver w;
    // With no settings file the window starts on SQLite, a read-only "Teklif", the machine's host
    // name and the program folder's data folder.
    EXPECT_EQ(w.combo("dbengine")->currentText(), QStringLiteral("SQLite"));
    EXPECT_EQ(w.edit("udb")->text(), QStringLiteral("Teklif"));
    EXPECT_TRUE(w.edit("udb")->isReadOnly());
    EXPECT_EQ(w.edit("usql")->text(), QSysInfo::machineHostName());
    EXPECT_EQ(w.combo("dbpath")->currentText(), home.filePath(QStringLiteral("data")));
    // The server-only boxes are disabled for SQLite and enabled once index 1 is chosen.
    for (const char *serverOnly : {"uname", "upass", "usql"})
        EXPECT_FALSE(w.edit(serverOnly)->isEnabled()) << serverOnly;
    w.combo("dbengine")->setCurrentIndex(1);
    for (const char *serverOnly : {"uname", "upass", "usql"})
        EXPECT_TRUE(w.edit(serverOnly)->isEnabled()) << serverOnly;

    auto *note = w.window.findChild<QLabel *>(QStringLiteral("Label3"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(str(note->text()), "Varsayılan Yetkili adı ve parolası: toruk");
    // The line under the buttons says what comes next.
    auto *status = w.window.findChild<QLabel *>(QStringLiteral("status"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Önce \"Bağlantı Sına\""))) << str(status->text());

    // Names are compared case-sensitively: the upper-case name fails and the sign-in window stays
    // open.
    EXPECT_FALSE(w.signIn(QStringLiteral("TORUK"), QStringLiteral("toruk"))) << "case counts";
    EXPECT_FALSE(w.window.signedIn());
    // No message box, but the sign-in window says the entry was wrong.
    EXPECT_EQ(str(w.window.findChild<QLabel *>(QStringLiteral("Label4"))->text()),
              "Yetkili adı veya parolası hatalı.");
    EXPECT_TRUE(w.signIn(QStringLiteral("toruk"), QStringLiteral("toruk")));
    EXPECT_TRUE(w.window.signedIn());
    // Signed in without a tested connection: the test comes first.
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Yetkili girişi yapıldı. Önce \"Bağlantı Sına\"")))
        << str(status->text());
    EXPECT_TRUE(responder.messages.isEmpty());
    EXPECT_FALSE(settings().exists()) << "showing and signing in write nothing";

    // Signed in, the button opens the commands menu.
    w.click("Button2");
    auto *menu = w.window.findChild<QMenu *>(QStringLiteral("mndbx"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // Hidden so the menu does not stay open.
    menu->hide();

    // A double click on "VT" unlocks the database name.
    QTest::mouseDClick(w.window.findChild<QLabel *>(QStringLiteral("lblUdb")), Qt::LeftButton);
    EXPECT_FALSE(w.edit("udb")->isReadOnly());
}

// The supervisor's change: the current values exactly, then new ones (empty
// ones too), stored scrambled and in force at the next start.
TEST_F(SettingsWindowTest, SupervisorChangeNeedsTheCurrentValuesAndTakesEmptyOnes)
{
    // Fills Edit1 to Edit4 of the window N3 brings up, in the order current name, current
    // password, new name, new password, then presses Button1.
    auto change = [&](test::SettingsWindowDriver &w, const QStringList &entries) {
        return w.runCommand("N3", [&](QWidget *dialog) {
            for (int i = 0; i < 4; ++i)
                w.child<QLineEdit>(dialog, qPrintable(QStringLiteral("Edit%1").arg(i + 1)))
                    ->setText(entries.at(i));
            w.child<QPushButton>(dialog, "Button1")->click();
        });
    };
    {
        test::SettingsWindowDriver w;
        ASSERT_TRUE(w.signIn(QStringLiteral("toruk"), QStringLiteral("toruk")));
        // A current name differing only in case is refused with a warning, and nothing is written.
        EXPECT_EQ(change(w, {"Toruk", "toruk", "yönetici", "Gizli.1"}),
                  QStringLiteral("ostrivo::config::Tchgup"));
        ASSERT_EQ(responder.texts(), QStringList{QStringLiteral("\r\nHatalı Bilgi Girişi.")});
        EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Warning);
        EXPECT_FALSE(settings().exists());

        responder.clear();
        change(w, {"toruk", "toruk", "yönetici", "Gizli.1"});
        EXPECT_TRUE(responder.messages.isEmpty());
        // DeCrypt of the stored cnfunm and cnfups gives the new name and password back.
        EXPECT_EQ(DeCrypt(settings().readString(kSection, "cnfunm")), QStringLiteral("yönetici"));
        EXPECT_EQ(DeCrypt(settings().readString(kSection, "cnfups")), QStringLiteral("Gizli.1"));
        QFile file(settings().path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The raw file must not hold the new password as typed.
        EXPECT_FALSE(file.readAll().contains("Gizli.1")) << "stored scrambled";

        // Changes to an empty name and password, accepted without a message.
        change(w, {"yönetici", "Gizli.1", "", ""});
        EXPECT_TRUE(responder.messages.isEmpty());
        EXPECT_TRUE(w.window.signedIn()) << "a change does not sign out";
    }
    // A new window reads the file: the shipped values no longer sign in, and the empty entries do.
    test::SettingsWindowDriver next;
    EXPECT_FALSE(next.signIn(QStringLiteral("toruk"), QStringLiteral("toruk")));
    EXPECT_TRUE(next.signIn(QString(), QString()));
}

// A port on which connections are taken but never answered.
class SilentServer {
public:
    // Binding to port 0 on loopback lets the system choose a free port, which getsockname reads
    // back. port stays 0 when any step fails. With listen, the kernel completes the connections
    // into the backlog of 4 although accept is never called, so a client connects but gets no
    // reply.
    SilentServer()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) == 0
            && ::listen(m_socket, 4) == 0
            && ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    int port = 0;

private:
    int m_socket = -1;
};

// An unreachable server is given up after a few seconds instead of holding
// the window.
TEST(TestConnection, GivesUpOnAServerThatNeverAnswers)
{
    SilentServer silent;
    // Without a listening port there is nothing to test.
    ASSERT_GT(silent.port, 0);
    db::ConnectionSettings settings;
    settings.engine = Engine::PostgreSQL;
    // The port goes into the server value as "host:port".
    settings.server = QStringLiteral("127.0.0.1:%1").arg(silent.port);
    settings.user = QStringLiteral("ostrivo");
    config::TestConnection connection;
    // open must come back with a failure and leave the connection closed; the test ends only if it
    // gives up.
    const db::Status opened = connection.open(settings, QDir::tempPath());
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(connection.isOpen());
}

class SettingsWindowEngineTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid());
    }
    IniFile settings() const { return IniFile(home.filePath(QStringLiteral("ayarlar.ini"))); }
    // Values that reach the test database, and the same with one that fails.
    db::ConnectionSettings good() const { return testDb->settings(); }
    // On PostgreSQL the password gets an extra "x" and dbpath is empty. On SQLite the connection
    // values are unchanged and dbpath names a folder that does not exist.
    std::pair<db::ConnectionSettings, QString> bad() const
    {
        db::ConnectionSettings s = good();
        if (engine() == Engine::PostgreSQL)
            s.password += QStringLiteral("x");
        return {s, engine() == Engine::SQLite ? QStringLiteral("/yok/olan/klasor") : QString()};
    }

    test::TestProgramFolder home;
    test::RecordingResponder responder;
};

TEST_P(SettingsWindowEngineTest, SavesOnlyAfterASuccessfulTestOfTheValuesSaved)
{
    test::SettingsWindowDriver w;
    const QString notTested = QStringLiteral("Bağlantı sınanmamış.");
    // Button3 saves; before any test it refuses with a warning and writes no file.
    w.click("Button3");
    ASSERT_EQ(responder.messages.size(), 1);
    expectMessage(responder.messages.last(), ui::MsgIcon::Warning, "Dikkat", notTested);
    EXPECT_FALSE(settings().exists());

    const auto [failing, missingFolder] = bad();
    w.enter(failing, missingFolder);
    w.click("Button1");
    ASSERT_EQ(responder.messages.size(), 2);
    EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Error);
    EXPECT_EQ(responder.messages.last().caption, QStringLiteral("Hata Oluştu"));
    EXPECT_TRUE(responder.lastText().startsWith(QStringLiteral("Hata Oluştu : ")))
        << str(responder.lastText());
    // A failed test still writes csts as "0", but udb stays unsaved.
    EXPECT_EQ(settings().readString(kSection, "csts"), QStringLiteral("0"));
    w.click("Button3");
    EXPECT_EQ(responder.lastText(), notTested);
    EXPECT_EQ(settings().readString(kSection, "udb"), QString()) << "nothing saved";

    w.enter(good(), good().dataDir);
    w.combo("dformat")->setCurrentText(QStringLiteral("YYYY-MM-DD"));
    w.click("Button1");
    expectMessage(responder.messages.last(), ui::MsgIcon::Information, "Bilgi",
                  "\r\nSınama Başarılı.");
    // A successful test records csts as "1".
    EXPECT_EQ(settings().readString(kSection, "csts"), QStringLiteral("1"));
    auto *status = w.window.findChild<QLabel *>(QStringLiteral("status"));
    EXPECT_EQ(str(status->text()), "Bağlantı sınandı: \"Ayarları Kaydet\" ile kaydedin.");

    // A value changed after the test needs a new test before it is saved.
    w.edit("upass")->setText(good().password + QStringLiteral("2"));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Önce \"Bağlantı Sına\""))) << str(status->text());
    w.click("Button3");
    EXPECT_EQ(responder.lastText(), notTested);
    w.edit("upass")->setText(good().password);
    // Back to the tested password: a new test, then the save succeeds.
    w.click("Button1");
    w.click("Button3");
    expectMessage(responder.messages.last(), ui::MsgIcon::Information, "Bilgi",
                  "\r\nAyarlarınız kayıt edilmiştir.");
    EXPECT_EQ(str(status->text()),
              "Ayarlar kaydedildi. Veri tabanını \"Veri Tabanı İşlemleri\" altında oluşturun.");
    // Signing in after saving points to the menu under Button2.
    EXPECT_TRUE(w.signIn(QStringLiteral("toruk"), QStringLiteral("toruk")));
    EXPECT_EQ(str(status->text()),
              "Yetkili girişi yapıldı: menü için \"Veri Tabanı İşlemleri\" düğmesine yeniden basın.");

    // What the main program reads back is what was tested.
    const db::SqlConf read = db::readSqlConf(settings(), home.path() + QLatin1Char('/'));
    EXPECT_TRUE(read.configured());
    EXPECT_EQ(read.connection.engine, engine());
    EXPECT_EQ(read.connection.database, good().database);
    EXPECT_EQ(read.connection.dataDir, good().dataDir);
    EXPECT_EQ(read.datePattern, QStringLiteral("YYYY-MM-DD"));
    // Only PostgreSQL uses server, user and password, so only there are they compared.
    if (engine() == Engine::PostgreSQL) {
        EXPECT_EQ(read.connection.server, good().server);
        EXPECT_EQ(read.connection.user, good().user);
        EXPECT_EQ(read.connection.password, good().password);
        QFile file(settings().path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The password must not appear in the file as typed.
        EXPECT_FALSE(file.readAll().contains(good().password.toUtf8())) << "password in clear";
    }
}

// 25 December 2007 in the pattern, read by the engine: the day cannot pass
// for a month, so only the engine's own order is accepted.
TEST_P(SettingsWindowEngineTest, DatePatternIsReadByTheEngine)
{
    test::SettingsWindowDriver w;
    // Button6 checks the date pattern; without a connection it gives an error.
    w.click("Button6");
    expectMessage(responder.messages.last(), ui::MsgIcon::Error, "Hata Oluştu",
                  "Bağlantı kurulmamış.");

    w.enter(good(), good().dataDir);
    w.click("Button1");
    // On a failed connection test the last message is printed, showing why.
    ASSERT_EQ(settings().readString(kSection, "csts"), QStringLiteral("1")) << str(responder.lastText());
    // Upper and lower case of the year-month-day pattern are accepted; day before month is refused
    // because 25 cannot be a month.
    const QList<std::pair<QString, bool>> cases = {
        {"YYYY-MM-DD", true}, {"yyyy-mm-dd", true}, {"YYYY-DD-MM", false}};
    for (const auto &[pattern, accepted] : cases) {
        SCOPED_TRACE(str(pattern));
        responder.clear();
        w.combo("dformat")->setCurrentText(pattern);
        w.click("Button6");
        ASSERT_EQ(responder.messages.size(), 1);
        if (accepted) {
            expectMessage(responder.messages.last(), ui::MsgIcon::Information, "Bilgi",
                          "\r\nFormat doğrulandı!");
        } else {
            // The refusal carries no icon, and the engine's own message follows the "T1-Hata
            // oluştu : " prefix.
            EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::None);
            EXPECT_TRUE(responder.lastText().startsWith(QStringLiteral("T1-Hata oluştu : ")));
            EXPECT_GT(responder.lastText().size(), QStringLiteral("T1-Hata oluştu : ").size())
                << "the engine's message is shown";
        }
    }
}

// Runs the fixture's tests once per engine.
OSTRIVO_INSTANTIATE_ENGINES(SettingsWindowEngineTest);

} // namespace
