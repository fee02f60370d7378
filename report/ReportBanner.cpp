/*
 * Configures the shared ui::Banner with this report's name, colours, 350-by-60 size and on-top
 * flag. It gives the banner one fixed text to show.
 */
#include "report/ReportBanner.h"

namespace ostrivo::report {

ReportBanner::ReportBanner(QWidget *parent)
    : ui::Banner(QStringLiteral("ReportBanner"),
                 {.labelName = QStringLiteral("Panel1"), .edge = QColor(192, 172, 135),
                  .panel = QColor(234, 231, 213), .text = QColor(0, 64, 128),
                  .size = QSize(350, 60), .onTop = true, .wordWrap = false},
                 parent)
{
}

void ReportBanner::showNow()
{
    showText(QStringLiteral("R A P O R   H A Z I R L A N I Y O R . . . "));
}

} // namespace ostrivo::report
