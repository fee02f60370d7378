// The file choosers keep away from the SQLite database: its files are known
// by name, and a chooser asked to start beside them starts one folder up.
#include "shared/ui/FileChooser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

// Teklif.sqlite and its -wal, -shm and -journal companions count as database files. A further
// suffix such as ".bak", or another name or extension, does not.
TEST(FileChooser, DatabaseFilesAreKnownByName)
{
    const struct {
        const char *name;
        bool database;
    } cases[] = {
        {"Teklif.sqlite", true},          {"Teklif.sqlite-wal", true},
        {"Teklif.sqlite-shm", true},      {"Teklif.sqlite-journal", true},
        {"liste.db", false},              {"Teklif.sqlite.bak", false},
        {"kzv007.bak", false},            {"örnek dosya.xls", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::isDatabaseFileName(QString::fromUtf8(c.name)), c.database) << c.name;
}

// A folder holding a database file is replaced by its parent. A file in that folder keeps its name
// but moves to the parent. Other folders and files pass unchanged, and an empty start stays empty.
TEST(FileChooser, NeverStartsInTheDatabaseFolder)
{
    QTemporaryDir program;
    QDir root(program.path());
    ASSERT_TRUE(root.mkpath("data") && root.mkpath("Coolbar"));
    // Only the -wal file is created, and that alone marks "data" as the database folder.
    QFile database(root.filePath("data/Teklif.sqlite-wal"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.close();
    const QString folder = root.absolutePath();
    const struct {
        QString start, expected;
    } cases[] = {
        {folder + "/data", folder},
        {folder + "/data/Liste.xlsx", folder + "/Liste.xlsx"},
        {folder + "/Coolbar", folder + "/Coolbar"},
        {folder + "/Coolbar/zemin.bmp", folder + "/Coolbar/zemin.bmp"},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::chooserStart(c.start), c.expected) << c.start.toStdString();
}

} // namespace
