/*
 * Builds a frameless window whose own background, filled in the edge colour, shows as a border of
 * edgeWidth around a panel frame that holds one bold centred label. The colours, font, margins and
 * fixed size all come from the BannerLook, and showText sets the label and hands the window to
 * showCentredNow.
 */
#include "shared/ui/Banner.h"

#include "shared/ui/Placement.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace ostrivo::ui {

namespace {

// Copies the widget's palette, changes one role and sets it back, so the other roles keep their
// values.
void fill(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

Banner::Banner(const QString &objectName, const BannerLook &look, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint
                          | (look.onTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()))
{
    setObjectName(objectName);
    // Shown without taking the focus from the window the person is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);  // closing it never ends the program

    // The edge is the widget's own background showing around the panel.
    setAutoFillBackground(true);
    fill(this, QPalette::Window, look.edge);

    auto *panel = new QFrame(this);
    panel->setAutoFillBackground(true);
    fill(panel, QPalette::Window, look.panel);

    m_label = new QLabel(panel);
    m_label->setObjectName(look.labelName);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(look.wordWrap);
    fill(m_label, QPalette::WindowText, look.text);
    QFont font(look.fontFamily);
    font.setPixelSize(look.fontPixels);
    font.setBold(true);
    m_label->setFont(font);

    m_panelLayout = new QVBoxLayout(panel);
    m_panelLayout->setContentsMargins(look.padding);
    m_panelLayout->addWidget(m_label);
    auto *edge = new QVBoxLayout(this);
    edge->setContentsMargins(look.edgeWidth, look.edgeWidth, look.edgeWidth, look.edgeWidth);
    edge->addWidget(panel);
    setFixedSize(look.size);
}

void Banner::showText(const QString &text)
{
    m_label->setText(text);
    showCentredNow(this);
}

} // namespace ostrivo::ui
