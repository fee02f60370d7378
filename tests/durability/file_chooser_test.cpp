// A workstation that has shown its file choosers on the database's folder
// still holds its locks on the database: a program that connects and leaves
// afterwards (Rapor printing a document) does not take the write-ahead log
// away from under it, and what it saves next survives a kill.
#include "durability/Worker.h"

#include <QDir>

using namespace ostrivo;

namespace {

class FileChooserTest : public test::EngineTest {};

TEST_P(FileChooserTest, SaveAfterChoosersOnTheDatabaseFolderSurvivesAKill)
{
    ASSERT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES ('KASA', 'X')").ok());
    const int user = db->scalar("SELECT RID FROM Users WHERE USERNAME = 'KASA'").value().toInt();
    db->close();  // the workstation below is the only one connected

    test::Worker workstation(*testDb, {QStringLiteral("choosers"), QString::number(user)});
    ASSERT_TRUE(workstation.waitFor(QStringLiteral("ready"))) << workstation.errors().toStdString();
    testDb->open().reset();  // another program connects and leaves
    workstation.send("go");
    const std::optional<QString> saved = workstation.waitFor(QStringLiteral("saved"));
    ASSERT_TRUE(saved) << workstation.errors().toStdString();
    workstation.kill();

    const auto reopened = testDb->open();
    ASSERT_TRUE(reopened);
    const auto found = reopened->scalar("SELECT COUNT(*) FROM MTeklif WHERE RID = ?", {saved->toInt()});
    ASSERT_TRUE(found.ok()) << found.message().toStdString();
    EXPECT_EQ(found.value().toInt(), 1) << "the save made after the choosers was lost";
}

} // namespace

OSTRIVO_INSTANTIATE_ENGINES(FileChooserTest);
