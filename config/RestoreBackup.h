#pragma once
// Restoring a backup written at exit into a new database of the configured
// engine, as the settings window's "Yedekten Geri Yükle" and
// `KZVConfig --restore FILE --as NAME` both do it: the restore, then the
// new database opened and every table counted, so that the user sees what
// came back.
#include "config/CreateDatabaseCommand.h"
#include "config/DatabaseSetup.h"
#include "shared/db/Restore.h"

#include <vector>

namespace ostrivo::config {

namespace restoring {
inline const QString kDone = QStringLiteral("Yedek geri yüklendi: %1");
inline const QString kUsage = QStringLiteral("Kullanım: KZVConfig --restore YEDEK_DOSYASI --as VERI_TABANI_ADI");
} // namespace restoring

// Restores `file` into the new database named in `target`, then opens it and
// counts the rows of its tables. The message to show on failure.
db::Result<std::vector<db::TableRows>> restoreBackup(const CreationTarget &target, const QString &file,
                                                    const db::LongWork &work = {});

bool isRestoreCommand(const QStringList &arguments);
// The restore for the database server of the program folder's ayarlar.ini:
// prints the new database and its tables with their row counts.
CommandOutcome runRestoreCommand(const QStringList &arguments);

} // namespace ostrivo::config
