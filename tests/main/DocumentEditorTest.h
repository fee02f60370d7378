/*
 * Every editor test starts from the database test base with one signed-in user, ALİ, and one price
 * list row. It then opens the quotation editor through OpenTeklifForm the way the program does,
 * and waits until that editor is the active window. The helpers drive the open editor: typeLine
 * fills a fresh pending row of the line grid's model cell by cell, storedLines reads a header's
 * saved lines back from DTeklif as comparable text, and shown tells whether a toolbar button is
 * visible. The RecordingResponder member lives for the whole test, and the tests check the
 * messages it collects.
 */
#pragma once
// The document editor on a fresh database per engine: a signed-in user and a
// price list; documents opened as the program opens them, active, so that keys
// reach them.
#include "DataModuleTest.h"
#include "main/documents/OpenTeklifForm.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/documents/WorkingSetModel.h"
#include "support/RecordingResponder.h"

#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace ostrivo::test {

class DocumentEditorTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        test::DataModuleTest::SetUp();
        // When the base set-up skipped the test or hit a fatal failure, there is no database to
        // fill, so set-up stops here.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)", {"ALİ", "X"}).ok());
        // The session user is the row just inserted; reading the only RID in Users works because
        // the database is fresh for each test.
        data->session.user = {db->scalar("SELECT RID FROM Users").value().toInt(), "ALİ", "X"};
        ASSERT_TRUE(db->exec("INSERT INTO Liste (LST) VALUES (?)", {2.5}).ok());
    }

    Tyeni_teklif_2 *open(EditorMode mode, int rid, bool copy = false)
    {
        EditorOpening opening;
        opening.mode = mode;
        opening.headerRid = rid;
        opening.copy = copy;
        opening.company = {"ŞİŞLİ YAPI", "Ayşe Kaya", "Müdür", "Cadde 1", "212", "213"};
        Tyeni_teklif_2 *editor = OpenTeklifForm(*data, *windows, opening);
        // Keys reach the active window, as they do in use.
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        return editor;
    }
    template <typename T>
    T *child(QWidget *w, const char *name)
    {
        T *found = w->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void typeLine(Tyeni_teklif_2 *editor, const QStringList &cells)
    {
        auto *grid = child<QTableView>(editor, "wwDBGrid1");
        auto *model = static_cast<WorkingSetModel *>(grid->model());
        // cells[i] goes to the i-th of these five columns, so {"M", "KABLO", "2"} fills brand,
        // kind and quantity and leaves price and discount untouched.
        const int row = model->appendPendingRow();
        using M = WorkingSetModel;
        const M::Column columns[] = {M::Marka, M::Cinsi, M::Miktar, M::BirimFiyat, M::IskOrani};
        for (int i = 0; i < cells.size(); ++i)
            model->setData(model->index(row, columns[i]), cells[i]);
    }
    QStringList storedLines(int mid)
    {
        QStringList lines;
        // Each line becomes CINSI|MIKTAR|TUTAR in RID order, with both numbers turned into
        // Currency decimal text, so a test can compare the stored lines with a QStringList.
        auto rows = db->rows("SELECT CINSI, MIKTAR, TUTAR FROM DTeklif WHERE MID = ? ORDER BY RID", {mid});
        for (const QSqlRecord &r : rows.value())
            lines << r.value(0).toString() + "|" + Currency::fromDouble(r.value(1).toDouble()).toDecimalText()
                         + "|" + Currency::fromDouble(r.value(2).toDouble()).toDecimalText();
        return lines;
    }
    bool shown(QWidget *editor, const char *button)
    {
        // isVisibleTo(editor) answers whether the button would show once the editor does, whether
        // or not the editor itself is on screen.
        return child<QToolButton>(editor, button)->isVisibleTo(editor);
    }

    RecordingResponder responder;
};

} // namespace ostrivo::test
