#include "report/layout/ReportLayout.h"

#include "report/layout/LayoutDesign.h"

namespace ostrivo::report {

const Element *Page::find(const QString &name) const
{
    for (const Element &e : elements) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

namespace {

constexpr double kEpsilon = 1e-6;

void placeBand(Page &page, const std::vector<Element> &band, double top)
{
    for (const Element &e : band) {
        if (e.kind == Element::Kind::Image && e.image.isNull())
            continue;  // an empty logo frame draws nothing
        Element placed = e;
        placed.box.translate(kPageMarginMm, top);
        page.elements.push_back(std::move(placed));
    }
}

// Builds the pages band by band, with the footer height that a long document
// changes as its lines go by.
class Paginator {
public:
    Paginator(const ReportDocument &document, const QLocale &locale)
        : m_document(document), m_locale(locale), m_design(designFor(document)),
          m_footerInches(m_design.footer.normalInches)
    {
        const double paperHeight = LaidOutReport().paperMm.height();
        m_bodyTop = kPageMarginMm;
        m_bodyBottom = paperHeight - kPageMarginMm;
    }

    LaidOutReport run()
    {
        startPage();
        const int block = linesPerBlock(m_document.layout);
        for (const ReportLine &line : m_document.lines) {
            if (m_document.longDocument)
                adjustFooter(line.rrnb, block);
            if (!fits(m_design.detail.heightMm))
                nextPage();
            placeLine(line);
        }
        if (!fits(m_design.summary.heightMm))
            nextPage();
        placeBand(currentPage(), m_design.summary.elements, m_cursor);
        m_cursor += m_design.summary.heightMm;
        finishPage();
        numberPages();
        return std::move(m_report);
    }

private:
    Page &currentPage() { return m_report.pages.back(); }

    double footerTop() const { return m_bodyBottom - m_footerInches * kMmPerInch; }

    // A band fits above the footer; a page without a band yet takes one anyway.
    bool fits(double height) const
    {
        return m_cursor + height <= footerTop() + kEpsilon || m_cursor <= m_bandsTop + kEpsilon;
    }

    void startPage()
    {
        m_report.pages.emplace_back();
        placeBand(currentPage(), m_design.header.elements, m_bodyTop);
        m_cursor = m_bodyTop + m_design.header.heightMm;
        m_bandsTop = m_cursor;
    }

    void nextPage()
    {
        finishPage();
        startPage();
    }

    // With n the number of the line now current and R the remembered one: the
    // footer turns tall when a block starts (n - 1 divisible by the block) and
    // normal again two lines later.
    void adjustFooter(int n, int block)
    {
        if ((n - 1) % block == 0) {
            m_footerInches = m_design.footer.tallInches;
            m_remembered = n + 1;
        }
        if (n - 1 == m_remembered)
            m_footerInches = m_design.footer.normalInches;
    }

    void placeLine(const ReportLine &line)
    {
        const std::array<QString, 11> texts = lineTexts(line, m_locale);
        std::vector<Element> band = m_design.detail.elements;
        for (std::size_t i = 0; i < band.size() && i < texts.size(); ++i)
            band[i].text = texts[i];
        placeBand(currentPage(), band, m_cursor);
        m_cursor += m_design.detail.heightMm;
    }

    // The footer at the bottom of the page with the height now in effect; a long
    // document places its letterhead from that height.
    void finishPage()
    {
        const FooterDesign &footer = m_design.footer;
        std::vector<Element> band = footer.elements;
        if (m_document.longDocument) {
            for (const auto &[name, inches] : footer.offsetsInches) {
                for (Element &e : band) {
                    if (e.name == name)
                        e.box.moveTop((m_footerInches - inches) * kMmPerInch);
                }
            }
        }
        placeBand(currentPage(), band, footerTop());
    }

    void numberPages()
    {
        const int count = static_cast<int>(m_report.pages.size());
        const QString lastRule = m_design.footer.lastPageRule;
        for (int i = 0; i < count; ++i) {
            std::vector<Element> &elements = m_report.pages[std::size_t(i)].elements;
            for (Element &e : elements) {
                if (e.name == QLatin1String("ppSystemVariable1"))
                    e.text = QString::number(i + 1);
                else if (e.name == QLatin1String("ppSystemVariable2"))
                    e.text = QString::number(count);
            }
            if (i + 1 == count)
                std::erase_if(elements, [&](const Element &e) { return e.name == lastRule; });
        }
    }

    const ReportDocument &m_document;
    QLocale m_locale;
    ReportDesign m_design;
    LaidOutReport m_report;
    double m_footerInches;
    int m_remembered = -1;
    double m_bodyTop = 0;
    double m_bodyBottom = 0;
    double m_cursor = 0;
    double m_bandsTop = 0;
};

} // namespace

LaidOutReport layoutReport(const ReportDocument &document, const QLocale &locale)
{
    LaidOutReport report = Paginator(document, locale).run();
    report.title = documentTitle(document);
    return report;
}

} // namespace ostrivo::report
