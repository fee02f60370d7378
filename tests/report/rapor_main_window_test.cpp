// Rapor's main window on both engines: its first showing runs the report,
// shows the preview modally and ends the program when the preview closes, or
// at once, without a word on screen, when the run fails.
#include "ReportFixture.h"

#include "report/Trapor_formu.h"
#include "report/Trepprewxp.h"
#include "support/RecordingResponder.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace ostrivo;

namespace {

using RaporMainWindowTest = test::ReportFolderTest;

TEST_P(RaporMainWindowTest, MainWindowRunsThePreviewAndEndsWhenItCloses)
{
    insertHeader(QStringLiteral("MTeklif"), {});
    insertLines(QStringLiteral("DTeklif"), 1, 2);
    writeRequest(1, 1, 1);
    test::RecordingResponder responder;
    int pagesShown = -1;
    // Closes the preview as soon as it is on the screen.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *preview = qobject_cast<report::Trepprewxp *>(QApplication::activeModalWidget())) {
            pagesShown = preview->pageCount();
            preview->close();
        }
    });
    closer.start(20);

    report::Trapor_formu window;
    window.show();
    for (int i = 0; i < 200 && responder.endedWith.isEmpty(); ++i)
        QTest::qWait(20);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("rapor_formu"));
    EXPECT_EQ(pagesShown, 1);
    EXPECT_EQ(responder.endedWith, QList<int>{0});
}

TEST_P(RaporMainWindowTest, MainWindowEndsAtOnceWhenTheRunFails)
{
    test::RecordingResponder responder;
    report::Trapor_formu window;
    window.show();
    for (int i = 0; i < 100 && responder.endedWith.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(responder.endedWith, QList<int>{1});
    EXPECT_EQ(logMessages(), QStringList{QStringLiteral("ID sıfırdan küçük")});
    EXPECT_TRUE(responder.messages.isEmpty()) << "Rapor shows no failure on screen";
}

OSTRIVO_INSTANTIATE_ENGINES(RaporMainWindowTest);

} // namespace
