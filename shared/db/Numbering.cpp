/*
 * Maps each key series to its table and to its GetRef procedure name, and reserves keys through
 * the dialect. The dialect returns the last key of a run of count keys, and drawKeys derives the
 * block's first key from it.
 */
#include "shared/db/Numbering.h"

#include "shared/db/Database.h"
#include "shared/db/Dialect.h"

#include <array>

namespace ostrivo::db {

namespace {
// Kept in the order of the KeySeries enumerators, because a series' integer value indexes this
// array.
constexpr std::array kTables = {"MTeklif", "DTeklif", "MSparis", "DSparis", "Firmalar", "Stoklar"};
}

QString tableOf(KeySeries series)
{
    return QString::fromLatin1(kTables[static_cast<size_t>(series)]);
}

QString procedureOf(KeySeries series)
{
    return QStringLiteral("GetRef") + tableOf(series);
}

// Trims the name and ignores case, so " getrefstoklar " gives Stoklar; an unknown name gives
// nullopt.
std::optional<KeySeries> seriesOfProcedure(const QString &name)
{
    for (size_t i = 0; i < kTables.size(); ++i) {
        const auto series = static_cast<KeySeries>(i);
        if (name.trimmed().compare(procedureOf(series), Qt::CaseInsensitive) == 0)
            return series;
    }
    return std::nullopt;
}

Result<KeyBlock> drawKeys(Database &db, KeySeries series, int count)
{
    if (count < 1)
        return DbError{QStringLiteral("Geçersiz numara adedi: %1").arg(count), procedureOf(series)};
    auto last = db.dialect().drawKeys(db, tableOf(series), count);
    if (!last)
        return last.error();
    // A last key of 105 for count 5 gives the block 101 to 105. A last key below count would make
    // the first key zero or negative, so it is refused.
    if (last.value() < count)
        return DbError{QStringLiteral("Numara verilemedi."), procedureOf(series)};
    return KeyBlock{last.value() - count + 1, count};
}

Result<int> GetRefKey(Database &db, KeySeries series)
{
    auto block = drawKeys(db, series, 1);
    if (!block)
        return block.error();
    return block.value().first;
}

} // namespace ostrivo::db
