// The document editor offscreen on both engines: a new quotation typed and
// saved, reopened, changed, reverted and deleted, with the questions on the
// way; copies, locked documents and the close question.
#include "main/data/TDATALAR.h"
#include "main/data/DocumentStore.h"
#include "main/documents/OpenTeklifForm.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/documents/WorkingSetModel.h"
#include "main/ui/WindowRegistry.h"
#include "ModalAnswer.h"
#include "shared/ini/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "DocumentEditorTest.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace ostrivo;
using M = WorkingSetModel;
using test::DocumentEditorTest;

namespace {

// Converts Qt text to std::string so gtest can compare it with narrow literals and print both
// sides when an expectation fails.
std::string str(const QString &text)
{
    return text.toStdString();
}

TEST_P(DocumentEditorTest, NewQuotationIsTypedSavedReopenedChangedRevertedAndDeleted)
{
    // Mode New with RID -1 means no stored header yet; headerRid is expected to turn positive only
    // after the F5 save below.
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    EXPECT_EQ(str(editor->windowTitle()), "Yeni Teklif Formu [ŞİŞLİ YAPI]");
    // The contact field is filled before anything is typed, so a new form starts with values taken
    // from the fixture's data.
    EXPECT_EQ(child<QLineEdit>(editor, "Edit2")->text(), "Ayşe Kaya");
    // One toolbar button shows only while the document is new and another only once it is stored;
    // the checks after the save expect the two to swap.
    EXPECT_TRUE(shown(editor, "ToolButton29"));
    EXPECT_FALSE(shown(editor, "ToolButton6"));
    EXPECT_FALSE(editor->isChanged());

    // After the first field come the item name, the quantity, the unit price with a decimal comma
    // and the discount percent; the name is stored upper-cased.
    typeLine(editor, {"akın", "vida", "3", "10,5", "10"});
    typeLine(editor, {"", "somun", "2", "1", "0"});
    child<QLineEdit>(editor, "Edit11")->setText("18");
    child<QLineEdit>(editor, "Edit1")->setText(" şişli yapı ");
    child<QLineEdit>(editor, "ComboBox2")->setText("O'NEIL-7");
    // Worked total: 3 × 10,5 = 31,5, less 10 percent is 28,35; adding 2 × 1 = 2 with no discount
    // gives 30,35 before tax.
    EXPECT_EQ(child<QLineEdit>(editor, "CurrencyEdit7")->text(), "30,35");
    EXPECT_TRUE(editor->isChanged());

    // F5 saves. A new document then switches to Edit mode and gets its RID, and the responder must
    // have shown no message on the way.
    QTest::keyClick(editor, Qt::Key_F5);
    ASSERT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));
    ASSERT_EQ(editor->mode(), EditorMode::Edit);
    const int rid = editor->headerRid();
    ASSERT_GT(rid, 0);
    EXPECT_EQ(child<QLabel>(editor, "lbl1")->text(), QString::number(rid));
    // The label shows the saving user's name from the fixture; lbl5 later shows whoever saved a
    // change last.
    EXPECT_EQ(child<QLabel>(editor, "lbl3")->text(), "ALİ");
    EXPECT_TRUE(shown(editor, "ToolButton6"));
    EXPECT_FALSE(shown(editor, "ToolButton29"));
    EXPECT_FALSE(editor->isChanged()) << "saved: closing asks nothing";
    // Each stored line reads name|quantity|amount, with a decimal point: 28.35 is the discounted 3
    // × 10.5 from above.
    EXPECT_EQ(storedLines(rid), QStringList({"VİDA|3|28.35", "SOMUN|2|2"}));
    // The company was typed with spaces and in lower case; it is stored trimmed and upper-cased by
    // the Turkish rule, so i becomes İ.
    EXPECT_EQ(db->scalar("SELECT FIRMA FROM MTeklif WHERE RID = ?", {rid}).value().toString(), "ŞİŞLİ YAPI");
    // The document number is stored exactly as typed, apostrophe included.
    EXPECT_EQ(db->scalar("SELECT EVRAKNO FROM MTeklif WHERE RID = ?", {rid}).value().toString(), "O'NEIL-7");
    EXPECT_EQ(db->scalar("SELECT KDV_OR FROM MTeklif WHERE RID = ?", {rid}).value().toInt(), 18);
    editor->close();

    // Reopened for editing: the same header and lines; a change, then revert.
    editor = open(EditorMode::Edit, rid);
    EXPECT_EQ(str(editor->windowTitle()), "Teklif Formu Düzenle [ŞİŞLİ YAPI]");
    EXPECT_EQ(child<QLineEdit>(editor, "Edit7")->text(), "Beklemede");
    // Worked number: 30,35 with the 18 percent tax stored in KDV_OR gives 30,35 × 1,18 = 35,813,
    // shown rounded to 35,81.
    EXPECT_EQ(child<QLineEdit>(editor, "CurrencyEdit8")->text(), "35,81");
    EXPECT_EQ(editor->lines().size(), 2);
    child<QPlainTextEdit>(editor, "Edit4")->setPlainText("Başka adres");
    // revert asks first; the queued Yes lets it reload the stored header, which drops the typed
    // address.
    responder.answers = {ui::MsgAnswer::Yes};
    editor->revert();
    EXPECT_EQ(child<QPlainTextEdit>(editor, "Edit4")->toPlainText(), "CADDE 1");
    EXPECT_FALSE(editor->isChanged());

    // Save changes writes the changed and the new line only.
    typeLine(editor, {"", "pul", "10", "0,1", "0"});
    // The grid's model is the working set itself, so setData on the quantity column edits the line
    // the way typing in the grid would.
    auto *model = static_cast<WorkingSetModel *>(child<QTableView>(editor, "wwDBGrid1")->model());
    model->setData(model->index(0, M::Miktar), "4");
    QTest::keyClick(editor, Qt::Key_F5);
    // Saving changes shows exactly one message, while the first save of the new document showed
    // none.
    EXPECT_TRUE(responder.messages.size() == 1) << str(responder.texts().join(" | "));
    // VİDA is now 4 × 10,5 less 10 percent = 37,8, and PUL is 10 × 0,1 = 1; SOMUN is stored as
    // before.
    EXPECT_EQ(storedLines(rid), QStringList({"VİDA|4|37.8", "SOMUN|2|2", "PUL|10|1"}));
    EXPECT_EQ(child<QLabel>(editor, "lbl5")->text(), "ALİ");

    // Deleting asks twice; the second question's default calls it off.
    responder.clear();
    responder.answers = {ui::MsgAnswer::Yes, ui::MsgAnswer::No};
    editor->deleteDocument();
    ASSERT_EQ(responder.messages.size(), 2);
    // The second question's recorded default is Yes while the queued answer is No; with these
    // answers both the line table and the header table end up empty.
    EXPECT_EQ(responder.messages[1].defaultAnswer, ui::MsgAnswer::Yes);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM DTeklif").value().toInt(), 0);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM MTeklif").value().toInt(), 0);
}

TEST_P(DocumentEditorTest, CloseAsksOnlyWhenChangedAndNoKeepsTheWindow)
{
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    // A QPointer turns null when its widget is destroyed, which is how the end of the test sees
    // the window delete itself.
    QPointer<Tyeni_teklif_2> alive(editor);
    child<QPlainTextEdit>(editor, "Edit4")->setPlainText("Cadde 2");
    responder.answers = {ui::MsgAnswer::No};
    // F12 closes the form. Because Edit4 changed, the close question comes first, and the queued
    // No keeps the window open.
    QTest::keyClick(editor, Qt::Key_F12);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(str(responder.messages[0].text),
              "\r\nAktif Formda değişiklikler yapılmış. Değişiklikler İPTAL EDİLECEKTİR !\r\n\r\nForm kapatılsın mı?");
    EXPECT_TRUE(editor->isVisible());
    // Putting the original text back is enough to make the form count as unchanged: the close
    // below asks nothing. So a change is judged against the loaded values, not by edit events.
    child<QPlainTextEdit>(editor, "Edit4")->setPlainText("Cadde 1");
    responder.clear();
    editor->close();
    EXPECT_TRUE(responder.messages.isEmpty());
    // Deferred deletions run only when posted events are dispatched; this call makes the window's
    // self-deletion happen before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the window deletes itself";
}

TEST_P(DocumentEditorTest, LockedQuotationOpensReadOnlyAndItsCopyAsANewOne)
{
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    typeLine(editor, {"", "vida", "1", "5", "0"});
    editor->saveNew();
    const int rid = editor->headerRid();
    editor->close();
    // The state is written straight into the table with FDRUMU 2; the editor opened next must show
    // the document as locked.
    ASSERT_TRUE(db->exec("UPDATE MTeklif SET FDRUMU = 2 WHERE RID = ?", {rid}).ok());

    editor = open(EditorMode::Edit, rid);
    EXPECT_TRUE(editor->isLocked());
    // A locked document disables the header group, keeps two buttons and hides the editing and
    // state buttons listed below.
    EXPECT_FALSE(child<QWidget>(editor, "GroupBox1")->isEnabled());
    EXPECT_TRUE(shown(editor, "ToolButton10"));
    EXPECT_TRUE(shown(editor, "ToolButton9"));
    for (const char *hidden : {"ToolButton6", "ToolButton7", "ToolButton11", "ToolButton4", "ToolButton5", "ToolButton2"})
        EXPECT_FALSE(shown(editor, hidden)) << hidden;
    // statementCount counts the statements sent to the database, so an unchanged count proves that
    // F5 sent none.
    const qint64 before = db->statementCount();
    QTest::keyClick(editor, Qt::Key_F5);
    EXPECT_EQ(db->statementCount(), before) << "F5 does nothing on a locked document";
    editor->close();

    // The third argument opens the stored document as a copy, and the editor comes up in New mode
    // even though Edit was asked for.
    editor = open(EditorMode::Edit, rid, true);
    EXPECT_EQ(editor->mode(), EditorMode::New);
    EXPECT_FALSE(editor->isLocked()) << "a copy is a new, unlocked quotation";
    EXPECT_TRUE(child<QWidget>(editor, "GroupBox1")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(editor, "Edit7")->text(), "Beklemede");
    ASSERT_EQ(editor->lines().size(), 1);
    // The copied line is flagged New, so saving inserts it rather than updating the original's
    // row.
    EXPECT_EQ(editor->lines().at(0).RSTS, LineFlag(LineFlag::New));
    editor->saveNew();
    EXPECT_NE(editor->headerRid(), rid);
    // Two stored lines, the original's and the copy's, the copy under a header RID of its own.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM DTeklif").value().toInt(), 2);
}

TEST_P(DocumentEditorTest, StateMenuCancelsAndConvertsIntoALinkedOrder)
{
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    typeLine(editor, {"", "vida", "3", "10,5", "10"});
    editor->saveNew();
    const int rid = editor->headerRid();
    // The state menu belongs to ToolButton2, and its actions are found by object name.
    auto *states = child<QToolButton>(editor, "ToolButton2")->menu();
    ASSERT_NE(states, nullptr);
    auto item = [&](const char *name) { return states->findChild<QAction *>(name); };
    EXPECT_EQ(str(item("tdrm2")->text()), "Sipariş'e Dönüştür");

    // tdrm3 asks before it cancels the quotation; the No answer leaves tdrm1 checked and the
    // stored state unchanged.
    responder.answers = {ui::MsgAnswer::No};
    item("tdrm3")->trigger();
    EXPECT_TRUE(item("tdrm1")->isChecked()) << "No changes nothing";
    responder.clear();
    responder.answers = {ui::MsgAnswer::Yes};
    item("tdrm3")->trigger();
    EXPECT_TRUE(item("tdrm3")->isChecked());
    EXPECT_EQ(child<QLineEdit>(editor, "Edit7")->text(), "İptal edilmiş");
    // With Yes the stored state becomes 3, and a confirming message follows.
    EXPECT_EQ(db->scalar("SELECT FDRUMU FROM MTeklif WHERE RID = ?", {rid}).value().toInt(), 3);
    EXPECT_EQ(str(responder.lastText()), "\r\nTeklif durumu değiştirildi.");

    // An unsaved change on the screen goes into the order, not into the quotation.
    child<QLineEdit>(editor, "Edit2")->setText("Yeni İlgili");
    responder.clear();
    // The first Yes answers the conversion question; the second answers the last question, which
    // opens the order window.
    responder.answers = {ui::MsgAnswer::Yes, ui::MsgAnswer::Yes};
    item("tdrm2")->trigger();
    // After conversion the quotation is locked and shows ToolButton9, as a locked document opened
    // from the list does.
    EXPECT_TRUE(editor->isLocked());
    EXPECT_EQ(child<QLineEdit>(editor, "Edit7")->text(), "Sipariş'e Dönüştürülmüş");
    EXPECT_TRUE(shown(editor, "ToolButton9"));
    // R_ID in the quotation's header holds the RID of the order made from it.
    const int order = db->scalar("SELECT R_ID FROM MTeklif WHERE RID = ?", {rid}).value().toInt();
    ASSERT_GT(order, 0);
    // The order carries the contact typed on the screen but never saved, while the stored
    // quotation keeps its old contact.
    EXPECT_EQ(db->scalar("SELECT ILGILI FROM MSparis WHERE RID = ?", {order}).value().toString(), "YENİ İLGİLİ");
    EXPECT_EQ(db->scalar("SELECT ILGILI FROM MTeklif WHERE RID = ?", {rid}).value().toString(), "AYŞE KAYA");
    Tyeni_teklif_2 *orderWindow = nullptr;
    // The order window is picked out of the registry's windows by cast and by its kind.
    for (QWidget *w : windows->windows())
        if (auto *e = qobject_cast<Tyeni_teklif_2 *>(w); e && e->kind().isOrder())
            orderWindow = e;
    ASSERT_NE(orderWindow, nullptr) << "Yes to the last question opens the order";
    EXPECT_EQ(orderWindow->headerRid(), order);
    // The order's number label joins the two RIDs with a dash, for example 5-1 for quotation 5 and
    // order 1.
    EXPECT_EQ(child<QLabel>(orderWindow, "lbl1")->text(), QString("%1-%2").arg(rid).arg(order));
    EXPECT_EQ(orderWindow->lines().size(), 1);
}

// A colleague raised a price and saved while this window showed the
// quotation: the conversion is refused with the change's author, nothing is
// made, and the reload shows the stored quotation, which then converts as it is.
TEST_P(DocumentEditorTest, ConversionOfAQuotationSavedElsewhereIsRefusedAndOffersTheReload)
{
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    typeLine(editor, {"", "vida", "1", "100", "0"});
    editor->saveNew();
    const int rid = editor->headerRid();
    ASSERT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)", {"VELİ", "X"}).ok());
    const int veli = db->scalar("SELECT RID FROM Users WHERE USERNAME = ?", {"VELİ"}).value().toInt();
    {
        // A second connection to the same test database; its own DocumentStore saves apart from
        // the editor's connection.
        auto other = testDb->open();
        DocumentStore elsewhere(*other);
        LoadedDocument theirs = elsewhere.load(DocumentKind::Quotation, rid).value();
        // The line's price becomes 250, computeLine is run on the line, and the Changed flag makes
        // saveChanges write it.
        theirs.lines[0].BIRIM_FIY = Currency::fromDouble(250);
        computeLine(theirs.lines[0]);
        theirs.lines[0].RSTS = LineFlag::Changed;
        // The save is made under the second user's RID with a time stamp of its own, and the
        // refusal below quotes both.
        ASSERT_EQ(elsewhere.saveChanges(DocumentKind::Quotation, theirs.header, theirs.lines,
                                        theirs.header, veli, "13.12.2026 10:00:00")
                      .outcome,
                  SaveOutcome::Saved);
    }
    auto *states = child<QToolButton>(editor, "ToolButton2")->menu();
    ASSERT_NE(states, nullptr);
    responder.clear();
    // Both questions are answered Yes, yet no order is made: MSparis stays empty.
    responder.answers = {ui::MsgAnswer::Yes, ui::MsgAnswer::Yes};
    states->findChild<QAction *>("tdrm2")->trigger();
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM MSparis").value().toInt(), 0);
    // The refusal names the user and the time stamp of the save made on the other connection.
    EXPECT_TRUE(str(responder.lastText()).find("Değiştiren: VELİ  Tarih: 13.12.2026 10:00:00")
                != std::string::npos)
        << str(responder.lastText());
    // After the refusal the quotation stays unlocked and the editor holds the stored version:
    // price 250, and lbl5 naming the other user.
    EXPECT_FALSE(editor->isLocked());
    ASSERT_EQ(editor->lines().size(), 1);
    EXPECT_EQ(editor->lines().at(0).BIRIM_FIY, Currency::fromDouble(250)) << "reloaded";
    EXPECT_EQ(child<QLabel>(editor, "lbl5")->text(), "VELİ");

    responder.clear();
    // This time the last question is answered No, so no order window opens, but the conversion
    // itself goes ahead.
    responder.answers = {ui::MsgAnswer::Yes, ui::MsgAnswer::No};
    states->findChild<QAction *>("tdrm2")->trigger();
    EXPECT_TRUE(editor->isLocked());
    // The order's only line takes the reloaded price of 250.
    EXPECT_EQ(db->scalar("SELECT BIRIM_FIY FROM DSparis").value().toDouble(), 250.0);
    // The conversion stamps the quotation with the editor's own user again.
    EXPECT_EQ(child<QLabel>(editor, "lbl5")->text(), "ALİ") << "the conversion's stamp";
}

TEST_P(DocumentEditorTest, PrintWritesTheRequestAndStartsTheReportProgram)
{
    // A program folder for this test: ayarlar.ini is written there and Rapor is looked for there.
    test::TestProgramFolder home;
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    typeLine(editor, {"", "vida", "1200", "2,5", "0"});
    // F10 prints, but a document that was never saved is refused with a message.
    QTest::keyClick(editor, Qt::Key_F10);
    EXPECT_EQ(str(responder.lastText()), "\r\nKayıt yapılmış formlar yazıcıya gönderilebilir !");
    editor->saveNew();
    editor->activateWindow();  // the save's banner came and went
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    // An unsaved change also blocks printing, with a message asking for the changes to be saved.
    child<QLineEdit>(editor, "Edit8")->setText("±5");
    responder.clear();
    QTest::keyClick(editor, Qt::Key_F10);
    EXPECT_EQ(str(responder.lastText()),
              "\r\nAktif Formda değişiklikler yapılmış. \r\n\r\nLütfen Değişiklikleri kayıt ediniz!");
    editor->saveChanges();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));

    // An empty Rapor file is enough for the editor to start it; the responder records the start
    // instead of running anything.
    QFile rapor(home.filePath("Rapor"));
    ASSERT_TRUE(rapor.open(QIODevice::WriteOnly));
    rapor.close();
    // The lowest Titles RID; the title dialog offers one title only, and its RID must reach the
    // ini as tid.
    const int title = db->scalar("SELECT MIN(RID) FROM Titles").value().toInt();
    // ModalAnswer runs this lambda on the modal window that F10 opens; filling oyas and clicking
    // Button1 accepts the dialog.
    test::ModalAnswer answer([](QWidget *window) {
        window->findChild<QLineEdit *>("oyas")->setText("Zeki Demir");
        EXPECT_FALSE(window->findChild<QCheckBox *>("v0x")->isEnabled()) << "one title only";
        QTest::mouseClick(window->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    });
    QTest::keyClick(editor, Qt::Key_F10);
    EXPECT_EQ(answer.seen, "ostrivo::Tslc_title");
    IniFile ini(home.filePath("ayarlar.ini"));
    EXPECT_EQ(ini.readInteger("mrvk", "ts", 0), 1);
    EXPECT_EQ(ini.readInteger("mrvk", "mrid", 0), editor->headerRid());
    EXPECT_EQ(ini.readInteger("mrvk", "tid", 0), title);
    // Worked value: 1200 × 2,5 = 3000, written with a thousands point and two decimals after a
    // comma.
    EXPECT_EQ(ini.readString("mrvk", "v1"), "3.000,00");
    EXPECT_EQ(ini.readString("mrvk", "v8"), child<QLineEdit>(editor, "CurrencyEdit9")->text());
    EXPECT_EQ(ini.readString("mrvk", "v9"), "Zeki Demir");
    EXPECT_EQ(ini.readInteger("mrvk", "v0", 0), 1);
    // Exactly one start is recorded: Rapor with no arguments.
    EXPECT_EQ(responder.startedPrograms, QList<QStringList>{{home.filePath("Rapor")}});

    // A settings file that cannot be written: the user is told of the title
    // choice and of the request that were not kept, and Rapor is not started
    // on the request of the print before.
    ASSERT_TRUE(QFile::remove(home.filePath("ayarlar.ini")));
    // A directory with the ini's name makes the settings file impossible to write.
    ASSERT_TRUE(QDir(home.path()).mkdir("ayarlar.ini"));
    responder.clear();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    test::ModalAnswer again([](QWidget *window) {
        QTest::mouseClick(window->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    });
    QTest::keyClick(editor, Qt::Key_F10);
    EXPECT_EQ(again.seen, "ostrivo::Tslc_title");
    const QString notWritten = "Ayarlar kaydedilemedi: " + home.filePath("ayarlar.ini");
    // The same message comes twice, joined by the separator used in the assertion.
    EXPECT_EQ(str(responder.texts().join(" | ")), str(notWritten + " | " + notWritten));
    EXPECT_TRUE(responder.startedPrograms.isEmpty());
}

// "E-posta ile Gönder" stands where "Form Yazdır" does and hands the same
// request to `Rapor --mail`; what Rapor says when it cannot mail is shown.
TEST_P(DocumentEditorTest, MailHandsTheRequestToRaporAndShowsItsFailure)
{
    test::TestProgramFolder home;
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    // The mail button is hidden until the document has been stored.
    EXPECT_FALSE(shown(editor, "ToolButtonEposta"));
    typeLine(editor, {"", "vida", "1", "5", "0"});
    editor->saveNew();
    ASSERT_GT(editor->headerRid(), 0);
    EXPECT_TRUE(shown(editor, "ToolButtonEposta"));
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));

    // A stand-in Rapor: it records its arguments and fails the way Rapor
    // --mail does without xdg-email, after some noise of the platform.
    QFile rapor(home.filePath("Rapor"));
    ASSERT_TRUE(rapor.open(QIODevice::WriteOnly));
    // The script writes each of its arguments on a line of rapor-args, writes two blocks to stderr
    // and exits with status 1.
    rapor.write(QStringLiteral("#!/bin/sh\n"
                               "printf '%s\\n' \"$@\" > '%1'\n"
                               "echo 'qt.qpa: platform noise' >&2\n"
                               "printf 'E-posta hazırlanamadı.\\nxdg-email bulunamadı.\\n\\n"
                               "PDF dosyası: /tmp/ostrivo-posta-x/Teklif 1.pdf\\n' >&2\n"
                               "exit 1\n")
                    .arg(home.filePath("rapor-args"))
                    .toUtf8());
    rapor.close();
    // Owner execute permission lets the file run as a program.
    rapor.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    responder.clear();
    test::ModalAnswer answer([](QWidget *window) {
        QTest::mouseClick(window->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    });
    // The mail button asks for a title as printing does, and it writes the same mrvk request
    // checked below.
    child<QToolButton>(editor, "ToolButtonEposta")->click();
    EXPECT_EQ(answer.seen, "ostrivo::Tslc_title");
    IniFile ini(home.filePath("ayarlar.ini"));
    EXPECT_EQ(ini.readInteger("mrvk", "ts", 0), 1);
    EXPECT_EQ(ini.readInteger("mrvk", "mrid", 0), editor->headerRid());
    // Rapor runs as a separate process and its failure arrives later; polling up to 100 times 100
    // ms allows ten seconds.
    for (int waited = 0; responder.messages.isEmpty() && waited < 100; ++waited)
        QTest::qWait(100);
    ASSERT_EQ(responder.messages.size(), 1);
    // The message is the stderr text without the platform line, with \r\n line breaks, no trailing
    // blank line and the leading \r\n every message here has.
    EXPECT_EQ(str(responder.messages.first().text),
              "\r\nE-posta hazırlanamadı.\r\nxdg-email bulunamadı.\r\n\r\n"
              "PDF dosyası: /tmp/ostrivo-posta-x/Teklif 1.pdf");
    QFile arguments(home.filePath("rapor-args"));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), "--mail\n");
    // Mailing does not go through the responder's program start that printing uses, so nothing is
    // recorded there.
    EXPECT_TRUE(responder.startedPrograms.isEmpty()) << "not the preview";
}

TEST_P(DocumentEditorTest, StockPickerAddsLinesWhileTheRestOfTheWindowWaits)
{
    // One stock item with three prices and a discount of 10.
    ASSERT_TRUE(db->exec("INSERT INTO Stoklar (RID, CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, ISKONTO) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                         {1, "VİDA 4X40", "SİYAH", "", 0.35, 0.4, 0.45, 10})
                    .ok());
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    // F1 opens the stock picker, and the header group stays disabled while the picker is open.
    QTest::keyClick(editor, Qt::Key_F1);
    auto *picker = child<QWidget>(editor, "pnlUrn");
    ASSERT_TRUE(picker->isVisible());
    EXPECT_FALSE(child<QWidget>(editor, "GroupBox1")->isEnabled());
    QTest::keyClick(editor, Qt::Key_F1);  // adds the current item; no question without ayarlar.ini
    ASSERT_EQ(editor->lines().size(), 1);
    EXPECT_EQ(editor->lines().at(0).CINSI, "VİDA 4X40");
    // The new line takes FIYAT1, 0.35, not FIYAT2 or FIYAT3.
    EXPECT_EQ(editor->lines().at(0).BIRIM_FIY, Currency::fromDouble(0.35));
    EXPECT_EQ(editor->lines().at(0).RSTS, LineFlag(LineFlag::New));
    QTest::keyClick(editor, Qt::Key_F12);  // closes the picker, not the window
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(child<QWidget>(editor, "GroupBox1")->isEnabled());
}

// Runs each TEST_P above once for every database engine.
OSTRIVO_INSTANTIATE_ENGINES(DocumentEditorTest);

} // namespace
