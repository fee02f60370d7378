#include "shared/ini/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hadHome = qEnvironmentVariableIsSet("OSTRIVO_HOME");
        m_home = qgetenv("OSTRIVO_HOME");
        qputenv("OSTRIVO_HOME", QFile::encodeName(m_dir.path()));
    }

    void TearDown() override
    {
        if (m_hadHome)
            qputenv("OSTRIVO_HOME", m_home);
        else
            qunsetenv("OSTRIVO_HOME");
    }

    void touch(const QString &relative) const
    {
        QFile file(m_dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

    QTemporaryDir m_dir;
    bool m_hadHome = false;
    QByteArray m_home;
};

} // namespace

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
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("SQL")));
    touch(QStringLiteral("SQL/Olustur.sql"));

    EXPECT_EQ(programFile(QStringLiteral("ayarlar.ini")), folder() + QStringLiteral("Ayarlar.ini"));
    EXPECT_EQ(settingsFilePath(), folder() + QStringLiteral("Ayarlar.ini"));
    EXPECT_EQ(programFile(QStringLiteral("sql/OLUSTUR.SQL")), folder() + QStringLiteral("SQL/Olustur.sql"));
    EXPECT_EQ(programFile(QStringLiteral("yeni.ini")), folder() + QStringLiteral("yeni.ini"));

    // An exact match is preferred over another spelling.
    touch(QStringLiteral("ayarlar.ini"));
    EXPECT_EQ(settingsFilePath(), folder() + QStringLiteral("ayarlar.ini"));
}
