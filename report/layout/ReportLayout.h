#pragma once
// The page layout engine: turns one document into A4 pages of positioned
// elements. Every page carries the header band (with "Sayfa No" page / pages)
// and the page footer with the letterheads; one detail band per line follows
// the header; the summary band comes once after the last line, on a new page
// when it does not fit. The footer rule "Line9" ("Line9x" in layout 2) is left
// off the last page. In a long document the footer grows to its tall height
// while a block of lines starts, and its letterhead keeps its distance from
// the footer's bottom edge.
#include "report/model/ReportDocument.h"
#include "report/layout/PageModel.h"

#include <QLocale>

namespace ostrivo::report {

constexpr double kPageMarginMm = 6.35;

LaidOutReport layoutReport(const ReportDocument &document, const QLocale &locale = QLocale());

} // namespace ostrivo::report
