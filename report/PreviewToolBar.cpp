// The preview's tool bar and status bar: the buttons with their hints, the zoom
// and page boxes and the status line.
#include "report/Trepprewxp.h"

#include "report/PreviewIcons.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include <functional>

namespace ostrivo::report {

namespace {

// Bold 8-point Arial for the button captions. boxFont below is the same font without bold, used
// for the zoom and page boxes.
QFont toolFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setBold(true);
    return font;
}

QFont boxFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    return font;
}

} // namespace

// Makes one button on the tool bar, or on `parent` when one is given (as the exit panel does). The
// button sits at `x` with a fixed top of 4 and a height of 22.
QToolButton *Trepprewxp::toolButton(const QString &name, int x, const QString &hint,
                                    PreviewIcon icon, const QString &text, int width,
                                    QWidget *parent)
{
    auto *button = new QToolButton(parent ? parent : m_toolBar);
    button->setObjectName(name);
    button->setGeometry(x, 4, width, 22);
    button->setFont(toolFont());
    button->setAutoRaise(true);
    // The buttons never take keyboard focus, so clicking one leaves the key shortcuts with the
    // window.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    button->setIcon(previewIcon(icon));
    // The resize must come after setText and the text-beside-icon style, because sizeHint depends
    // on both. A button is widened and never narrowed: a caption with a hint of 80 in a width of
    // 70 gets 80, and one with a hint of 60 keeps 70.
    if (!text.isEmpty()) {
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Its given width, or what its caption needs in the font in use.
        button->resize(std::max(width, button->sizeHint().width()), button->height());
    }
    if (!hint.isEmpty()) {
        button->setToolTip(hint);
        button->setProperty("hint", hint);
    }
    return button;
}

// At a top of 5 and a height of 20, the box is centred in the buttons' band from 4 to 26. The mask
// fixes the box's shape, and the maximum length matches its five characters.
QLineEdit *Trepprewxp::maskedBox(const QString &name, int x, int width, const QString &mask)
{
    auto *box = new QLineEdit(m_toolBar);
    box->setObjectName(name);
    box->setGeometry(x, 5, width, 20);
    box->setInputMask(mask);
    box->setMaxLength(5);
    box->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    box->setFont(boxFont());
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

void Trepprewxp::buildToolBar()
{
    QToolButton *print = toolButton(QStringLiteral("Print"), 5,
                                    QStringLiteral("Rapor Yazdır [ Kısayol  F9 ]"),
                                    PreviewIcon::Print, QStringLiteral("Yazdır"), 70);
    connect(print, &QToolButton::clicked, this, &Trepprewxp::printReport);

    // The picture buttons, left to right; the three zoom modes form one group.
    m_zoomModes = new QButtonGroup(this);
    const struct {
        const char *name;
        int x;
        const char *hint;
        PreviewIcon icon;
        std::function<void()> command;
        // Entries that omit this field are plain buttons that are not checkable.
        bool zoomMode = false;
    } buttons[] = {
        {"spbPreviewWhole", 80, "Tamamını Sığdır", PreviewIcon::WholePage,
         [this] { zoomWholePage(); }, true},
        {"spbPreviewWidth", 107, "Sayfa Genişliği", PreviewIcon::PageWidth,
         [this] { zoomPageWidth(); }, true},
        {"Preview100Percent", 134, "100 % Görünüm / Kısayol : *", PreviewIcon::Actual,
         [this] { zoomActualSize(); }, true},
        {"spbneg", 162, "Görüntü %25 Azalt [ Kısayol  - ]", PreviewIcon::ZoomOut,
         [this] { zoomOut(); }},
        {"spbpoz", 189, "Görüntü %25 Artır [ Kısayol + ]", PreviewIcon::ZoomIn,
         [this] { zoomIn(); }},
        {"FirstPage", 282, "İlk sayfa [ Kısayol Home ]", PreviewIcon::First, [this] { goToPage(1); }},
        {"PrevPage", 308, "Önceki Sayfa [ Kısayol  Page Up ]", PreviewIcon::Previous,
         [this] { goToPage(currentPage() - 1); }},
        {"NextPage", 365, "Sonraki Sayfa [ Kısayol  Page Down ]", PreviewIcon::Next,
         [this] { goToPage(currentPage() + 1); }},
        {"LastPage", 391, "Son Sayfa [ Kısayol End ]", PreviewIcon::Last,
         [this] { goToPage(pageCount()); }},
    };
    for (const auto &b : buttons) {
        QToolButton *button =
            toolButton(QLatin1String(b.name), b.x, QString::fromUtf8(b.hint), b.icon);
        if (b.zoomMode) {
            button->setCheckable(true);
            m_zoomModes->addButton(button);
        }
        connect(button, &QToolButton::clicked, this, b.command);
    }
    // This is the last button added to the group, Preview100Percent, so the preview opens with
    // actual size marked. The group is exclusive by default, so checking one button clears the
    // others. setChecked does not emit clicked, so zoomActualSize is not run here.
    m_zoomModes->buttons().constLast()->setChecked(true);

    m_zoomBox =
        maskedBox(QStringLiteral("mskPreviewPercentage"), 217, 36, QStringLiteral("000 %; "));
    connect(m_zoomBox, &QLineEdit::returnPressed, this, &Trepprewxp::zoomBoxEntered);
    // Five optional digits for the page number.
    m_pageBox = maskedBox(QStringLiteral("mskPreviewPage"), 336, 27, QStringLiteral("00000; "));
    connect(m_pageBox, &QLineEdit::returnPressed, this, &Trepprewxp::pageBoxEntered);

    // Saving as PDF, and in its place while printing the button that stops it.
    m_pdf = toolButton(QStringLiteral("PdfKaydet"), 428, QStringLiteral("PDF olarak kaydet"),
                       PreviewIcon::Pdf, QStringLiteral("PDF Kaydet"), 92);
    connect(m_pdf, &QToolButton::clicked, this, &Trepprewxp::savePdf);
    m_mail = toolButton(QStringLiteral("EpostaGonder"), 522,
                        QStringLiteral("PDF olarak e-posta programında yeni iletiye ekle"),
                        PreviewIcon::Mail, QStringLiteral("E-posta ile Gönder"), 132);
    m_mail->setEnabled(false);  // until a document is bound
    connect(m_mail, &QToolButton::clicked, this, &Trepprewxp::mailReport);
    // This button shares its place with the PDF button (x 440 against 428). It starts hidden and
    // shows only while printing runs.
    m_cancel = toolButton(QStringLiteral("spbPreviewCancel"), 440, QString(), PreviewIcon::Cancel,
                          QStringLiteral("Bitir"), 60);
    m_cancel->hide();
    // The flag takes m_busy's value. A click while nothing runs therefore stores false and leaves
    // no stop request behind.
    connect(m_cancel, &QToolButton::clicked, this, [this] { m_cancelRequested = m_busy; });

    m_exitPanel = new QFrame(m_toolBar);
    m_exitPanel->setObjectName(QStringLiteral("RzPanel2"));
    // The button sits at x 0 inside its own panel and is 4 narrower than the panel.
    QToolButton *exit = toolButton(QStringLiteral("Exitx"), 0,
                                   QStringLiteral("Çıkış  [ Kısayol ESC & F12]"), PreviewIcon::Exit,
                                   QStringLiteral("Çıkış"), kExitPanelWidth - 4, m_exitPanel);
    // The caption colour is the same navy as the icons.
    QPalette navy = exit->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 64, 128));
    exit->setPalette(navy);
    // Exit closes the preview widget itself.
    connect(exit, &QToolButton::clicked, this, &QWidget::close);
}

void Trepprewxp::buildStatusBar()
{
    m_status = new QLabel(m_statusBar);
    m_status->setObjectName(QStringLiteral("statusx"));
    // The status line and the hint label share the same spot. The hint is wider and starts hidden,
    // so only the status line shows at first.
    m_status->setGeometry(4, 1, 320, 17);
    m_hint = new QLabel(m_statusBar);
    m_hint->setObjectName(QStringLiteral("hintx"));
    m_hint->setGeometry(4, 1, 580, 17);
    m_hint->hide();
}

} // namespace ostrivo::report
