#pragma once
// Reading the first worksheet of a spreadsheet workbook (.xls or .xlsx) as
// text, without a database or a window. The used range (the rectangle from the
// first to the last filled cell) comes back as rows of cell texts, each row as
// wide as the range; number cells are written with the decimal separator of
// the given locale and without grouping, so that the same locale reads them
// back. A workbook that cannot be opened, is damaged or is too large gives an
// error value, never a crash: the readers check every size and index they take
// from the file, and the used range is capped (kMaxCells).
#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

namespace ostrivo::sheet {

enum class SheetStatus {
    Read,        // rows hold the used range (empty when no cell is filled)
    NoSheet,     // the workbook holds no worksheet
    Unreadable,  // not a workbook, damaged or too large: see error
    Cancelled,   // stopped from outside (ReadControl::cancel)
};

struct SheetData {
    SheetStatus status = SheetStatus::Unreadable;
    QList<QStringList> rows;  // the used range, top to bottom
    QString error;            // why it could not be read (Unreadable)
    bool ok() const { return status == SheetStatus::Read; }
};

// The largest used range read (rows times columns).
inline constexpr qint64 kMaxCells = 4'000'000;
// The largest last row and column a cell may name (those of the .xlsx format).
inline constexpr int kMaxRow = 1'048'576;
inline constexpr int kMaxColumn = 16'384;

// How a reading is bounded and stopped from outside.
struct ReadControl {
    // Rows of the used range accepted: a sheet with more is refused as soon
    // as a cell beyond them is met, before the rest is read.
    int maxRows = kMaxRow;
    // Set from another thread to stop the reading (status Cancelled).
    const std::atomic<bool> *cancel = nullptr;
    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

// Picks the reader by the file's content (a zip is .xlsx, a compound document
// .xls), falling back to the extension. An .xls is read in a process of its
// own (readXlsInChild): libfreexl has faults on damaged files that no check in
// front of it can rule out, and there they end that process only.
SheetData readFirstSheet(const QString &path, const QLocale &locale = QLocale());
SheetData readFirstSheet(const QString &path, const QLocale &locale, const ReadControl &control);

// The text of a number cell: shortest round-trip form, locale's decimal
// separator, no grouping.
QString numberText(double value, const QLocale &locale);
// The text of a number cell shown as a percent: the percent with up to 15
// significant digits and a "%" after it (0.1 -> "10%"), as the cell shows it.
QString percentText(double value, const QLocale &locale);

namespace detail {
// How a number format shows its number.
struct NumberStyle {
    enum Kind : quint8 { Plain, Percent, Date } kind = Plain;
    bool hasDate = false, hasTime = false;
    bool elapsed = false;  // hours past a day ([h]:mm:ss)
    bool isoDate = false;  // year-month-day with dashes
};
NumberStyle numberStyle(const QString &code);
NumberStyle builtinNumberStyle(int id);  // a format the file names by number only
} // namespace detail

// The text of a number cell in its style: a percent (percentText), a date
// ("2021-01-01" for year-month-day formats, else the locale's short date;
// MM/dd/yyyy in the C locale), a time ("14:30:00"), an elapsed time
// ("255:10:10"), a date with a time of day shows the time too; else
// numberText. `date1904`: the workbook counts its days
// from 1904.
QString styledNumberText(double value, const detail::NumberStyle &style, bool date1904,
                         const QLocale &locale);

namespace detail {
// The readers in this process. The programs call readXls through
// readXlsInChild only.
SheetData readXls(const QString &path, const QLocale &locale, const ReadControl &control = {});
// The first worksheet of a BIFF8 or BIFF5 workbook stream (the "Workbook" or
// "Book" stream of an .xls); BIFF2-4 is refused with oldFormatText().
SheetData readBiffStream(const QByteArray &stream, const QLocale &locale,
                         const ReadControl &control = {});
QString oldFormatText();
SheetData readXlsx(const QString &path, const QLocale &locale, const ReadControl &control = {});

// Collects filled cells and makes the used range out of them.
class RangeBuilder {
public:
    explicit RangeBuilder(const ReadControl &control = {}) : m_control(control) {}
    // False when the cell lies beyond the limits or the reading was
    // cancelled: refused() tells which.
    bool add(int row, int column, const QString &text);
    SheetData finish() const;
    SheetData refused() const;

private:
    ReadControl m_control;
    QString m_refusal;  // empty when cancelled
    struct Cell {
        int row, column;
        QString text;
    };
    std::vector<Cell> m_cells;  // moved, not copied, as it grows
    int m_top = -1, m_bottom = -1, m_left = -1, m_right = -1;
};

SheetData unreadable(const QString &why);
SheetData cancelledSheet();


// The .xls reader's program, beside the running program.
inline constexpr char kXlsReaderName[] = "ostrivo-xls-reader";
QString xlsReaderProgram();
// Reads an .xls with the given reader program: `program PATH LOCALE` writes
// the sheet to its standard output (encodeSheet). A program that is missing,
// crashes, is killed, overruns its time, fails or answers in another form
// gives the Unreadable value with the reason.
// `control` bounds the rows (passed on to the program) and cancels: the
// program is ended then.
SheetData readXlsInChild(const QString &path, const QLocale &locale, const QString &program,
                         const ReadControl &control = {});
// The message of a sheet with more rows than accepted.
QString tooManyRowsText(int maxRows);

// The reader program's answer: a versioned binary form of SheetData.
QByteArray encodeSheet(const SheetData &sheet);
// Unreadable when the bytes are not a whole answer of this form.
SheetData decodeSheet(const QByteArray &bytes);
} // namespace detail

} // namespace ostrivo::sheet
