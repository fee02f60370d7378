/*
 * Fills combo boxes from one table column through queries::columnValues, optionally showing a
 * second column as "first[second]"; a failed query is reported and leaves the box empty.
 */
#include "main/data/ComboFill.h"

#include "main/data/global_func.h"

#include <QComboBox>

namespace ostrivo {

void FillComboItems(db::Database &db, QComboBox *box, const QString &table,
                    const QString &column, const QString &second)
{
    // Cleared before the query, so a failed query leaves no stale items behind.
    box->clear();
    const auto values = queries::columnValues(db, table, column, second);
    if (!values) {
        ReportHelperFailure(QStringLiteral("FillComboItems"), values.error());
        return;
    }
    QStringList items;
    items.reserve(values->size());
    // With a second column, the values "ABC" and "12" show as "ABC[12]".
    for (const QStringList &value : values.value())
        items << (second.isEmpty() ? value.at(0)
                                   : value.at(0) + u'[' + value.at(1) + u']');
    box->addItems(items);
}

void FillDBComboItems(db::Database &db, QComboBox *box, const QString &table,
                      const QString &column)
{
    FillComboItems(db, box, table, column);
}

} // namespace ostrivo
