#include "shared/db/Maintenance.h"

#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/text/SqlFormat.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace ostrivo::db {

QString remainingQuantitiesSql(Database &db)
{
    return db.dialect().remainingQuantitiesSql();
}

Result<std::vector<RemainingLine>> remainingQuantities(Database &db, int orderRid)
{
    auto query = db.run(remainingQuantitiesSql(db), {orderRid});
    if (!query)
        return query.error();
    std::vector<RemainingLine> lines;
    QSqlQuery &q = query.value();
    while (q.next()) {
        lines.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(),
                         q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble()});
    }
    q.finish();
    return lines;
}

namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// An empty file at `path` that only its owner may read, whatever the umask;
// an earlier backup in that slot is replaced.
Status createOwnerOnlyFile(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return Status::failure(QStringLiteral("Yedek dosyası silinemedi: %1").arg(path),
                               QStringLiteral("backup"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)
        || !file.setPermissions(kOwnerOnly))
        return Status::failure(QStringLiteral("%1: %2").arg(path, file.errorString()),
                               QStringLiteral("backup"));
    return {};
}

} // namespace

Status backupDatabase(Database &db, const QString &file)
{
    if (Status connected = db.reconnectIfLost(); !connected)
        return Status::failure(connected.message(), QStringLiteral("backup"));
    if (!db.isApplicationOpen())
        return Status::failure(QStringLiteral("Veri tabanı bağlantısı yok."), QStringLiteral("backup"));
    // A backup holds the users' password digests: the file is owner-only before
    // the engine writes the first byte into it.
    if (Status created = createOwnerOnlyFile(file); !created)
        return created;
    Status done = db.dialect().backup(db, file);
    if (done && !QFile::setPermissions(file, kOwnerOnly))
        done = Status::failure(QStringLiteral("Yedek dosyasının izinleri ayarlanamadı: %1").arg(file),
                               QStringLiteral("backup"));
    if (!done)
        QFile::remove(file);  // no half-written backup is left to be taken for a good one
    return done;
}

QDate datePatternProbe()
{
    return QDate(2007, 12, 25);
}

Status testDatePattern(Database &db, const QString &pattern)
{
    return db.dialect().castDate(db, FormatSqlDate(datePatternProbe(), pattern));
}

} // namespace ostrivo::db
