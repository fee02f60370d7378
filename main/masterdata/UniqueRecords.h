#pragma once
// Writing a master-data row whose name must be unique in its table (brands,
// colours, price lists, companies, stock items): the duplicate test and the
// write run in one transaction, so a test that cannot be made never lets the
// write through and a failed write leaves nothing behind.
#include "main/data/Queries.h"
#include "shared/db/Numbering.h"

#include <optional>

namespace ostrivo::masterdata {

enum class SaveOutcome {
    Done,
    NameEmpty,    // the unique value is empty after trimming
    NotANumber,   // a number entry holds no number
    NameTaken,    // another row holds the value
    CheckFailed,  // the duplicate test could not be made; nothing written
    KeyFailed,    // no key could be drawn; nothing written
    WriteFailed,  // the database refused the row
    RowGone,      // the row to change no longer exists
    StepFailed,   // the transaction around the test and the write failed; nothing written
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::WriteFailed;
    int rid = 0;        // the key of the row written
    db::DbError error;  // for CheckFailed, KeyFailed and WriteFailed
};

// The unique column and the values that count as "the same": a row holding
// any of them is a duplicate.
struct UniqueValue {
    QString table;
    QString column;
    QVariantList sameValues;
};

// A new row. With a key series the key is drawn and put before `values`, which
// then fill every column in physical order; without one the database makes the
// key and `values` fill `columns`.
SaveResult insertUnique(db::Database &db, const UniqueValue &unique,
                        std::optional<db::KeySeries> series, const QVariantList &values,
                        const QStringList &columns = {});
// Column = value, pair by pair.
QList<Assignment> assignmentsOf(const QStringList &columns, const QVariantList &values);

// A change of the row `rid`; its own row does not count as a duplicate.
SaveResult updateUnique(db::Database &db, const UniqueValue &unique, int rid,
                        const QList<Assignment> &assignments);

} // namespace ostrivo::masterdata
