// .xls (BIFF) through libfreexl.
#include "shared/sheet/Workbook.h"

#include <QFile>

#include <freexl.h>

namespace ostrivo::sheet::detail {

namespace {

// Closes the handle however the reading ends (freexl wants a close even after
// a failed open).
struct Handle {
    const void *xls = nullptr;
    ~Handle()
    {
        if (xls)
            freexl_close(xls);
    }
};

QString freexlError(int code)
{
    return QStringLiteral("Çalışma kitabı okunamadı (bozuk ya da desteklenmeyen dosya, kod %1).")
        .arg(code);
}

QString cellText(const FreeXL_CellValue &cell, const QLocale &locale)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return numberText(double(cell.value.int_value), locale);
    case FREEXL_CELL_DOUBLE:
        return numberText(cell.value.double_value, locale);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return QString();
    }
}

} // namespace

SheetData readXls(const QString &path, const QLocale &locale)
{
    Handle handle;
    const QByteArray name = QFile::encodeName(path);
    if (const int opened = freexl_open(name.constData(), &handle.xls); opened != FREEXL_OK)
        return unreadable(freexlError(opened));
    if (!handle.xls)
        return unreadable(freexlError(FREEXL_NULL_HANDLE));
    unsigned int sheets = 0;
    if (const int info = freexl_get_info(handle.xls, FREEXL_BIFF_SHEET_COUNT, &sheets);
        info != FREEXL_OK)
        return unreadable(freexlError(info));
    if (sheets == 0) {
        SheetData none;
        none.status = SheetStatus::NoSheet;
        return none;
    }
    if (const int selected = freexl_select_active_worksheet(handle.xls, 0); selected != FREEXL_OK)
        return unreadable(freexlError(selected));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (const int size = freexl_worksheet_dimensions(handle.xls, &rows, &columns);
        size != FREEXL_OK)
        return unreadable(freexlError(size));
    if (qint64(rows) * columns > 4 * kMaxCells)
        return unreadable(QStringLiteral("Sayfa çok büyük (%1 satır, %2 sütun).")
                              .arg(rows)
                              .arg(columns));
    RangeBuilder range;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (const int read = freexl_get_cell_value(handle.xls, r, c, &cell); read != FREEXL_OK)
                return unreadable(freexlError(read));
            if (!range.add(int(r), int(c), cellText(cell, locale)))
                return unreadable(QStringLiteral("Sayfa çok büyük."));
        }
    }
    return range.finish();
}

} // namespace ostrivo::sheet::detail
