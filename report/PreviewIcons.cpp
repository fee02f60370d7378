/*
 * Draws each preview tool bar picture with QPainter on a 16-by-16 logical canvas and turns it into
 * a QIcon. previewIcon makes two pixmaps, at device pixel ratio 1 and 2, and draw paints the same
 * coordinates into both, so the 32-pixel copy gets finer lines from the painter's scaling. draw
 * chooses the picture with a switch. The helpers sheet, triangle and magnifier set their own pen
 * and brush, and a case that draws after calling one of them keeps that state.
 */
#include "report/PreviewIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ostrivo::report {

namespace {

// The navy used for outlines, arrows and text in most pictures. White is the paper inside sheets
// and the magnifier's lens.
const QColor kInk(0, 64, 128);
const QColor kPaper(255, 255, 255);

// Callers pass half-pixel edges such as 4.5 and 1.5. These put the 1-pixel outline on the centre
// of a pixel, so at scale 1 it fills one pixel column and is not smeared over two.
void sheet(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// This is a filled arrowhead 6 wide, running from y 3 to y 13 with its point at y 8. `x` is the
// left edge in both directions. For example, Next passes 5, which gives a shape from x 5 to x 11
// that points right and is centred on the canvas. The pen is left cleared afterwards.
void triangle(QPainter &p, bool right, double x)
{
    QPainterPath path;
    if (right) {
        path.moveTo(x, 3);
        path.lineTo(x + 6, 8);
        path.lineTo(x, 13);
    } else {
        path.moveTo(x + 6, 3);
        path.lineTo(x, 8);
        path.lineTo(x + 6, 13);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(path);
}

// The lens is a circle 9 across whose handle runs from its lower right to the corner. The bar
// through the lens centre (6,6) is a minus, and it becomes a plus when `plus` adds the upright
// stroke.
void magnifier(QPainter &p, bool plus)
{
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (plus)
        p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
}

void draw(QPainter &p, PreviewIcon which)
{
    switch (which) {
    // Printer picture: a sheet going in at the top, then a grey body, then a sheet coming out that
    // is drawn over the body's lower part. The body keeps the navy 1-pixel pen that sheet set.
    case PreviewIcon::Print:
        sheet(p, QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(209, 209, 194));
        p.drawRect(QRectF(1.5, 6.5, 13, 5));
        sheet(p, QRectF(4.5, 9.5, 7, 5));
        break;
    case PreviewIcon::WholePage:
        sheet(p, QRectF(4.5, 1.5, 7, 13));
        p.drawLine(QPointF(6, 5), QPointF(10, 5));
        p.drawLine(QPointF(6, 8), QPointF(10, 8));
        break;
    case PreviewIcon::PageWidth:
        sheet(p, QRectF(1.5, 3.5, 13, 9));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        p.drawLine(QPointF(3, 8), QPointF(5, 6));
        p.drawLine(QPointF(13, 8), QPointF(11, 6));
        break;
    case PreviewIcon::Actual: {
        // The font size is set in pixels, so the text is measured in the canvas's own 16 units.
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("1:1"));
        break;
    }
    case PreviewIcon::ZoomOut:
        magnifier(p, false);
        break;
    case PreviewIcon::ZoomIn:
        magnifier(p, true);
        break;
    case PreviewIcon::First:
        // First and Last are mirror images about x 8. First has a bar from 3 to 5 and a triangle
        // from 6 to 12; Last has a triangle from 4 to 10 and a bar from 11 to 13. fillRect ignores
        // the pen.
        p.fillRect(QRectF(3, 3, 2, 10), kInk);
        triangle(p, false, 6);
        break;
    case PreviewIcon::Previous:
        triangle(p, false, 5);
        break;
    case PreviewIcon::Next:
        triangle(p, true, 5);
        break;
    case PreviewIcon::Last:
        triangle(p, true, 4);
        p.fillRect(QRectF(11, 3, 2, 10), kInk);
        break;
    case PreviewIcon::Cancel:
        // The stop picture is a plain red rounded square with no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 32, 32));
        p.drawRoundedRect(QRectF(3, 3, 10, 10), 2, 2);
        break;
    case PreviewIcon::Exit:
        // The pen is set twice: navy for the door, then thicker red for the arrow leaving it to
        // the right.
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2.5, 1.5, 8, 13));
        p.setPen(QPen(QColor(176, 32, 32), 1.6));
        p.drawLine(QPointF(7, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(14.5, 8), QPointF(12, 5.5));
        p.drawLine(QPointF(14.5, 8), QPointF(12, 10.5));
        break;
    case PreviewIcon::Pdf: {
        sheet(p, QRectF(2.5, 1.5, 11, 13));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(6);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(176, 32, 32));
        p.drawText(QRectF(2, 4, 12, 8), Qt::AlignCenter, QStringLiteral("PDF"));
        break;
    }
    case PreviewIcon::Mail: {
        // An envelope with its flap.
        sheet(p, QRectF(1.5, 3.5, 13, 9));
        p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 8.5), QPointF(14.5, 3.5)}));
        break;
    }
    }
}

} // namespace

// Once the ratio is set, both pixmaps measure 16 logical units: 16 device pixels at scale 1 and 32
// at scale 2. QIcon can then pick the copy that matches the screen.
QIcon previewIcon(PreviewIcon which)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new QPixmap's contents are undefined, so it is cleared to transparent before anything
        // is drawn.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, which);
        // The painter is ended before the pixmap is added to the icon, so the drawing is finished
        // first.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace ostrivo::report
