#pragma once
// Pick lists filled from a table: every value of a column, sorted, with an
// optional second column shown as "first[second]". A failure is shown in the
// error window (tag "FillComboItems") and leaves the list empty.
#include <QString>

class QComboBox;

namespace ostrivo {

namespace db {
class Database;
}

void FillComboItems(db::Database &db, QComboBox *box, const QString &table,
                    const QString &column, const QString &second = {});
// The same for a box bound to a column: one column only.
void FillDBComboItems(db::Database &db, QComboBox *box, const QString &table,
                      const QString &column);

} // namespace ostrivo
