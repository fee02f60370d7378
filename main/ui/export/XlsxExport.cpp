// XLSX through libxlsxwriter: one sheet "Sheet 1", the titles in bold on the
// first row, values as their own types (never formulas: a formula's cached
// value would read 0 in programs that do not recalculate).
#include "main/ui/export/ExportFormats.h"
#include "main/ui/export/XlsxWriterLibrary.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

namespace ostrivo::listexport::detail {

namespace {

// Excel's limit for the text of one cell.
constexpr qsizetype kMaxCellText = 32767;

// A QDate becomes midnight of that day. The seconds keep their milliseconds as a fraction, so
// 12:30:05.250 is passed as 12, 30 and 5.25.
lxw_datetime excelDate(const QVariant &value)
{
    const QDateTime moment = value.typeId() == QMetaType::QDate
        ? QDateTime(value.toDate(), QTime(0, 0))
        : value.toDateTime();
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(),
            time.second() + time.msec() / 1000.0};
}

// Only a QDateTime whose time is not exactly midnight gets the date-and-time format; a QDateTime
// at midnight shows as a date.
bool hasTime(const QVariant &value)
{
    return value.typeId() == QMetaType::QDateTime && value.toDateTime().time() != QTime(0, 0);
}

// The width in characters is the given width, or else the title plus two, never less than 10.
int widthOf(const ExportTable &table, qsizetype column)
{
    const ExportColumn &c = table.columns.at(column);
    if (c.widthChars > 0)
        return c.widthChars;
    return int(qMax<qsizetype>(10, c.title.size() + 2));
}

// Owns the workbook handle. The destructor closes a handle that is still open, so early failed or
// cancelled returns still release it. close() returns the library's error and nulls the handle, so
// it is never closed twice.
class Workbook {
public:
    Workbook(const XlsxWriterApi &x, const QString &path) : m_x(x)
    {
        // Zeroed options keep the library's defaults; encodeName gives the path in the file
        // system's encoding.
        lxw_workbook_options options{};
        m_book = m_x.workbookNew(QFile::encodeName(path).constData(), &options);
    }
    ~Workbook()
    {
        if (m_book)
            m_x.workbookClose(m_book);
    }
    lxw_workbook *get() const { return m_book; }
    lxw_error close()
    {
        lxw_error error = m_x.workbookClose(m_book);
        m_book = nullptr;
        return error;
    }

private:
    const XlsxWriterApi &m_x;
    lxw_workbook *m_book = nullptr;
};

} // namespace

ExportOutcome writeXlsx(const ExportTable &table, const QString &path, const ExportProgress &progress)
{
    QString missing;
    // The library is loaded on first use. If the library or one of its functions is missing, the
    // reason comes back in missing and the export fails with it.
    const XlsxWriterApi *api = xlsxWriter(&missing);
    if (!api)
        return failed(QStringLiteral("Excel dosyası yazılamıyor: ") + missing);
    const XlsxWriterApi &x = *api;
    Workbook book(x, path);
    if (!book.get())
        return failed(QStringLiteral("Çalışma kitabı oluşturulamadı."));
    lxw_worksheet *sheet = x.addWorksheet(book.get(), "Sheet 1");
    if (!sheet)
        return failed(QStringLiteral("Çalışma sayfası oluşturulamadı."));
    lxw_format *bold = x.addFormat(book.get());
    x.setBold(bold);
    lxw_format *date = x.addFormat(book.get());
    x.setNumFormat(date, "dd.mm.yyyy");
    lxw_format *dateTime = x.addFormat(book.get());
    x.setNumFormat(dateTime, "dd.mm.yyyy hh:mm");
    // &C centres the footer; freezing one row keeps the heading row in view while scrolling.
    x.setFooter(sheet, "&CPage &P of &N");
    x.freezePanes(sheet, 1, 0);

    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const auto column = lxw_col_t(c);
        x.setColumn(sheet, column, column, widthOf(table, c), nullptr);
        // Titles fill sheet row 0 in bold, so data row r goes to sheet row r + 1.
        x.writeString(sheet, 0, column, table.columns.at(c).title.toUtf8().constData(),
                               bold);
    }
    ProgressTicker ticker(progress, table.rows.size());
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const QVariantList &row = table.rows.at(r);
        const auto sheetRow = lxw_row_t(r + 1);
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QVariant &value = row.at(c);
            const auto column = lxw_col_t(c);
            lxw_error error = LXW_NO_ERROR;
            // Null values and empty texts leave the cell blank; numbers are written as doubles.
            if (value.isNull()) {
                continue;
            } else if (isNumber(value)) {
                error = x.writeNumber(sheet, sheetRow, column, value.toDouble(), nullptr);
            } else if (isDate(value)) {
                lxw_datetime when = excelDate(value);
                error = x.writeDatetime(sheet, sheetRow, column, &when,
                                                 hasTime(value) ? dateTime : date);
            } else {
                // A longer text is cut to its first 32767 UTF-16 code units.
                const QString text = value.toString().left(kMaxCellText);
                if (!text.isEmpty())
                    error = x.writeString(sheet, sheetRow, column,
                                                   text.toUtf8().constData(), nullptr);
            }
            if (error != LXW_NO_ERROR)
                return failed(QString::fromUtf8(x.errorText(error)));
        }
        if (!ticker.rowDone(r + 1))
            return cancelled();
    }
    // Closing the book is what writes the file, so its error is the write's error.
    if (const lxw_error error = book.close(); error != LXW_NO_ERROR)
        return failed(QString::fromUtf8(x.errorText(error)));
    return written();
}

} // namespace ostrivo::listexport::detail
