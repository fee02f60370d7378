#include "main/ui/Tislem_yapiliyordurlan2.h"

#include "shared/ui/Placement.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrivo {

Tislem_yapiliyordurlan2::Tislem_yapiliyordurlan2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("islem_yapiliyordurlan2"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);  // closing it never ends the program
    // A grey line around a white box: the window's own colour shows at the edge.
    setAutoFillBackground(true);
    QPalette edge = palette();
    edge.setColor(QPalette::Window, QColor(0x60, 0x60, 0x60));
    setPalette(edge);

    auto *frame = new QFrame(this);
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);

    m_caption = new QLabel(frame);
    m_caption->setObjectName(QStringLiteral("lblcap"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(14);
    font.setBold(true);
    m_caption->setFont(font);

    m_cancel = new QPushButton(QStringLiteral("İptal"), frame);
    m_cancel->setObjectName(QStringLiteral("btn_cancel"));
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancelRequested = true;
        m_cancel->setEnabled(false);
    });

    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(16, 12, 16, 12);
    inner->addWidget(m_caption);
    inner->addWidget(m_cancel, 0, Qt::AlignHCenter);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(frame);
    setFixedWidth(360);
    setFixedHeight(90);
}

void Tislem_yapiliyordurlan2::showText(const QString &text)
{
    showWith(text, false);
}

void Tislem_yapiliyordurlan2::showCancellable(const QString &text)
{
    showWith(text, true);
}

void Tislem_yapiliyordurlan2::showWith(const QString &text, bool cancellable)
{
    m_caption->setText(text);
    m_cancelRequested = false;
    m_cancel->setEnabled(true);
    m_cancel->setVisible(cancellable);
    setFixedHeight(cancellable ? 90 + m_cancel->sizeHint().height() + 8 : 90);
    hide();  // modality changes only while hidden
    setWindowModality(cancellable ? Qt::ApplicationModal : Qt::NonModal);
    ui::showCentredNow(this);
}

QString Tislem_yapiliyordurlan2::text() const
{
    return m_caption->text();
}

} // namespace ostrivo
