// Where the programs look for the SQLite database file, read from [SQLConf].
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

TEST(SqlConf, DataFolderIsTakenFromTheProgramFolderNotTheWorkingFolder)
{
    QTemporaryDir programFolder;
    const QString program = programFolder.path() + QLatin1Char('/');
    const QList<QPair<QString, QString>> cases = {
        {QString(), program + QStringLiteral("data")},
        {QStringLiteral("  "), program + QStringLiteral("data")},
        {QStringLiteral("veri"), program + QStringLiteral("veri")},
        {QStringLiteral("./veri/../yedek/"), program + QStringLiteral("yedek")},
        {QStringLiteral("/srv/ostrivo"), QStringLiteral("/srv/ostrivo")},
    };
    IniFile ini(QDir(program).filePath(QStringLiteral("ayarlar.ini")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("SQLConf"), QStringLiteral("udb"), QStringLiteral("Teklif")));
    for (const auto &[dbpath, folder] : cases) {
        SCOPED_TRACE(dbpath.toStdString());
        ASSERT_TRUE(ini.writeString(QStringLiteral("SQLConf"), QStringLiteral("dbpath"), dbpath));
        const db::SqlConf conf = db::readSqlConf(ini, program);
        EXPECT_EQ(conf.connection.dataDir, folder);
        EXPECT_EQ(conf.connection.sqliteFile(), folder + QStringLiteral("/Teklif.sqlite"));
    }
}

} // namespace
