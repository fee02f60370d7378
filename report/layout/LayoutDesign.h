#pragma once
// The two built-in document layouts as data: every band's elements with their
// texts, fonts and places (millimetres inside the band), filled with one
// document's values. Layout 2 is layout 1 with its own element names, the
// caption moved, two logos, four columns shifted and a two-letterhead footer.
#include "report/model/ReportDocument.h"
#include "report/layout/PageModel.h"

#include <QLocale>
#include <array>
#include <utility>

namespace ostrivo::report {

struct BandDesign {
    double heightMm = 0;
    std::vector<Element> elements;
};

struct FooterDesign {
    std::vector<Element> elements;  // at their places for the normal height
    double normalInches = 0;        // 0.875 / 1.4792
    double tallInches = 0;          // 3.8 / 4.3, while a long document's block starts
    // Elements that a long document places from the footer's current height H:
    // top = H - offset (inches).
    std::vector<std::pair<QString, double>> offsetsInches;
    QString lastPageRule;           // hidden on the last page: "ppLine9" / "ppLine14"
};

struct ReportDesign {
    LayoutChoice layout = LayoutChoice::One;
    BandDesign header;
    BandDesign detail;  // elements in the order of lineTexts()
    FooterDesign footer;
    BandDesign summary;
};

// The detail texts of one line in the detail band's element order: RRNB,
// MARKA, CINSI, RENK, AMB_UZUNLUGU, MIKTAR, BIRIM, BIRIM_FIY, ISK_OR, NET_FIY,
// TUTAR, numbers in their display formats with the locale's separators.
std::array<QString, 11> lineTexts(const ReportLine &line, const QLocale &locale);

// The document's layout with its values in place (the detail band's texts and
// the page numbers are left to the page layout). A delivery note drops the
// price columns and prints the signature fields in place of the summary.
ReportDesign designFor(const ReportDocument &document);

} // namespace ostrivo::report
