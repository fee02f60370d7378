/*
 * Builds a frameless, modal about window of fixed size 471×185, laid out by absolute geometry on
 * one white, raised panel. The panel holds a three-layer embossed title, engraved lines, three
 * link labels, a stamp and the program version. The window installs itself as event filter on the
 * panel and on every label, and eventFilter decides by the watched object what a press does. A
 * label carrying a target URL opens it, the panel or the top title layer closes the window, and
 * any other label starts a drag. Any key also closes it.
 */
#include "main/shell/Tmrvle.h"

#include "shared/ui/Placement.h"

#include "shared/ui/Desktop.h"
#include "shared/ui/ProgramIdentity.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace ostrivo {

namespace {

// The maker's texts are kept apart from the window so that they are easy to find and change.
struct MakerTexts {
    QString title;
    QString web, forum, mail;
    QUrl webPage, forumPage, contactPage;
};

MakerTexts makerTexts()
{
    return {QStringLiteral("Ostrivo Yazılım\nTeklif, Sipariş ve Teslimat Takibi"),
            QStringLiteral("www.ostrivo.example.com"),
            QStringLiteral("forum.ostrivo.example.com"),
            QStringLiteral("iletisim@ostrivo.example.com"),
            QUrl(QStringLiteral("https://www.ostrivo.example.com/")),
            QUrl(QStringLiteral("https://forum.ostrivo.example.com/")),
            QUrl(QStringLiteral("https://www.ostrivo.example.com/iletisim"))};
}

// Each line spans x 16 to 455, leaving 16 pixels on each side of the 471-wide window; the links
// and stamp use the same span.
QFrame *engravedLine(QWidget *panel, int top)
{
    auto *line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(16, top, 439, 2);
    return line;
}

} // namespace

Tmrvle::Tmrvle(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("mrvle"));
    setModal(true);
    setFixedSize(471, 185);

    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    m_panel = panel;
    m_panel->setObjectName(QStringLiteral("Panel1"));
    // The geometry is set once from the fixed size, so the panel covers the whole window.
    m_panel->setGeometry(rect());
    m_panel->setAutoFillBackground(true);
    QPalette white = m_panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_panel->setPalette(white);
    m_panel->installEventFilter(this);

    const MakerTexts texts = makerTexts();

    // The title is drawn three times, one pixel apart, for a raised look:
    // the text colour at the back, then white, then light grey on top.
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(19);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    // The back layer sits one pixel below-right of the grey top layer and the white one one pixel
    // above-left, giving a dark edge below and a highlight above.
    const struct {
        QPoint at;
        QColor colour;
    } layers[] = {{{28, 22}, palette().color(QPalette::WindowText)},
                  {{26, 20}, Qt::white},
                  {{27, 21}, QColor(0xC0, 0xC0, 0xC0)}};
    int layer = 0;
    for (const auto &l : layers) {
        auto *title = new QLabel(texts.title, m_panel);
        title->setObjectName(QStringLiteral("Label%1").arg(++layer));
        title->setFont(titleFont);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        title->setGeometry(l.at.x(), l.at.y(), 416, 92);
        QPalette p = title->palette();
        p.setColor(QPalette::WindowText, l.colour);
        title->setPalette(p);
        title->installEventFilter(this);
        // After the loop this holds the grey layer, created last and so stacked above the other
        // two. It is the only title layer whose press closes the window; presses that reach the
        // two lower layers start a drag.
        m_titleTop = title;
    }

    engravedLine(m_panel, 12);
    // The two lines at 113 and 116 form a double rule above the links.
    engravedLine(m_panel, 113);
    engravedLine(m_panel, 116);
    // Each link is 14 pixels tall, at 121, 135 and 149, so they stack without gaps and end at 163,
    // just above the stamp row at 166.
    addLink(m_panel, QStringLiteral("lblWeb"), texts.web, texts.webPage, 121);
    addLink(m_panel, QStringLiteral("lblForum"), texts.forum, texts.forumPage, 135);
    addLink(m_panel, QStringLiteral("lblMail"), texts.mail, texts.contactPage, 149);

    auto *stamp = new QLabel(QStringLiteral("-16-11-08-"), m_panel);
    stamp->setObjectName(QStringLiteral("Label7"));
    QFont small = stamp->font();
    small.setPixelSize(9);
    small.setBold(true);
    stamp->setFont(small);
    stamp->setGeometry(16, 166, 439, 14);
    stamp->setAlignment(Qt::AlignCenter);
    stamp->installEventFilter(this);

    auto *version = new QLabel(QStringLiteral("Sürüm ") + programVersion(), m_panel);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setFont(small);
    // On the stamp's row: x 335 plus width 120 ends at 455, the stamp's right edge, so the
    // right-aligned version ends where the stamp's span does.
    version->setGeometry(335, 166, 120, 14);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->installEventFilter(this);

    ui::centreOnScreen(this);
}

QLabel *Tmrvle::addLink(QWidget *panel, const QString &objectName, const QString &text, const QUrl &target,
                        int top)
{
    auto *link = new QLabel(text, panel);
    link->setObjectName(objectName);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setUnderline(true);
    link->setFont(font);
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(p);
    link->setCursor(Qt::PointingHandCursor);
    link->setAlignment(Qt::AlignCenter);
    link->setGeometry(16, top, 439, 14);
    // The URL is kept as a dynamic property; eventFilter tells a link from other labels by whether
    // this property converts to a valid URL.
    link->setProperty("target", target);
    link->installEventFilter(this);
    return link;
}

void Tmrvle::keyPressEvent(QKeyEvent *event)
{
    // Any key, Escape or otherwise, closes the window.
    event->accept();
    close();
}

bool Tmrvle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QUrl target = watched->property("target").toUrl();
        // Objects without the property yield an empty, invalid QUrl and fall through to the checks
        // below.
        if (target.isValid()) {
            ui::Desktop::openUrl(target);
            return true;
        }
        if (watched == m_panel || watched == m_titleTop) {
            close();
            return true;
        }
        // The press offset from the window's top-left, e.g. a press at (600,400) with the frame at
        // (500,350) gives (100,50).
        m_dragOffset = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
    }
    // Moves over the panel and the top title go to the base filter. On the other watched labels
    // they are consumed, and they drag the window while the left button is held.
    if (event->type() == QEvent::MouseMove && watched != m_panel && watched != m_titleTop) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton)
            move(mouse->globalPosition().toPoint() - m_dragOffset);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ostrivo
