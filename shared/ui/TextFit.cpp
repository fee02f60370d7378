#include "shared/ui/TextFit.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace ostrivo {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMeasureDpi = 1200;
constexpr double kStepPt = 0.25;
constexpr double kSlackMm = 0.01;  // rounding of the outlines' advances

// A surface of printer resolution to measure on; made once, never drawn on.
const QImage &measuringSurface()
{
    static const QImage surface = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = int(std::lround(kMeasureDpi / kMmPerInch * 1000));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return surface;
}

double toMm(double dots)
{
    return dots / measuringSurface().logicalDpiX() * kMmPerInch;
}

// The size rounded down to the quarter point.
double quarterBelow(double pointSize)
{
    return std::floor(pointSize / kStepPt + 1e-9) * kStepPt;
}

// Width and height in millimetres of the text word-wrapped to `widthMm`; the
// width exceeds it when one word alone is wider.
QSizeF wrappedMm(const QFont &font, const QString &text, double widthMm)
{
    const QFontMetricsF metrics(font, &measuringSurface());
    const double dotsPerMm = measuringSurface().logicalDpiX() / kMmPerInch;
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, widthMm * dotsPerMm, 1e7), Qt::TextWordWrap, text);
    return {toMm(needed.width()), toMm(needed.height())};
}

bool fitsWrapped(const QFont &font, const QString &text, const QSizeF &box)
{
    const QSizeF needed = wrappedMm(font, text, box.width());
    return needed.width() <= box.width() + kSlackMm && needed.height() <= box.height() + kSlackMm;
}

// The largest quarter-point size from `from` down to `floor` at which the text
// wraps into the box; 0 when there is none.
double wrappedSize(const QFont &font, const QString &text, const QSizeF &box, double from,
                   double floor)
{
    if (!text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\n')))
        return 0;  // one word: wrapping does not make it narrower
    for (double size = from; size >= floor - 1e-9; size -= kStepPt) {
        if (fitsWrapped(printFont(font, size), text, box))
            return size;
    }
    return 0;
}

// The largest quarter-point size at which the text fits one line of `width`.
double oneLineSize(const QFont &font, const QString &text, double width)
{
    const double own = font.pointSizeF();
    const double ownWidth = textWidthMm(font, text);
    if (ownWidth <= width + kSlackMm)
        return own;
    double size = quarterBelow(own * width / ownWidth);
    while (size > kStepPt && textWidthMm(printFont(font, size), text) > width + kSlackMm)
        size -= kStepPt;
    return qMax(size, kStepPt);
}

} // namespace

QFont printFont(const QFont &font, double pointSize)
{
    QFont sized = font;
    sized.setPointSizeF(pointSize);
    sized.setHintingPreference(QFont::PreferNoHinting);
    return sized;
}

double textWidthMm(const QFont &font, const QString &text)
{
    return toMm(QFontMetricsF(font, &measuringSurface()).horizontalAdvance(text));
}

double wrappedHeightMm(const QFont &font, const QString &text, double widthMm)
{
    return wrappedMm(font, text, widthMm).height();
}

TextFit fitText(const QFont &font, const QString &text, const QSizeF &boxMm, double floorPt,
                bool preferWrap)
{
    const QFont own = printFont(font, font.pointSizeF());
    const double ownSize = own.pointSizeF();
    const double floor = qMin(floorPt, ownSize);
    if (text.isEmpty())
        return {ownSize, false};
    if (preferWrap) {
        if (const double size = wrappedSize(own, text, boxMm, ownSize, floor); size > 0)
            return {size, true};
    }
    // One line down to the floor; then wrapped, when the box holds the lines;
    // below the floor only when nothing else holds the text.
    const double single = oneLineSize(own, text, boxMm.width());
    if (single >= floor || preferWrap)
        return {single, false};
    if (const double wrapped = wrappedSize(own, text, boxMm, ownSize, floor); wrapped > 0)
        return {wrapped, true};
    return {single, false};
}

} // namespace ostrivo
