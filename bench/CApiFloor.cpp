#include "bench/CApiFloor.h"

#include "bench/SaveRows.h"
#include "shared/db/Dialect.h"

#include <QDateTime>
#include <QHash>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace ostrivo::bench {

namespace {

// The key draw each dialect runs (SqliteDialect / PostgresDialect::drawKeys).
QString keyDrawSql(db::Engine engine, const QString &table)
{
    if (engine == db::Engine::SQLite)
        return QStringLiteral("UPDATE RefCounters SET LASTNO = max(LASTNO, "
                              "(SELECT COALESCE(MAX(RID), 0) FROM %1)) + ? "
                              "WHERE NAME = ? RETURNING LASTNO")
            .arg(table);
    return QStringLiteral("SELECT GetRef%1(?)").arg(table);
}

QVariantList keyDrawValues(db::Engine engine, const QString &table, int count)
{
    if (engine == db::Engine::SQLite)
        return {count, table};
    return {count};
}

QString linesStatement(int rows)
{
    return QStringLiteral("lines_%1").arg(rows);
}

class SqliteFloor final : public CApiFloor {
public:
    explicit SqliteFloor(const db::ConnectionSettings &settings) : CApiFloor(db::Engine::SQLite)
    {
        const QByteArray file = settings.sqliteFile().toUtf8();
        if (sqlite3_open_v2(file.constData(), &m_handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            check(SQLITE_ERROR, QStringLiteral("open ") + settings.sqliteFile());
        sqlite3_busy_timeout(m_handle, 5000);  // as the layer's connection
        setUpSession();
    }

    ~SqliteFloor() override
    {
        for (sqlite3_stmt *statement : std::as_const(m_statements))
            sqlite3_finalize(statement);
        sqlite3_close(m_handle);
    }

    QString scalar(const QString &sql) override
    {
        sqlite3_stmt *statement = nullptr;
        check(sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &statement, nullptr), sql);
        QString value;
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            check(rc, sql);
        return value;
    }

protected:
    void execute(const QString &sql) override
    {
        check(sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr), sql);
    }

    void prepareStatement(const QString &name, const QString &sql) override
    {
        sqlite3_stmt *statement = nullptr;
        check(sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &statement, nullptr), sql);
        m_statements.insert(name, statement);
    }

    Outcome run(const QString &name, const QVariantList &values) override
    {
        sqlite3_stmt *statement = m_statements.value(name);
        for (int i = 0; i < values.size(); ++i)
            bind(statement, i + 1, m_dialect->bindable(values.at(i)), name);
        Outcome outcome;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (outcome.first.isNull())
                outcome.first = QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_reset(statement);
        check(rc == SQLITE_DONE ? SQLITE_OK : rc, name);
        outcome.rows = sqlite3_changes(m_handle);
        return outcome;
    }

private:
    void bind(sqlite3_stmt *statement, int index, const QVariant &value, const QString &name)
    {
        int rc;
        if (value.isNull()) {
            rc = sqlite3_bind_null(statement, index);
        } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(statement, index, value.toLongLong());
        } else if (value.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(statement, index, value.toDouble());
        } else if (value.typeId() == QMetaType::QString) {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(statement, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        } else {
            fail(QStringLiteral("%1: no binding for a value of type %2")
                     .arg(name, QString::fromLatin1(value.typeName())));
        }
        check(rc, name);
    }

    void check(int rc, const QString &what) const
    {
        if (rc != SQLITE_OK)
            fail(QStringLiteral("SQLite C API: %1: %2")
                     .arg(what, m_handle ? QString::fromUtf8(sqlite3_errmsg(m_handle))
                                         : QString::fromUtf8(sqlite3_errstr(rc))));
    }

    sqlite3 *m_handle = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
};

class PostgresFloor final : public CApiFloor {
public:
    explicit PostgresFloor(const db::ConnectionSettings &settings)
        : CApiFloor(db::Engine::PostgreSQL)
    {
        const QByteArray host = settings.host().toUtf8(), port = QByteArray::number(settings.port()),
                         user = settings.user.toUtf8(), password = settings.password.toUtf8(),
                         database = settings.database.toUtf8();
        const char *keys[] = {"host", "port", "user", "password", "dbname", nullptr};
        const char *values[] = {host.constData(), port.constData(), user.constData(),
                                password.constData(), database.constData(), nullptr};
        m_conn = PQconnectdbParams(keys, values, 0);
        if (PQstatus(m_conn) != CONNECTION_OK)
            fail(QStringLiteral("libpq: connect: ") + QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        setUpSession();
    }

    ~PostgresFloor() override { PQfinish(m_conn); }

    QString scalar(const QString &sql) override
    {
        const Outcome outcome = finish(PQexec(m_conn, sql.toUtf8().constData()), sql);
        return outcome.first;
    }

protected:
    void execute(const QString &sql) override { finish(PQexec(m_conn, sql.toUtf8().constData()), sql); }

    void prepareStatement(const QString &name, const QString &sql) override
    {
        finish(PQprepare(m_conn, name.toUtf8().constData(), numbered(sql).toUtf8().constData(), 0,
                         nullptr),
               name);
    }

    Outcome run(const QString &name, const QVariantList &values) override
    {
        // Text values; the server takes each one's type from its column.
        std::vector<QByteArray> texts;
        std::vector<const char *> pointers;
        texts.reserve(values.size());
        for (const QVariant &value : values) {
            if (value.isNull()) {
                pointers.push_back(nullptr);
                continue;
            }
            texts.push_back(value.typeId() == QMetaType::QDateTime
                                ? value.toDateTime().toString(Qt::ISODateWithMs).toUtf8()
                                : value.toString().toUtf8());
            pointers.push_back(texts.back().constData());
        }
        return finish(PQexecPrepared(m_conn, name.toUtf8().constData(), int(pointers.size()),
                                     pointers.data(), nullptr, nullptr, 0),
                      name);
    }

private:
    // ? placeholders as $1, $2 …
    static QString numbered(const QString &sql)
    {
        QString out;
        int n = 0;
        for (const QChar c : sql)
            out += c == QLatin1Char('?') ? QStringLiteral("$%1").arg(++n) : QString(c);
        return out;
    }

    Outcome finish(PGresult *result, const QString &what)
    {
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const QString message = QString::fromUtf8(result ? PQresultErrorMessage(result)
                                                             : PQerrorMessage(m_conn));
            PQclear(result);
            fail(QStringLiteral("libpq: %1: %2").arg(what, message.trimmed()));
        }
        Outcome outcome;
        outcome.rows = QByteArray(PQcmdTuples(result)).toInt();
        if (PQntuples(result) > 0 && PQnfields(result) > 0)
            outcome.first = QString::fromUtf8(PQgetvalue(result, 0, 0));
        PQclear(result);
        return outcome;
    }

    PGconn *m_conn = nullptr;
};

} // namespace

CApiFloor::CApiFloor(db::Engine engine) : m_engine(engine), m_dialect(db::makeDialect(engine)) {}

CApiFloor::~CApiFloor() = default;

void CApiFloor::setUpSession()
{
    for (const QString &statement : m_dialect->sessionSetup())
        (void)scalar(statement);  // some of them answer with a row (journal_mode)
    for (const QString &table : {headerTable(), lineTable()})
        prepareOnce(QStringLiteral("draw_") + table, keyDrawSql(m_engine, table));
    prepareOnce(QStringLiteral("header"), headerInsertSql());
}

void CApiFloor::prepareOnce(const QString &name, const QString &sql)
{
    if (m_prepared.contains(name))
        return;
    prepareStatement(name, sql);
    m_prepared.insert(name);
}

void CApiFloor::prepare(int lines)
{
    const int chunk = m_dialect->rowsPerInsert(int(lineColumns().size()));
    if (lines >= chunk)
        prepareOnce(linesStatement(chunk), lineInsertSql(chunk));
    if (lines % chunk)
        prepareOnce(linesStatement(lines % chunk), lineInsertSql(lines % chunk));
}

int CApiFloor::drawKeys(const QString &table, int count)
{
    const Outcome drawn = run(QStringLiteral("draw_") + table, keyDrawValues(m_engine, table, count));
    bool ok = false;
    const int last = drawn.first.toInt(&ok);
    if (!ok || last < count)
        fail(QStringLiteral("%1: no block of %2 keys (got \"%3\")").arg(table).arg(count).arg(drawn.first));
    return last;
}

void CApiFloor::save(int lines)
{
    auto expect = [](const Outcome &outcome, int rows, const QString &what) {
        if (outcome.rows != rows)
            fail(QStringLiteral("%1: %2 rows written, %3 expected").arg(what).arg(outcome.rows).arg(rows));
    };
    execute(m_dialect->beginTransactionSql());
    const int mid = drawKeys(headerTable(), 1);
    const int firstLine = drawKeys(lineTable(), lines) - lines + 1;
    expect(run(QStringLiteral("header"), headerValues(mid)), 1, headerTable());
    const int chunk = m_dialect->rowsPerInsert(int(lineColumns().size()));
    for (int first = 0; first < lines; first += chunk) {
        const int count = std::min(chunk, lines - first);
        QVariantList values;
        values.reserve(count * lineColumns().size());
        for (int i = first; i < first + count; ++i)
            values += lineValues(firstLine + i, mid, i);
        expect(run(linesStatement(count), values), count, lineTable());
    }
    execute(QStringLiteral("COMMIT"));
}

std::unique_ptr<CApiFloor> openCApiFloor(const db::ConnectionSettings &settings)
{
    if (settings.engine == db::Engine::PostgreSQL)
        return std::make_unique<PostgresFloor>(settings);
    return std::make_unique<SqliteFloor>(settings);
}

} // namespace ostrivo::bench
