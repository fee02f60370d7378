// The document editor on a PostgreSQL server of its own that is stopped and
// started while the window is open: the save after a restart succeeds, a save
// refused while the server is down keeps every edit on the screen and succeeds
// from the same window once the server is back.
#include "main/data/TDATALAR.h"
#include "main/documents/OpenTeklifForm.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/documents/WorkingSetModel.h"
#include "main/ui/WindowRegistry.h"
#include "DataModuleTest.h"
#include "support/PrivateServer.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>
#include <QTableView>
#include <QTest>

using namespace ostrivo;
using M = WorkingSetModel;

namespace {

class EditorOutagePostgreSQL : public test::PrivateServerTest {
protected:
    void SetUp() override
    {
        test::PrivateServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        module = std::make_unique<test::ConnectedDataModule>(testDb->settings());
        ASSERT_TRUE(module->opened.ok()) << module->opened.message().toStdString();
        data = module->data.get();
        windows = module->windows.get();
        db::Database &db = data->database();
        ASSERT_TRUE(db.exec("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)", {"ALİ", "X"}).ok());
        data->session.user = {db.scalar("SELECT RID FROM Users").value().toInt(), "ALİ", "X"};
    }
    void TearDown() override
    {
        module.reset();
        test::PrivateServerTest::TearDown();
    }

    WorkingSetModel *lineModel(Tyeni_teklif_2 *editor)
    {
        return static_cast<WorkingSetModel *>(editor->findChild<QTableView *>("wwDBGrid1")->model());
    }
    void save(Tyeni_teklif_2 *editor)
    {
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor, Qt::Key_F5);
    }
    // CINSI|MIKTAR of the stored lines, read on a connection of its own.
    QStringList storedLines(int mid)
    {
        db::Database reader(testDb->settings());
        EXPECT_TRUE(reader.openApplication().ok());
        QStringList lines;
        auto rows = reader.rows("SELECT CINSI, MIKTAR FROM DTeklif WHERE MID = ? ORDER BY RID", {mid});
        EXPECT_TRUE(rows.ok()) << rows.message().toStdString();
        if (rows)
            for (const QSqlRecord &r : rows.value())
                lines << r.value(0).toString() + "|" + QString::number(r.value(1).toDouble());
        return lines;
    }

    test::RecordingResponder responder;
    std::unique_ptr<test::ConnectedDataModule> module;
    TDATALAR *data = nullptr;
    WindowRegistry *windows = nullptr;
};

TEST_F(EditorOutagePostgreSQL, SaveAfterARestartAndAfterAnOutageFromTheSameWindow)
{
    EditorOpening opening;
    opening.mode = EditorMode::New;
    opening.company = {"ŞİŞLİ YAPI", "Ayşe Kaya", "Müdür", "Cadde 1", "212", "213"};
    Tyeni_teklif_2 *editor = OpenTeklifForm(*data, *windows, opening);
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    WorkingSetModel *model = lineModel(editor);
    const int row = model->appendPendingRow();
    model->setData(model->index(row, M::Cinsi), "vida");
    model->setData(model->index(row, M::Miktar), "3");
    save(editor);
    ASSERT_TRUE(responder.messages.isEmpty()) << responder.texts().join(" | ").toStdString();
    const int rid = editor->headerRid();
    ASSERT_GT(rid, 0);

    // The server restarts under the open window: the next save goes through.
    ASSERT_TRUE(server->restart()) << server->error().toStdString();
    model->setData(model->index(0, M::Miktar), "4");
    save(editor);
    EXPECT_TRUE(responder.messages.isEmpty()) << responder.texts().join(" | ").toStdString();
    EXPECT_FALSE(editor->isChanged());
    EXPECT_EQ(storedLines(rid), QStringList({"VİDA|4"}));

    // Down: the save is refused with a message and the edits stay.
    ASSERT_TRUE(server->pause()) << server->error().toStdString();
    model->setData(model->index(0, M::Miktar), "5");
    const int added = model->appendPendingRow();
    model->setData(model->index(added, M::Cinsi), "somun");
    model->setData(model->index(added, M::Miktar), "2");
    save(editor);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.lastText().trimmed().toStdString(), "Kayıt işlemi gerçekleştirilemedi.");
    ASSERT_FALSE(responder.errors.isEmpty());
    EXPECT_TRUE(responder.errors.last().text.contains("Veri tabanı sunucusuna bağlanılamıyor"))
        << responder.errors.last().text.toStdString();
    EXPECT_TRUE(editor->isChanged());
    ASSERT_EQ(editor->lines().size(), 2);
    EXPECT_EQ(editor->lines().at(0).MIKTAR.toDecimalText(), "5");
    EXPECT_EQ(editor->lines().at(1).CINSI.toUpper(), "SOMUN");

    // Back: the same window saves what it holds.
    ASSERT_TRUE(server->resume()) << server->error().toStdString();
    responder.clear();
    save(editor);
    EXPECT_TRUE(responder.messages.isEmpty()) << responder.texts().join(" | ").toStdString();
    EXPECT_FALSE(editor->isChanged());
    EXPECT_EQ(storedLines(rid), QStringList({"VİDA|5", "SOMUN|2"}));
    editor->close();
}

} // namespace
