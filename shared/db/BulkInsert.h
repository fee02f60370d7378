#pragma once
// Inserts many rows of one table in the way that is fastest on the engine:
// COPY on PostgreSQL, one INSERT prepared once per connection on SQLite; values
// are data, never SQL text. Used where a command writes hundreds or thousands
// of rows (document lines, imported stock).
#include "shared/db/DbResult.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace ostrivo::db {

class Database;

// Each row holds one value per column, in the order of `columns`. Runs inside
// the caller's transaction when there is one, else in its own.
Status insertRows(Database &db, const QString &table, const QStringList &columns,
                  const QList<QVariantList> &rows);

// An INSERT of `rowCount` rows at once: ? placeholders, row by row.
QString insertSql(const QString &table, const QStringList &columns, int rowCount);

} // namespace ostrivo::db
