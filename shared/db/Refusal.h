#pragma once
// What the user is told when the database refuses a statement: one Turkish
// sentence that names the field (a value too long for its column, a value that
// must be unique, a field that must not be empty …), never the engine's own
// text or the statement. The full failure goes to the error log instead
// (shared/db/ErrorLog.h).
#include "shared/db/DbResult.h"

#include <QStringList>

namespace ostrivo::db {

enum class RefusalKind { TooLong, Duplicate, Empty, Rejected, Related, NumberRange, Other };

struct Refusal {
    RefusalKind kind = RefusalKind::Other;
    QString table;         // as the statement names it; empty when unknown
    QStringList columns;   // the column, or the columns it may be (same size)
    int size = 0;          // TooLong: the column's size
};

// Reads the engine's failure (either engine) into what was refused and where.
Refusal readRefusal(const DbError &error);

// The text for the window. A failure the program found itself (no engine
// code) keeps its own text, which is Turkish already.
QString refusalText(const DbError &error);

} // namespace ostrivo::db
