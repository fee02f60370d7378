/*
 * Builds multi-row INSERT text and checks bulk-insert input before passing the rows to the
 * engine's dialect. The insert runs inside Database::transaction, which nests inside any
 * transaction the caller already has open.
 */
#include "shared/db/BulkInsert.h"

#include "shared/db/Database.h"
#include "shared/db/Dialect.h"

namespace ostrivo::db {

QString insertSql(const QString &table, const QStringList &columns, int rowCount)
{
    // One row of placeholders: for columns a and b this is "(?, ?)".
    const QString row = QLatin1Char('(')
                        + QStringList(QList<QString>(columns.size(), QStringLiteral("?")))
                              .join(QStringLiteral(", "))
                        + QLatin1Char(')');
    // For table T, columns a and b, and a rowCount of 2, the result is "INSERT INTO T (a, b)
    // VALUES (?, ?), (?, ?)".
    return QStringLiteral("INSERT INTO %1 (%2) VALUES ")
               .arg(table, columns.join(QStringLiteral(", ")))
           + QStringList(QList<QString>(rowCount, row)).join(QStringLiteral(", "));
}

Status insertRows(Database &db, const QString &table, const QStringList &columns,
                  const QList<QVariantList> &rows)
{
    if (columns.isEmpty())
        return Status::failure(QStringLiteral("Sütun listesi boş."), table);
    // Every row is checked before anything is written, so a wrongly sized row anywhere means no
    // row is inserted.
    for (const QVariantList &row : rows)
        if (row.size() != columns.size())
            return Status::failure(QStringLiteral("%1 sütuna %2 değer verildi.")
                                       .arg(columns.size())
                                       .arg(row.size()),
                                   table);
    // An empty row list succeeds without opening a transaction or sending a statement.
    if (rows.isEmpty())
        return {};
    return db.transaction([&] { return db.dialect().insertRows(db, table, columns, rows); });
}

} // namespace ostrivo::db
