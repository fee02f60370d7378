#pragma once
// The rows a master-data list shows, read with one statement whatever the size
// of the table: the key and the listed columns of every row, optionally only
// the rows whose column contains a text, in key order. A single row can be
// read again in place after it was changed.
#include "shared/db/DbResult.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace ostrivo {

namespace db {
class Database;
}

namespace masterdata {

struct ListRow {
    int rid = 0;
    QVariantList values;  // the listed columns, in their order
};

// A table and the columns a list shows of it (the key RID is always read).
struct ListSource {
    QString table;
    QStringList columns;
};

// Rows whose column contains the text (compared as stored: texts are kept
// upper-cased, so callers upper-case the text the same way). Inactive while
// the column is empty.
struct ListFilter {
    QString column;
    QString text;
    bool active() const { return !column.isEmpty(); }
};

db::Result<QList<ListRow>> loadRows(db::Database &db, const ListSource &source,
                                    const ListFilter &filter = {});
// The row with the key; nothing when it no longer exists.
db::Result<std::optional<ListRow>> loadRow(db::Database &db, const ListSource &source, int rid);

// A number as typed, without grouping: "2024,1" with a decimal comma.
QString plainNumberText(const QVariant &value, const QLocale &locale = QLocale());

// The LIKE pattern of "contains text": the text between two "%", with the
// pattern characters % and _ (and the escape "!") taken literally.
QString containsPattern(const QString &text);

} // namespace masterdata
} // namespace ostrivo
