// PDF through Qt: A4, the list's title over the first page, the heading row
// on every page, one line per row, and the footer "Page n of m". Nothing is
// cut: a heading wraps in its cell (the heading row is as tall as the longest
// needs), a value too wide for its cell is set smaller or wraps within it. The margins are those of the list export: 1.17 in left,
// 0.57 in right, 0.78 in top and bottom.
#include "main/ui/export/ExportFormats.h"

#include "shared/ui/TextFit.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace ostrivo::listexport::detail {

namespace {

constexpr int kResolution = 300;  // dots per inch of the page's coordinates

// Widths of the columns in dots, in proportion to their characters, filling
// the printable width.
QList<qreal> columnWidths(const ExportTable &table, qreal printable)
{
    QList<qreal> chars;
    qreal total = 0;
    for (const ExportColumn &column : table.columns) {
        const qreal c = column.widthChars > 0 ? column.widthChars
                                              : qMax<qsizetype>(8, column.title.size() + 2);
        chars << c;
        total += c;
    }
    QList<qreal> widths;
    for (qreal c : chars)
        widths << (total > 0 ? printable * c / total : printable);
    return widths;
}

qreal toMm(qreal dots)
{
    return dots / kResolution * 25.4;
}

// Draws the whole text in the cell: at the font's size when it fits, else
// smaller or wrapped (headings wrap first).
void drawFitted(QPainter &painter, const QRectF &cell, const QFont &font, const QString &text,
                Qt::Alignment align, bool heading)
{
    const TextFit fit = fitText(font, text, QSizeF(toMm(cell.width()), toMm(cell.height())),
                                kPrintFloorPt, heading);
    painter.setFont(printFont(font, fit.pointSize));
    const int flags = int(align | Qt::AlignVCenter) | (fit.wrapped ? Qt::TextWordWrap : 0);
    painter.drawText(cell, flags, text);
}

qreal totalChars(const ExportTable &table)
{
    qreal total = 0;
    for (const ExportColumn &column : table.columns)
        total += column.widthChars > 0 ? column.widthChars : column.title.size() + 2;
    return total;
}

} // namespace

ExportOutcome writePdf(const ExportTable &table, const QString &path, const ExportProgress &progress)
{
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setTitle(table.title);
    writer.setCreator(QStringLiteral("Ostrivo"));
    // Wide lists go across the page.
    const auto orientation =
        totalChars(table) > 110 ? QPageLayout::Landscape : QPageLayout::Portrait;
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                     QMarginsF(1.17, 0.78, 0.57, 0.78), QPageLayout::Inch));

    QPainter painter;
    if (!painter.begin(&writer))
        return failed(QStringLiteral("PDF dosyası açılamadı."));
    const QFont font = printFont(QFont(QStringLiteral("Arial")), 8);
    QFont bold = font;
    bold.setBold(true);
    QFont heading = printFont(bold, 12);

    const QRectF page = painter.viewport();  // the printable area, in dots
    const qreal rowHeight = QFontMetricsF(font, &writer).height() * 1.5;
    const qreal footerHeight = rowHeight * 1.5;
    const qreal titleHeight = table.title.isEmpty() ? 0 : QFontMetricsF(heading, &writer).height() * 1.8;
    const QList<qreal> widths = columnWidths(table, page.width());
    const qreal padding = kResolution * 0.03;
    QStringList titles;
    for (const ExportColumn &column : table.columns)
        titles << column.title;
    // The heading row holds every heading wrapped at its own size.
    qreal headingHeight = rowHeight;
    for (qsizetype c = 0; c < widths.size(); ++c) {
        const qreal lines = wrappedHeightMm(bold, titles.at(c), toMm(widths.at(c) - 2 * padding));
        headingHeight = qMax(headingHeight, lines / 25.4 * kResolution + rowHeight / 3);
    }

    const auto rowsFitting = [&](qreal top) {
        return qMax(1, int((page.height() - footerHeight - top - headingHeight) / rowHeight));
    };
    const int firstPageRows = rowsFitting(titleHeight);
    const int pageRows = rowsFitting(0);
    const qsizetype rows = table.rows.size();
    const int pages =
        rows <= firstPageRows ? 1 : 1 + int((rows - firstPageRows + pageRows - 1) / pageRows);

    const QPen rule(QColor(0x9a, 0x97, 0x88), kResolution * 0.75 / 72);
    const auto drawCells = [&](qreal y, const QStringList &texts, bool headingRow, bool shaded) {
        qreal x = 0;
        const qreal height = headingRow ? headingHeight : rowHeight;
        const QRectF line(0, y, page.width(), height);
        if (headingRow)
            painter.fillRect(line, QColor(0xd8, 0xd4, 0xc0));
        else if (shaded)
            painter.fillRect(line, QColor(235, 232, 214));
        for (qsizetype c = 0; c < widths.size(); ++c) {
            const QRectF cell(x + padding, y, widths.at(c) - 2 * padding, height);
            const Qt::Alignment align =
                table.columns.at(c).alignRight ? Qt::AlignRight : Qt::AlignLeft;
            drawFitted(painter, cell, headingRow ? bold : font, texts.value(c), align, headingRow);
            x += widths.at(c);
        }
        painter.setPen(rule);
        painter.drawLine(QLineF(0, y + height, page.width(), y + height));
        painter.setPen(Qt::black);
    };

    ProgressTicker ticker(progress, rows);
    qsizetype next = 0;
    for (int number = 1; number <= pages; ++number) {
        if (number > 1 && !writer.newPage())
            return failed(QStringLiteral("PDF sayfası eklenemedi."));
        qreal y = 0;
        if (number == 1 && !table.title.isEmpty()) {
            painter.setFont(heading);
            painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop,
                             table.title);
            y = titleHeight;
        }
        drawCells(y, titles, true, false);
        y += headingHeight;
        const qsizetype last = qMin(rows, next + (number == 1 ? firstPageRows : pageRows));
        for (; next < last; ++next) {
            QStringList texts;
            for (qsizetype c = 0; c < table.columns.size(); ++c)
                texts << shownText(table, next, c);
            drawCells(y, texts, false, next % 2 == 1);
            y += rowHeight;
            if (!ticker.rowDone(next + 1)) {
                painter.end();
                return cancelled();
            }
        }
        painter.setFont(font);
        painter.drawText(QRectF(0, page.height() - footerHeight, page.width(), footerHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(number).arg(pages));
    }
    if (!painter.end())
        return failed(QStringLiteral("PDF dosyası yazılamadı."));
    if (!QFile::exists(path) || QFile(path).size() == 0)
        return failed(QStringLiteral("PDF dosyası yazılamadı."));
    return written();
}

} // namespace ostrivo::listexport::detail
