#include "main/ui/Tarabirimdrm.h"

#include "shared/ui/Placement.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace ostrivo {

Tarabirimdrm::Tarabirimdrm(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("arabirimdrm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);  // closing it never ends the program

    // The navy frame is the widget's own background showing around the panel.
    setAutoFillBackground(true);
    QPalette framePalette = palette();
    framePalette.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    setPalette(framePalette);

    m_panel = new QLabel(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setWordWrap(true);
    m_panel->setAutoFillBackground(true);
    QPalette panelPalette = m_panel->palette();
    panelPalette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    panelPalette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    m_panel->setPalette(panelPalette);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    m_panel->setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_panel);
    setFixedSize(340, 72);
}

void Tarabirimdrm::showMessage(const QString &text)
{
    m_panel->setText(text);
    ui::showCentredNow(this);
}

QString Tarabirimdrm::message() const
{
    return m_panel->text();
}

} // namespace ostrivo
