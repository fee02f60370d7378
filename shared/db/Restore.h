#pragma once
// Restoring a backup written at exit (kzv00N.bak) into a new application
// database of the same engine, and the table counts that show what came back.
#include "shared/db/ConnectionSettings.h"
#include "shared/db/DbResult.h"
#include "shared/db/LongWork.h"

#include <QString>
#include <optional>
#include <vector>

namespace ostrivo::db {

class Database;

namespace restore {
inline const QString kUnreadable = QStringLiteral("Yedek dosyası okunamadı: %1");
inline const QString kUnknownKind =
    QStringLiteral("Yedek dosyası tanınmadı: %1 bir SQLite veri tabanı ya da PostgreSQL yedek arşivi değil.");
inline const QString kOtherEngine =
    QStringLiteral("Bu dosya bir %1 yedeği, ayarlı veri tabanı ise %2. Yedek yalnızca aynı türden "
                   "bir veri tabanına geri yüklenir.");
inline const QString kDamaged = QStringLiteral("Yedek dosyası bozuk: %1");
} // namespace restore

// The engine whose backup the file is, known from its first bytes: an SQLite
// database file or a pg_dump custom archive ("PGDMP"). Nothing for any other
// content and for a file that cannot be read.
std::optional<Engine> backupEngine(const QString &file);

// Restores `file` into the new database named in `target` (engine, server,
// login, data folder). Refuses a name that is not a valid database name, a
// database that exists already, a backup of the other engine and a backup
// that cannot be read; an existing database is never written to, and a
// restore that fails half-way leaves no database behind.
// pg_restore is served, stopped and limited in time as `work` says.
Status restoreDatabase(const ConnectionSettings &target, const QString &file,
                       const LongWork &work = {});

struct TableRows {
    QString table;
    qint64 rows = 0;
    friend bool operator==(const TableRows &, const TableRows &) = default;
};

// Every table of the open application database with its row count, in name order.
Result<std::vector<TableRows>> tableRows(Database &db);

} // namespace ostrivo::db
