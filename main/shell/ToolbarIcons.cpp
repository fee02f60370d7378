/*
 * Draws each toolbar glyph with QPainter shapes on a 32-unit grid and renders it into transparent
 * pixmaps of 16, 24, 32 and 48 pixels, all gathered into one QIcon. drawGlyph holds every picture
 * as a switch case, and page and textLines draw the shared document sheet used by the quotation
 * glyphs. drawnIcon scales the painter so the grid coordinates fit each pixmap size. toolbarIcon
 * hands drawnIcon to ui::lateIcon instead of calling it directly. No state is shared between
 * calls, because each pixmap gets its own painter.
 */
#include "main/shell/ToolbarIcons.h"

#include "shared/ui/LateIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ostrivo {

namespace {

// The scale is size / kSize. For a 16-pixel pixmap that is 0.5, so the rect (3, 8, 26, 19) lands
// at (1.5, 4, 13, 9.5), and pen widths shrink by the same factor.
constexpr int kSize = 32;  // drawn on a 32-unit grid, scaled per pixmap size

// Draws a sheet whose top-right corner is cut off at 30% of the width, then a fold triangle over
// that corner. With a width of 19 the fold is 5.7 units along both the top and the right edge.
void page(QPainter &p, const QRectF &r, const QColor &fill)
{
    const qreal fold = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(0x55, 0x5F, 0x6B), 1.2));
    p.setBrush(fill);
    p.drawPath(path);
    // The corner path is left open: the fill closes it implicitly, while the pen strokes only its
    // two straight sides, so the diagonal stays the one drawn by the outline.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xDD, 0xE3, 0xEA));
    p.drawPath(corner);
}

// The first line sits at 40% of the height and each next one 14% lower, inset 3 units on the left
// and 4 on the right. For the rect (5, 3, 19, 25) with 3 lines, y is 13, 16.5 and 20. Up to five
// lines stay inside the rect.
void textLines(QPainter &p, const QRectF &r, int count)
{
    p.setPen(QPen(QColor(0x8A, 0x99, 0xAA), 1.4));
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + r.height() * (0.4 + 0.14 * i);
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 4, y));
    }
}

// Each case sets its own pen and brush because the painter keeps them from the previous call and
// from the helpers. Within a case, later shapes paint over earlier ones.
void drawGlyph(QPainter &p, ToolbarGlyph glyph)
{
    switch (glyph) {
    case ToolbarGlyph::Documents: {
        p.setPen(QPen(QColor(0x9A, 0x6B, 0x10), 1.2));
        p.setBrush(QColor(0xE8, 0xB8, 0x3A));
        p.drawRoundedRect(QRectF(3, 8, 26, 19), 2, 2);
        p.drawRoundedRect(QRectF(3, 6, 11, 5), 1.5, 1.5);
        p.setBrush(QColor(0xF6, 0xD0, 0x6A));
        QPainterPath front;
        front.moveTo(5, 13);
        front.lineTo(30, 13);
        front.lineTo(27, 27);
        front.lineTo(3, 27);
        front.closeSubpath();
        p.drawPath(front);
        break;
    }
    // Windows are 4 rows by 2 columns on the tall block. On the short block, row 0 is skipped
    // because it would sit at y 12, above that block's top at 13. The door is drawn last, over the
    // lowest windows.
    case ToolbarGlyph::Companies:
        p.setPen(QPen(QColor(0x34, 0x4A, 0x63), 1.2));
        p.setBrush(QColor(0x7C, 0x9C, 0xC0));
        p.drawRect(QRectF(4, 7, 14, 22));
        p.setBrush(QColor(0x9E, 0xB6, 0xD2));
        p.drawRect(QRectF(18, 13, 10, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF4, 0xF7, 0xFB));
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 2; ++col)
                p.drawRect(QRectF(6.5 + col * 6, 10 + row * 4.5, 3, 2.5));
            if (row > 0)
                p.drawRect(QRectF(21.5, 12 + row * 4.5, 3, 2.5));
        }
        p.setBrush(QColor(0x34, 0x4A, 0x63));
        p.drawRect(QRectF(9.5, 25, 3, 4));
        break;
    // Each box draws the same filled square and a light strap from 1 unit below its top to 40% of
    // its height, on its centre line. The upper box is drawn last, so it sits over the two lower
    // ones.
    case ToolbarGlyph::Stock: {
        const auto box = [&p](QRectF r) {
            p.setPen(QPen(QColor(0x7A, 0x52, 0x26), 1.2));
            p.setBrush(QColor(0xC8, 0x93, 0x55));
            p.drawRect(r);
            p.setPen(QPen(QColor(0xF1, 0xDC, 0xB4), 1.6));
            p.drawLine(QPointF(r.center().x(), r.top() + 1), QPointF(r.center().x(), r.top() + r.height() * 0.4));
        };
        box(QRectF(3, 17, 13, 12));
        box(QRectF(16, 17, 13, 12));
        box(QRectF(9.5, 5, 13, 12));
        break;
    }
    case ToolbarGlyph::NewQuotation:
        page(p, QRectF(5, 3, 19, 25), Qt::white);
        textLines(p, QRectF(5, 3, 19, 25), 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x9E, 0x44));
        // The plus is centred on the disc: the disc's centre is (23.5, 23.5), and both 2 x 8 bars
        // are centred there.
        p.drawEllipse(QRectF(17, 17, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(22.5, 19.5, 2, 8));
        p.drawRect(QRectF(19.5, 22.5, 8, 2));
        break;
    case ToolbarGlyph::Quotations:
        // The back sheet is drawn first so the front sheet covers it; only the front one gets text
        // lines.
        page(p, QRectF(10, 2, 18, 23), QColor(0xEE, 0xF2, 0xF7));
        page(p, QRectF(4, 7, 18, 23), Qt::white);
        textLines(p, QRectF(4, 7, 18, 23), 4);
        break;
    case ToolbarGlyph::Orders:
        p.setPen(QPen(QColor(0x4E, 0x3B, 0x22), 1.2));
        p.setBrush(QColor(0xB8, 0x8A, 0x4E));
        p.drawRoundedRect(QRectF(5, 4, 22, 26), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 8, 16, 19));
        p.setBrush(QColor(0x8C, 0x96, 0xA2));
        p.drawRoundedRect(QRectF(11, 2, 10, 5), 1.5, 1.5);
        p.setPen(QPen(QColor(0x1F, 0x6F, 0xC8), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(11, 17), QPointF(15, 21), QPointF(21, 12)}));
        break;
    case ToolbarGlyph::Deliveries:
        p.setPen(QPen(QColor(0x2C, 0x3E, 0x50), 1.2));
        p.setBrush(QColor(0xD9, 0x53, 0x3B));
        p.drawRect(QRectF(2, 9, 18, 14));
        p.setBrush(QColor(0x5D, 0x8A, 0xB8));
        {
            QPainterPath cab;
            cab.moveTo(20, 13);
            cab.lineTo(26, 13);
            cab.lineTo(30, 18);
            cab.lineTo(30, 23);
            cab.lineTo(20, 23);
            cab.closeSubpath();
            p.drawPath(cab);
        }
        p.setBrush(QColor(0x2C, 0x3E, 0x50));
        p.drawEllipse(QRectF(5, 21, 6, 6));
        p.drawEllipse(QRectF(22, 21, 6, 6));
        break;
    case ToolbarGlyph::Lock:
        p.setPen(QPen(QColor(0x70, 0x78, 0x82), 3));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
        // shackle. Its ends meet y 11, where the legs start, and the legs are overlapped by the
        // body drawn next from y 14.
        p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
        p.drawLine(QPointF(9, 11), QPointF(9, 15));
        p.drawLine(QPointF(23, 11), QPointF(23, 15));
        p.setPen(QPen(QColor(0x8A, 0x62, 0x08), 1.2));
        p.setBrush(QColor(0xE3, 0xAE, 0x2C));
        p.drawRoundedRect(QRectF(5, 14, 22, 16), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5A, 0x3E, 0x05));
        p.drawEllipse(QRectF(14, 18, 4, 4));
        p.drawRect(QRectF(15, 21, 2, 5));
        break;
    case ToolbarGlyph::Contact:
        p.setPen(QPen(QColor(0x1A, 0x4F, 0x8B), 1.2));
        p.setBrush(QColor(0x2F, 0x7B, 0xCF));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(14, 7.5, 4, 4));
        p.drawRoundedRect(QRectF(14, 13, 4, 12), 1, 1);
        break;
    case ToolbarGlyph::Exit:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 3.2, Qt::SolidLine, Qt::RoundCap));
        // The arc starts at 60 degrees and sweeps 300 degrees clockwise, ending at 120. That
        // leaves a gap at the top, where the vertical stroke at the arc's centre x of 16 goes.
        p.drawArc(QRectF(5, 6, 22, 22), 60 * 16, -300 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 15));
        break;
    }
}

// Several sizes let the QIcon pick the closest pixmap for each use. painter.end() finishes the
// drawing before the pixmap is added to the icon.
QIcon drawnIcon(ToolbarGlyph glyph)
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(qreal(size) / kSize, qreal(size) / kSize);
        drawGlyph(painter, glyph);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// Drawn when first shown: the main window's dozen pictures at four sizes were
// a good part of building it, before the sign-in window.
QIcon toolbarIcon(ToolbarGlyph glyph)
{
    // The glyph is captured by value, so the lambda can run after this call has returned.
    return ui::lateIcon([glyph] { return drawnIcon(glyph); });
}

} // namespace ostrivo
