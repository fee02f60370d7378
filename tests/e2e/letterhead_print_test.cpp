// A new office makes the letterhead its own, on both engines: the company name
// and the logo changed in the titles window are what Rapor --pdf prints, the
// logo read from the copy in the program's data folder.
#include "main/ModalAnswer.h"
#include "main/data/TDATALAR.h"
#include "main/masterdata/Tbasliklar_.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"
#include "support/ConnectionIni.h"
#include "support/ProgramFolder.h"
#include "support/ProgramRun.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrivo;
using test::runProgram;

namespace {

// Fixture that gives each engine a program folder holding demo data, connection settings, the
// report layout and the default logo, plus a data module opened on the test database for the
// window under test.
class LetterheadPrintTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        // A skipped or fatally failed base setup leaves no database to prepare, so nothing below
        // it runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid() && elsewhere.isValid());
        ASSERT_TRUE(test::loadDemoData(*db));
        // The settings go into the program folder, and the report program is later pointed at that
        // same folder through OSTRIVO_HOME, so both processes reach the same test database.
        ASSERT_TRUE(test::writeConnectionSettings(home.filePath("ayarlar.ini"), testDb->settings()));
        ASSERT_TRUE(QFile::copy(test::builtProgram(QStringLiteral("rp1.rtm")), home.filePath("rp1.rtm")));
        ASSERT_TRUE(QDir(home.path()).mkpath("data"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTRIVO_SOURCE_DIR "/data/logo.bmp"),
                                home.filePath("data/logo.bmp")));
        data = std::make_unique<TDATALAR>();
        data->setConnectionSettings(testDb->settings());
        // The application connection has to open here, because the titles window built in the test
        // works through this module.
        ASSERT_TRUE(data->database().openApplication().ok());
    }
    void TearDown() override
    {
        // The data module is released first, and only then does the base fixture's own teardown
        // run.
        data.reset();
        test::EngineTest::TearDown();
    }

    // Sizes "WxH" of the pictures in a PDF.
    QStringList pictureSizes(const QString &pdf)
    {
        const test::ProgramRun list = runProgram("pdfimages", {"-list", pdf});
        EXPECT_EQ(list.exitCode, 0) << list.output.toStdString();
        QStringList sizes;
        // pdfimages -list prints two heading lines before its rows. In each row the fourth and
        // fifth cells are the width and height, so a row starting "1 0 image 41 23" yields
        // "41x23". Rows of five cells or fewer are skipped.
        for (const QString &line : list.output.split('\n', Qt::SkipEmptyParts).mid(2)) {
            const QStringList cells = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            if (cells.size() > 4)
                sizes << cells.at(3) + "x" + cells.at(4);
        }
        return sizes;
    }

    test::TestProgramFolder home;  // before the data module, which takes it as its program folder
    QTemporaryDir elsewhere;
    test::RecordingResponder responder;
    std::unique_ptr<TDATALAR> data;
};

TEST_P(LetterheadPrintTest, ChangedCompanyNameAndLogoArePrinted)
{
    // A logo of a size of its own, outside the program folder.
    QImage logo(41, 23, QImage::Format_RGB32);
    // The final check expects the PDF's only picture to be 41 by 23, the size given to this image.
    logo.fill(Qt::darkGreen);
    const QString source = elsewhere.filePath("yeni logo.png");
    ASSERT_TRUE(logo.save(source));

    Tbasliklar_ window(*data);
    window.show();
    window.activateWindow();
    // Keys reach the active window only, so the F2 below needs the window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *company = window.findChild<QLineEdit *>("Edit_company");
    ASSERT_NE(company, nullptr);
    company->clear();
    test::typeText(company, QStringLiteral("YENİ OFİS ELEKTRİK A.Ş."));
    // The queued file answers the file choice that the logo button opens.
    responder.chosenFiles << source;
    QTest::mouseClick(window.findChild<QPushButton *>("btn_logo"), Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_F2);
    ASSERT_TRUE(responder.messages.isEmpty()) << responder.texts().join(" | ").toStdString();
    // Once the source is removed, a printed logo can only come from the copy in the program
    // folder.
    ASSERT_TRUE(QFile::remove(source));  // only the copy can be printed now

    IniFile settings(home.filePath("ayarlar.ini"));
    ReportRequest request;
    request.ts = 1;
    request.mrid = 1;
    request.tid = 1;
    // The request goes into the same ayarlar.ini that the report program reads from OSTRIVO_HOME.
    // The test starts that program itself below.
    ASSERT_TRUE(writeReportRequest(settings, request));
    ASSERT_TRUE(writeTitleChoice(settings, {false, QString()}));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OSTRIVO_HOME", home.path());
    // The offscreen platform lets the report program run without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QString pdf = home.filePath("teklif.pdf");
    const test::ProgramRun printed =
        runProgram(test::builtProgram("Rapor"), {"--pdf", pdf}, environment);
    ASSERT_EQ(printed.exitCode, 0) << printed.output.toStdString();

    const test::ProgramRun text = runProgram("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.output.contains(QStringLiteral("YENİ OFİS ELEKTRİK A.Ş.")))
        << text.output.toStdString();
    // The demo company name must no longer be on the letterhead.
    EXPECT_FALSE(text.output.contains(QStringLiteral("ÖRNEK TİCARET LTD. ŞTİ.")));
    EXPECT_EQ(pictureSizes(pdf), QStringList{"41x23"});
}

OSTRIVO_INSTANTIATE_ENGINES(LetterheadPrintTest);

} // namespace
