/*
 * Writes the exit backup. run() makes and probes the target folder, takes the rotating number from
 * the settings and has the engine copy the database into kzv00<n>.bak. It then records the next
 * number and today's date. The settings are a copy held from construction, while the database
 * connection is shared by reference and closed on every path except a failed engine copy.
 */
#include "main/shell/BackupService.h"

#include "shared/text/Dates.h"
#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/db/Maintenance.h"
#include "shared/ini/WriteProbe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace ostrivo {

namespace {

// Appends '/' only when it is missing, so "C:/x" and "C:/x/" both give "C:/x/" and a file name can
// be joined on directly.
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

BackupService::BackupService(db::Database &database, AppSettings settings)
    : m_db(database), m_settings(std::move(settings))
{
}

QString BackupService::defaultFolder()
{
    return QDir::homePath() + QStringLiteral("/KZVYedek/");
}

QString BackupService::backupFolder() const
{
    const QString folder = m_settings.backupDir();
    // An empty BackupDir falls back to the home-folder default, which already ends in '/'.
    return folder.isEmpty() ? defaultFolder() : withSlash(folder);
}

bool BackupService::cancellable() const
{
    return m_db.dialect().backupCanBeStopped();
}

int BackupService::currentNumber() const
{
    return m_settings.backupNumber();
}

QString BackupService::fileName(int number)
{
    // The number is not padded to a width: 7 gives "kzv007.bak", 51 gives "kzv0051.bak".
    return QStringLiteral("kzv00%1.bak").arg(number);
}

int BackupService::nextNumber(int number)
{
    // With kFiles at 51, 50 gives 51 and 51 gives 1, so files 1 to 51 are reused in turn; any
    // number above 51 also wraps to 1.
    return number <= kFiles - 1 ? number + 1 : 1;
}

BackupResult BackupService::run(const QString &folderText, const std::function<void(bool)> &progress,
                                const db::LongWork &work)
{
    using Outcome = BackupResult::Outcome;
    const QString folder = withSlash(folderText);
    BackupResult result;

    if (!QDir().mkpath(folder)) {
        m_db.close();
        result.outcome = Outcome::FolderFailed;
        result.message = QStringLiteral("Hata Oluştu : [%1] Dizin oluşturulamadı").arg(folder);
        return result;
    }

    // Proves that this workstation can write there.
    if (const std::optional<QString> refused = probeWritable(folder)) {
        m_db.close();
        result.outcome = Outcome::WriteFailed;
        result.message = QStringLiteral("Hata Oluştu : ") + *refused;
        return result;
    }

    const int number = currentNumber();
    result.file = folder + fileName(number);
    if (progress)
        progress(true);
    const db::Status backup = db::backupDatabase(m_db, result.file, work);
    if (progress)
        progress(false);
    if (!backup) {
        // The connection stays: the user may try again or leave without a backup.
        result.outcome = Outcome::BackupFailed;
        result.message = QStringLiteral("Hata Oluştu : ") + backup.message();
        return result;
    }

    // The connection is closed before the settings are written, so NotRecorded also ends with it
    // closed.
    m_db.close();
    if (!m_settings.recordBackup(nextNumber(number), displayDate(QDate::currentDate()))) {
        result.outcome = Outcome::NotRecorded;
        result.message = QStringLiteral("Hata Oluştu : Yedek alındı (%1), ancak sıradaki yedek "
                                        "numarası %2 dosyasına yazılamadı.")
                             .arg(result.file, m_settings.file().path());
    }
    return result;
}

} // namespace ostrivo
