// The preview window: its controls and hints, zoom limits, paging keys, the
// page and zoom boxes, printing and saving as PDF, and failures reported in
// the window and the log.
#include "report/Trepprewxp.h"
#include "report/layout/ReportLayout.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ostrivo;
using namespace ostrivo::report;

namespace {

// Builds a document of numbered lines. longDocument comes from isLongDocument on the document's
// own layout and the line count, so the layout sees the same flag a real document would carry.
ReportDocument document(int lineCount)
{
    ReportDocument d;
    d.documentCaption = QStringLiteral("Teklif Fişi");
    d.kindName = QStringLiteral("Teklif");
    d.documentNumber = QStringLiteral("7");
    d.firma = QStringLiteral("FİRMA");
    for (int i = 1; i <= lineCount; ++i) {
        ReportLine line;
        line.rrnb = i;
        line.cinsi = QStringLiteral("ÜRÜN %1").arg(i);
        d.lines.push_back(line);
    }
    d.longDocument = isLongDocument(d.layout, lineCount);
    return d;
}

class PreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window.bindReport(document(60));  // three pages
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // EXPECT rather than ASSERT, because fatal gtest assertions need a void function; a missing
    // child is already recorded as a failure when null comes back.
    template <typename T>
    T *child(const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Sends the key to the window unless a target widget is given, such as a box that has the
    // focus.
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget *target = nullptr)
    {
        QTest::keyClick(target ? target : &window, Qt::Key(code), modifiers);
    }
    // Reads ReportLog.txt from the test program folder with empty lines dropped; no log file gives
    // an empty list.
    QStringList logLines() const
    {
        QFile log(folder.filePath(QStringLiteral("ReportLog.txt")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    test::TestProgramFolder folder;
    test::RecordingResponder responder;
    Trepprewxp window;
};

TEST_F(PreviewWindowTest, ToolBarHasEveryControlWithItsHint)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Teklif 7 – FİRMA"));
    const struct {
        const char *name;
        const char *hint;
    } buttons[] = {
        {"Print", "Rapor Yazdır [ Kısayol  F9 ]"},
        {"spbPreviewWhole", "Tamamını Sığdır"},
        {"spbPreviewWidth", "Sayfa Genişliği"},
        {"Preview100Percent", "100 % Görünüm / Kısayol : *"},
        {"spbneg", "Görüntü %25 Azalt [ Kısayol  - ]"},
        {"spbpoz", "Görüntü %25 Artır [ Kısayol + ]"},
        {"FirstPage", "İlk sayfa [ Kısayol Home ]"},
        {"PrevPage", "Önceki Sayfa [ Kısayol  Page Up ]"},
        {"NextPage", "Sonraki Sayfa [ Kısayol  Page Down ]"},
        {"LastPage", "Son Sayfa [ Kısayol End ]"},
        {"Exitx", "Çıkış  [ Kısayol ESC & F12]"},
    };
    auto *status = child<QLabel>("statusx");
    auto *hint = child<QLabel>("hintx");
    for (const auto &b : buttons) {
        auto *button = child<QToolButton>(b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.hint));
        // Over the button the status bar shows its hint alone.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        EXPECT_TRUE(hint->isVisible()) << b.name;
        EXPECT_EQ(hint->text(), QString::fromUtf8(b.hint));
        EXPECT_FALSE(status->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_TRUE(status->isVisible());
    }
    EXPECT_EQ(child<QToolButton>("Print")->text(), QStringLiteral("Yazdır"));
    EXPECT_EQ(child<QToolButton>("Exitx")->text(), QStringLiteral("Çıkış"));
    EXPECT_EQ(child<QToolButton>("PdfKaydet")->text(), QStringLiteral("PDF Kaydet"));
    // The cancel button stays hidden in this window, and 100 % is the starting zoom.
    EXPECT_FALSE(child<QToolButton>("spbPreviewCancel")->isVisible());
    EXPECT_TRUE(child<QToolButton>("Preview100Percent")->isChecked());
    EXPECT_EQ(window.zoomPercent(), 100);
    EXPECT_EQ(child<QLineEdit>("mskPreviewPage")->text(), QStringLiteral("1"));
    EXPECT_EQ(window.statusText(), QStringLiteral("Sayfa 1 / 3"));
}

TEST_F(PreviewWindowTest, BannerStandsOnTopWhileThePagesAreMade)
{
    Trepprewxp fresh;
    QString bannerText;
    bool onTop = false;
    // Runs while bindReport paints the banner, before the pages are made.
    QTimer::singleShot(0, [&] {
        if (auto *banner = fresh.findChild<QWidget *>(QStringLiteral("ReportBanner"))) {
            // The banner must be both shown and carrying the stays-on-top window flag.
            onTop = banner->isVisible() && banner->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            bannerText = banner->findChild<QLabel *>(QStringLiteral("Panel1"))->text();
        }
    });
    fresh.bindReport(document(3));
    EXPECT_TRUE(onTop);
    EXPECT_EQ(bannerText, QStringLiteral("R A P O R   H A Z I R L A N I Y O R . . . "));
    // The banner widget is deleted once bindReport returns, so findChild no longer finds it.
    EXPECT_EQ(fresh.findChild<QWidget *>(QStringLiteral("ReportBanner")), nullptr) << "gone after";
    // Three lines fit on one page, against three pages for sixty.
    EXPECT_EQ(fresh.pageCount(), 1);
}

TEST_F(PreviewWindowTest, ZoomStaysBetween25And250)
{
    auto *zoomBox = child<QLineEdit>("mskPreviewPercentage");
    // Each command moves the zoom by 25 points and the result is clamped to 25..250: 40 − 25 = 15
    // becomes 25, 240 + 25 = 265 becomes 250, and 100 + 25 = 125.
    const struct {
        const char *typed;
        void (Trepprewxp::*command)();
        int expected;
    } cases[] = {
        {"40", &Trepprewxp::zoomOut, 25},
        {"25", &Trepprewxp::zoomOut, 25},
        {"240", &Trepprewxp::zoomIn, 250},
        {"100", &Trepprewxp::zoomIn, 125},
    };
    for (const auto &c : cases) {
        zoomBox->setText(QLatin1String(c.typed));
        // Return in the box applies the typed percentage before the command runs.
        key(Qt::Key_Return, Qt::NoModifier, zoomBox);
        EXPECT_EQ(window.zoomPercent(), QString::fromLatin1(c.typed).toInt());
        (window.*c.command)();
        EXPECT_EQ(window.zoomPercent(), c.expected) << c.typed;
        EXPECT_TRUE(zoomBox->text().startsWith(QString::number(c.expected))) << c.typed;
    }
    EXPECT_FALSE(child<QToolButton>("Preview100Percent")->isChecked()) << "modes released";

    // Not a number: 100 %.
    zoomBox->clear();
    key(Qt::Key_Return, Qt::NoModifier, zoomBox);
    EXPECT_EQ(window.zoomPercent(), 100);

    // Keypad keys, seen by the window before the box that has the focus.
    key(Qt::Key_Plus, Qt::KeypadModifier, zoomBox);
    EXPECT_EQ(window.zoomPercent(), 125);
    key(Qt::Key_Minus, Qt::KeypadModifier, zoomBox);
    key(Qt::Key_Minus, Qt::KeypadModifier, zoomBox);
    // 125 − 25 − 25 = 75, so keypad minus steps by points; a quarter off the current zoom would
    // give 93,75 on the first press.
    EXPECT_EQ(window.zoomPercent(), 75);
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(window.zoomPercent(), 100);
    // Keypad * restores 100 % and checks its button again.
    EXPECT_TRUE(child<QToolButton>("Preview100Percent")->isChecked());

    child<QToolButton>("spbPreviewWhole")->click();
    EXPECT_LT(window.zoomPercent(), 100) << "a whole A4 page fits the window only made smaller";
    // The box's first three characters, trimmed, hold the fitted percentage.
    EXPECT_EQ(zoomBox->text().left(3).trimmed().toInt(), window.zoomPercent());
}

TEST_F(PreviewWindowTest, PagingKeysAndThePageBox)
{
    // PageDown and PageUp step one page and stop at the ends, and Shift alone behaves like no
    // modifier. Ctrl alone jumps to the last or first page, while Ctrl with Shift steps one page,
    // as the move from 3 to 2 shows.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 3},
        {Qt::Key_PageDown, Qt::NoModifier, 3},
        {Qt::Key_PageUp, Qt::ShiftModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_End, Qt::NoModifier, 3},
        {Qt::Key_Home, Qt::NoModifier, 1},
        {Qt::Key_PageUp, Qt::NoModifier, 1},
    };
    for (const auto &s : steps) {
        key(s.key, s.modifiers);
        EXPECT_EQ(window.currentPage(), s.expected) << s.key << " " << int(s.modifiers);
    }
    auto *pageBox = child<QLineEdit>("mskPreviewPage");
    pageBox->setText(QStringLiteral("3"));
    // Return in the page box goes to the typed page and updates the status line.
    key(Qt::Key_Return, Qt::NoModifier, pageBox);
    EXPECT_EQ(window.currentPage(), 3);
    EXPECT_EQ(window.statusText(), QStringLiteral("Sayfa 3 / 3"));
    pageBox->clear();
    key(Qt::Key_Return, Qt::NoModifier, pageBox);
    EXPECT_EQ(window.currentPage(), 3) << "no digits: nothing happens";
    child<QToolButton>("FirstPage")->click();
    child<QToolButton>("NextPage")->click();
    EXPECT_EQ(window.currentPage(), 2);

    // F12 hides the window, as the Exitx hint says.
    key(Qt::Key_F12);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PreviewWindowTest, SavesAPdfThroughTheFileChooser)
{
    // Chosen without a suffix; the window adds .pdf, which the read below expects.
    const QString pdf = folder.filePath(QStringLiteral("teklif"));
    responder.chosenFiles << pdf;
    child<QToolButton>("PdfKaydet")->click();
    ASSERT_EQ(responder.fileRequests.size(), 1);
    EXPECT_EQ(responder.fileRequests.first().kind, ui::FileRequest::Kind::SaveFile);
    // The suggested name is the window title plus .pdf.
    EXPECT_TRUE(responder.fileRequests.first().startFolder.endsWith(QStringLiteral("Teklif 7 – FİRMA.pdf")))
        << responder.fileRequests.first().startFolder.toStdString();
    QFile written(pdf + QStringLiteral(".pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A real PDF starts with the %PDF- header.
    EXPECT_TRUE(written.read(5).startsWith("%PDF-"));
    EXPECT_EQ(window.statusText(), QStringLiteral("PDF kaydedildi: ") + written.fileName());
    EXPECT_TRUE(responder.messages.isEmpty());

    // Cancelled: nothing.
    child<QToolButton>("PdfKaydet")->click();
    // The responder has no file left queued, so the chooser records a second request, and nothing
    // is saved or reported.
    EXPECT_EQ(responder.fileRequests.size(), 2);
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(PreviewWindowTest, FailedPdfOrPrintIsShownAndLoggedAndLeavesNoFile)
{
    // The folder yok is never created, so writing there fails.
    const QString unreachable = folder.filePath(QStringLiteral("yok/teklif.pdf"));
    responder.chosenFiles << unreachable;
    child<QToolButton>("PdfKaydet")->click();
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_TRUE(responder.lastText().startsWith(QStringLiteral("PDF kaydedilemedi: ")));
    // The status line repeats the message text exactly.
    EXPECT_EQ(window.statusText(), responder.lastText());
    EXPECT_FALSE(QFileInfo::exists(unreachable));
    // The failure leaves two log lines, the last ending with the message shown.
    ASSERT_EQ(logLines().size(), 2);
    EXPECT_TRUE(logLines().last().endsWith(responder.lastText()));

    // A printer that takes nothing.
    window.setPrinterChoice([](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        return true;
    });
    key(Qt::Key_F9);
    ASSERT_EQ(responder.messages.size(), 2);
    EXPECT_TRUE(responder.lastText().startsWith(QStringLiteral("Yazdırılamadı: ")))
        << responder.lastText().toStdString();
    EXPECT_EQ(logLines().size(), 3);
    // After the failure the window is no longer busy, and the page box is enabled again.
    EXPECT_FALSE(window.busy());
    EXPECT_TRUE(child<QLineEdit>("mskPreviewPage")->isEnabled());
}

TEST_F(PreviewWindowTest, PrintingIntoAFileWritesThePages)
{
    const QString pdf = folder.filePath(QStringLiteral("yazici.pdf"));
    QString jobName;
    window.setPrinterChoice([&](QPrinter &printer, QWidget *) {
        // The printer hook reads the job name the window set before asking.
        jobName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    child<QToolButton>("Print")->click();
    EXPECT_EQ(jobName, QStringLiteral("Report"));
    // Printing into a PDF file wrote a non-empty file and showed no message.
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_TRUE(responder.messages.isEmpty());

    // Cancelled in the dialog: nothing printed.
    window.setPrinterChoice([](QPrinter &, QWidget *) { return false; });
    // F9 prints like the Print button; with the choice returning false, no message appears.
    key(Qt::Key_F9);
    EXPECT_TRUE(responder.messages.isEmpty());
}

} // namespace
