#pragma once
// Writing a list to a file: the one export of every list window (companies,
// stock items, the document lists). Works on a plain table, titles and rows of
// values, so it is testable without any window; ExportGrid.h takes the table
// from a grid and asks the user for the file.
//
// Formats, chosen by the file's ending:
//   .csv      ";" between fields, UTF-8 with a byte-order mark (spreadsheet
//             programs then show Turkish letters), numbers with the
//             workstation's decimal separator, dates dd.mm.yyyy
//   .xlsx     sheet "Sheet 1", numbers as numbers, dates as dates, values only
//             (no formulas), page footer "Page &P of &N"
//   .html     one table, UTF-8
//   .pdf      a table over as many pages as it needs, the heading row on each
//             page, footer "Page n of m"
//   .sqlite   a SQLite file holding the table EXPORT_TABLE, one column per
//             title (numbers as INTEGER or REAL, dates as yyyy-mm-dd text)
//
// The file appears only when the export is complete: it is written under a
// temporary name in the same folder and renamed at the end, so a cancelled or
// failed export leaves no file behind (and an existing file untouched).
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace ostrivo::listexport {

enum class ExportFormat { Csv, Xlsx, Html, Pdf, Sqlite };

struct ExportColumn {
    QString title;
    int widthChars = 0;  // 0: from the title and the values
    bool alignRight = false;  // numbers
};

struct ExportTable {
    QString title;  // heading of the HTML and PDF pages
    QList<ExportColumn> columns;
    // One value per column: texts, numbers (int, double), dates (QDate,
    // QDateTime) or null.
    QList<QVariantList> rows;
    // The values as the list shows them (optional): the HTML and PDF pages
    // show these texts; without them numbers get up to four decimals.
    QList<QStringList> shown;
};

// Told after every block of rows: rows written so far and in all. Returning
// false cancels the export.
using ExportProgress = std::function<bool(qsizetype done, qsizetype total)>;

enum class ExportStatus { Written, Cancelled, Failed };

struct ExportOutcome {
    ExportStatus status = ExportStatus::Failed;
    QString error;  // for Failed
};

ExportOutcome writeTable(const ExportTable &table, ExportFormat format, const QString &path,
                         const ExportProgress &progress = {});

// The format of a file name by its ending (case-blind); nothing for others.
std::optional<ExportFormat> formatOfFile(const QString &path);
// The file chooser's filter: one entry per format, Excel first.
QString exportFileFilter();

} // namespace ostrivo::listexport
