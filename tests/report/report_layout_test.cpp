// The page layout engine: pages, page numbers, the last-page rule, the footer
// of long documents, number formats, letterheads and logos.
#include "report/layout/LayoutDesign.h"
#include "report/layout/ReportLayout.h"
#include "report/render/PagePainter.h"

#include <gtest/gtest.h>

using namespace ostrivo::report;

namespace {

// The page footer's bottom edge: the A4 height of 297 mm less the page margin. The expected
// heights below are counted up from this edge.
constexpr double kBottom = 297.0 - kPageMarginMm;  // the page footer's bottom edge
// Millimetres per inch; the expected footer positions below are given in inches and converted with
// this.
constexpr double kInch = 25.4;

// Builds a document with a caption, a number, two four-line letterheads and lineCount lines
// numbered from 1.
ReportDocument document(LayoutChoice layout, int lineCount)
{
    ReportDocument d;
    d.layout = layout;
    d.documentCaption = QStringLiteral("Teklif Fişi");
    d.documentNumber = QStringLiteral("7");
    d.letterheadA.lines = {QStringLiteral("ÖRNEK A"), QStringLiteral("A1"), QStringLiteral("A2"),
                           QStringLiteral("e-mail: a@example.com")};
    d.letterheadB.lines = {QStringLiteral("ÖRNEK B"), QStringLiteral("B1"), QStringLiteral("B2"),
                           QStringLiteral("e-mail: b@example.com")};
    for (int i = 1; i <= lineCount; ++i) {
        ReportLine line;
        line.rrnb = i;
        line.cinsi = QStringLiteral("ÜRÜN %1").arg(i);
        d.lines.push_back(line);
    }
    // longDocument is set from the library's own rule, so the tests check the layout against that
    // rule's result rather than a count of their own.
    d.longDocument = isLongDocument(layout, lineCount);
    return d;
}

// A detail element such as ppDBText10 appears once for each printed line, so its count is the
// number of lines on the page.
int count(const Page &page, const QString &name)
{
    return int(std::count_if(page.elements.begin(), page.elements.end(),
                             [&](const Element &e) { return e.name == name; }));
}

QString text(const Page &page, const QString &name)
{
    const Element *e = page.find(name);
    return e ? e->text : QStringLiteral("<none>");
}

// -1 is below every element's top on the page, so a missing element fails the closeness checks.
double top(const Page &page, const QString &name)
{
    const Element *e = page.find(name);
    return e ? e->box.top() : -1;
}

TEST(ReportLayout, PagesCarryPageNumberAndCountAndTheLastOneHasNoLine9)
{
    // linesPerPage gives each page's line count; lastPageRule names the line that stands on every
    // page but the last one.
    const struct {
        LayoutChoice layout;
        int lines;
        std::vector<int> linesPerPage;
        const char *lastPageRule;
    } cases[] = {
        {LayoutChoice::One, 3, {3}, "ppLine9"},
        {LayoutChoice::One, 60, {25, 25, 10}, "ppLine9"},
        {LayoutChoice::Two, 60, {22, 22, 16}, "ppLine14"},
    };
    for (const auto &c : cases) {
        // Layout 1 holds 25 lines a page and layout 2 holds 22: 60 lines give 25, 25, 10 and 22,
        // 22, 16.
        const LaidOutReport report = layoutReport(document(c.layout, c.lines));
        const int pages = int(c.linesPerPage.size());
        ASSERT_EQ(int(report.pages.size()), pages) << c.lines;
        for (int i = 0; i < pages; ++i) {
            const Page &page = report.pages[std::size_t(i)];
            const bool last = i + 1 == pages;
            SCOPED_TRACE(testing::Message() << c.lines << " lines, page " << i + 1);
            // The page-number caption has a different element name in each layout.
            EXPECT_EQ(text(page, c.layout == LayoutChoice::One ? "ppLabel78" : "ppLabel115"),
                      QStringLiteral("Sayfa No"));
            // Every page shows its own number and the total count: page 2 of 3 shows "2" and "3".
            EXPECT_EQ(text(page, "ppSystemVariable1"), QString::number(i + 1));
            EXPECT_EQ(text(page, "ppSystemVariable2"), QString::number(pages));
            EXPECT_EQ(count(page, "ppDBText10"), c.linesPerPage[std::size_t(i)]);
            // The rule is missing on the last page and stands once on every other page.
            EXPECT_EQ(count(page, QLatin1String(c.lastPageRule)), last ? 0 : 1);
            EXPECT_EQ(count(page, c.layout == LayoutChoice::One ? "ppLine2" : "ppLine13"), 1);
            // The memo appears only on the last page.
            EXPECT_EQ(count(page, c.layout == LayoutChoice::One ? "ppMemo1" : "ppMemo2"),
                      last ? 1 : 0);
        }
    }
}

// The footer's height on the first page and where its parts stand, in
// millimetres from the paper's top edge.
TEST(ReportLayout, LongDocumentsGrowTheFooterWhileABlockStarts)
{
    // Footer tops for both layouts at their normal and grown heights: the normal footer of layout
    // 1 starts 0.875 in (22.225 mm) above kBottom, and the grown one 3.8 in (96.52 mm) above it.
    const double l1Normal = kBottom - 0.875 * kInch;
    const double l1Tall = kBottom - 3.8 * kInch;
    const double l2Normal = kBottom - 1.4792 * kInch;
    const double l2Tall = kBottom - 4.3 * kInch;
    const struct {
        LayoutChoice layout;
        int lines;
        bool longDocument;
        int firstPageLines;
        const char *element;
        double expectedTop;
    } cases[] = {
        // Layout 1: 25 lines keep the designed footer, 26 grow it on page 1.
        {LayoutChoice::One, 25, false, 25, "ppLine2", l1Normal + 0.5},
        {LayoutChoice::One, 25, false, 25, "ppLabel43", l1Normal + 1.3},
        {LayoutChoice::One, 25, false, 25, "ppLabel46", l1Normal + 16.9},
        {LayoutChoice::One, 26, true, 25, "ppLine9", l1Tall + 0.5},
        {LayoutChoice::One, 26, true, 25, "ppLine2", kBottom - 0.8542 * kInch},
        {LayoutChoice::One, 26, true, 25, "ppLabel43", kBottom - 0.8229 * kInch},
        {LayoutChoice::One, 26, true, 25, "ppLabel44", kBottom - 0.5625 * kInch},
        {LayoutChoice::One, 26, true, 25, "ppLabel45", kBottom - 0.3854 * kInch},
        {LayoutChoice::One, 26, true, 25, "ppLabel46", kBottom - 0.2083 * kInch},
        // Layout 2: 22 and 23 lines.
        {LayoutChoice::Two, 22, false, 22, "ppLine13", l2Normal + 0.5},
        {LayoutChoice::Two, 22, false, 22, "ppLabel118", l2Normal + 1.3},
        {LayoutChoice::Two, 22, false, 22, "ppLabel168", l2Normal + 33.1},
        {LayoutChoice::Two, 23, true, 22, "ppLine14", l2Tall + 0.5},
        {LayoutChoice::Two, 23, true, 22, "ppLine13", kBottom - 1.5084 * kInch},
        {LayoutChoice::Two, 23, true, 22, "ppLabel118", kBottom - 1.4563 * kInch},
        {LayoutChoice::Two, 23, true, 22, "ppLabel121", kBottom - 0.9354 * kInch},
        {LayoutChoice::Two, 23, true, 22, "ppLabel165", kBottom - 0.7271 * kInch},
        {LayoutChoice::Two, 23, true, 22, "ppLabel168", kBottom - 0.2063 * kInch},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.element);
        const ReportDocument d = document(c.layout, c.lines);
        // The document's long flag is checked as well, so a change in the rule shows up here
        // before the positions are compared.
        EXPECT_EQ(d.longDocument, c.longDocument);
        const LaidOutReport report = layoutReport(d);
        const Page &first = report.pages.front();
        EXPECT_EQ(count(first, "ppDBText10"), c.firstPageLines);
        // Positions must match within 0.01 mm.
        EXPECT_NEAR(top(first, QLatin1String(c.element)), c.expectedTop, 0.01);
    }
}

TEST(ReportLayout, FooterTurnsNormalTwoLinesAfterABlockStarts)
{
    // Page 2 starts with line 26, which grows the footer; line 28 brings it
    // back, so 25 lines and the summary share page 2 (only at the normal
    // height do they fit). Line 51 starts the next block and page.
    const struct {
        // linesPerPage lists the number of lines on each page, in page order.
        int lines;
        std::vector<int> linesPerPage;
    } cases[] = {{27, {25, 2}}, {50, {25, 25}}, {51, {25, 25, 1}}};
    for (const auto &c : cases) {
        const LaidOutReport report = layoutReport(document(LayoutChoice::One, c.lines));
        ASSERT_EQ(report.pages.size(), c.linesPerPage.size()) << c.lines;
        for (std::size_t i = 0; i < report.pages.size(); ++i)
            EXPECT_EQ(count(report.pages[i], "ppDBText10"), c.linesPerPage[i]) << c.lines;
        // The summary, marked by ppLine8, must be on the last page.
        EXPECT_EQ(count(report.pages.back(), "ppLine8"), 1) << "summary on the last page";
    }
}

TEST(ReportLayout, NumbersUseTheDisplayFormatsAndTheLocalesSeparators)
{
    ReportDocument d = document(LayoutChoice::One, 1);
    ReportLine &line = d.lines.front();
    line.ambUzunlugu = 1000;
    line.miktar = 12345;
    line.birimFiy = 1234.56789;
    line.iskOr = 7.5;
    line.netFiy = 2;
    line.tutar = 1234.5;
    // The Turkish locale uses "." to group thousands and "," before decimals.
    const Page page = layoutReport(d, QLocale(QLocale::Turkish, QLocale::Turkey)).pages.front();
    // Each column has its own format: a quantity or length shows no decimals when whole, the unit
    // and net prices show four decimals (1234.56789 becomes 1.234,5679), and the amount shows two.
    EXPECT_EQ(text(page, "ppDBText10"), QStringLiteral("1"));
    EXPECT_EQ(text(page, "ppDBText7"), QStringLiteral("1.000"));
    EXPECT_EQ(text(page, "ppDBText6"), QStringLiteral("12.345"));
    EXPECT_EQ(text(page, "ppDBText4"), QStringLiteral("1.234,5679"));
    EXPECT_EQ(text(page, "ppDBText3"), QStringLiteral("7,5"));
    EXPECT_EQ(text(page, "ppDBText2"), QStringLiteral("2,0000"));
    EXPECT_EQ(text(page, "ppDBText1"), QStringLiteral("1.234,50"));

    // Quantities and lengths keep their decimals, up to four.
    line.ambUzunlugu = 0.125;
    line.miktar = 2.5;
    const Page fractions = layoutReport(d, QLocale(QLocale::Turkish, QLocale::Turkey)).pages.front();
    EXPECT_EQ(text(fractions, "ppDBText7"), QStringLiteral("0,125"));
    EXPECT_EQ(text(fractions, "ppDBText6"), QStringLiteral("2,5"));
    // The English locale swaps the two separators: 1234.5 becomes 1,234.50.
    const Page english = layoutReport(d, QLocale(QLocale::English, QLocale::UnitedStates)).pages.front();
    EXPECT_EQ(text(english, "ppDBText1"), QStringLiteral("1,234.50"));
}

// Layout 2 holds a block of 22 lines and the summary on one page; a long
// document's next block starts a new page.
TEST(ReportLayout, PageCountsAtTheBlockSizes)
{
    // At the block sizes: layout 2 fits 22 lines on one page and 23 need two; layout 1 fits 25 on
    // one page and 26 need two.
    const struct {
        LayoutChoice layout;
        int lines;
        std::size_t pages;
    } cases[] = {
        {LayoutChoice::Two, 21, 1}, {LayoutChoice::Two, 22, 1}, {LayoutChoice::Two, 23, 2},
        {LayoutChoice::Two, 44, 2}, {LayoutChoice::Two, 45, 3}, {LayoutChoice::One, 25, 1},
        {LayoutChoice::One, 26, 2}, {LayoutChoice::One, 50, 2},
    };
    for (const auto &c : cases) {
        const LaidOutReport report = layoutReport(document(c.layout, c.lines));
        EXPECT_EQ(report.pages.size(), c.pages)
            << "layout " << (c.layout == LayoutChoice::One ? 1 : 2) << ", " << c.lines << " lines";
        // Whatever the page count, the summary is on the last page.
        EXPECT_EQ(count(report.pages.back(), "ppLine8"), 1) << c.lines << " lines: the summary";
    }
}

// Every number column and total holds 999.999.999,9999 on one line at the
// floor size at the least, in both layouts, so no number is ever cut.
TEST(ReportLayout, NumberColumnsHoldTheLargestNumberAtTheFloorSize)
{
    // The widest number the columns are expected to hold, 16 characters with grouping.
    const QString largest = QStringLiteral("999.999.999,9999");
    const QStringList layout1 = {"ppDBText7", "ppDBText6", "ppDBText4", "ppDBText2", "ppDBText1",
                                 "ppLabel36", "ppLabel37", "ppLabel38", "ppLabel39", "ppLabel40",
                                 "ppLabel41", "ppLabel42"};
    const QStringList layout2 = {"ppDBText7",  "ppDBText6",  "ppDBText4",  "ppDBText2",
                                 "ppDBText1",  "ppLabel156", "ppLabel157", "ppLabel158",
                                 "ppLabel159", "ppLabel160", "ppLabel161", "ppLabel162"};
    // Each layout checks its own list of number columns and total labels.
    for (const auto &[layout, names] : {std::pair{LayoutChoice::One, layout1},
                                        std::pair{LayoutChoice::Two, layout2}}) {
        const ReportDesign design = designFor(document(layout, 1));
        for (const QString &name : names) {
            // Searches the detail and summary bands; when a name appears more than once, the last
            // match is used.
            const Element *found = nullptr;
            for (const auto *band : {&design.detail.elements, &design.summary.elements})
                for (const Element &e : *band)
                    found = e.name == name ? &e : found;
            ASSERT_NE(found, nullptr) << name.toStdString();
            // A copy takes the largest number, so the design itself stays unchanged.
            Element e = *found;
            e.text = largest;
            const ostrivo::TextFit fit = fitElement(e);
            SCOPED_TRACE(name.toStdString());
            // The number must fit on one line, at a point size between the print floor and the
            // style's own size.
            EXPECT_FALSE(fit.wrapped);
            EXPECT_GE(fit.pointSize, ostrivo::kPrintFloorPt);
            EXPECT_LE(fit.pointSize, e.style.pointSize);
            // The text's width at the chosen size must fit in the element's box.
            EXPECT_LE(ostrivo::textWidthMm(ostrivo::printFont(fontFor(e.style), fit.pointSize), largest),
                      e.box.width());
        }
    }
}

TEST(ReportLayout, SecondLayoutHasTwoLetterheadsTwoLogosAndItsOwnPlaces)
{
    ReportDocument d = document(LayoutChoice::Two, 1);
    // Both letterheads get a logo so both logo elements are laid out.
    d.letterheadA.logo = QImage(40, 20, QImage::Format_RGB32);
    d.letterheadB.logo = QImage(40, 20, QImage::Format_RGB32);
    d.totals[2] = QStringLiteral("20");
    const Page page = layoutReport(d).pages.front();
    // Layout 2 puts letterhead A's four lines in ppLabel118 to ppLabel121 and letterhead B's in
    // ppLabel165 to ppLabel168.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text(page, QStringLiteral("ppLabel%1").arg(118 + i)), d.letterheadA.lines[std::size_t(i)]);
        EXPECT_EQ(text(page, QStringLiteral("ppLabel%1").arg(165 + i)), d.letterheadB.lines[std::size_t(i)]);
    }
    EXPECT_EQ(text(page, "ppLabel83"), QStringLiteral("Teklif Fişi"));
    // Designed positions are measured from the margin, so the margin is added on both axes.
    EXPECT_EQ(page.find(QStringLiteral("ppLabel83"))->box.topLeft(),
              QPointF(73.6 + kPageMarginMm, 6.9 + kPageMarginMm));
    // The total is expected with a leading space before it.
    EXPECT_EQ(text(page, "ppLabel148"), QStringLiteral(" 20"));
    // Layout 2 draws its logos as img_1x on the left and img_1y on the right, not as ppImage1.
    EXPECT_EQ(count(page, "ppImage1"), 0);
    EXPECT_LT(page.find(QStringLiteral("img_1x"))->box.left(), 60);
    EXPECT_GT(page.find(QStringLiteral("img_1y"))->box.left(), 139.2);
    // The number columns of layout 2 stand at their own places, each one offset by the margin.
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("ppDBText7"))->box.left(), 86.8 + kPageMarginMm);
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("ppDBText4"))->box.left(), 127.5 + kPageMarginMm);
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("ppDBText1"))->box.left(), 173.8 + kPageMarginMm);

    // Layout 1 keeps one letterhead and the designed places.
    const Page one = layoutReport(document(LayoutChoice::One, 1)).pages.front();
    // Layout 1 shows only letterhead A, at the places its design gives.
    EXPECT_EQ(text(one, "ppLabel43"), QStringLiteral("ÖRNEK A"));
    EXPECT_EQ(count(one, "ppLabel165"), 0);
    EXPECT_DOUBLE_EQ(one.find(QStringLiteral("ppDBText7"))->box.left(), 87.0 + kPageMarginMm);
    // Without a logo image, layout 1 lays out no picture element.
    EXPECT_EQ(count(one, "ppImage1"), 0) << "no logo, no picture";
}

TEST(ReportLayout, LogoIsDrawnAtItsOwnSizeCentredAndCutAtTheFrame)
{
    // The logo's frame on the page, in millimetres, margin included.
    const QRectF frame(139.2 + kPageMarginMm, 1.6 + kPageMarginMm, 56.9, 18.5);
    ReportDocument d = document(LayoutChoice::One, 1);

    // 96 dots per inch: 100 × 40 pixels are 26.46 × 10.58 mm.
    QImage small(100, 40, QImage::Format_RGB32);
    // 3780 dots per metre is 96 per inch, so 100 pixels come to 100 × 1000 / 3780 ≈ 26.46 mm.
    small.setDotsPerMeterX(3780);
    small.setDotsPerMeterY(3780);
    d.letterheadA.logo = small;
    LaidOutReport report = layoutReport(d);
    const Element *logo = report.pages.front().find(QStringLiteral("ppImage1"));
    ASSERT_NE(logo, nullptr);
    // At its own size, the logo is centred on the frame on both axes.
    EXPECT_NEAR(logo->box.width(), 100 * 1000.0 / 3780, 0.01);
    EXPECT_NEAR(logo->box.center().x(), frame.center().x(), 0.01);
    EXPECT_NEAR(logo->box.center().y(), frame.center().y(), 0.01);
    // The whole image is kept, without scaling or cutting.
    EXPECT_EQ(logo->image.size(), QSize(100, 40));

    // Twice the frame's size: the middle half shows, filling the frame.
    QImage large(int(2 * 56.9 / 25.4 * 96), int(2 * 18.5 / 25.4 * 96), QImage::Format_RGB32);
    // The image is about 430 × 139 pixels, twice the frame's size at 96 per inch.
    d.letterheadA.logo = large;
    report = layoutReport(d);
    logo = report.pages.front().find(QStringLiteral("ppImage1"));
    ASSERT_NE(logo, nullptr);
    // A logo larger than the frame fills it exactly, and its box matches the frame.
    EXPECT_NEAR(logo->box.left(), frame.left(), 0.01);
    EXPECT_NEAR(logo->box.width(), frame.width(), 0.01);
    EXPECT_NEAR(logo->box.height(), frame.height(), 0.01);
    // Only the middle half of the image's width is kept; 1.5 pixels allow for the rounding in the
    // image's pixel size.
    EXPECT_NEAR(logo->image.width(), large.width() / 2.0, 1.5);
}

} // namespace
