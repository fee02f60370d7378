#pragma once
// The automatic backup at exit: backup folder, write test, rotating file name,
// the engine's backup and the settings written after it. No windows: the
// caller shows the progress window through the hook and the message returned.
#include "shared/db/DbResult.h"
#include "shared/db/LongWork.h"
#include "shared/ini/AppSettings.h"

#include <QString>
#include <functional>

namespace ostrivo {

namespace db {
class Database;
}

struct BackupResult {
    enum class Outcome {
        Done,          // backup written, settings advanced, connection closed
        FolderFailed,  // folder could not be made: close accepted without backup
        WriteFailed,   // folder not writable: close accepted without backup
        BackupFailed,  // the engine's backup failed: the program keeps running
        NotRecorded,   // backup written, but numarator_ could not be advanced:
                       // the next exit would write over it, so the user is told
    };
    Outcome outcome = Outcome::Done;
    QString message;  // what the user is told; empty when done
    QString file;     // the backup file aimed at

    // Whether the main window may close after this result.
    bool closeAccepted() const { return outcome != Outcome::BackupFailed; }
};

class BackupService {
public:
    static constexpr int kFiles = 51;  // backup files kept in rotation

    BackupService(db::Database &database, AppSettings settings);

    // BackupDir of [AYARLAR] ending in '/'; the default when absent or empty.
    QString backupFolder() const;
    static QString defaultFolder();  // home folder + "/KZVYedek/"

    // numarator_ of [AutoBackup], 1 when absent.
    int currentNumber() const;
    static QString fileName(int number);  // "kzv00" + number + ".bak"
    static int nextNumber(int number);    // number + 1 up to 51, then 1

    // Whether the engine's copy can be stopped once it runs (PostgreSQL's
    // pg_dump can; SQLite copies inside this program).
    bool cancellable() const;

    // Runs the whole backup into `folder`. `progress(true)` is called just
    // before the engine copies the database, `progress(false)` right after it;
    // `work` serves the window, cancels and limits the engine's copy. The
    // connection is closed unless the backup itself failed (or was cancelled).
    BackupResult run(const QString &folder, const std::function<void(bool)> &progress = {},
                     const db::LongWork &work = {});

private:
    db::Database &m_db;
    AppSettings m_settings;
};

} // namespace ostrivo
