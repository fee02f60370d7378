// `cmake --install` into a temporary prefix: the program folder holds the
// programs and every file they keep beside themselves, the menu entries start
// the installed programs, and the programs work from there on their own (no
// OSTRIVO_HOME, started from another folder), and the README's command blocks
// do what they say when typed as written.
#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"
#include "shared/sheet/Workbook.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

using test::ProgramRun;

ProgramRun run(const QString &program, const QStringList &arguments, const QString &workingDir,
               const QProcessEnvironment &environment)
{
    return test::runProgram(program, arguments, environment, workingDir);
}

// The environment of a user's session: nothing that points into the build.
QProcessEnvironment userEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("OSTRIVO_HOME"));
    environment.remove(QStringLiteral("OSTRIVO_BIN_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The indented command block that follows `<!-- checked: NAME -->` in the
// README, without its indentation; empty when the marker or the block is missing.
QString readmeBlock(const QString &name)
{
    QFile file(QStringLiteral(OSTRIVO_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QString marker = QStringLiteral("<!-- checked: %1 -->").arg(name);
    qsizetype i = lines.indexOf(marker);
    if (i < 0)
        return {};
    QStringList block;
    for (++i; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.startsWith(QLatin1String("    ")))
            block << line.mid(4);
        else if (!line.trimmed().isEmpty())
            break;
        else if (!block.isEmpty())
            block << QString();
    }
    return block.join(QLatin1Char('\n')).trimmed();
}

class InstalledPrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prefix.isValid());
        ASSERT_TRUE(elsewhere.isValid());
        const ProgramRun install =
            run(QStringLiteral(OSTRIVO_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(OSTRIVO_BUILD_DIR),
                 QStringLiteral("--prefix"), prefix.path()},
                elsewhere.path(), QProcessEnvironment::systemEnvironment());
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }

    QString installed(const QString &relative) const { return QDir(prefix.path()).filePath(relative); }
    QString program(const QString &name) const { return installed(kProgramDir + name); }

    static inline const QString kProgramDir = QStringLiteral("lib/ostrivo/");
    QTemporaryDir prefix;
    QTemporaryDir elsewhere;  // the folder the programs are started from
};

TEST_F(InstalledPrograms, FolderHoldsTheProgramsTheirFilesAndMenuEntries)
{
    for (const char *name : {"Ostrivo", "Rapor", "KZVConfig", "ostrivo-xls-reader"}) {
        const QFileInfo executable(program(QString::fromLatin1(name)));
        EXPECT_TRUE(executable.isFile() && executable.isExecutable()) << name;
    }
    for (const char *file :
         {"rp1.rtm", "kzvconfig.ini", "sql/sqlite/cdb.sql", "sql/postgresql/cdb.sql",
          "fonts/LiberationSans-Regular.ttf", "fonts/LiberationSans-Bold.ttf"})
        EXPECT_TRUE(QFileInfo(program(QString::fromLatin1(file))).isFile()) << file;

    // Everything of data/ (demo data, the demo letterhead logo, the sample
    // stock workbook) travels, with its name as it is.
    QDirIterator data(QStringLiteral(OSTRIVO_SOURCE_DIR "/data"), QDir::Files,
                      QDirIterator::Subdirectories);
    int dataFiles = 0;
    while (data.hasNext()) {
        const QString relative =
            QDir(QStringLiteral(OSTRIVO_SOURCE_DIR "/data")).relativeFilePath(data.next());
        EXPECT_TRUE(QFileInfo(program(QStringLiteral("data/") + relative)).isFile())
            << relative.toStdString();
        ++dataFiles;
    }
    EXPECT_GT(dataFiles, 0);
    if (QFileInfo::exists(QStringLiteral(OSTRIVO_SOURCE_DIR "/data/örnek dosya.xls"))) {
        EXPECT_TRUE(QFileInfo(program(QStringLiteral("örnek dosya.xls"))).isFile())
            << "the stock import's sample workbook beside the programs";
        // The installed .xls reader program reads it on its own.
        const sheet::SheetData sample = sheet::detail::readXlsInChild(
            program(QStringLiteral("örnek dosya.xls")), QLocale(QLocale::Turkish, QLocale::Turkey),
            program(QString::fromLatin1(sheet::detail::kXlsReaderName)));
        EXPECT_EQ(sample.status, sheet::SheetStatus::Read) << sample.error.toStdString();
        EXPECT_FALSE(sample.rows.isEmpty());
    }

    // Each menu entry starts an installed program in the program folder and
    // names an installed icon.
    const struct {
        const char *entry;
        const char *program;
    } entries[] = {
        {"ostrivo", "Ostrivo"}, {"ostrivo-rapor", "Rapor"}, {"ostrivo-kzvconfig", "KZVConfig"}};
    for (const auto &e : entries) {
        SCOPED_TRACE(e.entry);
        QFile file(installed(QStringLiteral("share/applications/%1.desktop").arg(e.entry)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
        const QString folder = QDir::cleanPath(program(QString()));
        EXPECT_TRUE(lines.contains(QStringLiteral("Exec=\"%1/%2\"").arg(folder, e.program)));
        EXPECT_TRUE(lines.contains(QStringLiteral("Path=") + folder));
        EXPECT_TRUE(lines.contains(QStringLiteral("Icon=") + e.entry));
        EXPECT_TRUE(QFileInfo::exists(
            installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(e.entry))));
    }
}

TEST_F(InstalledPrograms, CreateASQLiteDatabaseAndPrintAPdfFromTheProgramFolder)
{
    // A single workstation: SQLite in the program folder's data/.
    IniFile settings(program(QStringLiteral("ayarlar.ini")));
    ASSERT_TRUE(settings.writeString(QStringLiteral("SQLConf"), QStringLiteral("csts"), QStringLiteral("1")));
    ASSERT_TRUE(settings.writeString(QStringLiteral("SQLConf"), QStringLiteral("dbengine"), QStringLiteral("SQLite")));
    ASSERT_TRUE(settings.writeString(QStringLiteral("SQLConf"), QStringLiteral("udb"), QStringLiteral("Teklif")));

    const ProgramRun created = run(program(QStringLiteral("KZVConfig")),
                                   {QStringLiteral("--create-database"), QStringLiteral("--demo-data")},
                                   elsewhere.path(), userEnvironment());
    ASSERT_EQ(created.exitCode, 0) << created.output.toStdString();
    EXPECT_TRUE(QFileInfo(program(QStringLiteral("data/Teklif.sqlite"))).isFile());

    // The demo quotation on the demo letterhead, whose logo is data/logo.bmp.
    ReportRequest request = ReportRequest::forDocument(DocumentKind::quotation(), 1, 1);
    ASSERT_TRUE(writeReportRequest(settings, request));
    const QString pdf = QDir(elsewhere.path()).filePath(QStringLiteral("teklif.pdf"));
    const ProgramRun printed = run(program(QStringLiteral("Rapor")), {QStringLiteral("--pdf"), pdf},
                                   elsewhere.path(), userEnvironment());
    ASSERT_EQ(printed.exitCode, 0) << printed.output.toStdString();

    const ProgramRun text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")},
                                elsewhere.path(), userEnvironment());
    ASSERT_EQ(text.exitCode, 0);
    for (const char *expected : {"Teklif Fişi", "AKDENİZ YAPI A.Ş.", "NYM KABLO 3X2,5"})
        EXPECT_TRUE(text.output.contains(QString::fromUtf8(expected))) << expected;
    const ProgramRun fonts = run(QStringLiteral("pdffonts"), {pdf}, elsewhere.path(), userEnvironment());
    EXPECT_TRUE(fonts.output.contains(QLatin1String("LiberationSans"))) << fonts.output.toStdString();

    // Nothing landed in the folder the programs were started from but the PDF.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("teklif.pdf")});
}

TEST_F(InstalledPrograms, ReadmeCommandsForOneSQLiteWorkstationAndRestoreWorkAsWritten)
{
    // A user's home of its own: the restore block reads the backup from ~/KZVYedek.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = userEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    const QString folder = program(QString());
    const auto runBlock = [&](const QString &name) {
        const QString block = readmeBlock(name);
        EXPECT_FALSE(block.isEmpty()) << "README.md has no block after <!-- checked: "
                                      << name.toStdString() << " -->";
        QString script = block;
        script.replace(QStringLiteral("PREFIX"), prefix.path());
        const ProgramRun ran = run(QStringLiteral("bash"),
                                   {QStringLiteral("-euo"), QStringLiteral("pipefail"),
                                    QStringLiteral("-c"), script},
                                   elsewhere.path(), environment);
        EXPECT_EQ(ran.exitCode, 0) << block.toStdString() << "\n---\n" << ran.output.toStdString();
        return ran;
    };

    runBlock(QStringLiteral("one-workstation"));
    const QString database = QDir(folder).filePath(QStringLiteral("data/Teklif.sqlite"));
    ASSERT_TRUE(QFileInfo(database).isFile());
    EXPECT_EQ(QFileInfo(program(QStringLiteral("ayarlar.ini"))).permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions{});

    // A SQLite backup is a complete database file, as the exit backup writes it.
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("KZVYedek")));
    ASSERT_TRUE(QFile::copy(database, QDir(home.path()).filePath(QStringLiteral("KZVYedek/kzv007.bak"))));
    const ProgramRun restored = runBlock(QStringLiteral("restore"));
    EXPECT_TRUE(restored.output.contains(QLatin1String("Users"), Qt::CaseInsensitive))
        << restored.output.toStdString();
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("data/Teklif_eski.sqlite"))).isFile());
    EXPECT_EQ(IniFile(program(QStringLiteral("ayarlar.ini")))
                  .readString(QStringLiteral("SQLConf"), QStringLiteral("udb")),
              QStringLiteral("Teklif_eski"));
}

} // namespace
