/*
 * Holds the behaviour the dialects share unless they replace it, and makeDialect, which picks the
 * dialect for an engine.
 */
#include "shared/db/Dialect.h"

#include "shared/db/Database.h"

#include "shared/db/PostgresDialect.h"
#include "shared/db/SqliteDialect.h"

#include <QDate>
#include <QDateTime>

namespace ostrivo::db {

std::unique_ptr<Dialect> makeDialect(Engine engine)
{
    // Every engine other than PostgreSQL gets the SQLite dialect.
    if (engine == Engine::PostgreSQL)
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}

Result<RowSet> Dialect::readAll(Database &db, const QString &sql) const
{
    auto read = db.run(sql);
    if (!read)
        return read.error();
    QSqlQuery &query = read.value();
    // The RowSet is sized by the column count before any row is read, and values are appended
    // flat, row after row: 3 columns and 2 rows give 6 appends.
    RowSet rows(query.record().count());
    while (query.next())
        for (int c = 0; c < rows.columnCount(); ++c)
            rows.append(query.value(c));
    return rows;
}

QVariant Dialect::bindable(const QVariant &value) const
{
    // ISO text sorts and compares in SQL on both engines.
    switch (value.typeId()) {
    case QMetaType::QDate:
        // A null date binds as NULL; any other date gets the time 00:00:00, so it has the same
        // text form as a date and time.
        return value.isNull() ? QVariant()
                              : QVariant(value.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    case QMetaType::QDateTime:
        // The value is turned into local clock time before formatting, so the column receives the
        // workstation's wall clock.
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
    // By default there is no narrowing, and the LIKE alone decides.
    return std::nullopt;
}

QString Dialect::sortedSearchSource(const QString &table, const QString &, const QStringList &) const
{
    // By default the list reads from the table itself, and the conditions and texts are not used.
    return table;
}

} // namespace ostrivo::db
