/*
 * Runs the duplicate test and the write of a uniquely named row inside one db::Transaction. The
 * returned SaveResult names the step that stopped the save, if any. Every early return leaves the
 * transaction uncommitted; only the commit at the end makes the write stand. insertUnique either
 * draws the key from a series or reads it back after the insert. updateUnique leaves the row
 * itself out of the test and reports RowGone when no row was changed.
 */
#include "main/masterdata/UniqueRecords.h"

namespace ostrivo::masterdata {

namespace {

SaveResult outcome(SaveOutcome kind, int rid = 0, db::DbError error = {})
{
    return {kind, rid, std::move(error)};
}

// "(COL = ?)" or "(COL = ? OR COL = ?)" ...
QString sameValueCondition(const UniqueValue &unique)
{
    // There is one placeholder per same value, all on the one column. For example, two values on
    // CINSI give "(CINSI = ? OR CINSI = ?)".
    QStringList alternatives;
    for (qsizetype i = 0; i < unique.sameValues.size(); ++i)
        alternatives << unique.column + QStringLiteral(" = ?");
    return QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The key the database gave the row just inserted: the newest row holding the
// value, read inside the same transaction.
db::Result<int> newestKey(db::Database &db, const UniqueValue &unique)
{
    // Only the first same value is looked up, and MAX(RID) picks the newest row holding it. If no
    // row matches, MAX yields NULL and the key becomes 0.
    auto key = db.scalar(QStringLiteral("SELECT MAX(RID) FROM ") + unique.table
                             + QStringLiteral(" WHERE ") + unique.column + QStringLiteral(" = ?"),
                         {unique.sameValues.first()});
    if (!key)
        return key.error();
    return key->toInt();
}

} // namespace

SaveResult insertUnique(db::Database &db, const UniqueValue &unique,
                        std::optional<db::KeySeries> series, const QVariantList &values,
                        const QStringList &columns)
{
    db::Transaction transaction(db);
    if (!transaction.started())
        return outcome(SaveOutcome::StepFailed, 0, transaction.started().error());
    // A row holding any one of the same values counts as taken.
    const auto taken =
        queries::countWhere(db, unique.table, sameValueCondition(unique), unique.sameValues);
    if (!taken)
        return outcome(SaveOutcome::CheckFailed, 0, taken.error());
    if (taken.value() > 0)
        return outcome(SaveOutcome::NameTaken);

    // With a series, the drawn key goes first: values [name, colour] become [rid, name, colour].
    QVariantList row = values;
    int rid = 0;
    if (series) {
        // Asks for exactly one key and takes key->first as the row's RID.
        const auto key = db::drawKeys(db, *series, 1);
        if (!key)
            return outcome(SaveOutcome::KeyFailed, 0, key.error());
        rid = key->first;
        row.prepend(rid);
    }
    if (const auto inserted = queries::insertRow(db, row, unique.table, columns); !inserted)
        return outcome(SaveOutcome::WriteFailed, 0, inserted.error());
    if (!series) {
        // The key is read back before the commit, while the transaction is still open.
        const auto key = newestKey(db, unique);
        if (!key)
            return outcome(SaveOutcome::StepFailed, 0, key.error());
        rid = key.value();
    }
    if (const db::Status committed = transaction.commit(); !committed)
        return outcome(SaveOutcome::StepFailed, 0, committed.error());
    // Done carries the key that was drawn or read back.
    return outcome(SaveOutcome::Done, rid);
}

QList<Assignment> assignmentsOf(const QStringList &columns, const QVariantList &values)
{
    QList<Assignment> assignments;
    // Pairs stop at the shorter list. For example, three columns and two values give two
    // assignments.
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
        assignments << Assignment{columns.at(i), values.at(i)};
    return assignments;
}

SaveResult updateUnique(db::Database &db, const UniqueValue &unique, int rid,
                        const QList<Assignment> &assignments)
{
    db::Transaction transaction(db);
    if (!transaction.started())
        return outcome(SaveOutcome::StepFailed, rid, transaction.started().error());
    // The row's own RID is the first parameter. For rid 7 and one same value, the parameters are
    // [7, value].
    const auto taken = queries::countWhere(
        db, unique.table, QStringLiteral("(RID <> ?) and ") + sameValueCondition(unique),
        QVariantList{rid} + unique.sameValues);
    if (!taken)
        return outcome(SaveOutcome::CheckFailed, rid, taken.error());
    if (taken.value() > 0)
        return outcome(SaveOutcome::NameTaken, rid);
    const auto updated = queries::updateRow(db, assignments, unique.table, rid, QStringLiteral("RID"));
    if (!updated)
        return outcome(SaveOutcome::WriteFailed, rid, updated.error());
    // Zero changed rows means the row rid no longer exists, so nothing is committed.
    if (updated.value() == 0)
        return outcome(SaveOutcome::RowGone, rid);
    if (const db::Status committed = transaction.commit(); !committed)
        return outcome(SaveOutcome::StepFailed, rid, committed.error());
    return outcome(SaveOutcome::Done, rid);
}

} // namespace ostrivo::masterdata
