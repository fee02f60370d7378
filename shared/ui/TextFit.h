#pragma once
// Fits a text into a box on paper without cutting it. A text that is too wide
// is set in a smaller size of the same font, in quarter points, down to a
// floor; below that it is word-wrapped when the box holds its lines; only when
// neither works does it go smaller than the floor. The whole text is always
// printed. Sizes are measured on outlines in millimetres, so the screen,
// the printer and the PDF make the same choice.
#include <QFont>
#include <QSizeF>
#include <QString>

namespace ostrivo {

// The smallest size a printed number or name is shrunk to before it wraps.
inline constexpr double kPrintFloorPt = 5.0;

struct TextFit {
    double pointSize = 0;  // the size to draw at
    bool wrapped = false;  // word-wrapped over several lines within the box
};

// `font`'s family and weight with the given point size, unhinted.
QFont printFont(const QFont &font, double pointSize);

// Millimetres the text takes on one line in `font`.
double textWidthMm(const QFont &font, const QString &text);

// Height in millimetres of the text word-wrapped to `widthMm` in `font`.
double wrappedHeightMm(const QFont &font, const QString &text, double widthMm);

// The size and form that fit `text` into `boxMm`. `preferWrap` asks for wrapping
// at a larger size before shrinking onto one line (memos and column captions).
TextFit fitText(const QFont &font, const QString &text, const QSizeF &boxMm,
                double floorPt = kPrintFloorPt, bool preferWrap = false);

} // namespace ostrivo
