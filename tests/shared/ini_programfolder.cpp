/*
 * Tests how programFolder picks the folder the programs run from, and how programFile and
 * settingsFilePath find files in it whatever the case of their names. OSTRIVO_HOME decides the
 * folder when it is set and not empty; otherwise the executable's folder is used. Either way, the
 * folder path ends with a slash.
 */
#include "shared/ini/ProgramFolder.h"
#include "support/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

class ProgramFolderTest : public ::testing::Test
{
protected:
    void touch(const QString &relative) const
    {
        QFile file(m_home.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString folder() const { return m_home.path() + QLatin1Char('/'); }

    test::TestProgramFolder m_home;
};

} // namespace

// An empty OSTRIVO_HOME counts as unset, so the last two checks both fall back to the executable's
// folder.
TEST_F(ProgramFolderTest, HomeVariableWinsOverTheExecutableFolder)
{
    EXPECT_EQ(programFolder(), folder());
    qputenv("OSTRIVO_HOME", QFile::encodeName(folder()));
    EXPECT_EQ(programFolder(), folder());
    qputenv("OSTRIVO_HOME", QByteArray());
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    qunsetenv("OSTRIVO_HOME");
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TEST_F(ProgramFolderTest, FilesAreFoundWhateverTheirCase)
{
    touch(QStringLiteral("Ayarlar.ini"));
    ASSERT_TRUE(QDir(m_home.path()).mkdir(QStringLiteral("SQL")));
    touch(QStringLiteral("SQL/Olustur.sql"));

    // Lookup ignores case in every part of the path, the folder SQL included. A name found nowhere
    // comes back as spelled, as yeni.ini does.
    EXPECT_EQ(programFile(QStringLiteral("ayarlar.ini")), folder() + QStringLiteral("Ayarlar.ini"));
    EXPECT_EQ(settingsFilePath(), folder() + QStringLiteral("Ayarlar.ini"));
    EXPECT_EQ(programFile(QStringLiteral("sql/OLUSTUR.SQL")), folder() + QStringLiteral("SQL/Olustur.sql"));
    EXPECT_EQ(programFile(QStringLiteral("yeni.ini")), folder() + QStringLiteral("yeni.ini"));

    // An exact match is preferred over another spelling.
    touch(QStringLiteral("ayarlar.ini"));
    EXPECT_EQ(settingsFilePath(), folder() + QStringLiteral("ayarlar.ini"));
}
