#include "shared/db/BulkInsert.h"

#include "shared/db/Database.h"
#include "shared/db/Dialect.h"

#include <algorithm>

namespace ostrivo::db {

QString insertSql(const QString &table, const QStringList &columns, int rowCount)
{
    const QString row = QLatin1Char('(')
                        + QStringList(QList<QString>(columns.size(), QStringLiteral("?")))
                              .join(QStringLiteral(", "))
                        + QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES ")
               .arg(table, columns.join(QStringLiteral(", ")))
           + QStringList(QList<QString>(rowCount, row)).join(QStringLiteral(", "));
}

Status insertRows(Database &db, const QString &table, const QStringList &columns,
                  const QList<QVariantList> &rows)
{
    if (columns.isEmpty())
        return Status::failure(QStringLiteral("Sütun listesi boş."), table);
    for (const QVariantList &row : rows)
        if (row.size() != columns.size())
            return Status::failure(QStringLiteral("%1 sütuna %2 değer verildi.")
                                       .arg(columns.size())
                                       .arg(row.size()),
                                   table);
    const int chunk = db.dialect().rowsPerInsert(int(columns.size()));
    return db.transaction([&]() -> Status {
        // Whole chunks share one prepared statement; the last, shorter one has its own.
        Statement whole(db, insertSql(table, columns, chunk));
        for (qsizetype first = 0; first < rows.size(); first += chunk) {
            const int count = int(std::min<qsizetype>(chunk, rows.size() - first));
            QVariantList values;
            values.reserve(count * columns.size());
            for (qsizetype r = first; r < first + count; ++r)
                values += rows.at(r);
            const Result<int> done = count == chunk
                                         ? whole.exec(values)
                                         : db.exec(insertSql(table, columns, count), values);
            if (!done)
                return done.status();
        }
        return {};
    });
}

} // namespace ostrivo::db
