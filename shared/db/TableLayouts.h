#pragma once
// Physical column order of the tables that are written whole: document headers
// and lines, companies and stock items. The lists follow the creation scripts
// (sql/*/cdb.sql) column by column; inserts without an explicit column list and
// the readers that take a row by position rely on them.
//
// The sizes of every text column, per table: the one table that the entry
// boxes take their maximum lengths from and that the creation scripts of both
// engines agree with (varchar(N), and on SQLite CHECK(length(col) <= N)).
#include <QList>
#include <QString>
#include <QStringList>

namespace ostrivo::db {

// Column names of `table` in physical order; the table name is compared
// case-blind. Empty for a table without a fixed layout.
QStringList tableColumns(const QString &table);

struct TextColumn {
    QString column;  // "ADRES"
    int size;        // characters
    QString label;   // the field as the windows name it: "Adres"
};

// The tables that have text columns, as the creation scripts spell them.
QStringList textTables();
// The text columns of `table` (case-blind), in physical order; empty for
// an unknown table.
QList<TextColumn> textColumns(const QString &table);
// The size of a text column in characters; 0 when it is none (names case-blind).
int columnSize(const QString &table, const QString &column);
// The field's name for messages; the column name itself when it has none.
QString columnLabel(const QString &table, const QString &column);

} // namespace ostrivo::db
