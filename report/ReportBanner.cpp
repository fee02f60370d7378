#include "report/ReportBanner.h"

#include "shared/ui/Placement.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ostrivo::report {

ReportBanner::ReportBanner(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ReportBanner"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, QColor(192, 172, 135));
    setPalette(frame);

    auto *panel = new QLabel(QStringLiteral("R A P O R   H A Z I R L A N I Y O R . . . "), this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, QColor(234, 231, 213));
    colours.setColor(QPalette::WindowText, QColor(0, 64, 128));
    panel->setPalette(colours);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    panel->setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(panel);
    setFixedSize(350, 60);
}

void ReportBanner::showNow()
{
    ui::showCentredNow(this);
}

} // namespace ostrivo::report
