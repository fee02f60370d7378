/*
 * Progress window built on the shared Banner, with a hidden cancel button added under its label.
 * showText and showCancellable both go through showWith. That call clears the cancel request,
 * sizes the window with or without the button, and sets the modality before showing. Callers poll
 * cancelRequested() while their work runs.
 */
#include "main/ui/Tislem_yapiliyordurlan2.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace ostrivo {

namespace {
constexpr int kHeight = 90;
}

Tislem_yapiliyordurlan2::Tislem_yapiliyordurlan2(QWidget *parent)
    : ui::Banner(QStringLiteral("islem_yapiliyordurlan2"),
                 {.labelName = QStringLiteral("lblcap"), .edge = QColor(0x60, 0x60, 0x60),
                  .edgeWidth = 1, .panel = Qt::white, .text = Qt::black,
                  .fontFamily = QStringLiteral("Verdana"), .fontPixels = 14,
                  .padding = QMargins(16, 12, 16, 12), .size = QSize(360, kHeight), .onTop = true},
                 parent)
{
    m_cancel = new QPushButton(QStringLiteral("İptal"));
    m_cancel->setObjectName(QStringLiteral("btn_cancel"));
    m_cancel->hide();
    // A press only sets the flag and disables the button; stopping the work is left to whoever
    // polls cancelRequested().
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancelRequested = true;
        m_cancel->setEnabled(false);
    });
    panelLayout()->addWidget(m_cancel, 0, Qt::AlignHCenter);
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
    m_cancelRequested = false;
    m_cancel->setEnabled(true);
    m_cancel->setVisible(cancellable);
    // The button adds its own height plus 8 pixels of gap to the 90-pixel base, e.g. a 30-pixel
    // button gives 128.
    setFixedHeight(cancellable ? kHeight + m_cancel->sizeHint().height() + 8 : kHeight);
    hide();  // modality changes only while hidden
    setWindowModality(cancellable ? Qt::ApplicationModal : Qt::NonModal);
    ui::Banner::showText(text);
}

} // namespace ostrivo
