#include "shared/db/Maintenance.h"

#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/text/SqlFormat.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
// a copy left there by an earlier backup that did not finish is replaced.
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

Status backupDatabase(Database &db, const QString &file, const LongWork &work)
{
    if (Status connected = db.reconnectIfLost(); !connected)
        return Status::failure(connected.message(), QStringLiteral("backup"));
    if (!db.isApplicationOpen())
        return Status::failure(QStringLiteral("Veri tabanı bağlantısı yok."), QStringLiteral("backup"));
    // The new copy is written beside the slot and takes its place only when
    // it is complete: a full disk or a failing engine leaves the old backup.
    const QString part = file + QStringLiteral(".yeni");
    // A backup holds the users' password digests: the file is owner-only before
    // the engine writes the first byte into it.
    if (Status created = createOwnerOnlyFile(part); !created)
        return created;
    Status done = db.dialect().backup(db, part, work);
    if (done && !QFile::setPermissions(part, kOwnerOnly))
        done = Status::failure(QStringLiteral("Yedek dosyasının izinleri ayarlanamadı: %1").arg(part),
                               QStringLiteral("backup"));
    // rename(2) replaces the slot in one step (QFile::rename would refuse an existing file).
    if (done && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) != 0)
        done = Status::failure(QStringLiteral("Yedek dosyası yerine konamadı: %1: %2")
                                   .arg(file, QString::fromLocal8Bit(std::strerror(errno))),
                               QStringLiteral("backup"));
    if (!done)
        QFile::remove(part);  // no half-written backup is left to be taken for a good one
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
