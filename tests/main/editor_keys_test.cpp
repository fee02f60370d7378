// The document editor's keys through its real widgets on both engines: Enter
// in the line grid moves from cell to cell and never out of the grid; a loaded
// or saved document has a current line for F6; F1 in the stock picker adds an
// item that matches what was typed in the search box.
#include "DocumentEditorTest.h"
#include "StockItems.h"
#include "support/ProgramFolder.h"
#include "support/Typing.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTest>

using namespace ostrivo;
using M = WorkingSetModel;

namespace {

// These helpers reach the editor's line grid and its model, and type into whatever control has
// focus.
class EditorKeysTest : public test::DocumentEditorTest {
protected:
    // The grid is found by its object name.
    QTableView *lineGrid(QWidget *editor) { return child<QTableView>(editor, "wwDBGrid1"); }
    // The grid's model is cast directly to WorkingSetModel, so the grid must hold that model
    // itself.
    M *gridModel(QWidget *editor) { return static_cast<M *>(lineGrid(editor)->model()); }
    void addLines(QWidget *editor, const QStringList &names)
    {
        M *model = gridModel(editor);
        // appendPendingRow returns the new row's index, and each name is written into that row's
        // Cinsi column.
        for (const QString &name : names)
            model->setData(model->index(model->appendPendingRow(), M::Cinsi), name);
    }
    // Each character to the control that has the keys, as typing does; "\n" is Enter.
    static void type(const QString &keys)
    {
        // The focus widget is looked up again for every character, so after an Enter moves focus,
        // the next characters go where typing would send them.
        for (const QChar c : keys) {
            QWidget *focus = QApplication::focusWidget();
            // A failed ASSERT here returns only from this helper; the calling test then goes on.
            ASSERT_NE(focus, nullptr);
            if (c == u'\n')
                QTest::keyClick(focus, Qt::Key_Return);
            else
                test::typeText(focus, QString(c));
        }
    }
};

TEST_P(EditorKeysTest, EnterInTheLineGridMovesToTheNextEditableCellAndStaysInTheGrid)
{
    // Worked cases. From Miktar, "10", Enter, "5", Enter stores 10, puts 5 in the next editable
    // cell (checked as BIRIM) and ends on BirimFiyat. From IskOrani, the row's last editable cell,
    // Enter goes to Marka on the next row, or to a new row after the last one.
    const struct {
        const char *what;
        int row;
        M::Column column;
        QString keys;
        int lines;  // afterwards, the rows of the grid
        int currentRow;
        M::Column currentColumn;
    } cases[] = {
        {"along the row", 0, M::Miktar, "10\n5\n", 2, 0, M::BirimFiyat},
        {"Enter alone moves on", 0, M::Marka, "\n\n", 2, 0, M::Renk},
        {"past the row's last cell to the next row", 0, M::IskOrani, "7\n", 2, 1, M::Marka},
        {"past the last row a new row", 1, M::IskOrani, "7\n", 3, 2, M::Marka},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
        QTableView *grid = lineGrid(editor);
        addLines(editor, {"VİDA", "SOMUN"});
        grid->setFocus();
        grid->setCurrentIndex(gridModel(editor)->index(c.row, c.column));
        type(c.keys);
        EXPECT_EQ(gridModel(editor)->rowCount(), c.lines);
        EXPECT_EQ(grid->currentIndex().row(), c.currentRow);
        EXPECT_EQ(grid->currentIndex().column(), int(c.currentColumn));
        // Focus may be on the grid or on a cell editor inside it; either way it has not left the
        // grid.
        EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()) || grid->hasFocus());
        if (c.column == M::Miktar) {
            EXPECT_EQ(editor->lines().at(0).MIKTAR, Currency::fromInt(10)) << "the first Enter kept it";
            EXPECT_EQ(editor->lines().at(0).BIRIM.toStdString(), "5");
        }
        if (c.column == M::IskOrani) {
            EXPECT_EQ(editor->lines().at(c.row).ISK_OR, Currency::fromInt(7));
        }
        // The queued Yes answers the question the editor asks when it closes.
        responder.answers = {ui::MsgAnswer::Yes};
        editor->close();
    }
}

TEST_P(EditorKeysTest, SavedAndLoadedDocumentsHaveTheirFirstLineCurrentForF6)
{
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    QTableView *grid = lineGrid(editor);
    addLines(editor, {"VİDA", "SOMUN", "PUL"});
    // The current index is cleared first, so the test shows that the F5 save itself makes the
    // first line current.
    grid->setCurrentIndex({});
    QTest::keyClick(editor, Qt::Key_F5);
    ASSERT_EQ(editor->mode(), EditorMode::Edit) << responder.texts().join(" | ").toStdString();
    const int rid = editor->headerRid();
    EXPECT_EQ(grid->currentIndex().row(), 0) << "after the save";
    // The save shows a banner that takes the keys; F6 works only once the editor is active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));  // the save's banner had the keys
    responder.answers = {ui::MsgAnswer::Yes};
    // F6, confirmed with Yes, deletes the current line: VİDA goes and SOMUN becomes first.
    QTest::keyClick(editor, Qt::Key_F6);
    ASSERT_EQ(editor->lines().size(), 2);
    EXPECT_EQ(editor->lines().at(0).CINSI.toStdString(), "SOMUN");
    editor->close();

    editor = open(EditorMode::Edit, rid);
    grid = lineGrid(editor);
    ASSERT_EQ(editor->lines().size(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 0) << "after the load";
    responder.answers = {ui::MsgAnswer::Yes};
    // In the reloaded document the first line, SOMUN, is current, so F6 leaves only PUL.
    QTest::keyClick(editor, Qt::Key_F6);
    ASSERT_EQ(editor->lines().size(), 1);
    EXPECT_EQ(editor->lines().at(0).CINSI.toStdString(), "PUL");
    editor->close();
}

TEST_P(EditorKeysTest, F1AfterTypingASearchAddsOnlyAMatchingItem)
{
    // "nya" matches items 2 and 3 but not item 1; item 2 comes first.
    test::addStockItem(*db, 1, "ANAHTAR PRİZ GRUBU", "BEYAZ", "");
    test::addStockItem(*db, 2, "NYA KABLO 1,5", "SİYAH", "1,5");
    test::addStockItem(*db, 3, "NYAF KABLO 2,5", "MAVİ", "2,5");
    test::TestProgramFolder home;
    const struct {
        const char *what;
        QByteArray settings;  // ayarlar.ini; empty: none
    } cases[] = {
        {"searching as typed, the default, F1 before the pause", ""},
        {"searching as typed turned off", "[Ayarlar]\nReal_=0\nChkQ1=0\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The settings file is removed before each case, so a file written in one case does not
        // carry over into the next.
        QFile::remove(data->settingsFile());
        if (!c.settings.isEmpty()) {
            QFile file(data->settingsFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
        }
        Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
        QTest::keyClick(editor, Qt::Key_F1);
        // The picker opened by F1 has the focus, so "nya" goes into its search box.
        type("nya");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_EQ(editor->lines().size(), 1);
        EXPECT_EQ(editor->lines().at(0).CINSI.toStdString(), "NYA KABLO 1,5");
        // The search is as typed now: F1 adds the item moved to.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_EQ(editor->lines().size(), 2);
        EXPECT_EQ(editor->lines().at(1).CINSI.toStdString(), "NYAF KABLO 2,5");
        // Nothing matches: nothing is added.
        type("x");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        EXPECT_EQ(editor->lines().size(), 2);
        QTest::keyClick(editor, Qt::Key_F12);
        responder.answers = {ui::MsgAnswer::Yes};
        editor->close();
    }
}

OSTRIVO_INSTANTIATE_ENGINES(EditorKeysTest);

} // namespace
