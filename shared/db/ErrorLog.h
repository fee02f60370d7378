#pragma once
// The error log of Ostrivo and KZVConfig: ErrorLog.txt in the program folder,
// readable and writable by its owner only. Every database failure shown in a
// window is written here whole: the time, the tag of the window or helper, the
// engine's code and message and the statement. Statements hold no values (they
// are bound), so no password or digest reaches the log.
#include "shared/db/DbResult.h"

#include <QDateTime>

namespace ostrivo::db {

// programFolder() + "ErrorLog.txt".
QString errorLogPath();

// Appends one failure to the log at `path`, one line per failure. A log that
// cannot be written is passed over: the user has been told already.
void writeErrorLog(const QString &path, const QString &tag, const DbError &error,
                   const QDateTime &now = QDateTime::currentDateTime());

// The same for the program folder's log.
void logFailure(const QString &tag, const DbError &error);

} // namespace ostrivo::db
