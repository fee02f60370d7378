// SQLite's writes of many rows: statements prepared once per connection on the
// driver's own sqlite3 handle, run inside the transaction the layer opened.
#include "shared/db/SqliteDialect.h"

#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/LibSqlite.h"

#include <QHash>

namespace ostrivo::db {

namespace {

class SqliteState final : public ConnectionState {
public:
    explicit SqliteState(const SqliteApi &sqlite) : m_sqlite(sqlite) {}
    ~SqliteState() override
    {
        for (sqlite3_stmt *statement : std::as_const(m_statements))
            m_sqlite.finalize(statement);
    }

    // The statement of `sql`, prepared on first use; null when SQLite refused it.
    sqlite3_stmt *statement(sqlite3 *handle, const QString &sql)
    {
        if (sqlite3_stmt *known = m_statements.value(sql))
            return known;
        sqlite3_stmt *prepared = nullptr;
        const QByteArray text = sql.toUtf8();
        if (m_sqlite.prepare(handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                             &prepared, nullptr)
            != SQLITE_OK)
            return nullptr;
        m_statements.insert(sql, prepared);
        return prepared;
    }

private:
    const SqliteApi &m_sqlite;
    QHash<QString, sqlite3_stmt *> m_statements;
};

DbError failure(const SqliteApi &sqlite, sqlite3 *handle, const QString &sql,
                const QVariantList &values = {})
{
    return DbError{QString::fromUtf8(sqlite.errorMessage(handle)), sql,
                   QString::number(sqlite.extendedErrorCode(handle)), values};
}

// Binds a value as QSQLITE binds it: numbers as numbers, everything else as
// its text.
int bind(const SqliteApi &sqlite, sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (value.isNull())
        return sqlite.bindNull(statement, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite.bindInt64(statement, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite.bindDouble(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite.bindBlob(statement, index, bytes.constData(), int(bytes.size()),
                                 SQLITE_TRANSIENT);
    }
    default: {
        const QString text = value.toString();
        // UTF-16 as Qt holds it: no conversion, SQLite stores it as UTF-8.
        return sqlite.bindText16(statement, index, text.utf16(), int(text.size() * 2),
                                   SQLITE_TRANSIENT);
    }
    }
}

// Runs the prepared `sql` once per row (values as given); the rows it touched.
Result<int> runPerRow(const SqliteDialect &dialect, Database &db, const QString &sql,
                      const QList<QVariantList> &rows,
                      const std::function<QVariantList(const QVariantList &)> &order)
{
    return db.runNative(sql, [&](void *raw) -> Result<int> {
        QString missing;
        const SqliteApi *loaded = libSqlite(&missing);
        if (!loaded)
            return DbError{missing, sql};
        const SqliteApi &sqlite = *loaded;
        auto *handle = static_cast<sqlite3 *>(raw);
        sqlite3_stmt *statement = db.connectionStateAs<SqliteState>(sqlite).statement(handle, sql);
        if (!statement)
            return failure(sqlite, handle, sql);
        int touched = 0;
        for (const QVariantList &given : rows) {
            const QVariantList values = order ? order(given) : given;
            for (int i = 0; i < values.size(); ++i)
                if (bind(sqlite, statement, i + 1, dialect.bindable(values.at(i))) != SQLITE_OK)
                    return failure(sqlite, handle, sql, values);
            if (sqlite.step(statement) != SQLITE_DONE) {
                const DbError refused = failure(sqlite, handle, sql, values);
                sqlite.reset(statement);
                return refused;
            }
            sqlite.reset(statement);
            touched += sqlite.changes(handle);
        }
        sqlite.clearBindings(statement);
        return touched;
    });
}

} // namespace

Status SqliteDialect::insertRows(Database &db, const QString &table, const QStringList &columns,
                                 const QList<QVariantList> &rows) const
{
    return runPerRow(*this, db, insertSql(table, columns, 1), rows, {}).status();
}

Result<int> SqliteDialect::updateRows(Database &db, const QString &table, const QString &key,
                                      const QStringList &columns,
                                      const QList<QVariantList> &rows) const
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments << column + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(table, assignments.join(QStringLiteral(", ")), key);
    // The key comes first in a row and last in the statement.
    return runPerRow(*this, db, sql, rows,
                     [](const QVariantList &row) { return row.mid(1) << row.first(); });
}

} // namespace ostrivo::db
