/*
 * A modal preview dialog for a laid-out report. bindReport lays out the document and hands it to a
 * QPrintPreviewWidget, whose paintRequested signal repaints m_report on the preview printer. The
 * zoom and page controls, the keys and clicks on the page all pass through the application-wide
 * event filter and a few helpers that keep the page box, zoom box and status bar in step.
 * Printing, saving a PDF and mailing all start from m_report. m_busy marks a running print job and
 * blocks keys, page clicks, the other outputs and closing until the job ends. Mailing needs the
 * source document, so it only works after the ReportDocument overload of bindReport.
 */
#include "report/Trepprewxp.h"

#include "report/DocumentMail.h"
#include "report/MailFolder.h"
#include "report/PreviewIcons.h"
#include "report/ReportBanner.h"
#include "report/ReportLog.h"
#include "report/layout/ReportLayout.h"
#include "report/render/PagePainter.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "shared/ui/WaitCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace ostrivo::report {

namespace {

const QColor kPanelColour(209, 209, 194);
// Zoom limits and step, in percent. setZoomPercent clamps to 25..250, so zooming in from 240 lands
// on 250.
constexpr int kMinZoom = 25;
constexpr int kMaxZoom = 250;
constexpr int kZoomStep = 25;

// Makes a fixed-height frame filled with the panel colour. The tool bar, the status bar and the
// 2-pixel separators between them are all built this way.
QFrame *strip(QWidget *parent, const QString &name, int height)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFixedHeight(height);
    frame->setAutoFillBackground(true);
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Window, kPanelColour);
    frame->setPalette(colours);
    return frame;
}

// The number typed into a masked box; nothing when it holds no digit.
std::optional<int> numberIn(const QString &text)
{
    // Keeps only the digits, so a masked "1_5 %" reads 15. toInt gives 0 for a run of digits too
    // long for an int.
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    if (digits.isEmpty())
        return std::nullopt;
    return digits.toInt();
}

// Wide enough for a whole A4 page width at 100 %, as tall as the page, both
// within the screen's work area. The extra room is the viewer's page margins,
// its scroll bar, the tool and status bars.
QSize openingSize(const QWidget *window)
{
    // A4 is 210 by 297 mm. At 96 dpi this gives 794 + 120 by 1123 + 110, i.e. 914 by 1233 pixels,
    // before the screen bounds it.
    constexpr double kPageWidthInches = 210.0 / 25.4;
    constexpr double kPageHeightInches = 297.0 / 25.4;
    QSize size(qCeil(kPageWidthInches * window->logicalDpiX()) + 120,
               qCeil(kPageHeightInches * window->logicalDpiY()) + 110);
    if (const QScreen *screen = window->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    return size;
}

bool dialogChoosesPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    // Lets the person pick a page range; printReport reads it back through fromPage and toPage.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// The printer choice is a replaceable function, by default the print dialog; setPrinterChoice
// swaps it.
Trepprewxp::Trepprewxp(QWidget *parent)
    : QDialog(parent), m_choosePrinter(dialogChoosesPrinter),
      m_previewPrinter(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("repprewxp"));
    setWindowTitle(QStringLiteral("Rapor"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);

    m_toolBar = strip(this, QStringLiteral("RzPanel1"), 30);
    m_toolBar->setFrameShape(QFrame::StyledPanel);
    // The preview draws on m_previewPrinter, which the dialog owns and deletes after the viewer in
    // the destructor.
    m_viewer = new QPrintPreviewWidget(m_previewPrinter, this);
    m_viewer->setObjectName(QStringLiteral("Viewerx"));
    m_statusBar = strip(this, QStringLiteral("pnlStatusBar"), 19);
    m_statusBar->setFrameShape(QFrame::StyledPanel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(strip(this, QStringLiteral("RzPanel3"), 2));
    layout->addWidget(m_viewer, 1);
    layout->addWidget(strip(this, QStringLiteral("RzPanel4"), 2));
    layout->addWidget(m_statusBar);

    buildToolBar();
    buildStatusBar();

    connect(m_viewer, &QPrintPreviewWidget::paintRequested, this, &Trepprewxp::paintPreview);
    connect(m_viewer, &QPrintPreviewWidget::previewChanged, this, &Trepprewxp::previewChanged);
    // The viewport of the widget's inner QGraphicsView is the page surface that eventFilter
    // compares mouse presses against.
    if (auto *view = m_viewer->findChild<QGraphicsView *>())
        m_page = view->viewport();
    // Keys, clicks on the page and the tool buttons' hints pass through here
    // before they reach the controls.
    qApp->installEventFilter(this);

    // Sized from the A4 page at the dialog's dpi, then centred on the screen.
    resize(openingSize(this));
    ui::centreOnScreen(this);
}

Trepprewxp::~Trepprewxp()
{
    // The filter is on qApp, so it must be removed here; otherwise qApp would keep calling a
    // destroyed object.
    qApp->removeEventFilter(this);
    delete m_viewer;  // before the printer it draws on
    delete m_previewPrinter;
}

void Trepprewxp::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The exit panel is placed by hand at the tool bar's right end with a 2-pixel gap. The hint
    // label spans the status bar less 8 pixels.
    m_exitPanel->setGeometry(m_toolBar->width() - kExitPanelWidth - 2, 0, kExitPanelWidth, 30);
    m_hint->resize(m_statusBar->width() - 8, 17);
}

void Trepprewxp::setPrinterChoice(PrinterChoice choice)
{
    m_choosePrinter = std::move(choice);
}

void Trepprewxp::bindReport(const ReportDocument &document)
{
    // The banner lives only for the length of this call, while layoutReport and the first preview
    // run.
    ReportBanner banner(this);
    banner.showNow();
    // The document is kept only after layout, so mailing has the source values. This overload is
    // the only one that enables the mail button.
    showPages(layoutReport(document));
    m_document = document;
    m_mail->setEnabled(true);
}

// A ready-made layout comes without a document, so m_document and the mail button are left as they
// were.
void Trepprewxp::bindReport(LaidOutReport report)
{
    ReportBanner banner(this);
    banner.showNow();
    showPages(std::move(report));
}

void Trepprewxp::showPages(LaidOutReport report)
{
    m_report = std::move(report);
    if (!m_report.title.isEmpty())
        setWindowTitle(m_report.title);
    // The preview printer takes the report's page settings before updatePreview asks for the pages
    // through paintRequested.
    preparePrinter(*m_previewPrinter, m_report);
    m_viewer->updatePreview();
    // Every report opens at 100 % on page 1.
    zoomActualSize();
    m_viewer->setCurrentPage(1);
    // The first page from its top-left corner.
    if (auto *view = m_viewer->findChild<QGraphicsView *>()) {
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    }
    // Refreshes the page box, the zoom box and the "Sayfa n / m" status for the new report.
    previewChanged();
}

// Called through paintRequested each time the viewer needs its pages again; it draws all of
// m_report.
void Trepprewxp::paintPreview(QPrinter *printer)
{
    (void)paintReport(*printer, m_report);
}

int Trepprewxp::zoomPercent() const
{
    // A factor of 1.0 reads 100. The value is rounded, so a fitted factor of 0.874 reads 87.
    return qRound(m_viewer->zoomFactor() * 100);
}

int Trepprewxp::currentPage() const
{
    return m_viewer->currentPage();
}

int Trepprewxp::pageCount() const
{
    return m_viewer->pageCount();
}

QString Trepprewxp::statusText() const
{
    return m_status->text();
}

void Trepprewxp::setStatus(const QString &text)
{
    m_status->setText(text);
}

void Trepprewxp::showHint(const QString &hint)
{
    // Over a tool button the status bar shows only that button's hint.
    m_hint->setText(hint);
    // The hint label and the normal status text are never shown together; an empty hint brings the
    // status back.
    m_hint->setVisible(!hint.isEmpty());
    m_status->setVisible(hint.isEmpty());
}

void Trepprewxp::previewChanged()
{
    m_pageBox->setText(QString::number(currentPage()));
    showZoomInEffect();
    // While a job prints, the status line keeps the print progress instead of the page count.
    if (!m_busy)
        setStatus(QStringLiteral("Sayfa %1 / %2").arg(currentPage()).arg(pageCount()));
}

void Trepprewxp::showZoomInEffect()
{
    m_zoomBox->setText(QString::number(zoomPercent()));
}

void Trepprewxp::setZoomPercent(int percent, bool releaseModes)
{
    // Out-of-range percentages are clamped: 300 sets a factor of 2.5 and 10 sets 0.25.
    m_viewer->setZoomFactor(qBound(kMinZoom, percent, kMaxZoom) / 100.0);
    if (releaseModes) {
        // An exclusive group cannot have all of its buttons unchecked, so exclusivity is lifted
        // while they are cleared. Afterwards no fit mode appears selected.
        m_zoomModes->setExclusive(false);
        for (QAbstractButton *button : m_zoomModes->buttons())
            button->setChecked(false);
        m_zoomModes->setExclusive(true);
    }
    showZoomInEffect();
}

void Trepprewxp::zoomWholePage()
{
    // Index 0 is whole page, 1 is page width and 2 is actual size, so the group's button order
    // must match these three methods.
    m_zoomModes->buttons().at(0)->setChecked(true);
    m_viewer->fitInView();
    showZoomInEffect();
}

void Trepprewxp::zoomPageWidth()
{
    m_zoomModes->buttons().at(1)->setChecked(true);
    m_viewer->fitToWidth();
    showZoomInEffect();
}

void Trepprewxp::zoomActualSize()
{
    m_zoomModes->buttons().at(2)->setChecked(true);
    m_viewer->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_viewer->setZoomFactor(1.0);
    showZoomInEffect();
}

void Trepprewxp::zoomOut()
{
    // From 100 this steps to 75, then 50, then 25. Both the qMax and the clamp in setZoomPercent
    // stop it at 25.
    setZoomPercent(qMax(kMinZoom, zoomPercent() - kZoomStep), true);
}

void Trepprewxp::zoomIn()
{
    setZoomPercent(qMin(kMaxZoom, zoomPercent() + kZoomStep), true);
}

void Trepprewxp::zoomBoxEntered()
{
    // A box with no digits goes back to 100 %.
    setZoomPercent(numberIn(m_zoomBox->text()).value_or(100), true);
}

void Trepprewxp::pageBoxEntered()
{
    // A page box with no digits leaves the page unchanged.
    if (const std::optional<int> page = numberIn(m_pageBox->text()))
        goToPage(*page);
}

void Trepprewxp::goToPage(int page)
{
    // Page numbers are clamped to 1..pageCount: 0 goes to 1, and 99 in a 3-page report goes to 3.
    // With no pages nothing moves, but the boxes still refresh.
    if (pageCount() > 0)
        m_viewer->setCurrentPage(qBound(1, page, pageCount()));
    previewChanged();
}

bool Trepprewxp::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Ctrl must be the only modifier apart from the keypad flag, so Ctrl+Shift+PageUp moves one
    // page like a plain PageUp.
    const bool ctrlAlone = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_F12:
        close();
        return true;
    case Qt::Key_PageUp:
        // Ctrl+PageUp goes to the first page and Ctrl+PageDown to the last. The plain keys move
        // one page, and goToPage clamps the result.
        goToPage(ctrlAlone ? 1 : currentPage() - 1);
        return true;
    case Qt::Key_PageDown:
        goToPage(ctrlAlone ? pageCount() : currentPage() + 1);
        return true;
    case Qt::Key_Home:
        goToPage(1);
        return true;
    case Qt::Key_End:
        goToPage(pageCount());
        return true;
    case Qt::Key_F9:
        // printReport returns at once when there are no pages or a job is running.
        printReport();
        return true;
    case Qt::Key_Asterisk:
        // Asterisk, plus and minus act only from the keypad. From the main keyboard they return
        // false and reach the focused control, such as the zoom box.
        if (keypad)
            zoomActualSize();
        return keypad;
    case Qt::Key_Plus:
        if (keypad)
            zoomIn();
        return keypad;
    case Qt::Key_Minus:
        if (keypad)
            zoomOut();
        return keypad;
    default:
        return false;
    }
}

bool Trepprewxp::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    // Only a key aimed at this dialog or a widget inside it is examined, and none while a job
    // prints. A key that handleKey does not take goes on to its control.
    case QEvent::KeyPress:
        // The window's keys come before its controls'.
        if (widget && (widget == this || isAncestorOf(widget)) && !m_busy) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (handleKey(key->key(), key->modifiers()))
                return true;
        }
        break;
    case QEvent::Enter:
        // The filter sees every widget in the application. Any widget with a "hint" property shows
        // that hint when the mouse enters and clears it when the mouse leaves.
        if (widget && widget->property("hint").isValid())
            showHint(widget->property("hint").toString());
        break;
    case QEvent::Leave:
        if (widget && widget->property("hint").isValid())
            showHint(QString());
        break;
    case QEvent::MouseButtonPress:
        // A click on the page: left zooms in, right zooms out.
        if (widget && widget == m_page && !m_busy) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                zoomIn();
            else if (mouse->button() == Qt::RightButton)
                zoomOut();
            // Only the right click is swallowed; the left click also goes on to the view after
            // zooming in.
            return mouse->button() == Qt::RightButton;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Trepprewxp::setBusy(bool busy)
{
    m_busy = busy;
    m_zoomBox->setEnabled(!busy);
    m_pageBox->setEnabled(!busy);
    // While busy, the cancel button takes the place of the PDF button. Mail comes back only if a
    // document was bound.
    m_cancel->setVisible(busy);
    m_pdf->setVisible(!busy);
    m_mail->setEnabled(!busy && m_document.has_value());
    if (busy) {
        m_viewer->setCursor(Qt::WaitCursor);
        m_statusBar->setCursor(Qt::WaitCursor);
        // The cancel button is set to the arrow explicitly while the viewer and status bar show
        // the wait cursor.
        m_cancel->setCursor(Qt::ArrowCursor);
    } else {
        m_viewer->unsetCursor();
        m_statusBar->unsetCursor();
        m_cancel->unsetCursor();
    }
    // Moving the mouse to where it is shows the new cursor at once.
    QCursor::setPos(QCursor::pos());
}

void Trepprewxp::reportFailure(const QString &what, const QString &error)
{
    const QString message = what + QStringLiteral(": ") + error;
    // Each output failure is logged, shown in the status bar and shown in a message box.
    WriteReportLog(message);
    setStatus(message);
    ui::Msg::error(message);
}

void Trepprewxp::printReport()
{
    if (m_busy || m_report.pages.empty())
        return;
    // Each job gets a fresh printer set up like the preview printer, so choices made in the dialog
    // do not touch m_previewPrinter.
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, m_report);
    // The dialog opens with every page selected.
    printer.setFromTo(1, pageCount());
    if (!m_choosePrinter(printer, this))
        return;
    // Printing into a file writes the PDF the same safe way as saving it.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // A print-to-file choice with a file name goes through saveTo, so it is logged and
        // reported the same way as saving a PDF.
        saveTo(printer.outputFileName());
        return;
    }
    // A range value of 0 means no range was chosen; 1 and pageCount then cover the whole report.
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? printer.toPage() : pageCount();
    m_cancelRequested = false;
    setBusy(true);
    setStatus(QStringLiteral("Yazdırılıyor..."));
    // The callback runs for each page. It shows progress and lets events run, so the cancel button
    // or a close can set m_cancelRequested; it then aborts the printer and returns false to stop.
    PaintOutcome outcome = paintReport(
        printer, m_report,
        [&](int page) {
            setStatus(QStringLiteral("Yazdırılıyor: sayfa %1 / %2").arg(page).arg(to));
            QCoreApplication::processEvents();
            if (m_cancelRequested)
                printer.abort();
            return !m_cancelRequested;
        },
        from, to);
    // A job that painted every page can still be refused by the printer, and that counts as a
    // failure with its own text.
    if (outcome.ok && printer.printerState() == QPrinter::Error)
        outcome = {false, false, QStringLiteral("Yazıcı işi kabul etmedi.")};
    setBusy(false);
    // A cancel is reported before any failure. A success counts the range sent: pages 2 to 4 give
    // 3.
    if (outcome.cancelled)
        setStatus(QStringLiteral("Yazdırma iptal edildi."));
    else if (!outcome.ok)
        reportFailure(QStringLiteral("Yazdırılamadı"), outcome.error);
    else
        setStatus(QStringLiteral("Yazıcıya gönderildi: %1 sayfa").arg(to - from + 1));
}

void Trepprewxp::savePdf()
{
    if (m_busy || m_report.pages.empty())
        return;
    // The suggested name from pdfFileName is placed in the home folder. An empty path returns
    // without saving.
    QString path = ui::Desktop::chooseSaveFile(this, QStringLiteral("PDF Kaydet"),
                                               QDir::home().filePath(pdfFileName(m_report)),
                                               QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // The extension check ignores case, so "report.PDF" stays as it is and "report" becomes
    // "report.pdf".
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    saveTo(path);
}

void Trepprewxp::mailReport()
{
    if (m_busy || m_report.pages.empty() || !m_document)
        return;
    // Each mail gets a new MailFolder, held in m_mailFolders for as long as the dialog exists.
    m_mailFolders.push_back(std::make_unique<MailFolder>());
    setStatus(QStringLiteral("E-posta hazırlanıyor..."));
    // The mail button is off for the call and is enabled again whatever the outcome.
    m_mail->setEnabled(false);
    const MailOutcome outcome = [&] {
        // The wait cursor lasts only for the lambda and ends before the result is shown.
        ui::WaitCursor wait;
        return mailDocument(*m_document, m_report, *m_mailFolders.back());
    }();
    m_mail->setEnabled(true);
    if (outcome.ok) {
        setStatus(outcome.message);
        return;
    }
    // The status pane is narrow: the PDF's path is in the message.
    setStatus(QStringLiteral("E-posta hazırlanamadı."));
    ui::Msg::error(ui::lineBreakFirst(outcome.message));
}

bool Trepprewxp::saveTo(const QString &path)
{
    setStatus(QStringLiteral("PDF yazılıyor..."));
    const PaintOutcome outcome = writePdf(m_report, path);
    // On failure the path follows the error in brackets, as in "PDF kaydedilemedi: error (x.pdf)".
    if (!outcome.ok) {
        reportFailure(QStringLiteral("PDF kaydedilemedi"), outcome.error + QStringLiteral(" (") +
                                                              path + QLatin1Char(')'));
        return false;
    }
    setStatus(QStringLiteral("PDF kaydedildi: ") + path);
    return true;
}

void Trepprewxp::closeEvent(QCloseEvent *event)
{
    // A print job is stopped first; the window closes once it has ended.
    if (m_busy) {
        // The next page callback sees the flag and aborts the job, and printReport then leaves
        // busy mode. The window stays open until it is closed again.
        m_cancelRequested = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace ostrivo::report
