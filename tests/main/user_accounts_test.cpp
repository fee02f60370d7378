// The user list, the new user window and the user edit window on both engines:
// Turkish upper-casing of names, duplicate checks, password changes and the
// guards against deleting a user.
#include "main/data/TDATALAR.h"
#include "main/shell/Tedit_User.h"
#include "main/shell/Tnew_user.h"
#include "main/shell/MainCommands.h"
#include "main/shell/Tmain_form.h"
#include "main/shell/TuserList.h"
#include "main/ui/WindowRegistry.h"
#include "shared/text/Md5.h"
#include "shared/text/TrText.h"
#include "support/RecordingResponder.h"
#include "DataModuleTest.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ostrivo;

namespace {

// Each text comparison goes through this on both sides, so a failing EXPECT_EQ prints the two
// texts as plain strings.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Clearing first makes each call replace the box's text, since the same boxes are reused from case
// to case and the list's search box is retyped.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    test::typeText(edit, text);
}

// Every expected message begins with "\r\n", and the messages are compared whole, so that leading
// line break is part of what must match.
const QString kNameTaken =
    QStringLiteral("\r\nKullanıcı adı tanımlı. Girdiğiniz Kullanıcı Adını değiştiriniz.");
const QString kNameEmpty = QStringLiteral("\r\nKullanıcı adı boş geçilemez.");
const QString kPasswordsDiffer =
    QStringLiteral("\r\nParola ve Parola Onay bölümleri aynı bilgileri içermiyor.");

// Fixture on DataModuleTest, which supplies db, data and windows; the windows' message boxes and
// errors land in responder instead of on screen.
class UserAccountTest : public test::DataModuleTest {
protected:
    // Writes the row directly, outside any window, with the digest MD5Hex gives, then returns the
    // RID found by name. It uses EXPECT because gtest's ASSERT cannot be used in a function that
    // returns a value.
    int addUser(const QString &name, const QString &password)
    {
        EXPECT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)",
                             {name, MD5Hex(password)})
                        .ok());
        return ridOf(name);
    }
    // A missing user gives an invalid QVariant from valueOr, and so RID 0; the delete test reads 0
    // as "deleted".
    int ridOf(const QString &name)
    {
        return db->scalar("SELECT RID FROM Users WHERE USERNAME = ?", {name}).valueOr({}).toInt();
    }
    // "NAME=DIGEST" of every user, ordered by RID.
    QStringList users()
    {
        QStringList list;
        const auto rows = db->rows("SELECT USERNAME, USERPASS FROM Users ORDER BY RID");
        EXPECT_TRUE(rows.ok()) << str(rows.message());
        // If the query fails, the list comes back empty, so any comparison against it fails as
        // well as the EXPECT above.
        if (rows)
            for (const QSqlRecord &r : rows.value())
                list << r.value(0).toString() + "=" + r.value(1).toString();
        return list;
    }
    // The table name is spliced in with arg because a placeholder cannot name a table. Either user
    // column may be a null QVariant, for a document that was never changed.
    void addDocument(const char *table, int rid, const QVariant &insUser, const QVariant &updtUser)
    {
        ASSERT_TRUE(db->exec(QString("INSERT INTO %1 (RID, FIRMA, INS_USER, UPDT_USER) "
                                     "VALUES (?, ?, ?, ?)")
                                 .arg(table),
                             {rid, "FİRMA", insUser, updtUser})
                        .ok());
    }
    // The ASSERT stops the check before messages[0] is read when there is no message or more than
    // one.
    void expectOnlyWarning(const QString &text)
    {
        ASSERT_EQ(responder.messages.size(), 1) << str(responder.texts().join(" | "));
        EXPECT_EQ(responder.messages[0].icon, ui::MsgIcon::Warning);
        EXPECT_EQ(str(responder.messages[0].caption), "Dikkat");
        EXPECT_EQ(str(responder.messages[0].text), str(text));
    }
    // Same as expectOnlyWarning but with the Information icon; both kinds of message carry the
    // caption "Dikkat".
    void expectDone(const QString &text)
    {
        ASSERT_EQ(responder.messages.size(), 1) << str(responder.texts().join(" | "));
        EXPECT_EQ(responder.messages[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(str(responder.messages[0].caption), "Dikkat");
        EXPECT_EQ(str(responder.messages[0].text), str(text));
    }

    // Gathers every message and error the windows raise; answers queued here reply to yes/no
    // questions in order.
    test::RecordingResponder responder;
};

// Uses EXPECT, not ASSERT, since the function returns a value; a missing child is reported and the
// null pointer is still handed back.
template <typename T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST_P(UserAccountTest, NewUserIsStoredUpperCasedWithItsDigest)
{
    // Seeded so that "ismail" upper-cases to İSMAİL and collides, while "ısmaıl" becomes ISMAIL, a
    // different name.
    addUser("İSMAİL", "x");
    struct Case {
        QString name, password, confirmation;
        QString refusal;    // empty: created
        QString shownName;  // USERNAME afterwards
        QString focus;      // control with the focus after a refusal
    };
    const QList<Case> cases = {
        {"ismail", "a", "a", kNameTaken, "İSMAİL", "USERNAME"},  // i becomes İ
        {"  ", "a", "a", kNameEmpty, "  ", "USERNAME"},
        {"veli", "a", "b", kPasswordsDiffer, "veli", "USERPASS"},
        {"  ayşe ", "gül", "gül", QString(), "AYŞE", QString()},
        {"ısmaıl", "", "", QString(), "ISMAIL", QString()},  // ı is I: another name
    };
    // Starts from the seeded rows; each created user is appended, so after every case the table
    // must hold exactly these.
    QStringList expected = users();
    for (const Case &c : cases) {
        SCOPED_TRACE(str(c.name));
        responder.clear();
        // A fresh window per case, so no text or focus carries over from the previous case.
        Tnew_user window(*data);
        window.show();
        auto *name = child<QLineEdit>(&window, "USERNAME");
        auto *pass = child<QLineEdit>(&window, "USERPASS");
        auto *confirm = child<QLineEdit>(&window, "CUSERPASS");
        typeInto(name, c.name);
        typeInto(pass, c.password);
        typeInto(confirm, c.confirmation);
        QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);

        // After a save the box shows the trimmed, upper-cased name; after a refusal it keeps what
        // was typed, e.g. "  " stays "  " and "veli" stays lower case.
        EXPECT_EQ(str(name->text()), str(c.shownName));
        if (c.refusal.isEmpty()) {
            expectDone("\r\nKullanıcı Oluşturuldu : " + c.shownName);
            EXPECT_FALSE(window.isVisible());
            EXPECT_EQ(str(window.createdName()), str(c.shownName));
            expected << c.shownName + "=" + MD5Hex(c.password);
        } else {
            expectOnlyWarning(c.refusal);
            EXPECT_TRUE(window.isVisible());
            ASSERT_NE(window.focusWidget(), nullptr);
            EXPECT_EQ(window.focusWidget()->objectName(), c.focus);
            // Only the password mismatch empties both password boxes; other refusals keep them,
            // and a box typed empty stays empty.
            const bool emptied = c.refusal == kPasswordsDiffer;
            EXPECT_EQ(pass->text().isEmpty(), emptied || c.password.isEmpty());
            EXPECT_EQ(confirm->text().isEmpty(), emptied || c.confirmation.isEmpty());
        }
        EXPECT_EQ(users(), expected);
        EXPECT_TRUE(responder.errors.isEmpty());
    }
}

TEST_P(UserAccountTest, EditRenamesAndChangesThePasswordOnlyWhenAsked)
{
    // Only ALİ is edited; VELİ exists to be the name a rename collides with and must stay
    // unchanged throughout.
    const int ali = addUser("ALİ", "eski");
    addUser("VELİ", "v");
    const QString aliDigest = MD5Hex("eski");
    struct Case {
        const char *what;
        QString name;
        bool changePassword;
        QString oldPassword, password, confirmation;
        QString refusal;  // empty: changed
        QString storedName, storedDigest;
        QStringList emptied;  // password boxes emptied by a refusal
    };
    // " ali " trims and upper-cases to ALİ's own name, so it is not a collision. With the checkbox
    // off, filled password boxes are ignored and the digest stays "eski".
    const QList<Case> cases = {
        {"to another user's name", "veli", false, "a", "b", "c", kNameTaken, "ALİ", aliDigest, {}},
        {"to its own name", " ali ", false, "", "", "", "", "ALİ", aliDigest, {}},
        {"name only, boxes filled", "ahmet", false, "eski", "yeni", "yeni", "", "AHMET", aliDigest,
         {}},
        {"empty name", " ", true, "eski", "yeni", "yeni", kNameEmpty, "ALİ", aliDigest, {}},
        {"new password", "ali", true, "eski", "yeni", "yeni", "", "ALİ", MD5Hex("yeni"), {}},
        {"wrong old password", "ali", true, "yanlış", "yeni", "yeni", "\r\nEski parola yanlış!",
         "ALİ", aliDigest, {"old_USERPASS"}},
        {"confirmation differs", "ali", true, "eski", "yeni", "yen", kPasswordsDiffer, "ALİ",
         aliDigest, {"old_USERPASS", "USERPASS", "CUSERPASS"}},
    };
    // One window serves every case, so setUser must reset it each time.
    Tedit_User window(*data);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The row is put back before each case, so every case starts from ALİ with the digest of
        // "eski".
        ASSERT_TRUE(db->exec("UPDATE Users SET USERNAME = ?, USERPASS = ? WHERE RID = ?",
                             {"ALİ", aliDigest, ali})
                        .ok());
        responder.clear();
        window.setUser(ali, "ALİ", aliDigest);
        window.show();
        auto *chkx = child<QCheckBox>(&window, "chkx");
        auto *oldPass = child<QLineEdit>(&window, "old_USERPASS");
        auto *pass = child<QLineEdit>(&window, "USERPASS");
        auto *confirm = child<QLineEdit>(&window, "CUSERPASS");
        // After setUser the checkbox is unchecked and all three password boxes are disabled,
        // whatever the last case left.
        EXPECT_FALSE(chkx->isChecked());
        EXPECT_FALSE(oldPass->isEnabled() || pass->isEnabled() || confirm->isEnabled());
        EXPECT_EQ(str(child<QLineEdit>(&window, "USERNAME")->text()), "ALİ");

        if (c.changePassword) {
            // Ticking the box enables the three password boxes and moves the focus to the old
            // password.
            QTest::mouseClick(chkx, Qt::LeftButton);
            EXPECT_TRUE(oldPass->isEnabled() && pass->isEnabled() && confirm->isEnabled());
            EXPECT_EQ(window.focusWidget(), oldPass);
        }
        // Disabled boxes are filled directly: their text must be ignored.
        oldPass->setText(c.oldPassword);
        pass->setText(c.password);
        confirm->setText(c.confirmation);
        typeInto(child<QLineEdit>(&window, "USERNAME"), c.name);
        QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);

        if (c.refusal.isEmpty()) {
            expectDone("\r\nKullanıcı bilgileri değiştirildi : " + c.storedName);
            EXPECT_FALSE(window.isVisible());
        } else {
            expectOnlyWarning(c.refusal);
            EXPECT_TRUE(window.isVisible());
            // Each password box must still hold its text unless the case lists it as emptied. A
            // wrong old password empties only old_USERPASS; a differing confirmation empties all
            // three.
            const QList<QPair<QLineEdit *, QString>> typed = {
                {oldPass, c.oldPassword}, {pass, c.password}, {confirm, c.confirmation}};
            for (const auto &[box, text] : typed)
                EXPECT_EQ(str(box->text()),
                          c.emptied.contains(box->objectName()) ? "" : str(text))
                    << str(box->objectName());
        }
        EXPECT_EQ(users(),
                  QStringList({c.storedName + "=" + c.storedDigest, "VELİ=" + MD5Hex("v")}));
        // Hidden so the next case's show starts from a closed window.
        window.hide();
    }
}

TEST_P(UserAccountTest, SignedInAndReferencedUsersCannotBeDeleted)
{
    const int ali = addUser("ALİ", "a");
    const int veli = addUser("VELİ", "v");
    const int ayse = addUser("AYŞE", "s");
    const int cem = addUser("CEM", "c");
    const int deniz = addUser("DENİZ", "d");
    addUser("ZEKİ", "z");
    // Each of these users is referenced by one document, as creator (INS_USER) or last changer
    // (UPDT_USER), in MTeklif or MSparis.
    addDocument("MTeklif", 1, veli, QVariant());
    addDocument("MTeklif", 2, ali, cem);
    addDocument("MSparis", 1, deniz, ayse);
    // ALİ is the signed-in user, which is the first refusal tested.
    data->session.user = {ali, "ALİ", MD5Hex("a")};
    const QString inUse = "\r\nKullanıcı Silinemiyor!\r\n\r\n"
                          "Silmeye çalıştığınız kullanıcının bağlı olduğu kayıtlar mevcut.";
    const QString question = "\r\nAktif Kullanıcı kaydı silinecek.\r\n\r\nişleme devam edilsin mi?";
    struct Case {
        QString search;
        QList<ui::MsgAnswer> answers;
        QString message;
        bool deleted;
    };
    // The "No" answer leaves ZEKİ in place, so the later "Yes" case can still find and delete it.
    const QList<Case> cases = {
        {"ali", {}, "\r\nSilmeye çalıştığınız kullanıcı şuan aktif!", false},
        {"veli", {}, inUse, false},  // created a quotation
        {"cem", {}, inUse, false},    // last changed a quotation
        {"deniz", {}, inUse, false},  // created an order
        {"ayşe", {}, inUse, false},   // last changed an order
        {"zeki", {ui::MsgAnswer::No}, question, false},
        {"zeki", {ui::MsgAnswer::Yes}, question, true},
    };
    TuserList list(*data, *windows);
    list.show();
    auto *grid = child<QTableView>(&list, "wwDBGrid1");
    for (const Case &c : cases) {
        SCOPED_TRACE(str(c.search) + " " + str(c.message.left(20)));
        responder.clear();
        // Queued before the click; cases with no answers expect a plain warning, not a question.
        responder.answers = c.answers;
        typeInto(child<QLineEdit>(&list, "go_record"), c.search);
        // Turkish upper-casing maps "ayşe" to AYŞE and "ali" to ALİ, so the RID expected to be
        // selected matches the stored name.
        const int rid = ridOf(TrUpperCase(c.search));
        ASSERT_EQ(list.currentRid(), rid);
        QTest::mouseClick(child<QToolButton>(&list, "btn_delete"), Qt::LeftButton);

        ASSERT_EQ(responder.messages.size(), 1);
        const ui::MessageRequest &m = responder.messages[0];
        EXPECT_EQ(str(m.text), str(c.message));
        EXPECT_EQ(str(m.caption), "Dikkat");
        EXPECT_EQ(m.icon, ui::MsgIcon::Warning);
        // Only the confirmation question is Yes/No, with No as the default button.
        if (!c.answers.isEmpty()) {
            EXPECT_EQ(m.buttons, ui::MsgButtons::YesNo);
            EXPECT_EQ(m.defaultAnswer, ui::MsgAnswer::No);
        }
        EXPECT_EQ(ridOf(TrUpperCase(c.search)) == 0, c.deleted);
        // Six users are listed until the last case, which deletes one and leaves five.
        EXPECT_EQ(grid->model()->rowCount(), c.deleted ? 5 : 6);
    }
    EXPECT_TRUE(responder.errors.isEmpty());
}

TEST_P(UserAccountTest, ListFindsByNameAndHandsTheRowToTheEditWindow)
{
    addUser("ZEKİ", "z");
    const int veli = addUser("VELİ", "v");
    addUser("ALİ", "a");
    // The single edit window is fetched before the list opens, so the closure below can reach the
    // same instance that btn_edit brings up.
    Tedit_User &edit = windows->single<Tedit_User>(*data);
    TuserList list(*data, *windows);
    list.show();
    auto *grid = child<QTableView>(&list, "wwDBGrid1");
    QStringList shown;
    // Rows were inserted ZEKİ, VELİ, ALİ, yet the grid must list them by name.
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        shown << grid->model()->index(row, 0).data().toString();
    EXPECT_EQ(shown, QStringList({"ALİ", "VELİ", "ZEKİ"}));
    EXPECT_EQ(str(grid->model()->headerData(0, Qt::Horizontal).toString()), "Kullanıcı Adı");

    auto *search = child<QLineEdit>(&list, "go_record");
    typeInto(search, "veli");
    EXPECT_EQ(list.currentRid(), veli);
    typeInto(search, "yok");
    EXPECT_EQ(list.currentRid(), veli) << "no match leaves the selection";

    QString handedName;
    // Queued before the click, so it runs from the event loop once btn_edit has opened the edit
    // window. It records the name handed over, saves a rename, and rejects the window if the save
    // left it open.
    QTimer::singleShot(0, &edit, [&] {
        handedName = child<QLineEdit>(&edit, "USERNAME")->text();
        typeInto(child<QLineEdit>(&edit, "USERNAME"), "velican");
        child<QPushButton>(&edit, "Button1")->click();
        if (edit.isVisible())
            edit.reject();
    });
    QTest::mouseClick(child<QToolButton>(&list, "btn_edit"), Qt::LeftButton);
    EXPECT_EQ(str(handedName), "VELİ");
    EXPECT_EQ(list.currentRid(), veli);
    // The renamed row stays current in the grid and shows the new, upper-cased name.
    EXPECT_EQ(str(grid->currentIndex().data().toString()), "VELİCAN");
}

// A check that cannot be made must never let its write through: the counts fail
// here while the writes they guard would succeed.
TEST_P(UserAccountTest, FailedChecksNeverAllowTheWrite)
{
    const int ali = addUser("ALİ", "a");
    const int zeki = addUser("ZEKİ", "z");
    data->session.user = {ali, "ALİ", MD5Hex("a")};
    // The injected filter fails only statements that begin with the count query on the given
    // table, so the write it guards would itself succeed.
    const auto failCountsOf = [&](const QString &table) {
        data->database().injectFailure([table](const QString &sql) {
            return sql.startsWith("SELECT COUNT(*) AS RECC FROM " + table);
        });
    };

    failCountsOf("MSparis");
    TuserList list(*data, *windows);
    list.show();
    typeInto(child<QLineEdit>(&list, "go_record"), "zeki");
    responder.answers = {ui::MsgAnswer::Yes};
    QTest::mouseClick(child<QToolButton>(&list, "btn_delete"), Qt::LeftButton);
    // The count on MSparis fails, so ZEKİ must survive even though "Yes" is queued.
    EXPECT_EQ(ridOf("ZEKİ"), zeki) << "deleted although its uses could not be counted";
    ASSERT_EQ(responder.errors.size(), 1);
    EXPECT_EQ(str(responder.errors[0].tag), "SQLFILTER");
    EXPECT_TRUE(responder.messages.isEmpty()) << "no question once the check failed";
    list.hide();

    // Now the duplicate-name count on Users fails, which both creating and renaming depend on.
    failCountsOf("Users");
    UserAccounts accounts(data->database(), data->session);
    UserChangeInput rename;
    rename.rid = zeki;
    rename.storedDigest = MD5Hex("z");
    rename.name = "yeni";
    // Both writes run here while the struct is built, create first and then rename, with the
    // failure still injected.
    const struct {
        const char *what;
        AccountResult result;
    } writes[] = {
        {"create", accounts.create({"yeni", "x", "x"})},
        {"rename", accounts.change(rename)},
    };
    for (const auto &w : writes) {
        EXPECT_EQ(w.result.outcome, AccountOutcome::CheckFailed) << w.what;
        EXPECT_FALSE(w.result.error.message.isEmpty()) << w.what;
    }
    // The failure is cleared before the final read, so the table is seen as the two original rows.
    data->database().injectFailure({});
    EXPECT_EQ(users(), QStringList({"ALİ=" + MD5Hex("a"), "ZEKİ=" + MD5Hex("z")}));
}

// Two workstations creating the same name at once both pass the count; the
// database's unique index refuses the second, which is told as the taken name.
TEST_P(UserAccountTest, NameTakenByAnotherWorkstationMeanwhileIsReportedAsTaken)
{
    addUser("ZEKİ", "z");
    // The other workstation's row arrives between our check and our insert.
    Tnew_user &window = windows->single<Tnew_user>(*data);
    bool raced = false;
    // The hook never fails a statement. On the first INSERT into Users it slips in the other
    // workstation's row. raced is set before that nested insert, so the hook does not repeat it if
    // the insert passes back through.
    data->database().injectFailure([&](const QString &sql) {
        if (!raced && sql.startsWith("INSERT INTO Users")) {
            raced = true;
            (void)db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)",
                           {"YENİ", MD5Hex("başka")});
        }
        return false;
    });
    window.show();
    typeInto(child<QLineEdit>(&window, "USERNAME"), "yeni");
    typeInto(child<QLineEdit>(&window, "USERPASS"), "p");
    typeInto(child<QLineEdit>(&window, "CUSERPASS"), "p");
    QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);
    data->database().injectFailure({});
    EXPECT_TRUE(raced);
    expectOnlyWarning(kNameTaken);
    EXPECT_TRUE(responder.errors.isEmpty());
    // Only the other workstation's YENİ row exists; ours was refused by the unique index.
    EXPECT_EQ(users().filter("YENİ="), QStringList{"YENİ=" + MD5Hex("başka")});
    // The window is a long-lived single, so it is closed explicitly.
    window.reject();
}

// Another workstation deleted the user, or changed its password, after this
// one read it: the change writes nothing and says so, the delete finds no row.
TEST_P(UserAccountTest, ChangesToAUserChangedOrDeletedElsewhereAreNotReportedDone)
{
    UserAccounts accounts(data->database(), data->session);
    const int ali = addUser("ALİ", "eski");
    // Another workstation changed the password, so the "eski" digest this change carries no longer
    // matches the stored one.
    ASSERT_TRUE(db->exec("UPDATE Users SET USERPASS = ? WHERE RID = ?", {MD5Hex("başka"), ali}).ok());
    const AccountResult stale =
        accounts.change({ali, MD5Hex("eski"), "ali", true, "eski", "yeni", "yeni"});
    EXPECT_EQ(stale.outcome, AccountOutcome::OldPasswordWrong);
    EXPECT_EQ(users(), QStringList{"ALİ=" + MD5Hex("başka")});

    ASSERT_TRUE(db->exec("DELETE FROM Users WHERE RID = ?", {ali}).ok());
    // With or without a password change, a row deleted elsewhere gives Vanished rather than a
    // success.
    for (const bool password : {false, true})
        EXPECT_EQ(accounts.change({ali, MD5Hex("başka"), "ahmet", password, "başka", "y", "y"}).outcome,
                  AccountOutcome::Vanished)
            << password;
    EXPECT_TRUE(users().isEmpty());
    // The remove call itself succeeds but reports false, meaning it found no row to delete.
    const auto removed = accounts.remove(ali);
    ASSERT_TRUE(removed.ok()) << str(removed.message());
    EXPECT_FALSE(removed.value());
}

// The command table opens the long-lived list; a second use raises the same one.
TEST_P(UserAccountTest, UsersCommandShowsOneLongLivedList)
{
    addUser("ALİ", "a");
    Tmain_form form(*data, *windows);
    form.runCommand(cmd::users);
    auto *list = windows->find<TuserList>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(child<QTableView>(list, "wwDBGrid1")->model()->rowCount(), 1);
    // Counting the registered windows lets the second command be checked for reusing the list
    // instead of making a new one.
    const auto made = windows->windows().size();
    list->hide();
    form.runCommand(cmd::users);
    EXPECT_EQ(windows->find<TuserList>(), list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(windows->windows().size(), made);
    // The registry reports the list as a visible window other than the main form.
    EXPECT_EQ(windows->firstVisibleExcept(&form), list) << "seen by the check at exit";
    list->hide();
}

// Runs each test of this fixture once for every engine the macro instantiates.
OSTRIVO_INSTANTIATE_ENGINES(UserAccountTest);

} // namespace
