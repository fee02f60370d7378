#include "shared/db/Dialect.h"

#include "shared/db/Database.h"

#include "shared/db/PostgresDialect.h"
#include "shared/db/SqliteDialect.h"

#include <QDate>
#include <QDateTime>

namespace ostrivo::db {

std::unique_ptr<Dialect> makeDialect(Engine engine)
{
    if (engine == Engine::PostgreSQL)
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}

Result<int> Dialect::updateRows(Database &db, const QString &table, const QString &key,
                                const QStringList &columns, const QList<QVariantList> &rows) const
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments << column + QStringLiteral(" = ?");
    Statement update(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                             .arg(table, assignments.join(QStringLiteral(", ")), key));
    int updated = 0;
    for (const QVariantList &row : rows) {
        // The key comes first in a row and last in the statement.
        const auto done = update.exec(row.mid(1) << row.first());
        if (!done)
            return done.error();
        updated += done.value();
    }
    return updated;
}

QVariant Dialect::bindable(const QVariant &value) const
{
    // ISO text sorts and compares in SQL on both engines.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.isNull() ? QVariant()
                              : QVariant(value.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    case QMetaType::QDateTime:
        return value.isNull() ? QVariant()
                              : QVariant(value.toDateTime().toLocalTime().toString(
                                    QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    default:
        return value;
    }
}

std::optional<Dialect::Narrowing> Dialect::substringNarrowing(const QString &, const QString &,
                                                              const QString &, const QString &) const
{
    return std::nullopt;
}

QString Dialect::sortedSearchSource(const QString &table, const QString &, const QStringList &) const
{
    return table;
}

} // namespace ostrivo::db
