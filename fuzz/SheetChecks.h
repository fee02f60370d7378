#pragma once
// What every result of the workbook reader must be, whatever the file held.
#include "fuzz/FuzzTarget.h"
#include "shared/sheet/Workbook.h"

namespace ostrivo::fuzz {

inline void checkSheet(const sheet::SheetData &data)
{
    using sheet::SheetStatus;
    if (data.status != SheetStatus::Read) {
        FUZZ_CHECK(data.rows.isEmpty());
        FUZZ_CHECK(data.status == SheetStatus::NoSheet || !data.error.isEmpty());
        return;
    }
    if (data.rows.isEmpty())
        return;
    // A rectangle within the limits.
    const qsizetype width = data.rows.first().size();
    FUZZ_CHECK(width > 0 && width <= sheet::kMaxColumn);
    FUZZ_CHECK(data.rows.size() <= sheet::kMaxRow);
    FUZZ_CHECK(qint64(width) * data.rows.size() <= sheet::kMaxCells);
    for (const QStringList &row : data.rows)
        FUZZ_CHECK(row.size() == width);
}

inline const QLocale &turkish()
{
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

} // namespace ostrivo::fuzz
