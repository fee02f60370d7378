#pragma once
// `KZVConfig --create-database [--demo-data]`: creates the database named in the
// program folder's ayarlar.ini without a window, optionally with demo data.
#include "shared/db/DbResult.h"

#include <QString>
#include <QStringList>

namespace ostrivo::config {

// True when the arguments ask for the command rather than the window.
bool isCreateDatabaseCommand(const QStringList &arguments);

// Runs the command; the line to print and the exit code.
struct CommandOutcome {
    QString line;
    int exitCode = 0;
};
CommandOutcome runCreateDatabaseCommand(const QStringList &arguments);

// A file the configuration tool ships beside itself: looked for in the program
// folder first, then beside the executable.
QString shippedFile(const QString &relativePath);

} // namespace ostrivo::config
