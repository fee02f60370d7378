// The used range out of filled cells, the error value and the number texts:
// shared by the readers in the programs and by the .xls reader's own process.
#include "shared/sheet/Workbook.h"

#include <cmath>
#include <optional>

namespace ostrivo::sheet {

namespace detail {

SheetData unreadable(const QString &why)
{
    SheetData data;
    data.status = SheetStatus::Unreadable;
    data.error = why;
    return data;
}

QString tooManyRowsText(int maxRows)
{
    return QStringLiteral("Sayfada %1 satırdan fazlası var; en çok %1 satır okunur.")
        .arg(QLocale().toString(maxRows));
}

// An empty text returns true without being stored, so it never widens the used range.
bool RangeBuilder::add(int row, int column, const QString &text)
{
    if (row < 0 || column < 0 || row >= kMaxRow || column >= kMaxColumn) {
        m_refusal = QStringLiteral("Sayfa çok büyük.");
        return false;
    }
    if (text.isEmpty())
        return true;
    if (qint64(m_cells.size()) >= kMaxCells) {
        m_refusal = QStringLiteral("Sayfa çok büyük.");
        return false;
    }
    // The span is the difference plus one, so it is refused only past maxRows: with maxRows 3 and
    // top 0, row 2 is kept (2 < 3) and row 3 is refused.
    if (m_top >= 0 && qint64(qMax(row, m_bottom)) - qMin(row, m_top) >= m_control.maxRows) {
        m_refusal = tooManyRowsText(m_control.maxRows);
        return false;
    }
    // The cancel flag is read only when the stored count is a multiple of 4096, including before
    // the first cell; the cleared refusal lets refused() report Cancelled.
    if ((m_cells.size() & 0xFFF) == 0 && m_control.cancelled()) {
        m_refusal.clear();
        return false;
    }
    m_cells.push_back({row, column, text});
    if (m_top < 0) {
        m_top = m_bottom = row;
        m_left = m_right = column;
    } else {
        m_top = qMin(m_top, row);
        m_bottom = qMax(m_bottom, row);
        m_left = qMin(m_left, column);
        m_right = qMax(m_right, column);
    }
    return true;
}

SheetData cancelledSheet()
{
    SheetData data;
    data.status = SheetStatus::Cancelled;
    return data;
}

SheetData RangeBuilder::refused() const
{
    return m_refusal.isEmpty() ? cancelledSheet() : unreadable(m_refusal);
}

SheetData RangeBuilder::finish() const
{
    SheetData data;
    data.status = SheetStatus::Read;
    // Without stored cells the result is Read with no rows.
    if (m_top < 0)
        return data;
    // The range is the bounding rectangle, so a few far-apart cells can exceed kMaxCells: cells at
    // rows 0 and 999,999 in columns 0 and 4 make 1,000,000 × 5.
    const qint64 height = qint64(m_bottom) - m_top + 1;
    const qint64 width = qint64(m_right) - m_left + 1;
    if (height * width > kMaxCells)
        return unreadable(QStringLiteral("Sayfanın dolu alanı çok büyük (%1 satır, %2 sütun).")
                              .arg(height)
                              .arg(width));
    data.rows = QList<QStringList>(height, QStringList(width));
    // Every other position stays an empty string, and a later cell at the same position overwrites
    // an earlier one.
    for (const Cell &cell : m_cells)
        data.rows[cell.row - m_top][cell.column - m_left] = cell.text;
    return data;
}

} // namespace detail

namespace {

// The locale without grouping, made once for the locale a thread last asked
// for: making it costs an allocation, and a sheet holds many numbers.
const QLocale &ungrouped(const QLocale &locale)
{
    // Each thread keeps its own copy, rebuilt only when the asked locale changes, so the returned
    // reference lasts until this thread asks for another one.
    thread_local std::optional<QLocale> asked;
    thread_local QLocale plain;
    if (!asked || !(*asked == locale)) {
        asked = locale;
        plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
    }
    return plain;
}

} // namespace

QString percentText(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString();
    // Fifteen significant digits hide the multiplication's rounding: 0.07 × 100 gives
    // 7.000000000000001, shown as "7%".
    return ungrouped(locale).toString(value * 100, 'g', 15) + QLatin1Char('%');
}

QString numberText(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString();
    return ungrouped(locale).toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace ostrivo::sheet
