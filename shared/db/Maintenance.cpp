#include "shared/db/Maintenance.h"

#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/text/SqlFormat.h"

#include <QDateTime>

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

Status backupDatabase(Database &db, const QString &file)
{
    if (!db.isApplicationOpen())
        return Status::failure(QStringLiteral("Veri tabanı bağlantısı yok."), QStringLiteral("backup"));
    return db.dialect().backup(db, file);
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
