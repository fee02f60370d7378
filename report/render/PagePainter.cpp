/*
 * Draws laid-out pages by scaling every millimetre box by one dots-per-millimetre factor taken
 * from the device. PageDrawer holds a per-device FontCache and tracks which font and pen the
 * painter holds, so it calls setFont and setPen only when they change. paintReport limits the page
 * range to the pages that exist, opens a new page before every page after the first, and lets
 * afterPage stop the job. writePdf paints through QSaveFile so that the target is replaced only by
 * a complete file. preparePdfFonts loads fonts by measuring text on a PDF writer that writes
 * nothing.
 */
#include "report/render/PagePainter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <map>

namespace ostrivo::report {

// Outlines as designed: the same widths on the screen, the printer and the PDF.
QFont fontFor(const TextStyle &style)
{
    // Only bold, italic and size shape the font; alignment and wrapping are left to the drawer.
    QFont font(QStringLiteral("Arial"));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return printFont(font, style.pointSize);
}

TextFit fitElement(const Element &e)
{
    // The fit is asked for the element's own style and box size, with the print floor as the
    // smallest size allowed. The drawer then uses the size it returns and whether the text was
    // wrapped.
    return fitText(fontFor(e.style), e.text, e.box.size(), kPrintFloorPt, e.style.wordWrap);
}

namespace {

// The rule width in points, turned into device dots in PageDrawer so that a rule has the same
// physical width at any resolution.
constexpr double kRulePt = 0.75;

// Fonts and their metrics on one device, made once per style.
class FontCache {
public:
    explicit FontCache(QPaintDevice *device) : m_device(device) {}

    struct Entry {
        QFont font;
        QFontMetricsF metrics;
    };
    const Entry &get(const TextStyle &style)
    {
        // The key leaves out alignment and wrapping because they do not change the font, so styles
        // that differ only in those share one entry.
        const auto key = std::make_tuple(style.pointSize, style.bold, style.italic);
        auto found = m_entries.find(key);
        if (found == m_entries.end()) {
            const QFont font = fontFor(style);
            // Metrics are taken against m_device so that widths match that device's resolution.
            // std::map never moves an entry on insertion, so a reference returned earlier stays
            // valid; PageDrawer keeps one in m_currentFont.
            found = m_entries.emplace(key, Entry{font, QFontMetricsF(font, m_device)}).first;
        }
        return found->second;
    }

private:
    QPaintDevice *m_device;
    std::map<std::tuple<double, bool, bool>, Entry> m_entries;
};

// Left falls through to the AlignLeft after the switch.
Qt::Alignment horizontal(TextAlign align)
{
    switch (align) {
    case TextAlign::Centre:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Draws pages onto one painter. Between calls it keeps the font cache and its record of the
// painter's current font and pen, so that consecutive elements of one kind cause no redundant
// state changes.
class PageDrawer {
public:
    PageDrawer(QPainter &painter, double dotsPerMm)
        : m_painter(painter), m_scale(dotsPerMm), m_fonts(painter.device())
    {
        QPen pen(Qt::black);
        // Points to dots: 0.75 / 72 inch × 25.4 mm per inch × dots per mm. At 300 dpi (11.81
        // dots/mm) this gives 0.2646 mm × 11.81 ≈ 3.125 dots.
        pen.setWidthF(kRulePt / 72.0 * kMmPerInch * dotsPerMm);
        // A flat cap ends the line exactly at the box's ends instead of half a pen width beyond
        // them.
        pen.setCapStyle(Qt::FlatCap);
        m_rulePen = pen;
    }

    void draw(const Page &page)
    {
        // Each page starts from a known state: the text pen is set, and the first text and the
        // first rule set their own font and pen.
        m_painter.setPen(m_textPen);
        m_rulePenSet = false;
        m_currentFont = nullptr;
        for (const Element &e : page.elements) {
            switch (e.kind) {
            case Element::Kind::Text:
                drawText(e);
                break;
            case Element::Kind::Rule:
                drawRule(e);
                break;
            case Element::Kind::Image:
                if (!e.image.isNull())
                    m_painter.drawImage(device(e.box), e.image);
                break;
            }
        }
    }

private:
    // Each coordinate is multiplied by the same factor; for example, 210 mm at 11.81 dots/mm is
    // about 2480 dots.
    QRectF device(const QRectF &mm) const
    {
        return QRectF(mm.left() * m_scale, mm.top() * m_scale, mm.width() * m_scale,
                      mm.height() * m_scale);
    }

    void drawText(const Element &e)
    {
        if (e.text.isEmpty())
            return;
        // The fit may lower the point size, so the cached font is looked up at the fitted size and
        // not at the designed one.
        const TextFit fit = fitElement(e);
        TextStyle fitted = e.style;
        fitted.pointSize = fit.pointSize;
        const FontCache::Entry &font = m_fonts.get(fitted);
        // The comparison is by entry address, which the map keeps stable, so a run of texts in one
        // fitted style sets the font only once.
        if (m_currentFont != &font) {
            m_painter.setFont(font.font);
            m_currentFont = &font;
        }
        // The previous element was a rule: the painter still holds the wider rule pen.
        if (m_rulePenSet) {
            m_painter.setPen(m_textPen);
            m_rulePenSet = false;
        }
        const QRectF box = device(e.box);
        // Wrapped text is laid out by Qt inside the box, from its top, with the designed
        // horizontal alignment.
        if (fit.wrapped) {
            const int flags = int(horizontal(e.style.align)) | Qt::AlignTop | Qt::TextWordWrap;
            m_painter.drawText(box, flags, e.text);
            return;
        }
        // A smaller size keeps the designed baseline, in line with its neighbours.
        const double baseline = box.top() + m_fonts.get(e.style).metrics.ascent();
        // The width is measured in the fitted font, the one actually drawn, so that right and
        // centre alignment place the text exactly.
        const double width = font.metrics.horizontalAdvance(e.text);
        double x = box.left();
        if (e.style.align == TextAlign::Right)
            x = box.right() - width;
        else if (e.style.align == TextAlign::Centre)
            x = box.center().x() - width / 2;
        m_painter.drawText(QPointF(x, baseline), e.text);
    }

    void drawRule(const Element &e)
    {
        const QRectF box = device(e.box);
        if (!m_rulePenSet) {
            m_painter.setPen(m_rulePen);
            m_rulePenSet = true;
        }
        // The stroke is moved inward by half its width, so the whole line falls inside the box at
        // its top or left edge. At 3.125 dots the line is drawn 1.5625 dots in.
        const double half = m_rulePen.widthF() / 2;
        if (e.verticalRule())
            m_painter.drawLine(QPointF(box.left() + half, box.top()),
                               QPointF(box.left() + half, box.bottom()));
        else
            m_painter.drawLine(QPointF(box.left(), box.top() + half),
                               QPointF(box.right(), box.top() + half));
    }

    QPainter &m_painter;
    double m_scale;
    FontCache m_fonts;
    QPen m_rulePen;
    QPen m_textPen{Qt::black};
    bool m_rulePenSet = false;
    const FontCache::Entry *m_currentFont = nullptr;
};

} // namespace

// Each call gets a new drawer and font cache; the render hints are set on the caller's painter.
void paintPage(QPainter &painter, const Page &page, double dotsPerMm)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PageDrawer(painter, dotsPerMm).draw(page);
}

PaintOutcome paintReport(QPagedPaintDevice &device, const LaidOutReport &report,
                         const std::function<bool(int)> &afterPage, int fromPage, int toPage)
{
    const int count = static_cast<int>(report.pages.size());
    // The first page is held between 1 and the page count. For 3 pages, a fromPage of 5 becomes 3.
    const int first = qBound(1, fromPage, qMax(count, 1));
    // A toPage of 0 or less means the last page. For an empty report, first is 1 and last is 0, so
    // no page is drawn and the outcome is ok.
    const int last = toPage <= 0 ? count : qMin(toPage, count);
    QPainter painter;
    if (!painter.begin(&device))
        return {false, false, QStringLiteral("Çıktı başlatılamadı.")};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double dotsPerMm = device.logicalDpiX() / kMmPerInch;
    PageDrawer drawer(painter, dotsPerMm);
    for (int number = first; number <= last; ++number) {
        // begin() has already opened the first page, so newPage comes only before each later one.
        if (number > first && !device.newPage()) {
            painter.end();
            return {false, false, QStringLiteral("Yeni sayfa açılamadı.")};
        }
        drawer.draw(report.pages[std::size_t(number - 1)]);
        // The callback runs after a page is drawn. Returning false ends the painter and reports
        // the job as cancelled, not failed.
        if (afterPage && !afterPage(number)) {
            painter.end();
            return {false, true, QStringLiteral("İptal edildi.")};
        }
    }
    // end() is where a printer or PDF writer finishes its output, so its failure is reported
    // separately.
    if (!painter.end())
        return {false, false, QStringLiteral("Çıktı tamamlanamadı.")};
    return {};
}

void preparePrinter(QPrinter &printer, const LaidOutReport &report)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The full page puts the painter's origin at the paper's corner, where the layout's millimetre
    // coordinates start.
    printer.setFullPage(true);
    printer.setDocName(report.jobName);
}

QString pdfFileName(const LaidOutReport &report)
{
    // Only '/' is replaced; the rest of the title is kept as written.
    QString name = report.title.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // An empty title becomes "Rapor.pdf", and ".x" becomes "Rapor.x.pdf", so the name is never
    // blank or a hidden file.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Rapor"));
    return name + QStringLiteral(".pdf");
}

PaintOutcome writePdf(const LaidOutReport &report, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, false, file.errorString()};
    PaintOutcome outcome;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Ostrivo Rapor"));
        outcome = paintReport(writer, report);
    }
    if (!outcome.ok) {
        // Cancelling discards the temporary file and leaves any existing file at path as it was.
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit())
        return {false, false, file.errorString()};
    return {};
}

void preparePdfFonts(const LaidOutReport &sample)
{
    // The buffer is never written to: the writer serves only as the device whose resolution the
    // metrics use.
    QBuffer nowhere;
    QPdfWriter writer(&nowhere);
    FontCache fonts(&writer);
    // Fonts are loaded for the designed styles only; sizes that fitting would pick are not loaded
    // here.
    for (const Page &page : sample.pages)
        for (const Element &e : page.elements)
            if (e.kind == Element::Kind::Text && !e.text.isEmpty())
                (void)fonts.get(e.style).metrics.horizontalAdvance(e.text);
}

} // namespace ostrivo::report
