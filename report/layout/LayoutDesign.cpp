/*
 * Builds one document's layout as plain data: each band is a vector of elements whose boxes are
 * millimetres inside the band, made by small constructors over a fixed set of layout-1 names.
 * designFor first builds the layout-1 header, detail and summary, then fills their texts by name
 * from valuesOf. A delivery note then loses its price elements and gets its own order number and
 * summary. Layout 1 then gets its footer and one logo. Layout 2 instead renames and shifts those
 * same elements, adds a second logo and builds a footer with two letterheads, so the fill must
 * happen before the renaming. lineTexts formats one detail line in the same column order as the
 * detail band.
 */
#include "report/layout/LayoutDesign.h"

#include "shared/text/DisplayFormat.h"

#include <QHash>

namespace ostrivo::report {

namespace {

// The band's width inside the page margins: texts that grow stop here.
constexpr double kBandWidth = 210.0 - 2 * 6.35;

// Shared styles, copied into each element by value, so an element whose style is changed never
// alters these constants.
const TextStyle kBold9{9, true};
const TextStyle kPlain9{9, false};
const TextStyle kBold18{18, true};

// Takes the style by value and returns the changed copy; wrap defaults to false, so applying
// aligned to a wrapping style turns wrapping off.
TextStyle aligned(TextStyle style, TextAlign align, bool wrap = false)
{
    style.align = align;
    style.wordWrap = wrap;
    return style;
}

// The common base for every element: the box is left, top, width, height in millimetres from the
// band's top-left corner, and every other field keeps its default.
Element placed(Element::Kind kind, const QString &name, double left, double top, double width,
               double height)
{
    Element e;
    e.kind = kind;
    e.name = name;
    e.box = QRectF(left, top, width, height);
    return e;
}

// With no content the text stays empty until fill finds a value under this element's name, or
// stays blank if none is found.
Element text(const QString &name, double left, double top, double width, double height,
             const TextStyle &style, const QString &content = QString())
{
    Element e = placed(Element::Kind::Text, name, left, top, width, height);
    e.style = style;
    e.text = content;
    return e;
}

// A label that grows with its text, up to `limit` (a place on the band): a
// longer text is set smaller or wraps there, never running into the next
// block. Names and addresses get the height of their row, down to the next
// one, so that they can wrap.
Element growing(const QString &name, double left, double top, double height,
                const TextStyle &style, double limit = kBandWidth)
{
    // The width runs from left to the limit, e.g. ppLabel57 at 27.8 with the default limit of
    // 197.3 mm gets 169.5 mm. Callers that need a fixed text set it afterwards on e.back(), since
    // there is no content parameter.
    return text(name, left, top, limit - left, height, style);
}

Element rule(const QString &name, double left, double top, double width, double height)
{
    return placed(Element::Kind::Rule, name, left, top, width, height);
}

// An image element whose picture and final box come later from placeLogo.
Element frame(const QString &name, double left, double top, double width, double height)
{
    return placed(Element::Kind::Image, name, left, top, width, height);
}

// label(47) gives "ppLabel47"; layout2Name relies on this prefix being exactly seven characters.
QString label(int number)
{
    return QStringLiteral("ppLabel%1").arg(number);
}

BandDesign header1()
{
    // The band is 68 mm high; its lowest element, ppLine7 at 67.2 mm, stays inside it.
    BandDesign band{68.0, {}};
    auto &e = band.elements;
    e.push_back(text(label(1), 59.8, 9.3, 51.1, 8.2,
                     aligned({20, true, true}, TextAlign::Centre)));
    e.push_back(frame(QStringLiteral("ppImage1"), 139.2, 1.6, 56.9, 18.5));
    e.push_back(rule(QStringLiteral("ppLine3"), 0.3, 21.7, 196.1, 1.1));

    // Customer block: captions, colons, values.
    e.push_back(text(label(47), 1.1, 24.3, 23.5, 7.6, kBold18, QStringLiteral("Firma")));
    e.push_back(text(label(52), 25.4, 24.3, 1.6, 7.6, kBold18, QStringLiteral(":")));
    // The height reaches down to the next row's top: 34.1 - 24.6 = 9.5 mm, room for a wrapped
    // company name.
    e.push_back(growing(label(57), 27.8, 24.6, 34.1 - 24.6, kBold18));
    const QStringList captions{QStringLiteral("İlgili"), QStringLiteral("Adres"),
                               QStringLiteral("Tel"), QStringLiteral("Faks")};
    const double captionTops[] = {34.1, 39.2, 44.2, 49.5};
    // One more top than captions, so valueTops[i + 1] exists for i = 3: the fax value gets 54.5 -
    // 49.5 = 5.0 mm, ending on ppLine4.
    const double valueTops[] = {34.4, 39.4, 44.5, 49.5, 54.5};  // the last: ppLine4
    // Captions take labels 48-51, colons 53-56 and values 58-61; the limit of 133.7 stops the
    // values before the date block at 134.7.
    for (int i = 0; i < 4; ++i) {
        e.push_back(text(label(48 + i), 1.1, captionTops[i], 23.5, 4.0, kBold9, captions[i]));
        e.push_back(text(label(53 + i), 25.4, captionTops[i], 1.6, 4.0, kBold9,
                         QStringLiteral(":")));
        e.push_back(growing(label(58 + i), 27.8, valueTops[i], valueTops[i + 1] - valueTops[i],
                          kBold9, 133.7));
    }

    // Date, number and page block.
    e.push_back(growing(label(62), 134.7, 34.1, 4.0, kBold9, 158.8));
    // fill later overwrites this with the document's dateCaption, because valuesOf always holds a
    // value for label 62.
    e.back().text = QStringLiteral("Tarih");
    e.push_back(text(label(64), 159.0, 34.1, 1.6, 4.0, kBold9, QStringLiteral(":")));
    e.push_back(growing(label(66), 161.4, 34.1, 4.0, kBold9));
    e.push_back(growing(label(63), 134.7, 39.2, 4.0, kBold9, 158.8));
    e.push_back(text(label(65), 159.0, 39.2, 1.6, 4.0, kBold9, QStringLiteral(":")));
    e.push_back(growing(label(67), 161.4, 39.2, 4.0, kBold9));
    e.push_back(text(label(78), 134.7, 44.5, 24.0, 4.0, kBold9, QStringLiteral("Sayfa No")));
    e.push_back(text(label(79), 159.3, 44.5, 1.6, 4.0, kBold9, QStringLiteral(":")));
    // Neither page-number element has a value in valuesOf; the first stops at 167.4, just before
    // the "/" at 167.5.
    e.push_back(growing(QStringLiteral("ppSystemVariable1"), 161.4, 44.5, 4.0, kBold9, 167.4));
    e.push_back(text(label(80), 167.5, 44.5, 2.1, 4.0, aligned(kBold9, TextAlign::Centre),
                     QStringLiteral("/")));
    e.push_back(growing(QStringLiteral("ppSystemVariable2"), 169.9, 44.5, 4.0, kBold9));
    e.push_back(rule(QStringLiteral("ppLine4"), 0.3, 54.5, 196.1, 0.3));

    // Column captions.
    const struct {
        const char *name;
        const char *caption;
        double left;
        double width;
    } plainCaptions[] = {{"capNo", "No", 1.1, 5.6},       {"capMarka", "Marka", 7.1, 15.3},
                         {"capCinsi", "Cinsi", 22.8, 51.6}, {"capRenk", "Renk", 74.9, 11.4},
                         {"capMiktar", "Miktar", 101.9, 14.6}, {"capBirim", "Birim", 116.7, 10.6}};
    // The names are ASCII and go through QLatin1String, while the captions may hold UTF-8 and go
    // through fromUtf8.
    for (const auto &c : plainCaptions)
        e.push_back(text(QLatin1String(c.name), c.left, 59.3, c.width, 4.0, kBold9,
                         QString::fromUtf8(c.caption)));
    // Eight-point bold and wrapping over 11.4 mm, from 55.0 down to 66.4, so its three-word
    // caption ends above ppLine7 at 67.2.
    e.push_back(text(QStringLiteral("capAmbalaj"), 87.0, 55.0, 14.6, 11.4,
                     aligned({8, true}, TextAlign::Centre, true),
                     QStringLiteral("Ambalaj Uzunluğu (mt)")));
    e.push_back(text(QStringLiteral("capBirimFiyat"), 127.8, 56.6, 17.5, 9.0,
                     aligned(kBold9, TextAlign::Right, true), QStringLiteral("Birim Fiyat YTL")));
    e.push_back(text(QStringLiteral("capIsk"), 146.1, 59.3, 8.7, 4.0,
                     aligned(kBold9, TextAlign::Centre), QStringLiteral("İsk %")));
    e.push_back(text(QStringLiteral("capNetFiyat"), 158.5, 56.1, 14.8, 10.1,
                     aligned(kBold9, TextAlign::Right, true), QStringLiteral("Net Fiyat YTL")));
    e.push_back(text(QStringLiteral("capTutar"), 179.7, 56.6, 16.4, 9.3,
                     aligned(kBold9, TextAlign::Right, true), QStringLiteral("Tutar YTL")));
    e.push_back(rule(QStringLiteral("ppLine7"), 0.3, 67.2, 196.1, 0.3));
    return band;
}

// The detail band is 3/16 in high (4.8 mm is that rounded): with 4.8 mm, 22
// lines and the summary of layout 2 ran 0.47 mm into the page footer.
constexpr double kDetailHeightMm = 0.1875 * kMmPerInch;

BandDesign detail1()
{
    // The height is 0.1875 × 25.4 = 4.7625 mm; each text sits at 0.5 mm and is 3.7 mm high, ending
    // at 4.2 mm.
    BandDesign band{kDetailHeightMm, {}};
    // The order must match lineTexts: ppDBText10 takes the line number and ppDBText1 the total, so
    // reordering these rows puts values under the wrong captions. Each left edge equals its column
    // caption's left edge in header1.
    const struct {
        const char *name;
        double left;
        double width;
        TextAlign align;
    } columns[] = {
        {"ppDBText10", 1.1, 5.6, TextAlign::Left},    {"ppDBText22", 7.1, 15.3, TextAlign::Left},
        {"ppDBText9", 22.8, 51.6, TextAlign::Left},   {"ppDBText8", 74.9, 11.4, TextAlign::Left},
        {"ppDBText7", 87.0, 14.6, TextAlign::Left},   {"ppDBText6", 101.9, 14.6, TextAlign::Left},
        {"ppDBText5", 116.7, 10.6, TextAlign::Left},  {"ppDBText4", 127.8, 17.5, TextAlign::Right},
        {"ppDBText3", 146.1, 8.7, TextAlign::Centre}, {"ppDBText2", 155.3, 18.0, TextAlign::Right},
        {"ppDBText1", 173.8, 22.2, TextAlign::Right},
    };
    for (const auto &c : columns)
        band.elements.push_back(
            text(QLatin1String(c.name), c.left, 0.5, c.width, 3.7, aligned(kPlain9, c.align)));
    return band;
}

// A footer's frame: its heights and the two rules across its top, the second
// of which the last page leaves out.
FooterDesign footerFrame(double normalInches, double tallInches, const QString &rule1,
                         const QString &lastPageRule)
{
    // Heights are in inches, unlike the millimetre boxes. Both rules sit 0.5 mm down; the second
    // starts 0.3 mm further right and can be hidden on the last page by its name.
    FooterDesign footer;
    footer.normalInches = normalInches;
    footer.tallInches = tallInches;
    footer.lastPageRule = lastPageRule;
    footer.elements.push_back(rule(rule1, 0.8, 0.5, 196.6, 0.3));
    footer.elements.push_back(rule(lastPageRule, 1.1, 0.5, 196.6, 0.3));
    return footer;
}

FooterDesign footer1()
{
    FooterDesign footer = footerFrame(0.875, 3.8, QStringLiteral("ppLine2"),
                                      QStringLiteral("ppLine9"));
    auto &e = footer.elements;
    e.push_back(text(label(43), 1.3, 1.3, 195.8, 5.8, aligned({14, true}, TextAlign::Centre)));
    e.push_back(text(label(44), 1.3, 7.9, 195.8, 3.7, aligned({8, false}, TextAlign::Centre)));
    e.push_back(text(label(45), 1.3, 12.4, 195.8, 3.7, aligned({8, false}, TextAlign::Centre)));
    e.push_back(text(label(46), 1.3, 16.9, 195.8, 4.0, aligned({8, true}, TextAlign::Centre)));
    // With H at the normal 0.875 in, label 46 comes to 0.875 - 0.2083 = 0.6667 in, about 16.9 mm,
    // which is its place above.
    footer.offsetsInches = {{label(46), 0.2083},
                            {label(45), 0.3854},
                            {label(44), 0.5625},
                            {label(43), 0.8229},
                            {QStringLiteral("ppLine2"), 0.8542}};
    return footer;
}

BandDesign summary1()
{
    // ppLine8 at 72.8 mm with a height of 0.8 mm ends exactly at the band's 73.6 mm.
    BandDesign band{73.6, {}};
    auto &e = band.elements;
    e.push_back(rule(QStringLiteral("ppLine5"), 0.0, 0.5, 196.6, 0.3));
    e.push_back(text(QStringLiteral("ppMemo1"), 1.1, 1.3, 195.5, 12.4,
                     aligned(kPlain9, TextAlign::Left, true)));
    e.push_back(rule(QStringLiteral("ppLine6"), 0.3, 14.3, 196.6, 0.3));

    // Terms block: caption, colon, value.
    const QStringList captions{QStringLiteral("Vade"), QStringLiteral("Teslim Yeri"),
                               QStringLiteral("Termin Tarihi"), QStringLiteral("Tolerans"),
                               QStringLiteral("Kısmi Sevkiyat")};
    const double captionTops[] = {17.5, 23.3, 29.1, 34.9, 41.0};
    const double valueTops[] = {17.7, 23.5, 29.4, 35.2, 41.0};
    // Captions take labels 2-6, colons 8-12 and values 13-17.
    for (int i = 0; i < 5; ++i) {
        e.push_back(text(label(2 + i), 1.1, captionTops[i], 24.1, 4.0, kBold9, captions[i]));
        e.push_back(text(label(8 + i), 25.4, captionTops[i], 1.6, 4.0, kBold9,
                         QStringLiteral(":")));
        // The payment term stops before the price list; the rest before the rule.
        e.push_back(growing(label(13 + i), 27.8, valueTops[i], 5.8, kBold9, i == 0 ? 83.6 : 131.8));
    }
    e.push_back(text(label(7), 84.1, 17.5, 12.0, 4.0, kBold9, QStringLiteral("LİSTE  :")));
    e.push_back(growing(label(18), 96.6, 17.5, 4.0, kBold9, 131.8));

    // Signatures.
    e.push_back(text(label(19), 26.7, 50.5, 30.0, 4.0, kBold9, QStringLiteral(" Onaylayan ")));
    e.push_back(text(label(82), 7.4, 55.0, 56.9, 4.0, aligned(kBold9, TextAlign::Centre)));
    e.push_back(text(label(20), 90.2, 50.5, 30.0, 4.0, kBold9, QStringLiteral(" Müşteri Onay ")));
    e.push_back(text(label(81), 73.0, 55.0, 56.9, 4.0, aligned(kBold9, TextAlign::Centre)));
    e.push_back(rule(QStringLiteral("ppLine1"), 132.3, 14.3, 1.1, 58.5));

    // Totals: caption, colon, the editor's text.
    const QStringList totals{QStringLiteral("Toplam"),       QStringLiteral("İskonto"),
                             QStringLiteral("Kdv %"),        QStringLiteral("Net Toplam"),
                             QStringLiteral("Genel Toplam"), QStringLiteral("Alınan Ödeme"),
                             QStringLiteral("Bakiye")};
    const double tops[] = {16.9, 22.5, 28.0, 33.6, 39.2, 44.7, 50.3};
    // Captions take labels 21-27, colons 29-35 and right-aligned values 36-42. The third caption
    // is only 11.9 mm wide so that label 28, at 147.9 to 159.8, fits before the colon at 160.3.
    for (int i = 0; i < 7; ++i) {
        e.push_back(text(label(21 + i), 135.7, tops[i], i == 2 ? 11.9 : 24.1, 4.0, kBold9,
                         totals[i]));
        e.push_back(text(label(29 + i), 160.3, tops[i], 1.6, 4.0, kBold9, QStringLiteral(":")));
        e.push_back(text(label(36 + i), 162.2, tops[i], 32.8, 4.0,
                         aligned(kBold9, TextAlign::Right)));
    }
    e.push_back(text(label(28), 147.9, 28.0, 11.9, 4.0, kBold9));
    e.push_back(rule(QStringLiteral("ppLine8"), 0.5, 72.8, 196.6, 0.8));
    return band;
}

// A caption, its colon 2.4 mm before the value, and the value, which grows.
void captionedValue(std::vector<Element> &e, const QString &name, double left, double width,
                    double colonLeft, double top, double valueHeight, const QString &caption,
                    const QString &value)
{
    // The three elements are named name + "Caption", name + "Colon" and name itself; the value
    // starts 2.4 mm after the colon, e.g. 159.0 + 2.4 = 161.4, the left edge of the header's other
    // values.
    e.push_back(text(name + QStringLiteral("Caption"), left, top, width, 4.0, kBold9, caption));
    e.push_back(text(name + QStringLiteral("Colon"), colonLeft, top, 1.6, 4.0, kBold9,
                     QStringLiteral(":")));
    e.push_back(growing(name, colonLeft + 2.4, top, valueHeight, kBold9));
    e.back().text = value;
}

// The delivery note's header adds the order's number under the page number,
// beside its own number and dispatch date.
void addOrderNumber(BandDesign &header, const ReportDocument &d)
{
    // Placed at 49.5 mm, below the page number row at 44.5 and above ppLine4 at 54.5. It is added
    // after fill, so it carries its own value.
    captionedValue(header.elements, QStringLiteral("dnOrder"), 134.7, 24.0, 159.0, 49.5, 4.0,
                   QStringLiteral("Sipariş No"), d.orderNumber);
}

// The delivery note's summary: where the goods go, then the two signature fields.
BandDesign deliveryNoteSummary(const ReportDocument &d)
{
    // This band replaces the filled summary, so its values are set directly here rather than by
    // fill.
    BandDesign band{38.0, {}};
    auto &e = band.elements;
    e.push_back(rule(QStringLiteral("dnLine1"), 0.0, 0.5, 196.6, 0.3));
    captionedValue(e, QStringLiteral("dnPlace"), 1.1, 24.1, 25.4, 2.5, 8.0,
                   QStringLiteral("Teslim Yeri"), d.teslimYeri);
    const struct {
        const char *caption;
        double left;
    } fields[] = {{"Teslim Eden", 7.4}, {"Teslim Alan", 132.3}};
    // n is 1 then 2, giving dnLabel1, dnSign1 and dnLine2, then dnLabel2, dnSign2 and dnLine3, so
    // no name clashes with the top rule dnLine1.
    int n = 0;
    for (const auto &f : fields) {
        ++n;
        e.push_back(text(QStringLiteral("dnLabel%1").arg(n), f.left, 14.0, 56.9, 4.0,
                         aligned(kBold9, TextAlign::Centre), QString::fromUtf8(f.caption)));
        e.push_back(text(QStringLiteral("dnSign%1").arg(n), f.left, 19.0, 56.9, 4.0,
                         aligned(kPlain9, TextAlign::Centre), QStringLiteral("Adı Soyadı / İmza")));
        e.push_back(rule(QStringLiteral("dnLine%1").arg(n + 1), f.left, 34.0, 56.9, 0.3));
    }
    return band;
}

// A delivery note prints no prices: their column captions and texts go.
void dropPrices(ReportDesign &design)
{
    // Only header and detail are searched: the summary that held prices is replaced after this
    // runs.
    static const QStringList priced = {
        QStringLiteral("capBirimFiyat"), QStringLiteral("capIsk"), QStringLiteral("capNetFiyat"),
        QStringLiteral("capTutar"),      QStringLiteral("ppDBText4"), QStringLiteral("ppDBText3"),
        QStringLiteral("ppDBText2"),     QStringLiteral("ppDBText1")};
    for (std::vector<Element> *band : {&design.header.elements, &design.detail.elements})
        std::erase_if(*band, [](const Element &e) { return priced.contains(e.name); });
}

// The values of one document, by layout-1 element name.
QHash<QString, QString> valuesOf(const ReportDocument &d)
{
    // Keys are layout-1 names, so this only works on elements not yet renamed by toLayout2. Labels
    // 81 and 82 under the signatures take the contact person and the approver.
    QHash<QString, QString> v{
        {label(1), d.documentCaption}, {label(63), d.numberCaption},
        {label(62), d.dateCaption},
        {label(57), d.firma},          {label(58), d.ilgili},
        {label(59), d.adres},          {label(60), d.telefon},
        {label(61), d.faks},           {label(66), d.recordDate},
        {label(67), d.documentNumber}, {label(13), d.vade},
        {label(14), d.teslimYeri},     {label(15), d.deadline},
        {label(16), d.tolerans},       {label(17), d.kismiSevkiyat},
        {label(18), d.liste},          {label(28), QLatin1Char(' ') + d.totals[2]},
        {label(81), d.ilgili},         {label(82), d.approver},
        {QStringLiteral("ppMemo1"), d.remark},
    };
    // Eight totals go into seven value rows: index 0 goes to label 36, index 1 to 37, and indexes
    // 3 to 7 to 38-42. Index 2 is skipped here and appears beside its caption as label 28, with a
    // leading space.
    const int totalLabels[] = {36, 37, -1, 38, 39, 40, 41, 42};  // v3 goes to ppLabel28
    for (int i = 0; i < 8; ++i) {
        if (totalLabels[i] > 0)
            v.insert(label(totalLabels[i]), d.totals[static_cast<std::size_t>(i)]);
    }
    // The four lines of letterhead A fill footer1's labels 43-46; footer2 sets its texts itself.
    for (int i = 0; i < 4; ++i)
        v.insert(label(43 + i), d.letterheadA.lines[static_cast<std::size_t>(i)]);
    return v;
}

// An element whose name has no key keeps its text; a key with an empty value still overwrites it
// with the empty string.
void fill(std::vector<Element> &elements, const QHash<QString, QString> &values)
{
    for (Element &e : elements) {
        const auto found = values.constFind(e.name);
        if (found != values.constEnd())
            e.text = found.value();
    }
}

// Layout 2's names for layout 1's elements of the header and the summary.
QString layout2Name(const QString &name)
{
    // Any name without the prefix passes through unchanged except ppMemo1. This covers the
    // ppDBText columns, the logo frame and every name from the delivery note.
    if (!name.startsWith(QLatin1String("ppLabel")))
        return name == QLatin1String("ppMemo1") ? QStringLiteral("ppMemo2") : name;
    // The digits after the seven-character prefix; a non-number gives 0, which matches no range
    // and keeps the name.
    const int n = name.mid(7).toInt();
    if (n == 1)
        return label(83);
    // E.g. ppLabel47 becomes ppLabel84 and ppLabel80 becomes ppLabel117. With the other ranges the
    // results are 83-104, 115-117 and 122-164, none of which clash with footer2's 118-121 and
    // 165-168.
    if ((n >= 47 && n <= 67) || (n >= 78 && n <= 80))
        return label(n + 37);
    if (n >= 2 && n <= 42)
        return label(n + 120);
    if (n == 81 || n == 82)
        return label(n + 82);
    return name;
}

// Layout 2 draws four columns a little further left.
double layout2Left(const QString &name, double left)
{
    // Each caption moves together with its column, by 0.2 or 0.3 mm, e.g. capMiktar and ppDBText6
    // from 101.9 to 101.6.
    static const QHash<QString, double> moved{
        {QStringLiteral("capAmbalaj"), 86.8},    {QStringLiteral("ppDBText7"), 86.8},
        {QStringLiteral("capMiktar"), 101.6},    {QStringLiteral("ppDBText6"), 101.6},
        {QStringLiteral("capBirim"), 116.4},     {QStringLiteral("ppDBText5"), 116.4},
        {QStringLiteral("capBirimFiyat"), 127.5}, {QStringLiteral("ppDBText4"), 127.5},
    };
    return moved.value(name, left);
}

void toLayout2(BandDesign &band)
{
    for (Element &e : band.elements) {
        // The move is looked up under the layout-1 name, so it has to come before the rename on
        // the next line.
        e.box.moveLeft(layout2Left(e.name, e.box.left()));
        e.name = layout2Name(e.name);
    }
}

// Two letterheads one above the other.
FooterDesign footer2(const ReportDocument &d)
{
    FooterDesign footer = footerFrame(1.4792, 4.3, QStringLiteral("ppLine13"),
                                      QStringLiteral("ppLine14"));
    auto &e = footer.elements;
    const TextStyle styles[] = {aligned({12, true}, TextAlign::Centre),
                                aligned({8, false}, TextAlign::Centre),
                                aligned({8, false}, TextAlign::Centre),
                                aligned({8, true}, TextAlign::Centre)};
    const double heights[] = {5.0, 3.7, 3.7, 4.0};
    const double topsA[] = {1.3, 6.6, 10.6, 14.6};
    const double topsB[] = {19.8, 25.1, 29.1, 33.1};
    for (std::size_t i = 0; i < 4; ++i)
        e.push_back(text(label(118 + int(i)), 1.3, topsA[i], 195.8, heights[i], styles[i],
                         d.letterheadA.lines[i]));
    for (std::size_t i = 0; i < 4; ++i)
        e.push_back(text(label(165 + int(i)), 1.3, topsB[i], 195.8, heights[i], styles[i],
                         d.letterheadB.lines[i]));
    footer.offsetsInches = {{label(118), 1.4563}, {label(119), 1.2479}, {label(120), 1.0917},
                            {label(121), 0.9354}, {label(165), 0.7271}, {label(166), 0.5187},
                            {label(167), 0.3625}, {label(168), 0.2063},
                            {QStringLiteral("ppLine13"), 1.5084}};
    return footer;
}

// The logo drawn at its own size, centred in its frame and cut off at the
// frame's edges. A picture that says nothing of its resolution is taken at
// 96 dots per inch, as a screen shows it.
void placeLogo(Element &frameElement, const QImage &logo)
{
    frameElement.image = logo;
    if (logo.isNull())
        return;
    // E.g. 3780 dots per metre gives 0.2646 mm per pixel; zero or a negative value falls back to
    // 25.4 / 96, which is about the same.
    auto mmPerPixel = [](int dotsPerMetre) {
        return dotsPerMetre > 0 ? 1000.0 / dotsPerMetre : kMmPerInch / 96.0;
    };
    const QSizeF size(logo.width() * mmPerPixel(logo.dotsPerMeterX()),
                      logo.height() * mmPerPixel(logo.dotsPerMeterY()));
    // For example, a 400 × 200 pixel logo at 96 dpi is 105.8 × 52.9 mm. Centred on the 56.9 × 18.5
    // mm frame, it keeps about 215 × 70 pixels starting near pixel (92, 65). A logo smaller than
    // its frame is kept whole, and the box shrinks to its size.
    QRectF drawn(QPointF(), size);
    drawn.moveCenter(frameElement.box.center());
    const QRectF visible = drawn.intersected(frameElement.box);
    const double sx = logo.width() / size.width();
    const double sy = logo.height() / size.height();
    const QRect cut = QRectF((visible.left() - drawn.left()) * sx,
                             (visible.top() - drawn.top()) * sy, visible.width() * sx,
                             visible.height() * sy)
                          .toAlignedRect()
                          .intersected(logo.rect());
    // Cut once here, so that every page draws the same picture (a PDF holds it once).
    frameElement.image = cut == logo.rect() ? logo : logo.copy(cut);
    frameElement.box = visible;
}

} // namespace

// The line number goes through QString::number without the locale; the unit and net prices share
// one pattern, while the discount and the total each have their own.
std::array<QString, 11> lineTexts(const ReportLine &line, const QLocale &locale)
{
    const QString quantity = QLatin1String(kQuantityPattern);
    const QString price = QStringLiteral("#,###0.###0");
    return {QString::number(line.rrnb),
            line.marka,
            line.cinsi,
            line.renk,
            FormatDisplay(quantity, line.ambUzunlugu, locale),
            FormatDisplay(quantity, line.miktar, locale),
            line.birim,
            FormatDisplay(price, line.birimFiy, locale),
            FormatDisplay(QStringLiteral("#,###0.0"), line.iskOr, locale),
            FormatDisplay(price, line.netFiy, locale),
            FormatDisplay(QStringLiteral("#,###0.#0"), line.tutar, locale)};
}

ReportDesign designFor(const ReportDocument &document)
{
    ReportDesign design;
    design.layout = document.layout;
    design.header = header1();
    design.detail = detail1();
    design.summary = summary1();
    // Values are filled into the layout-1 names here, before the delivery-note changes and the
    // layout-2 renaming that follow.
    const QHash<QString, QString> values = valuesOf(document);
    fill(design.header.elements, values);
    fill(design.summary.elements, values);
    if (document.deliveryNote) {
        dropPrices(design);
        addOrderNumber(design.header, document);
        design.summary = deliveryNoteSummary(document);
    }

    // Layout 1's footer is filled from the same values, which carry letterhead A's lines.
    if (document.layout == LayoutChoice::One) {
        design.footer = footer1();
        fill(design.footer.elements, values);
        for (Element &e : design.header.elements) {
            if (e.name == QLatin1String("ppImage1"))
                placeLogo(e, document.letterheadA.logo);
        }
        return design;
    }

    // The delivery note's summary passes through this too; its names have no "ppLabel" prefix and
    // stay unchanged.
    toLayout2(design.header);
    toLayout2(design.detail);
    toLayout2(design.summary);
    design.footer = footer2(document);
    std::vector<Element> &header = design.header.elements;
    // ppImage1 keeps its name through toLayout2. The copy is taken before the original is moved,
    // so letterhead B's logo keeps the right-hand frame at 139.2 mm. Letterhead A's logo moves to
    // 0.5 mm, and the loop stops right after the insert, before the iterator is used again.
    for (auto it = header.begin(); it != header.end(); ++it) {
        if (it->name == QLatin1String("ppImage1")) {
            Element right = *it;
            right.name = QStringLiteral("img_1y");
            placeLogo(right, document.letterheadB.logo);
            it->name = QStringLiteral("img_1x");
            it->box.moveLeft(0.5);
            placeLogo(*it, document.letterheadA.logo);
            header.insert(it + 1, right);
            break;
        }
    }
    // label 83 is layout 1's document caption; in layout 2 it moves from 59.8, 9.3 to 73.6, 6.9,
    // between the two logo frames.
    for (Element &e : header) {
        if (e.name == label(83))
            e.box.moveTopLeft(QPointF(73.6, 6.9));
    }
    return design;
}

} // namespace ostrivo::report
