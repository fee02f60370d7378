#pragma once
// Physical column order of the tables that are written whole: document headers
// and lines, companies and stock items. The lists follow the creation scripts
// (sql/*/cdb.sql) column by column; inserts without an explicit column list and
// the readers that take a row by position rely on them.
#include <QString>
#include <QStringList>

namespace ostrivo::db {

// Column names of `table` in physical order; the table name is compared
// case-blind. Empty for a table without a fixed layout.
QStringList tableColumns(const QString &table);

} // namespace ostrivo::db
