#pragma once
// Creates an application database from the engine's creation script: the
// placeholders are filled, the part before "USE [name]" runs on the maintenance
// connection, the rest inside the new database in one transaction.
#include "shared/db/ConnectionSettings.h"
#include "shared/db/DbResult.h"
#include "shared/db/ScriptRunner.h"

#include <QString>

namespace ostrivo::db {

// Refusals the creation and the restore share.
inline const QString kInvalidDatabaseName = QStringLiteral("VT Geçersiz.");
inline const QString kNoDataFolder = QStringLiteral("Veri Tabanı Yolunu belirtiniz.");
inline const QString kDatabaseExists = QStringLiteral("Belirtilen Veri Tabanı Sistemde Mevcut.");

struct CreationRequest {
    ConnectionSettings settings;   // engine, server, login, database name, data folder
    QString script;                // the creation script's text
    qint64 initialSizeKb = 20480;  // %dbs1
    qint64 growthKb = 10240;       // %dbs2
    QString quotationStart = QStringLiteral("0");  // %IDS1
    QString orderStart = QStringLiteral("0");      // %IDS2
};

// A database name the creation script can carry safely: letters, digits and
// "_", starting with a letter or "_", at most 63 characters.
bool isValidDatabaseName(const QString &name);

// The creation script of an engine under a program folder ("sql/<engine>/cdb.sql").
QString creationScriptPath(const QString &programFolder, Engine engine);

// The script with its placeholders filled, cut at the "USE [name]" line; fails
// for values the script cannot carry safely and for a script without that line.
Result<ScriptParts> creationScriptParts(const CreationRequest &request);

// Creates the database; refuses when it exists already. When the statements
// inside the new database fail, the new database is removed again so that the
// creation can be repeated.
Status createDatabase(const CreationRequest &request);

} // namespace ostrivo::db
