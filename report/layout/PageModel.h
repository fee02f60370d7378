#pragma once
// Laid-out pages: positioned texts, rules and images in millimetres from the
// paper's top-left corner. Made by the layout engine, drawn by the painter onto
// the screen, a printer or a PDF; nothing here knows any of those.
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace ostrivo::report {

constexpr double kMmPerInch = 25.4;

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

struct Element {
    enum class Kind { Text, Rule, Image };
    Kind kind = Kind::Text;
    QString name;   // the layout's element name ("ppLabel57", "ppLine9" …)
    QRectF box;     // millimetres on the page
    // Text: drawn in Arial at the top of the box, never outside it.
    QString text;
    TextStyle style;
    // Rule: a line along the top edge (or the left edge when the box is taller
    // than wide), of this width in points.
    double penWidthPt = 0.75;
    // Image: `image` fills `box`.
    QImage image;

    bool verticalRule() const { return box.height() > box.width(); }
};

struct Page {
    std::vector<Element> elements;

    // The element of that name, or nullptr.
    const Element *find(const QString &name) const;
};

struct LaidOutReport {
    QSizeF paperMm{210.0, 297.0};  // A4 portrait
    QString jobName = QStringLiteral("Report");
    QString title;                 // documentTitle(): the preview's title, the PDF's
    std::vector<Page> pages;
};

} // namespace ostrivo::report
