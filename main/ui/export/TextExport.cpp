// CSV and HTML: text written straight to the file, UTF-8.
#include "main/ui/export/ExportFormats.h"

#include <QFile>
#include <QStringList>

namespace ostrivo::listexport::detail {

namespace {

// Qt has no CSV writer: a field is quoted when it holds the separator, a quote
// or a line break, with its quotes doubled.
QString csvField(const QString &text)
{
    // Text without these four characters goes out unchanged; a;"b" is written as "a;""b""".
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Writes what `line` gives for every row, telling progress; the file is
// written in blocks.
template <typename Line>
ExportOutcome writeText(const QString &path, const QByteArray &head, const ExportTable &table,
                        Line line, const QByteArray &tail, const ExportProgress &progress)
{
    QFile file(path);
    // Truncate empties any existing file at the path, so the file holds only this run's bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(file.errorString());
    ProgressTicker ticker(progress, table.rows.size());
    // The head starts the first block. Each row is appended as UTF-8, and the block is written out
    // once it passes 64 KiB, so a long list is never held in memory whole.
    QByteArray block = head;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        block += line(i).toUtf8();
        if (block.size() > (1 << 16)) {
            if (file.write(block) != block.size())
                return failed(file.errorString());
            block.clear();
        }
        // Progress is told after each row; a false answer returns cancelled at once, and the tail
        // is never written.
        if (!ticker.rowDone(i + 1))
            return cancelled();
    }
    block += tail;
    // The last partial block and the tail go out together. The flush, and the error check after
    // close, catch write failures that the earlier calls did not report.
    if (file.write(block) != block.size() || !file.flush())
        return failed(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    return written();
}

} // namespace

ExportOutcome writeCsv(const ExportTable &table, const QString &path, const ExportProgress &progress)
{
    QStringList titles;
    for (const ExportColumn &column : table.columns)
        titles << csvField(column.title);
    // The byte-order mark comes first, then the titles. Every line, the heading included, ends in
    // CR LF.
    const QByteArray head =
        QByteArray("\xEF\xBB\xBF") + titles.join(QLatin1Char(';')).toUtf8() + "\r\n";
    return writeText(
        path, head, table,
        [&table](qsizetype i) {
            QStringList fields;
            // Fields come from the row's own values, so a row gives as many fields as it holds;
            // each value's text comes from cellText.
            for (const QVariant &value : table.rows.at(i))
                fields << csvField(cellText(value, false));
            return fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        },
        {}, progress);
}

ExportOutcome writeHtml(const ExportTable &table, const QString &path, const ExportProgress &progress)
{
    // Both %1 places, the page title and the h3 heading, receive the escaped table title.
    QString head = QStringLiteral(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
        "<style>\n"
        "body { font-family: Arial, sans-serif; font-size: 10pt; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #9a9788; padding: 2px 6px; white-space: nowrap; }\n"
        "th { background: #d8d4c0; text-align: left; }\n"
        "tbody tr:nth-child(even) { background: #ebe8d6; }\n"
        ".n { text-align: right; }\n"
        "</style>\n</head>\n<body>\n<h3>%1</h3>\n<table>\n<thead><tr>")
                       .arg(table.title.toHtmlEscaped());
    for (const ExportColumn &column : table.columns)
        head += (column.alignRight ? QStringLiteral("<th class=\"n\">") : QStringLiteral("<th>"))
            + column.title.toHtmlEscaped() + QStringLiteral("</th>");
    head += QStringLiteral("</tr></thead>\n<tbody>\n");
    // The alignments are copied out once for the row lambda; right.value gives false for a cell
    // beyond the last column.
    QList<bool> right;
    for (const ExportColumn &column : table.columns)
        right << column.alignRight;
    return writeText(
        path, head.toUtf8(), table,
        [&table, &right](qsizetype row) {
            QString line = QStringLiteral("<tr>");
            // Cells show shownText, the list's own text where it is given, HTML-escaped.
            for (qsizetype c = 0; c < table.rows.at(row).size(); ++c)
                line += (right.value(c) ? QStringLiteral("<td class=\"n\">") : QStringLiteral("<td>"))
                    + shownText(table, row, c).toHtmlEscaped() + QStringLiteral("</td>");
            return line + QStringLiteral("</tr>\n");
        },
        "</tbody>\n</table>\n</body>\n</html>\n", progress);
}

} // namespace ostrivo::listexport::detail
