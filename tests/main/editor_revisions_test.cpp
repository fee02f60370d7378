// The editor's road through a revision, offscreen on both engines: a quotation
// printed, changed and saved shows "Rev. 1"; "Revizyonlar" lists the kept
// version and opens it in view mode, from which it prints as revision 1
// without marking the quotation again.
#include "DocumentEditorTest.h"
#include "ModalAnswer.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "shared/ini/IniFile.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace ostrivo;

namespace {

// Runs one quotation editor on each engine through print, change, save, the revisions list and a
// print of the kept revision. The fixture adds two helpers: print() presses F10 while a
// ModalAnswer clicks Button1 on the modal window that opens, and marks() counts TeklifIsaret rows.
// The steps run in a fixed order, and each one checks the label, the revisions button and the mark
// count that the step before it left. The final checks read ayarlar.ini from the test's own
// program folder.
class EditorRevisionsTest : public test::DocumentEditorTest {
protected:
    // F10 with the letterhead window answered.
    void print(Tyeni_teklif_2 *editor)
    {
        // F10 is sent only once the editor is the active window. An ASSERT inside a void helper
        // returns from the helper only, so the calling test carries on after a failure here.
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        // The answer is set up before the key click so that it is in place when the modal window
        // opens during F10.
        test::ModalAnswer answer([](QWidget *window) {
            QTest::mouseClick(window->findChild<QPushButton *>("Button1"), Qt::LeftButton);
        });
        QTest::keyClick(editor, Qt::Key_F10);
        // The modal window that was answered must be the letterhead one, named by its meta class.
        EXPECT_EQ(answer.seen, "ostrivo::Tslc_title");
    }
    // Counts every TeklifIsaret row, whatever quotation it belongs to. The expected 1 and 0
    // therefore hold only while this quotation is the only one marked.
    int marks() { return db->scalar("SELECT COUNT(*) FROM TeklifIsaret").value().toInt(); }
};

TEST_P(EditorRevisionsTest, PrintedQuotationChangedShowsItsRevisionAndPrintsTheKeptOne)
{
    // The empty Rapor file is created in the test's program folder before any print. ayarlar.ini
    // is read from the same folder at the end.
    test::TestProgramFolder home;
    QFile rapor(home.filePath("Rapor"));
    ASSERT_TRUE(rapor.open(QIODevice::WriteOnly));
    rapor.close();

    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    // An unsaved new quotation has nothing kept yet, so its revisions button starts hidden.
    EXPECT_FALSE(child<QToolButton>(editor, "btnRevizyonlar")->isVisibleTo(editor));
    typeLine(editor, {"", "vida", "10", "2,5", "0"});
    editor->saveNew();
    auto *label = child<QLabel>(editor, "lblRev");
    auto *button = child<QToolButton>(editor, "btnRevizyonlar");
    print(editor);
    // Kept so it can be compared with the total the revisions list shows for revision 1 after the
    // quotation has changed.
    const QString printedTotal = child<QLineEdit>(editor, "CurrencyEdit8")->text();
    EXPECT_EQ(marks(), 1);
    EXPECT_FALSE(label->isVisibleTo(editor));

    // The change comes after the print, and the save that follows is expected to show Rev. 1 and
    // leave no marks.
    typeLine(editor, {"", "pul", "5", "1", "0"});
    editor->saveChanges();
    EXPECT_EQ(label->text(), "Rev. 1");
    EXPECT_TRUE(label->isVisibleTo(editor));
    EXPECT_TRUE(button->isVisibleTo(editor) && button->isEnabled());
    EXPECT_EQ(marks(), 0);

    Tyeni_teklif_2 *kept = nullptr;
    // kept is filled in from inside the callback, so it is captured by reference. An ASSERT inside
    // the lambda returns only from the lambda.
    test::ModalAnswer list([&kept, printedTotal](QWidget *window) {
        auto *grid = window->findChild<QTableWidget *>("grdRevizyon");
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->item(0, 0)->text(), "1");
        EXPECT_EQ(grid->item(0, 2)->text(), "ALİ");
        EXPECT_EQ(grid->item(0, 3)->text(), printedTotal);
        QTest::mouseClick(window->findChild<QPushButton *>("btnAc"), Qt::LeftButton);
        // After btnAc, the opened revision is found among the top-level widgets as an editor in
        // view mode that shows revision 1.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *e = qobject_cast<Tyeni_teklif_2 *>(w); e && e->revisionShown() == 1
                                                             && e->mode() == EditorMode::View)
                kept = e;
    });
    button->click();
    EXPECT_EQ(list.seen, "ostrivo::Trevizyonlar");
    EXPECT_FALSE(list.leftOpen);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->lines().size(), 1) << "the version that was printed";
    EXPECT_EQ(child<QLabel>(kept, "lblRev")->text(), "Rev. 1");
    // An editor showing a kept revision offers no revisions list of its own.
    EXPECT_FALSE(child<QToolButton>(kept, "btnRevizyonlar")->isVisibleTo(kept));

    // Printing the kept revision stores its header RID and revision number under mrvk in
    // ayarlar.ini and adds no mark.
    print(kept);
    IniFile ini(home.filePath("ayarlar.ini"));
    EXPECT_EQ(ini.readInteger("mrvk", "mrid", 0), editor->headerRid());
    EXPECT_EQ(ini.readInteger("mrvk", "rev", 0), 1);
    EXPECT_EQ(marks(), 0) << "a kept revision's print marks nothing";
}

// Instantiates the fixture once per engine.
OSTRIVO_INSTANTIATE_ENGINES(EditorRevisionsTest);

} // namespace
