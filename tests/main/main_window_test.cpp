// The main window: its keys, toolbar, start of a session, toolbar picture, the
// external document program, the refused close, and the small shared windows.
#include "ModalAnswer.h"
#include "main/shell/MainCommands.h"
#include "main/data/TDATALAR.h"
#include "main/shell/TLock.h"
#include "main/shell/Tedit_User.h"
#include "main/shell/Tnew_user.h"
#include "main/shell/Tuser_login.h"
#include "main/ui/Tedit_value.h"
#include "main/shell/Tmain_form.h"
#include "main/shell/Tmrvle.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ini/IniFile.h"
#include "shared/text/Md5.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

// The commands a spy on commandTriggered saw, joined with ",".
QString spied(const QSignalSpy &spy)
{
    // Each emission's first argument is a command id. An empty result means no command ran, and
    // "a,a" means the command ran twice, so equality checks prove it ran exactly once.
    QStringList names;
    for (const QList<QVariant> &call : spy)
        names << call.at(0).toString();
    return names.join(QLatin1Char(','));
}

// Like the shell fixture, but the main form is also built on the registry and shown before each
// test.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        data = std::make_unique<TDATALAR>();
        form = std::make_unique<Tmain_form>(*data, windows);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
    }
    QString homeFile(const QString &name) const { return home.path() + QLatin1Char('/') + name; }
    template <typename T>
    T *child(const QString &name) const
    {
        // A missing child gives a non-fatal failure naming it, and null is returned; callers
        // ASSERT before using the pointer.
        T *found = form->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << str(name);
        return found;
    }

    test::RecordingResponder responder;
    test::TestProgramFolder home;
    std::unique_ptr<TDATALAR> data;
    WindowRegistry windows;
    std::unique_ptr<Tmain_form> form;
};

TEST_F(MainWindowTest, KeysRunTheirCommandOnceWhicheverControlHasTheFocus)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString command;
    };
    // Shift, Ctrl+Shift and Alt with F3 all give newQuotation; only exactly Ctrl+F3 gives
    // quotationList.
    const Case cases[] = {
        {Qt::Key_F3, Qt::NoModifier, cmd::newQuotation},
        {Qt::Key_F3, Qt::ControlModifier, cmd::quotationList},
        {Qt::Key_F3, Qt::ShiftModifier, cmd::newQuotation},
        {Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier, cmd::newQuotation},
        {Qt::Key_F3, Qt::AltModifier, cmd::newQuotation},
        {Qt::Key_F9, Qt::NoModifier, cmd::orderList},
    };
    // Keys come through the window system into the active window, as in use,
    // so any shortcut of the window would see them too.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Focus on the form itself and on a toolbar button that owns a menu.
    QWidget *focused[] = {form.get(), child<QToolButton>("mnuTeklifler")};
    for (QWidget *focus : focused) {
        for (const Case &c : cases) {
            // A command's window (F3: the company selection) takes the
            // activation; the main window gets it back for the next key.
            for (QWidget *window : windows.windows())
                window->hide();
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            focus->setFocus();
            // A new spy per key, so the count covers only this key press.
            QSignalSpy spy(form.get(), &Tmain_form::commandTriggered);
            // Sent to the QWindow rather than to a widget, so the key reaches the focus widget
            // through normal delivery.
            QTest::keyClick(form->windowHandle(), c.key, c.modifiers);
            EXPECT_EQ(str(spied(spy)), str(c.command))
                << QKeySequence(c.key | c.modifiers).toString().toStdString() << " with the focus on "
                << str(focus->objectName());
        }
    }
}

// Looking each bound key back up must return the command it came from. If two commands shared a
// key, the lookup for one of them would return the other id. Commands without a key are skipped,
// and an unbound key such as F4 gives null.
TEST(CommandTable, EveryKeyRunsItsOwnCommandAndNoKeyIsTakenTwice)
{
    QStringList keys;
    for (const MainCommand &command : mainCommands()) {
        if (command.key.key() == Qt::Key_unknown)
            continue;
        const MainCommand *found =
            commandForKey(command.key.key(), command.key.keyboardModifiers());
        ASSERT_NE(found, nullptr) << str(command.id);
        EXPECT_EQ(str(found->id), str(command.id));
        keys << keyText(command);
    }
    // The bound keys, in table order.
    EXPECT_EQ(str(keys.join(" ")), "F3 Ctrl+F3 F9 F11 F12");
    EXPECT_EQ(commandForKey(Qt::Key_F4, Qt::NoModifier), nullptr);
}

// F11, pressed in the main window or in another registry window, opens TLock modally and hides
// both windows. Typing the sign-in password and clicking Button1 unlocks, and both windows come
// back. The lock command is emitted exactly once.
TEST_F(MainWindowTest, F11LocksFromAnyWindowUntilTheSignInPasswordIsTyped)
{
    data->session.user = {7, QStringLiteral("ALİ"), MD5Hex("Gizli1")};
    // A plain QWidget with no key handling of its own, so the lock it triggers comes from handling
    // outside it.
    QWidget &editor = windows.show<QWidget>();
    for (QWidget *pressedIn : {static_cast<QWidget *>(form.get()), &editor}) {
        SCOPED_TRACE(pressedIn == &editor ? "another window" : "the main window");
        QSignalSpy spy(form.get(), &Tmain_form::commandTriggered);
        bool hiddenWhileLocked = false;
        test::ModalAnswer answer([&](QWidget *lock) {
            // Evaluated inside the modal callback, that is, while the lock is open.
            hiddenWhileLocked = !form->isVisible() && !editor.isVisible();
            auto *password = lock->findChild<QLineEdit *>("S");
            ASSERT_NE(password, nullptr);
            password->setText(QStringLiteral("Gizli1"));
            QTest::mouseClick(lock->findChild<QPushButton *>("Button1"), Qt::LeftButton);
        });
        QTest::keyClick(pressedIn, Qt::Key_F11);
        EXPECT_EQ(answer.seen, "ostrivo::TLock");
        // The callback closed the modal window itself.
        EXPECT_FALSE(answer.leftOpen);
        EXPECT_TRUE(hiddenWhileLocked);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(str(spied(spy)), str(cmd::lock));
    }
    editor.close();
}

// While any registry window is visible, F12 only shows an Ok message. Once that window is hidden,
// F12 opens the exit window, and BitBtn2 keeps the program running.
TEST_F(MainWindowTest, F12IsRefusedWhileAnotherWindowIsOpenAndElseAsksToLeave)
{
    QWidget &userList = windows.show<QWidget>();
    {
        // An empty callback: if any modal window appeared, seen would name it, so an empty seen
        // proves none did.
        test::ModalAnswer answer([](QWidget *) {});
        QTest::keyClick(form.get(), Qt::Key_F12);
        EXPECT_EQ(answer.seen, QString()) << "no exit question while a window is open";
    }
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].text,
              "\r\nÇıkış öncesinde açık olan\r\nkayıt formlarını lütfen kapayınız.");
    EXPECT_EQ(responder.messages[0].buttons, ui::MsgButtons::Ok);
    EXPECT_TRUE(form->isVisible());

    // Hiding is enough; the refusal goes by visible windows, as the second F12 shows.
    userList.hide();
    responder.clear();
    test::ModalAnswer answer([](QWidget *exit) {
        QTest::mouseClick(exit->findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);  // Hayır
    });
    QTest::keyClick(form.get(), Qt::Key_F12);
    EXPECT_EQ(answer.seen, "ostrivo::Tcikis_formu");
    EXPECT_FALSE(answer.leftOpen);
    EXPECT_TRUE(form->isVisible()) << "\"Hayır\" keeps the program running";
    EXPECT_TRUE(responder.messages.isEmpty());
}

// Walks ToolBar2 in order. A separator reads "-", and a button reads name|tooltip|emitted commands
// from one click; every button must have an icon. The last button has no tooltip and emits close.
TEST_F(MainWindowTest, ToolbarButtonsInOrderWithHintsAndCommands)
{
    // The windows the buttons open are not under test here.
    test::ModalDismisser dismisser;
    const QStringList expected = {
        "ToolButton29|Belgelerim...|documents", "-",
        "ToolButton1|Tanımlı firmalar|companies", "ToolButton2|Tanımlı stoklar|stocks", "-",
        "ToolButton5|Yeni Teklif|newQuotation", "ToolButton7|Kayıtlı Teklifler|quotationList", "-",
        "ToolButton9|Sparişler|orderList", "ToolButton15|Teslimatlar|deliveries", "-",
        "ToolButton11|Ekranı Kilitle|lock", "-",
        "ToolButton13|iletişim...|about", "-",
        "ToolButton4||close"};
    auto *bar = child<QToolBar>("ToolBar2");
    ASSERT_NE(bar, nullptr);
    QStringList found;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator()) {
            found << "-";
            continue;
        }
        // The tool button the toolbar created for this action.
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        QSignalSpy spy(form.get(), &Tmain_form::commandTriggered);
        QTest::mouseClick(button, Qt::LeftButton);
        found << button->objectName() + "|" + button->toolTip() + "|" + spied(spy);
        EXPECT_FALSE(button->icon().isNull()) << str(button->objectName());
    }
    EXPECT_EQ(str(found.join("\n")), str(expected.join("\n")));
}

// Each item's text carries a tab and its key text, and triggering it emits its command. Items
// carry no QAction shortcut, so a key runs only through the key handler and not a second time.
TEST_F(MainWindowTest, MenuItemsShowTheKeysOfTheirCommands)
{
    const QStringList expected = {
        "Tanımlar: Kullanıcı Tanımları=users, Marka Tanımları=brands, Renk Tanımları=colours, "
        "Liste Tanımları=priceLists, -, Firma Tanımarı=companies, Stok Tanımları=stocks, "
        "MS Excel'den Stok Verial=stockImport, -, Başlık Tanımları=titles",
        "Teklifler: Yeni Teklif\tF3=newQuotation, Kayıtlı Teklifler\tCtrl+F3=quotationList",
        "Sparişler: Kayıtlı Sparişler\tF9=orderList, Ürün Teslim Takibi=deliveries",
        "Ayarlar: Ekranı Kilitle\tF11=lock, Araç Çubuğu Zemin Resim Belirle=toolbarPicture"};
    test::ModalDismisser dismisser;  // the lock window
    QStringList found;
    for (const char *name : {"mnuTanimlar", "mnuTeklifler", "mnuSparisler", "mnuAyarlar"}) {
        auto *button = child<QToolButton>(name);
        ASSERT_TRUE(button && button->menu());
        QStringList items;
        for (QAction *action : button->menu()->actions()) {
            if (action->isSeparator()) {
                items << "-";
                continue;
            }
            QSignalSpy spy(form.get(), &Tmain_form::commandTriggered);
            action->trigger();
            items << action->text() + "=" + spied(spy);
            EXPECT_TRUE(action->shortcut().isEmpty()) << "keys run through the key handler only";
        }
        found << button->text() + ": " + items.join(", ");
    }
    EXPECT_EQ(str(found.join("\n")), str(expected.join("\n")));
}

// When sign-in is not completed, startSession returns false, emits endRequested once, asks nothing
// and keeps the height. After a completed sign-in it returns true, emits nothing more and shrinks
// to CoolBar1's size hint.
TEST_F(MainWindowTest, SessionStartsOnlyAfterSignIn)
{
    QSignalSpy ended(form.get(), &Tmain_form::endRequested);
    const int fullHeight = form->height();
    {
        test::ModalAnswer answer([](QWidget *) {});
        // signIn is a replaceable callable, so the test decides the outcome without a sign-in
        // window.
        form->signIn = [] { return false; };
        EXPECT_FALSE(form->startSession());
        EXPECT_EQ(answer.seen, QString()) << "no exit question when the sign-in is not completed";
    }
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(form->height(), fullHeight);

    form->signIn = [] { return true; };
    EXPECT_TRUE(form->startSession());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(form->height(), child<QWidget>("CoolBar1")->sizeHint().height())
        << "shrinks to its tool area";
    EXPECT_TRUE(responder.messages.isEmpty());
}

// The picture command asks for a .bmp starting in the Coolbar folder and stores the choice under
// Picturepath. A new form loads the stored picture at startSession, and a path to a file that does
// not exist is ignored without a message.
TEST_F(MainWindowTest, ToolbarPictureIsRememberedAndAMissingOneIgnored)
{
    const QString picture = homeFile("zemin.bmp");
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture, "BMP"));
    ASSERT_TRUE(QDir(home.path()).mkdir("Coolbar"));

    responder.chosenFiles << picture;
    form->runCommand(cmd::toolbarPicture);
    EXPECT_TRUE(form->hasToolbarPicture());
    ASSERT_EQ(responder.fileRequests.size(), 1);
    EXPECT_EQ(responder.fileRequests[0].kind, ui::FileRequest::Kind::OpenFile);
    EXPECT_EQ(responder.fileRequests[0].startFolder, homeFile("Coolbar"));
    EXPECT_TRUE(responder.fileRequests[0].filter.contains("*.bmp"));
    IniFile settings(data->settingsFile());
    EXPECT_EQ(settings.readString("Ayarlar", "Picturepath"), picture);

    struct Case {
        QString path;
        bool shown;
    };
    // The second path names a file that was never created.
    for (const Case &c : {Case{picture, true}, Case{homeFile("silindi.bmp"), false}}) {
        // A new form per case on the same data, so the picture can only come from the stored
        // setting.
        Tmain_form fresh(*data, windows);
        ASSERT_TRUE(settings.writeString("AYARLAR", "Picturepath", c.path));
        fresh.signIn = [] { return true; };
        fresh.startSession();
        EXPECT_EQ(fresh.hasToolbarPicture(), c.shown) << str(c.path);
    }
    EXPECT_TRUE(responder.messages.isEmpty());
}

// The documents command looks for Vexlor in the program folder. If it is absent, an Ok error
// message is shown and nothing starts. Once present, one start is recorded whose only element is
// the program path.
TEST_F(MainWindowTest, DocumentProgramStartsWhenPresentElseIsReportedMissing)
{
    form->runCommand(cmd::documents);
    EXPECT_TRUE(responder.startedPrograms.isEmpty());
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].text, "\r\nDosya bulunamadı.\r\n\r\nVexlor");
    EXPECT_EQ(responder.messages[0].icon, ui::MsgIcon::Error);
    EXPECT_EQ(responder.messages[0].buttons, ui::MsgButtons::Ok);

    responder.clear();
    QFile program(homeFile("Vexlor"));
    // An empty file is enough; only its presence counts.
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    form->runCommand(cmd::documents);
    EXPECT_EQ(responder.startedPrograms, QList<QStringList>{{homeFile("Vexlor")}});
    EXPECT_TRUE(responder.messages.isEmpty());
}

// The about window is 471 by 185 and shows the version from OSTRIVO_VERSION. Each of the three
// labels opens one http or https URL through the responder without closing the window, and any
// key, here A, closes it.
TEST(AboutWindow, LinksOpenTheirPagesAndAKeyCloses)
{
    test::RecordingResponder responder;
    Tmrvle about;
    EXPECT_EQ(about.size(), QSize(471, 185));
    auto *version = about.findChild<QLabel *>("lblVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Sürüm " OSTRIVO_VERSION));
    about.show();
    for (const char *name : {"lblWeb", "lblForum", "lblMail"})
        QTest::mouseClick(about.findChild<QWidget *>(name), Qt::LeftButton);
    ASSERT_EQ(responder.openedUrls.size(), 3);
    for (const QUrl &url : responder.openedUrls)
        EXPECT_TRUE(url.isValid() && url.scheme().startsWith("http")) << str(url.toString());
    EXPECT_TRUE(about.isVisible()) << "a link does not close the window";
    QTest::keyClick(&about, Qt::Key_A);
    EXPECT_FALSE(about.isVisible());
}

TEST(PasswordBoxes, ShowAStarForEveryCharacter)
{
    TDATALAR data;
    WindowRegistry windows;
    // Only the sign-in window needs the registry; the others take just the data.
    Tuser_login login(data, windows);
    Tnew_user newUser(data);
    Tedit_User editUser(data);
    TLock lock(data);
    const std::pair<QWidget *, QStringList> windowsAndBoxes[] = {
        {&login, {"USERPASS"}},
        {&newUser, {"USERPASS", "CUSERPASS"}},
        {&editUser, {"old_USERPASS", "USERPASS", "CUSERPASS"}},
        {&lock, {"S"}},
    };
    for (const auto &[window, names] : windowsAndBoxes)
        for (const QString &name : names) {
            auto *box = window->findChild<QLineEdit *>(name);
            ASSERT_NE(box, nullptr) << str(name);
            EXPECT_EQ(box->echoMode(), QLineEdit::Password) << str(name);
            // The box itself is passed as the widget, so a per-widget style is taken into account.
            // The result is compared with the code of '*'.
            EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box),
                      int(u'*'))
                << str(window->objectName()) << " " << str(name);
        }
}

// In Memo1, Return inserts nothing. F2 hides the prompt and accepts it, while F12 only hides it;
// the text is kept either way. Trace: "ESKİ", then Return (no effect), then x gives "ESKİx".
TEST(ValuePrompt, EnterMakesNoNewLineAndOnlyF2Accepts)
{
    Tedit_value prompt;
    auto *memo = prompt.findChild<QPlainTextEdit *>("Memo1");
    ASSERT_NE(memo, nullptr);
    struct Case {
        Qt::Key key;
        bool accepted;
    };
    for (const Case &c : {Case{Qt::Key_F2, true}, Case{Qt::Key_F12, false}}) {
        prompt.setText(QStringLiteral("ESKİ"));
        prompt.show();
        EXPECT_FALSE(prompt.isAccepted()) << "cleared at every showing";
        // The cursor goes to the end so that x is appended after "ESKİ".
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_X);
        QTest::keyClick(memo, c.key);
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(prompt.isAccepted(), c.accepted);
        EXPECT_EQ(prompt.text(), QStringLiteral("ESKİx"));
    }
}

} // namespace
