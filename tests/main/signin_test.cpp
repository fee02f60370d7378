// The sign-in window on both engines: connecting as ayarlar.ini says, checking
// names and password digests, the first user, and the update scripts.
#include "main/data/TDATALAR.h"
#include "main/shell/Tnew_user.h"
#include "main/shell/Tuser_login.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ini/IniFile.h"
#include "shared/text/Md5.h"
#include "support/ConnectionIni.h"
#include "support/RecordingResponder.h"
#include "support/ProgramFolder.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ostrivo;
using ostrivo::db::Engine;

namespace {

// Turns Qt text into standard UTF-8 strings so gtest compares and prints them.
std::string str(const QString &text)
{
    return text.toStdString();
}

using test::typeText;

// Checks a recorded message box by icon, caption and exact text; the text is printed on an icon
// mismatch so the wrong box can be told apart.
void expectMessage(const ui::MessageRequest &m, ui::MsgIcon icon, const QString &caption,
                   const QString &text)
{
    EXPECT_EQ(m.icon, icon) << str(m.text);
    EXPECT_EQ(str(m.caption), str(caption));
    EXPECT_EQ(str(m.text), str(text));
}

const QString kNotConnected = QStringLiteral("Veri tabanı bağlantısı bulunamadı.");
// The leading \r\n is part of the expected text, so the offer is compared exactly.
const QString kOfferConfiguration =
    QStringLiteral("\r\nBağlantı ayarlarını şimdi yapmak ister misiniz?");
const QString kRefused =
    QStringLiteral("Hatalı Kullanıcı Kullanıcı Adı veya Parolas girişi yapıldı.");

// Each test gets a fresh program folder holding ayarlar.ini, fresh TDATALAR and window registry,
// and a responder whose recorded messages, queued answers and started programs the tests set and
// read.
class SignInTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The temporary program folder must exist: settings and scripts are written into it.
        ASSERT_TRUE(home.isValid());
        // csts 1 with the test database is the usable setting; tests that need another write their
        // own over it.
        writeSettings(QStringLiteral("1"), testDb->settings().database);
        data = std::make_unique<TDATALAR>();
        windows = std::make_unique<WindowRegistry>();
    }
    // login is made from data and windows, so it is released first, and all three go before the
    // base tears the engine down.
    void TearDown() override
    {
        login.reset();
        windows.reset();
        data.reset();
        test::EngineTest::TearDown();
    }

    // Writes ayarlar.ini into the program folder with the engine's connection details, the given
    // csts and database, and an optional password.
    void writeSettings(const QString &csts, const QString &database,
                       const QString &password = QString())
    {
        ASSERT_TRUE(test::writeConnectionSettings(settingsPath(), testDb->settings(), csts,
                                                  database, password));
    }
    QString settingsPath() const { return QDir(home.path()).filePath("ayarlar.ini"); }
    // LUsr in section SQLConf is where a sign-in leaves the user's name; empty when none was
    // recorded.
    QString lastUser() const { return IniFile(settingsPath()).readString("SQLConf", "LUsr"); }

    // Stores a user with the given digest and returns its RID, or 0 when the lookup fails, since
    // valueOr({}) gives an empty variant.
    int addUser(const QString &name, const QString &digest)
    {
        EXPECT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)", {name, digest})
                        .ok());
        return db->scalar("SELECT RID FROM Users WHERE USERNAME = ?", {name}).valueOr({}).toInt();
    }
    // Scripts go into the program folder as UTF-8, where the sign-in window looks for sql0.txt to
    // sql2.txt.
    void writeScript(const QString &name, const QString &text)
    {
        QFile file(QDir(home.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    bool scriptExists(const QString &name) const
    {
        return QFile::exists(QDir(home.path()).filePath(name));
    }
    // A table counts as existing when counting its rows succeeds, empty or not.
    bool tableExists(const QString &table)
    {
        return db->scalar("SELECT COUNT(*) FROM " + table).ok();
    }

    // Each call replaces any earlier window with a new one, so a second call shows the window as a
    // new start would.
    Tuser_login &showLogin()
    {
        login = std::make_unique<Tuser_login>(*data, *windows);
        login->show();
        // The connection follows the window's first paint, once it is on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(login.get()));
        // Lets events posted after the first paint run, so the connection is made before the test
        // goes on.
        QCoreApplication::processEvents();
        return *login;
    }
    QLineEdit *edit(const char *name) { return login->findChild<QLineEdit *>(name); }
    QPushButton *button(const char *name) { return login->findChild<QPushButton *>(name); }
    // Both fields are cleared first so an earlier case's text does not remain; typing then goes
    // key by key.
    void enter(const QString &name, const QString &password)
    {
        edit("USERNAME")->clear();
        edit("USERPASS")->clear();
        typeText(edit("USERNAME"), name);
        typeText(edit("USERPASS"), password);
    }
    // Button1 is the sign-in button.
    void pressSignIn() { QTest::mouseClick(button("Button1"), Qt::LeftButton); }

    test::RecordingResponder responder;
    test::TestProgramFolder home;
    std::unique_ptr<TDATALAR> data;
    std::unique_ptr<WindowRegistry> windows;
    std::unique_ptr<Tuser_login> login;
};

TEST_P(SignInTest, NameIsTrimmedAndUpperCasedAndPasswordComparedByItsDigest)
{
    // ALİ and ALI are separate rows with different passwords, so each case picks one by how i is
    // upper-cased; SELMA's stored digest is lower-case.
    const QMap<QString, int> rid = {
        {"ŞÜKRÜ", addUser("ŞÜKRÜ", MD5Hex("gizli"))},
        {"ALİ", addUser("ALİ", MD5Hex("parola"))},
        {"ALI", addUser("ALI", MD5Hex("başka"))},
        {"ŞEN", addUser("ŞEN", MD5Hex("şifre"))},
        {"SELMA", addUser("SELMA", MD5Hex("açık").toLower())},
    };
    struct Case {
        QString name, password;
        QString shownName;  // USERNAME afterwards
        bool signedIn;
    };
    // shownName holds for refused cases too: the name is left trimmed and upper-cased in USERNAME
    // either way.
    const QList<Case> cases = {
        {"  şükrü ", "gizli", "ŞÜKRÜ", true},
        {"ali", "parola", "ALİ", true},   // i is İ, not I
        {"ali", "başka", "ALİ", false},
        {"alı", "başka", "ALI", true},
        {"şen", "şifre", "ŞEN", true},    // digest of the Windows-1254 bytes
        {"sen", "şifre", "SEN", false},   // s is not Ş
        {"şükrü", "GİZLİ", "ŞÜKRÜ", false},
        {"selma", "açık", "SELMA", false}, // a lower-case stored digest is refused
    };
    // Each case starts with no recorded messages, no signed-in user and a new window.
    for (const Case &c : cases) {
        SCOPED_TRACE(str(c.name + " / " + c.password));
        responder.clear();
        data->session.user = {};
        showLogin();
        enter(c.name, c.password);
        pressSignIn();

        EXPECT_EQ(login->signedIn(), c.signedIn);
        EXPECT_EQ(str(edit("USERNAME")->text()), str(c.shownName));
        // A sign-in closes the window as accepted, fills the session from the matched row, keeps
        // its stored digest and records the name as the last user.
        if (c.signedIn) {
            EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));
            EXPECT_FALSE(login->isVisible());
            EXPECT_EQ(login->result(), QDialog::Accepted);
            EXPECT_EQ(data->session.user.rid, rid.value(c.shownName));
            EXPECT_EQ(str(data->session.user.name), str(c.shownName));
            const QVariant stored = db->scalar("SELECT USERPASS FROM Users WHERE RID = ?",
                                               {data->session.user.rid})
                                        .valueOr({});
            EXPECT_EQ(data->session.user.passDigest, stored.toString());
            EXPECT_EQ(str(lastUser()), str(c.shownName));
        } else {
            // A refusal is one warning; the window stays, with the password left as typed.
            ASSERT_EQ(responder.messages.size(), 1);
            expectMessage(responder.messages[0], ui::MsgIcon::Warning, "Dikkat", kRefused);
            EXPECT_TRUE(login->isVisible());
            EXPECT_FALSE(data->session.user.valid());
            EXPECT_EQ(edit("USERPASS")->text(), c.password);  // kept as typed
        }
    }
}

TEST_P(SignInTest, NextShowingOffersTheLastUserAndFocusesThePassword)
{
    // A successful sign-in leaves ŞÜKRÜ in ayarlar.ini for the next window.
    addUser("ŞÜKRÜ", MD5Hex("gizli"));
    showLogin();
    enter(" şükrü", "gizli");
    pressSignIn();
    ASSERT_TRUE(login->signedIn());

    // The new window fills the name from LUsr and puts the focus on the password; the session's
    // date pattern is set by then.
    showLogin();
    EXPECT_FALSE(login->signedIn());
    EXPECT_EQ(str(edit("USERNAME")->text()), "ŞÜKRÜ");
    EXPECT_EQ(login->focusWidget(), edit("USERPASS"));
    EXPECT_EQ(str(data->session.sqlDatePattern), "YYYY-MM-DD");
}

TEST_P(SignInTest, WithoutAUsableConnectionOnlyLeavingIsPossible)
{
    addUser("ALİ", MD5Hex("parola"));
    const QString missing = QStringLiteral("Belirtilen Veri Tabanı Sistemde Bulunamadı.");
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString shownMessage;  // on showing, an error box; empty for none
    };
    // A trailing blank after 1, csts 0 and a missing file raise nothing when the window shows; a
    // database name the server lacks shows the error box at once.
    const QList<Case> cases = {
        {"csts with a trailing blank",
         [&] { writeSettings("1 ", testDb->settings().database); }, QString()},
        {"csts 0", [&] { writeSettings("0", testDb->settings().database); }, QString()},
        {"no ayarlar.ini", [&] { QFile::remove(settingsPath()); }, QString()},
        {"database missing on the server",
         [&] { writeSettings("1", testDb->settings().database + "_yok"); }, missing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        responder.clear();
        c.arrange();
        showLogin();
        // Showing gives either nothing or the one error box the case names.
        if (c.shownMessage.isEmpty()) {
            EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));
        } else {
            ASSERT_EQ(responder.messages.size(), 1);
            expectMessage(responder.messages[0], ui::MsgIcon::Error, "Hata Oluştu", c.shownMessage);
        }
        responder.clear();
        enter("ali", "parola");
        pressSignIn();
        // Without settings the configuration tool is offered (declined here).
        ASSERT_EQ(responder.messages.size(), c.shownMessage.isEmpty() ? 2 : 1);
        // The first answer to the press is always the not-connected warning; the offer follows
        // only when showing raised no error.
        expectMessage(responder.messages[0], ui::MsgIcon::Warning, "Dikkat", kNotConnected);
        if (c.shownMessage.isEmpty()) {
            EXPECT_EQ(str(responder.messages[1].text), str(kOfferConfiguration));
        }
        // Nothing is started, no user is set and LUsr stays empty, so a failed sign-in leaves no
        // trace.
        EXPECT_TRUE(responder.startedPrograms.isEmpty());
        EXPECT_FALSE(login->signedIn());
        EXPECT_FALSE(data->session.user.valid());
        EXPECT_TRUE(lastUser().isEmpty());
    }
}

TEST_P(SignInTest, UnconfiguredStartOffersToStartTheConfigurationTool)
{
    // The tool is looked for in the program folder; the expected error names that path.
    const QString tool = home.filePath("KZVConfig");
    const QString failed = "Hata Oluştu : KZVConfig başlatılamadı: " + tool;
    struct Case {
        const char *what;
        ui::MsgAnswer answer;
        bool programThere;
        bool programStarts;
        bool started;    // the tool was asked to start
        QString error;   // shown after the question; empty for none
        bool hintShown;  // the window says what comes next
    };
    const QList<Case> cases = {
        {"No: as before", ui::MsgAnswer::No, true, true, false, QString(), false},
        {"Yes: started from the program folder", ui::MsgAnswer::Yes, true, true, true, QString(),
         true},
        {"Yes, but the tool is not installed", ui::MsgAnswer::Yes, false, true, false, failed,
         false},
        {"Yes, but it does not start", ui::MsgAnswer::Yes, true, false, true, failed, false},
    };
    // Without ayarlar.ini every case is unconfigured, so each press reaches the offer.
    QFile::remove(settingsPath());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The file is removed each round so programThere alone decides whether it exists.
        QFile::remove(tool);
        if (c.programThere) {
            // A stand-in: only its place matters, the recording desktop starts nothing.
            QFile file(tool);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            // The file gets the owner's execute bit as an installed program would have.
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
        showLogin();
        // Messages from showing are cleared so only the press's are counted; the queued answer and
        // programsStart decide how the question and the start go.
        responder.clear();
        responder.answers = {c.answer};
        responder.programsStart = c.programStarts;
        pressSignIn();

        // Warning, question, and a third box only when the tool is missing or does not start.
        ASSERT_EQ(responder.messages.size(), c.error.isEmpty() ? 2 : 3);
        expectMessage(responder.messages[0], ui::MsgIcon::Warning, "Dikkat", kNotConnected);
        const ui::MessageRequest &question = responder.messages[1];
        expectMessage(question, ui::MsgIcon::Question, "Dikkat", kOfferConfiguration);
        EXPECT_EQ(question.buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(question.defaultAnswer, ui::MsgAnswer::Yes);
        if (!c.error.isEmpty())
            expectMessage(responder.messages[2], ui::MsgIcon::Error, "Hata Oluştu", c.error);
        // When the tool is missing no start is asked for at all; when it fails to start the
        // request is still recorded, as the tool path alone.
        EXPECT_EQ(responder.startedPrograms,
                  c.started ? QList<QStringList>{{tool}} : QList<QStringList>{});
        // The hint shows only after the tool was started.
        EXPECT_EQ(login->findChild<QLabel *>("hint")->isVisible(), c.hintShown);
        EXPECT_FALSE(login->signedIn());
        EXPECT_TRUE(login->isVisible()) << "the sign-in window stays for Vazgeç";
    }
}

TEST_P(SignInTest, ConnectionFailureShowsTheEngineMessage)
{
    // PostgreSQL is refused by a wrong password; SQLite gets a 4096-byte file of x characters,
    // named in the settings without its .sqlite ending.
    if (engine() == Engine::PostgreSQL) {
        writeSettings("1", testDb->settings().database, "yanlış-parola");
    } else {
        // A file that is not a database where the database should be.
        QFile file(QDir(testDb->settings().dataDir).filePath("bozuk.sqlite"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        writeSettings("1", "bozuk");
    }
    showLogin();
    ASSERT_EQ(responder.messages.size(), 1);
    const ui::MessageRequest &m = responder.messages[0];
    EXPECT_EQ(m.icon, ui::MsgIcon::Error);
    EXPECT_EQ(str(m.caption), "Hata Oluştu");
    // Only the prefix is fixed; the rest is the engine's own text.
    EXPECT_TRUE(m.text.startsWith("Hata Oluştu : ")) << str(m.text);
    EXPECT_GT(m.text.size(), QString("Hata Oluştu : ").size()) << "the engine's message follows";

    // With settings present, a press after the failure gives only the not-connected warning and no
    // offer to configure.
    responder.clear();
    pressSignIn();
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(str(responder.messages[0].text), str(kNotConnected));
}

// The window is shown before the database is reached; a sign-in pressed
// before the connection was made makes it first.
TEST_P(SignInTest, TheConnectionFollowsTheWindowOrTheFirstSignIn)
{
    addUser("ALİ", MD5Hex("parola"));
    // Built and shown without showLogin, so no paint has been waited for and no events processed;
    // the database is still closed.
    login = std::make_unique<Tuser_login>(*data, *windows);
    login->show();
    EXPECT_FALSE(data->database().isApplicationOpen()) << "not before the window is up";
    enter("ali", "parola");
    // The press finds no connection yet, makes it, then signs in without any message.
    pressSignIn();
    EXPECT_TRUE(login->signedIn()) << str(responder.texts().join(" | "));
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_P(SignInTest, EmptyUsersTableOffersToCreateTheFirstUser)
{
    // The registry's one new-user window is taken before the login shows, so the test can watch
    // it.
    Tnew_user &newUser = windows->single<Tnew_user>(*data);
    showLogin();

    // Declined: nothing else happens.
    pressSignIn();
    // No answer is queued, so the only message is the question and the new-user window stays
    // hidden.
    ASSERT_EQ(responder.messages.size(), 1);
    const ui::MessageRequest question = responder.messages[0];
    EXPECT_EQ(question.buttons, ui::MsgButtons::YesNo);
    expectMessage(question, ui::MsgIcon::Question, "Dikkat",
                  "\r\nTanımlı kullanıcı yok. Tanımlamak ister misiniz?");
    EXPECT_FALSE(newUser.isVisible());

    // Accepted: the new user window comes up modally; the user then signs in.
    responder.clear();
    responder.answers << ui::MsgAnswer::Yes;
    bool shownModally = false;
    // Runs inside the event loop the modal window starts during the press: it checks the window is
    // modal, fills and confirms the form, and rejects the window if it is still open so the press
    // can return.
    QTimer::singleShot(0, &newUser, [&] {
        shownModally = newUser.isVisible() && QApplication::activeModalWidget() == &newUser;
        typeText(newUser.findChild<QLineEdit *>("USERNAME"), "ilk");
        typeText(newUser.findChild<QLineEdit *>("USERPASS"), "şifre");
        typeText(newUser.findChild<QLineEdit *>("CUSERPASS"), "şifre");
        newUser.findChild<QPushButton *>("Button1")->click();
        if (newUser.isVisible())
            newUser.reject();
    });
    pressSignIn();
    EXPECT_TRUE(shownModally);
    // Making the first user signs nobody in; the login window stays.
    EXPECT_FALSE(login->signedIn());
    EXPECT_TRUE(login->isVisible());
    // The new name is stored upper-cased as İLK, with the MD5 digest of the password.
    EXPECT_EQ(db->scalar("SELECT USERPASS FROM Users WHERE USERNAME = ?", {"İLK"}).valueOr({}),
              MD5Hex("şifre"));

    responder.clear();
    enter("ilk", "şifre");
    pressSignIn();
    EXPECT_TRUE(login->signedIn()) << str(responder.texts().join(" | "));
    EXPECT_EQ(str(data->session.user.name), "İLK");
}

TEST_P(SignInTest, EnterMovesOnAndFunctionKeysActAsTheButtons)
{
    addUser("ALİ", MD5Hex("parola"));
    showLogin();
    // The window must be active for key presses to reach the focused field.
    QApplication::setActiveWindow(login.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
    edit("USERNAME")->setFocus();
    typeText(edit("USERNAME"), "ali");
    // Return in the name field moves to the password, keypad Enter in the password moves to the
    // sign-in button, and Return there moves on to Button2 without signing in.
    QTest::keyClick(edit("USERNAME"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit("USERPASS"));
    typeText(edit("USERPASS"), "parola");
    QTest::keyClick(edit("USERPASS"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), button("Button1"));
    QTest::keyClick(button("Button1"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), button("Button2")) << "Enter on a button moves on";
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(login->signedIn());

    // F2 signs in from whichever widget has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_TRUE(login->signedIn());

    showLogin();
    QApplication::setActiveWindow(login.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
    // F12 leaves without signing in; the key goes to the focus widget, or to the window when none
    // has the focus.
    QTest::keyClick(login->focusWidget() ? login->focusWidget() : login.get(), Qt::Key_F12);
    EXPECT_FALSE(login->isVisible());
    EXPECT_FALSE(login->signedIn());
}

// The update scripts beside the program: sql0.txt, sql1.txt, sql2.txt.
TEST_P(SignInTest, UpdateScriptsRunOnlyAllTogetherAndOnlyOnce)
{
    addUser("ALİ", MD5Hex("parola"));
    const QString sql0 = "CREATE TABLE Upd0 (X integer);\nINSERT INTO Upd0 (X) VALUES (1);\n";
    const QString sql1 = "CREATE TABLE Upd1 (X integer);\n";
    // The middle script inserts into a table that does not exist, so the set fails after sql0 has
    // made Upd0.
    const QString sql1Failing =
        "CREATE TABLE Upd1 (X integer);\nINSERT INTO YokTablo (X) VALUES (1);\n";
    const QString sql2 = "CREATE TABLE Upd2 (X integer);\n";
    const QMap<QString, QString> all = {{"sql0.txt", sql0}, {"sql1.txt", sql1}, {"sql2.txt", sql2}};
    QMap<QString, QString> secondFails = all;
    secondFails["sql1.txt"] = sql1Failing;
    const QString failure = "Hata Oluştu : ";
    const QStringList updTables = {"Upd0", "Upd1", "Upd2"};
    struct Case {
        const char *what;
        QMap<QString, QString> files;
        QList<ui::MsgAnswer> answers;  // to "Devam edilsin mi?"
        bool visible;
        QStringList tablesAfter;  // which of Upd0, Upd1, Upd2 exist afterwards
        bool filesRemain;
        QString lastMessage;  // after the question; an error matches as a prefix
        bool enabledAfter;
    };
    // No script hides Button3; a lone sql1.txt shows it, but pressing asks and runs nothing;
    // declining runs nothing; a full run makes all three tables, removes the files and disables
    // the button.
    const QList<Case> cases = {
        {"no script", {}, {}, false, {}, false, QString(), true},
        {"only sql1.txt", {{"sql1.txt", sql1}}, {}, true, {}, true, QString(), true},
        {"all three, declined", all, {ui::MsgAnswer::No}, true, {}, true, QString(), true},
        // One transaction: the first script's table goes too, and the button
        // stays usable for a second try.
        {"second fails", secondFails, {ui::MsgAnswer::Yes}, true, {}, true, failure, true},
        {"all three run", all, {ui::MsgAnswer::Yes}, true, {"Upd0", "Upd1", "Upd2"}, false,
         "\r\nGüncelleme Tamam !", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no scripts and no Upd tables; the result of dropping a missing
        // table is ignored.
        for (const QString &name : QStringList{"sql0.txt", "sql1.txt", "sql2.txt"})
            QFile::remove(QDir(home.path()).filePath(name));
        for (const QString &table : updTables)
            (void)db->exec("DROP TABLE IF EXISTS " + table);
        for (auto it = c.files.begin(); it != c.files.end(); ++it)
            writeScript(it.key(), it.value());
        responder.clear();
        responder.answers = c.answers;

        showLogin();
        // Showing alone must neither run the scripts nor ask about them.
        ASSERT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));
        EXPECT_EQ(button("Button3")->isVisible(), c.visible);
        if (c.visible)
            QTest::mouseClick(button("Button3"), Qt::LeftButton);

        QStringList tables;
        for (const QString &table : updTables)
            if (tableExists(table))
                tables << table;
        EXPECT_EQ(tables, c.tablesAfter);
        for (auto it = c.files.begin(); it != c.files.end(); ++it)
            EXPECT_EQ(scriptExists(it.key()), c.filesRemain) << str(it.key());
        EXPECT_EQ(button("Button3")->isEnabled(), c.enabledAfter);

        QList<ui::MessageRequest> shown = responder.messages;
        // The question comes first, as a Yes/No warning, and is taken off so only what followed it
        // is checked.
        if (!c.answers.isEmpty()) {
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_EQ(shown[0].buttons, ui::MsgButtons::YesNo);
            expectMessage(shown.takeFirst(), ui::MsgIcon::Warning, "Uyarı",
                          "\r\nDevam edilsin mi?");
        }
        if (c.lastMessage.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << str(responder.texts().join(" | "));
        } else if (c.lastMessage == failure) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].icon, ui::MsgIcon::Error);
            EXPECT_EQ(str(shown[0].caption), "Hata Oluştu");
            EXPECT_TRUE(shown[0].text.startsWith(failure)) << str(shown[0].text);
            // The error carries the engine's text about the missing table and the name of the
            // script that failed.
            EXPECT_TRUE(shown[0].text.contains("yoktablo", Qt::CaseInsensitive))
                << "the engine's message: " << str(shown[0].text);
            EXPECT_TRUE(shown[0].text.contains("sql1.txt")) << "names the failed script";
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].icon, ui::MsgIcon::Information);
            EXPECT_EQ(str(shown[0].text), str(c.lastMessage));
        }
    }

    // After a failure the mended set runs whole on the next press.
    for (const QString &table : updTables)
        (void)db->exec("DROP TABLE IF EXISTS " + table);
    // Writes the failing set again; two Yes answers are queued, one for each press.
    for (auto it = secondFails.begin(); it != secondFails.end(); ++it)
        writeScript(it.key(), it.value());
    responder.clear();
    responder.answers = {ui::MsgAnswer::Yes, ui::MsgAnswer::Yes};
    showLogin();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    // The failed press left not even Upd0, so the three scripts ran as one.
    EXPECT_FALSE(tableExists("Upd0"));
    // With sql1.txt mended, the second press runs all three and removes the files.
    writeScript("sql1.txt", sql1);
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    for (const QString &table : updTables)
        EXPECT_TRUE(tableExists(table)) << str(table);
    EXPECT_FALSE(scriptExists("sql0.txt"));
    EXPECT_EQ(str(responder.lastText()), "\r\nGüncelleme Tamam !");
}

// Makes one copy of each sign-in test per engine.
OSTRIVO_INSTANTIATE_ENGINES(SignInTest);

} // namespace
