#pragma once
// `KZVConfig --create-database [--demo-data] [--start-quotation N] [--start-order N]`:
// creates the database named in the program folder's ayarlar.ini without a
// window, with the checks and messages of the settings window, optionally with
// demo data and with the first quotation and order numbers.
#include <QString>
#include <QStringList>

namespace ostrivo::config {

// True when the arguments ask for the command rather than the window.
bool isCreateDatabaseCommand(const QStringList &arguments);

// Runs the command; the line to print (standard output on success, standard
// error otherwise) and the exit code.
struct CommandOutcome {
    QString line;
    int exitCode = 0;
};
CommandOutcome runCreateDatabaseCommand(const QStringList &arguments);

} // namespace ostrivo::config
