// Rapor's run on both engines: it shows no window of its own, runs the report
// into the preview (titled after the document, a whole page wide), ends the
// program when the preview closes, and when a requested document cannot be
// printed says why in a message as well as in the log.
#include "ReportFixture.h"

#include "report/Trapor_formu.h"
#include "report/Trepprewxp.h"
#include "support/RecordingResponder.h"

#include <QApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace ostrivo;

namespace {

using RaporMainWindowTest = test::ReportFolderTest;

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            names << w->objectName();
    }
    return names;
}

TEST_P(RaporMainWindowTest, RunShowsOnlyThePreviewTitledAfterTheDocumentAndEndsWhenItCloses)
{
    Header header;
    header.rId = 12;
    header.rid = 40;
    insertHeader(QStringLiteral("MSparis"), header);
    insertLines(QStringLiteral("DSparis"), 40, 2);
    writeRequest(2, 40, 1);
    test::RecordingResponder responder;
    QStringList windowsShown;
    QString title;
    QSize size;
    int horizontalScroll = 1;
    // Looks at the preview and closes it as soon as it is on the screen.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *preview = qobject_cast<report::Trepprewxp *>(QApplication::activeModalWidget())) {
            windowsShown = visibleWindows();
            title = preview->windowTitle();
            size = preview->size();
            preview->zoomActualSize();
            if (auto *view = preview->findChild<QGraphicsView *>())
                horizontalScroll = view->horizontalScrollBar()->maximum()
                                   - view->horizontalScrollBar()->minimum();
            preview->close();
        }
    });
    closer.start(20);

    report::Trapor_formu run;
    run.start();
    for (int i = 0; i < 200 && responder.endedWith.isEmpty(); ++i)
        QTest::qWait(20);
    EXPECT_EQ(windowsShown, QStringList{QStringLiteral("repprewxp")}) << "no stray window";
    EXPECT_EQ(title, QStringLiteral("Sipariş 12.40 – AKDENİZ YAPI A.Ş."));
    // A whole page width at 100 %, unless the screen is narrower.
    const QSize room = QApplication::primaryScreen()->availableGeometry().size();
    const int pageWidth = qCeil(210.0 / 25.4 * QApplication::primaryScreen()->logicalDotsPerInchX());
    EXPECT_GE(size.width(), qMin(pageWidth, room.width() - 80)) << size.width();
    EXPECT_LE(size.width(), room.width());
    EXPECT_LE(size.height(), room.height());
    if (room.width() >= size.width() && size.width() > pageWidth + 40) {
        EXPECT_LE(horizontalScroll, 0) << "the page's width is in view";
    }
    EXPECT_TRUE(responder.messages.isEmpty());
    EXPECT_EQ(responder.endedWith, QList<int>{0});
}

// A person asked for a document (a request is there) and it cannot be
// printed: the reason in a message and in the log. Started without a
// request, Rapor only logs.
TEST_P(RaporMainWindowTest, FailureAfterARequestIsShownAndLogged)
{
    insertHeader(QStringLiteral("MTeklif"), {});
    const struct {
        const char *name;
        std::function<void()> arrange;
        QString logged;
        bool shown;
    } cases[] = {
        {"no request", [] {}, QStringLiteral("ID sıfırdan küçük"), false},
        {"no letterhead", [&] { writeRequest(1, 1, 999); }, QStringLiteral("Başlık bulunmadı"),
         true},
        {"no database",
         [&] {
             writeRequest(1, 1, 1);
             ASSERT_TRUE(ini().writeString(QStringLiteral("SQLConf"), QStringLiteral("udb"),
                                           QStringLiteral("YOKVT")));
         },
         QStringLiteral("Belirtilen Veri Tabanı Sistemde Bulunamadı."), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file(QStringLiteral("ReportLog.txt")));
        c.arrange();
        test::RecordingResponder responder;
        report::Trapor_formu run;
        run.start();
        for (int i = 0; i < 100 && responder.endedWith.isEmpty(); ++i)
            QTest::qWait(10);
        EXPECT_EQ(responder.endedWith, QList<int>{1});
        EXPECT_EQ(logMessages(), QStringList{c.logged});
        if (c.shown) {
            ASSERT_EQ(responder.messages.size(), 1);
            EXPECT_EQ(responder.messages.front().icon, ui::MsgIcon::Error);
            EXPECT_EQ(responder.messages.front().text, report::printFailureMessage(c.logged));
            EXPECT_TRUE(responder.messages.front().text.contains(c.logged));
        } else {
            EXPECT_TRUE(responder.messages.isEmpty());
        }
        EXPECT_TRUE(visibleWindows().isEmpty());
    }
}

OSTRIVO_INSTANTIATE_ENGINES(RaporMainWindowTest);

} // namespace
