// PDF through Qt: A4, the list's title over the first page, the heading row
// on every page, one line per row (longer texts end in "…"), and the footer
// "Page n of m". The margins are those of the list export: 1.17 in left,
// 0.57 in right, 0.78 in top and bottom.
#include "main/ui/export/ExportFormats.h"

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
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    QFont bold = font;
    bold.setBold(true);
    QFont heading = font;
    heading.setPointSizeF(12);
    heading.setBold(true);

    const QRectF page = painter.viewport();  // the printable area, in dots
    const qreal rowHeight = QFontMetricsF(font, &writer).height() * 1.5;
    const qreal footerHeight = rowHeight * 1.5;
    const qreal titleHeight = table.title.isEmpty() ? 0 : QFontMetricsF(heading, &writer).height() * 1.8;
    const QList<qreal> widths = columnWidths(table, page.width());
    const qreal padding = kResolution * 0.03;

    const auto rowsFitting = [&](qreal top) {
        return qMax(1, int((page.height() - footerHeight - top - rowHeight) / rowHeight));
    };
    const int firstPageRows = rowsFitting(titleHeight);
    const int pageRows = rowsFitting(0);
    const qsizetype rows = table.rows.size();
    const int pages =
        rows <= firstPageRows ? 1 : 1 + int((rows - firstPageRows + pageRows - 1) / pageRows);

    const QPen rule(QColor(0x9a, 0x97, 0x88), kResolution * 0.75 / 72);
    const auto drawCells = [&](qreal y, const QStringList &texts, bool headingRow, bool shaded) {
        qreal x = 0;
        const QRectF line(0, y, page.width(), rowHeight);
        if (headingRow)
            painter.fillRect(line, QColor(0xd8, 0xd4, 0xc0));
        else if (shaded)
            painter.fillRect(line, QColor(235, 232, 214));
        painter.setFont(headingRow ? bold : font);
        for (qsizetype c = 0; c < widths.size(); ++c) {
            const QRectF cell(x + padding, y, widths.at(c) - 2 * padding, rowHeight);
            const QString text =
                painter.fontMetrics().elidedText(texts.value(c), Qt::ElideRight, int(cell.width()));
            const Qt::Alignment align =
                table.columns.at(c).alignRight ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(cell, int(align | Qt::AlignVCenter), text);
            x += widths.at(c);
        }
        painter.setPen(rule);
        painter.drawLine(QLineF(0, y + rowHeight, page.width(), y + rowHeight));
        painter.setPen(Qt::black);
    };
    QStringList titles;
    for (const ExportColumn &column : table.columns)
        titles << column.title;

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
        y += rowHeight;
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
