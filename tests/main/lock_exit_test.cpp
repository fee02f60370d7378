// The screen lock and the exit window.
#include "ModalAnswer.h"
#include "main/data/TDATALAR.h"
#include "main/shell/TLock.h"
#include "main/shell/Tcikis_formu.h"
#include "main/shell/Tmain_form.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ini/IniFile.h"
#include "shared/text/Md5.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

// Fixture for the lock and exit tests. Each test gets a responder that records message boxes,
// queued answers and program ends, a temporary program folder, and a fresh TDATALAR that is made
// only after that folder proved valid.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The tests close windows (lock.close(), form->close()), and the application must not quit
        // when the last visible one goes.
        QApplication::setQuitOnLastWindowClosed(false);
        data = std::make_unique<TDATALAR>();
    }

    test::RecordingResponder responder;
    test::TestProgramFolder home;
    std::unique_ptr<TDATALAR> data;
};

using LockTest = ShellTest;

// Replaces the text of the box named "S" and presses Return in it, so the lock is confirmed the
// way a user would with the keyboard; the caller checks the effect.
void typeAndConfirm(TLock &lock, const QString &password)
{
    auto *box = lock.findChild<QLineEdit *>("S");
    box->setText(password);
    QTest::keyClick(box, Qt::Key_Return);  // "Tamam" is the default button
}

// The lock checks against the digest stored at sign-in. The check is case-sensitive ("eski1" is
// refused), an empty box is refused, and after each wrong try the lock stays up, the box is
// emptied and its base turns red.
TEST_F(LockTest, AcceptsOnlyThePasswordOfTheSignIn)
{
    // The user changed the password from "Eski1" to "Yeni1" after signing in:
    // the lock knows only the digest kept from the sign-in.
    data->session.user = {3, QStringLiteral("ŞULE"), MD5Hex("Eski1")};
    TLock lock(*data);
    lock.show();
    auto *box = lock.findChild<QLineEdit *>("S");
    ASSERT_NE(box, nullptr);
    // At most 30 characters, and what is typed is masked.
    EXPECT_EQ(box->maxLength(), 30);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);

    for (const QString &wrong : {QStringLiteral("Yeni1"), QStringLiteral("eski1"), QString()}) {
        typeAndConfirm(lock, wrong);
        EXPECT_TRUE(lock.isVisible()) << wrong.toStdString();
        EXPECT_FALSE(lock.isUnlocked());
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::red));
    }
    typeAndConfirm(lock, QStringLiteral("Eski1"));
    EXPECT_TRUE(lock.isUnlocked());
    EXPECT_FALSE(lock.isVisible());
    // Accepted is what a caller blocked in exec() would get back.
    EXPECT_EQ(lock.result(), QDialog::Accepted);
    EXPECT_TRUE(responder.messages.isEmpty());
}

// While the lock is up, it is the only visible top-level widget. Unlocking restores exactly the
// windows that were visible before, each at its former geometry.
TEST_F(LockTest, HidesEveryOtherWindowUntilThePasswordAndShowsThemWhereTheyWere)
{
    data->session.user.passDigest = MD5Hex("Eski1");
    QWidget main, editor, neverShown;
    main.setGeometry(40, 50, 300, 200);
    editor.setGeometry(220, 240, 260, 160);
    main.show();
    editor.show();
    // Waits until the window system has exposed the editor before the two places are recorded for
    // the later comparison.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const QRect mainPlace = main.geometry(), editorPlace = editor.geometry();
    // Collects the top-level widgets that are visible right now, for the before and after
    // comparisons.
    const auto visibleWindows = [] {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        return shown;
    };

    // A dialog with a parent is still a top-level window, so the lock shows in visibleWindows even
    // while main, its parent, is hidden.
    TLock lock(*data, &main);
    lock.show();
    EXPECT_EQ(visibleWindows(), QList<QWidget *>{&lock});
    typeAndConfirm(lock, QStringLiteral("yanlış"));
    EXPECT_EQ(visibleWindows(), QList<QWidget *>{&lock}) << "a wrong password shows nothing";

    typeAndConfirm(lock, QStringLiteral("Eski1"));
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(neverShown.isVisible()) << "only what was shown comes back";
    EXPECT_FALSE(lock.isVisible());
    EXPECT_EQ(main.geometry(), mainPlace);
    EXPECT_EQ(editor.geometry(), editorPlace);
}

// Neither close() nor Escape may hide the lock while it is still locked.
TEST_F(LockTest, CannotBeClosedWhileLocked)
{
    data->session.user.passDigest = MD5Hex("Eski1");
    TLock lock(*data);
    lock.show();
    lock.close();
    QTest::keyClick(&lock, Qt::Key_Escape);
    EXPECT_TRUE(lock.isVisible());
    EXPECT_FALSE(lock.isUnlocked());
}

// The Button2 question defaults to No. Only Yes ends the program, recorded as one entry 0 in
// endedWith, and hides the lock; No leaves it shown.
TEST_F(LockTest, EndEndsTheProgramOnlyWhenConfirmed)
{
    struct Case {
        ui::MsgAnswer answer;
        bool ends;
    };
    for (const Case &c : {Case{ui::MsgAnswer::No, false}, Case{ui::MsgAnswer::Yes, true}}) {
        // Cleared per case, so the size check on messages counts only this case's question.
        responder.clear();
        responder.answers = {c.answer};
        TLock lock(*data);
        lock.show();
        QTest::mouseClick(lock.findChild<QPushButton *>("Button2"), Qt::LeftButton);  // Sonlandır

        ASSERT_EQ(responder.messages.size(), 1);
        const ui::MessageRequest &question = responder.messages[0];
        EXPECT_EQ(question.text, "\r\nYazılım TAMAMEN Sonlandırılacak.\r\n\r\nDevam Edilsin mi?");
        EXPECT_EQ(question.caption, "Dİkkat");
        EXPECT_EQ(question.icon, ui::MsgIcon::Warning);
        EXPECT_EQ(question.defaultAnswer, ui::MsgAnswer::No);
        EXPECT_EQ(responder.endedWith, c.ends ? QList<int>{0} : QList<int>{});
        EXPECT_EQ(lock.isVisible(), !c.ends);
    }
}

// Adds a shown main form and a window registry. The exit window is taken from the registry with
// single<Tcikis_formu>.
class ExitWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        form = std::make_unique<Tmain_form>(*data, windows);
        exitWindow = &windows.single<Tcikis_formu>(*data);
        form->show();
    }
    void TearDown() override
    {
        // The main form is destroyed first, while the registry and data it was built with still
        // exist.
        form.reset();
        ShellTest::TearDown();
    }

    WindowRegistry windows;
    std::unique_ptr<Tmain_form> form;
    // Points into windows and is valid only as long as the registry holds it.
    Tcikis_formu *exitWindow = nullptr;
};

// Closing the main form opens the exit window modally, and the box shows the stored OTOYEDEK
// value. Trace: the first case sees it checked, unchecks it and answers BitBtn2; "0" is stored.
// The second case then sees it unchecked, checks it, and "1" is stored.
TEST_F(ExitWindowTest, BackupChoiceIsRememberedEvenWhenTheAnswerIsNo)
{
    IniFile settings(data->settingsFile());
    struct Case {
        bool check;
        QString stored;
    };
    for (const Case &c : {Case{false, "0"}, Case{true, "1"}}) {
        // Starts as the opposite of the expected value, so the check fails if the callback never
        // ran.
        bool shownChecked = !c.check;
        test::ModalAnswer answer([&](QWidget *exit) {
            auto *box = exit->findChild<QCheckBox *>("CheckBox1");
            shownChecked = box->isChecked();
            box->setChecked(c.check);
            QTest::mouseClick(exit->findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);  // Hayır
        });
        form->close();
        EXPECT_EQ(answer.seen, "ostrivo::Tcikis_formu");
        EXPECT_EQ(shownChecked, !c.check) << "shows the value stored before";
        EXPECT_EQ(settings.readString("Ayarlar", "OTOYEDEK"), c.stored);
        EXPECT_TRUE(form->isVisible()) << "the program keeps running";
    }
    EXPECT_TRUE(responder.messages.isEmpty());
}

// SpeedButton1 toggles the window between 142 and 198 pixels high, with a down or up arrow and a
// hidden or shown folder box. Button1 asks for a folder, starting from the current one.
TEST_F(ExitWindowTest, FolderPartExpandsAndTheChosenFolderIsStored)
{
    Tcikis_formu &exit = *exitWindow;
    exit.setBackupFolder("/srv/yedek/");
    exit.show();
    auto *toggle = exit.findChild<QToolButton *>("SpeedButton1");
    auto *folder = exit.findChild<QLineEdit *>("Edit12");
    ASSERT_TRUE(toggle && folder);
    EXPECT_EQ(folder->text(), "/srv/yedek/");
    EXPECT_TRUE(folder->isReadOnly());

    struct Step {
        int height;
        Qt::ArrowType arrow;
        bool folderShown;
    };
    // Each step checks the state and then clicks, so the states run collapsed, expanded,
    // collapsed.
    for (const Step &s : {Step{142, Qt::DownArrow, false}, Step{198, Qt::UpArrow, true},
                          Step{142, Qt::DownArrow, false}}) {
        EXPECT_EQ(exit.height(), s.height);
        EXPECT_EQ(toggle->arrowType(), s.arrow);
        EXPECT_EQ(folder->isVisible(), s.folderShown);
        QTest::mouseClick(toggle, Qt::LeftButton);
    }

    const QString chosen = home.path() + "/Yedekler";
    // Queued as the answer to the folder request that Button1 makes.
    responder.chosenFiles << chosen;
    QTest::mouseClick(exit.findChild<QPushButton *>("Button1"), Qt::LeftButton);  // "..."
    ASSERT_EQ(responder.fileRequests.size(), 1);
    EXPECT_EQ(responder.fileRequests[0].kind, ui::FileRequest::Kind::Folder);
    EXPECT_EQ(responder.fileRequests[0].caption, "Otomatik Yedekleme yapılacak dizini belirleyin");
    EXPECT_EQ(responder.fileRequests[0].startFolder, "/srv/yedek/");
    // A trailing "/" is appended: ".../Yedekler" becomes ".../Yedekler/", both in the box and
    // under BackupDir.
    EXPECT_EQ(folder->text(), chosen + "/");
    EXPECT_EQ(exit.backupFolder(), chosen + "/");
    EXPECT_EQ(IniFile(data->settingsFile()).readString("AYARLAR", "BackupDir"), chosen + "/");
    exit.reject();
}

} // namespace
