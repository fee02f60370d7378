#pragma once
// The preview window: the laid-out document in a print preview with a tool bar
// for printing, saving as PDF, zooming (25 % to 250 % in steps of 25) and
// paging, a status bar, and the keys of the table below. The window sees the
// keys before its controls.
//
//   Esc, F12   close            Home / End        first / last page
//   Page Up    previous page    Ctrl+Page Up      first page
//   Page Down  next page        Ctrl+Page Down    last page
//   keypad *   100 %            keypad + / -      zoom in / out by 25
//   F9         print
//
// A left click on the page zooms in, a right click zooms out.
#include "report/PreviewIcons.h"
#include "report/model/ReportDocument.h"
#include "report/layout/PageModel.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace ostrivo::report {

class MailFolder;

class Trepprewxp : public QDialog {
    Q_OBJECT
public:
    explicit Trepprewxp(QWidget *parent = nullptr);
    ~Trepprewxp() override;

    // Lays the document out and makes the preview's pages while the banner
    // stands on top of the screen.
    void bindReport(const ReportDocument &document);
    // The same for pages already laid out (no document to e-mail then).
    void bindReport(LaidOutReport report);

    // How the printer is chosen: the platform's print dialog unless replaced.
    // Returns false when the user cancelled.
    using PrinterChoice = std::function<bool(QPrinter &printer, QWidget *parent)>;
    void setPrinterChoice(PrinterChoice choice);

    const LaidOutReport &report() const { return m_report; }
    int zoomPercent() const;
    int currentPage() const;
    int pageCount() const;
    QString statusText() const;
    bool busy() const { return m_busy; }

    // The tool bar's commands.
    void printReport();
    void savePdf();
    // "E-posta ile Gönder": the PDF attached to a new message in the mail
    // program (DocumentMail.h); a failure shows the PDF's path.
    void mailReport();
    void zoomWholePage();
    void zoomPageWidth();
    void zoomActualSize();
    void zoomOut();
    void zoomIn();
    void goToPage(int page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kExitPanelWidth = 74;  // the exit button's panel at the right

    void buildToolBar();
    void buildStatusBar();
    QToolButton *toolButton(const QString &name, int x, const QString &hint, PreviewIcon icon,
                            const QString &text = QString(), int width = 25,
                            QWidget *parent = nullptr);
    QLineEdit *maskedBox(const QString &name, int x, int width, const QString &mask);
    void setZoomPercent(int percent, bool releaseModes);
    void showZoomInEffect();
    void previewChanged();
    void zoomBoxEntered();
    void pageBoxEntered();
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    void setBusy(bool busy);
    void setStatus(const QString &text);
    void showHint(const QString &hint);
    void reportFailure(const QString &what, const QString &error);
    bool saveTo(const QString &path);
    void paintPreview(QPrinter *printer);
    void showPages(LaidOutReport report);

    LaidOutReport m_report;
    PrinterChoice m_choosePrinter;
    QPrinter *m_previewPrinter;
    QPrintPreviewWidget *m_viewer;
    QWidget *m_page = nullptr;  // the viewer's page area
    QFrame *m_toolBar;
    QFrame *m_exitPanel;
    QFrame *m_statusBar;
    QLabel *m_status;
    QLabel *m_hint;
    QLineEdit *m_zoomBox;
    QLineEdit *m_pageBox;
    QToolButton *m_cancel;
    QToolButton *m_pdf;
    QToolButton *m_mail;
    std::optional<ReportDocument> m_document;  // what "E-posta ile Gönder" sends
    std::vector<std::unique_ptr<MailFolder>> m_mailFolders;  // one per e-mail, kept while open
    QButtonGroup *m_zoomModes;
    bool m_busy = false;
    bool m_cancelRequested = false;
};

} // namespace ostrivo::report
