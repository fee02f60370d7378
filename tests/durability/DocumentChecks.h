#pragma once
// What a half-written document leaves behind, counted in the database.
#include "shared/db/Database.h"

namespace ostrivo::test {

// Lines of `lines` whose header is not in `headers`; -1 when the count failed.
inline int linesWithoutHeader(db::Database &database, const QString &headers, const QString &lines)
{
    const auto count = database.scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MID NOT IN (SELECT RID FROM %2)")
            .arg(lines, headers));
    return count ? count->toInt() : -1;
}

// Headers of `headers` that do not have exactly `perDocument` lines.
inline int headersWithoutAllLines(db::Database &database, const QString &headers,
                                  const QString &lines, int perDocument)
{
    const auto count = database.scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 H WHERE (SELECT COUNT(*) FROM %2 L "
                       "WHERE L.MID = H.RID) <> ?")
            .arg(headers, lines),
        {perDocument});
    return count ? count->toInt() : -1;
}

} // namespace ostrivo::test
