/*
 * Runs the statements of a document save, a line change and a bulk insert directly through sqlite3
 * or libpq, as a floor for timing the database layer against. CApiFloor holds the sequence both
 * engines share: a transaction begun as the dialect begins it, the key draws, the header insert,
 * the line inserts in chunks, and COMMIT. It checks every row count along the way. SqliteFloor and
 * PostgresFloor supply execute, prepare and run; PostgresFloor also supplies the parameter and
 * COPY paths. Statements are prepared once under a name and reused. Each subclass constructor
 * calls setUpSession once connected, since that step prepares the key draws and the header insert
 * that every save runs. openCApiFloor picks the subclass from the settings' engine.
 */
#include "bench/CApiFloor.h"

#include "bench/SaveRows.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Dialect.h"
#include "shared/db/PostgresDialect.h"
#include "shared/db/SqliteDialect.h"
#include "shared/db/TableLayouts.h"

#include <QDateTime>
#include <QHash>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace ostrivo::bench {

namespace {

// The key draw each dialect runs (SqliteDialect / PostgresDialect::drawKeys).
QString keyDrawSql(db::Engine engine, const QString &table)
{
    // This UPDATE lifts the counter to at least the table's highest RID, adds count and returns
    // the new last key. For example, LASTNO 10, MAX(RID) 12 and count 5 give 17, so the block is
    // 13 to 17. The order of the two placeholders matches keyDrawValues.
    if (engine == db::Engine::SQLite)
        return QStringLiteral("UPDATE RefCounters SET LASTNO = max(LASTNO, "
                              "(SELECT COALESCE(MAX(RID), 0) FROM %1)) + ? "
                              "WHERE NAME = ? RETURNING LASTNO")
            .arg(table);
    // On PostgreSQL a function per table takes only the count; numbered turns the ? into $1 when
    // the statement is prepared.
    return QStringLiteral("SELECT GetRef%1(?)").arg(table);
}

// How many lines one INSERT of the floor carries: multi-row INSERTs pay off on
// PostgreSQL, where every statement is a round trip, and not on SQLite.
int linesPerInsert(db::Engine engine, int columns)
{
    // Worked example: 40 line columns give 8000 / 40 = 200 lines per INSERT on PostgreSQL. The
    // qMax calls keep the result at least 1 for zero columns or more than 8000 columns; SQLite
    // always gets 1.
    return engine == db::Engine::PostgreSQL ? qMax(1, 8000 / qMax(1, columns)) : 1;
}

// The list order must follow the placeholders of keyDrawSql for the same engine: count then table
// name on SQLite, count alone on PostgreSQL.
QVariantList keyDrawValues(db::Engine engine, const QString &table, int count)
{
    if (engine == db::Engine::SQLite)
        return {count, table};
    return {count};
}

// Each INSERT size gets its own prepared statement name, such as lines_200, so prepare and
// saveWith refer to the same statement.
QString linesStatement(int rows)
{
    return QStringLiteral("lines_%1").arg(rows);
}

// The column order must match the order of the values in each row that copyRows writes.
QString copySql(const QString &table, const QStringList &columns)
{
    return QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", ")));
}

class SqliteFloor final : public CApiFloor {
public:
    explicit SqliteFloor(const db::ConnectionSettings &settings) : CApiFloor(db::Engine::SQLite)
    {
        const QByteArray file = settings.sqliteFile().toUtf8();
        // The file is opened without SQLITE_OPEN_CREATE, so it must already exist. A failed open
        // is forced through check with SQLITE_ERROR so that it throws.
        if (sqlite3_open_v2(file.constData(), &m_handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            check(SQLITE_ERROR, QStringLiteral("open ") + settings.sqliteFile());
        // Busy timeout of 5000 milliseconds.
        sqlite3_busy_timeout(m_handle, 5000);  // as the layer's connection
        // The headers' company index is ordered by it.
        check(db::registerTurkishCollation(m_handle), QStringLiteral("TURKCE"));
        // This is called from the concrete constructor rather than from CApiFloor's, because
        // setUpSession calls virtual methods that only dispatch to SqliteFloor once its
        // constructor is running.
        setUpSession();
    }

    ~SqliteFloor() override
    {
        // Every prepared statement is finalized before sqlite3_close, which refuses to close a
        // connection that still has unfinalized statements.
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
        // The statement is finalized before check can throw, so an error does not leave it behind.
        sqlite3_finalize(statement);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            check(rc, sql);
        return value;
    }

    int readAll(const QString &sql) override
    {
        sqlite3_stmt *statement = nullptr;
        check(sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &statement, nullptr), sql);
        int rows = 0, rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            // Fetching every column as text makes the timing include converting each value, not
            // just stepping through rows.
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                (void)sqlite3_column_text(statement, c);
            ++rows;
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            check(rc, sql);
        return rows;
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
        // The statement must already have been prepared under name through prepareOnce.
        sqlite3_stmt *statement = m_statements.value(name);
        for (int i = 0; i < values.size(); ++i)
            bind(statement, i + 1, m_dialect->bindable(values.at(i)), name);
        Outcome outcome;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            // Only the first column of the first row is kept, which is the key that RETURNING
            // LASTNO gives back from a key draw.
            if (outcome.first.isNull())
                outcome.first = QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
        // The statement is reset before check may throw, so it stays reusable for the next call
        // under the same name.
        sqlite3_reset(statement);
        check(rc == SQLITE_DONE ? SQLITE_OK : rc, name);
        // For a key draw's UPDATE, as for an INSERT, sqlite3_changes gives the rows that statement
        // changed, usually 1.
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
            // Both Int and LongLong bind as 64-bit integers. Any type not listed here stops the
            // run rather than being bound as something else, so the dialect's bindable must
            // already have turned such values into one of these.
            rc = sqlite3_bind_int64(statement, index, value.toLongLong());
        } else if (value.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(statement, index, value.toDouble());
        } else if (value.typeId() == QMetaType::QString) {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, since the QByteArray is destroyed at
            // the end of this branch.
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
        // The message comes from the connection when there is one, and from the return code alone
        // before a handle exists.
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
        // These buffers stay alive in locals for the whole PQconnectdbParams call, because keys
        // and values point into them.
        const QByteArray host = settings.host().toUtf8(), port = QByteArray::number(settings.port()),
                         user = settings.user.toUtf8(), password = settings.password.toUtf8(),
                         database = settings.database.toUtf8();
        const char *keys[] = {"host", "port", "user", "password", "dbname", nullptr};
        const char *values[] = {host.constData(), port.constData(), user.constData(),
                                password.constData(), database.constData(), nullptr};
        // expand_dbname 0 takes dbname literally instead of parsing it as a connection string.
        m_conn = PQconnectdbParams(keys, values, 0);
        if (PQstatus(m_conn) != CONNECTION_OK)
            fail(QStringLiteral("libpq: connect: ") + QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        setUpSession();
    }

    ~PostgresFloor() override { PQfinish(m_conn); }

    QString scalar(const QString &sql) override
    {
        // Because scalar goes through finish, a failing statement throws here; only the first
        // value is returned.
        const Outcome outcome = finish(PQexec(m_conn, sql.toUtf8().constData()), sql);
        return outcome.first;
    }

    int readAll(const QString &sql) override
    {
        PGresult *result = PQexec(m_conn, sql.toUtf8().constData());
        // readAll accepts only statements that return rows, so a command result such as COMMAND_OK
        // stops the run.
        if (PQresultStatus(result) != PGRES_TUPLES_OK)
            failWith(result, sql);
        const int rows = PQntuples(result);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < PQnfields(result); ++c)
                (void)PQgetvalue(result, r, c);
        PQclear(result);
        return rows;
    }

protected:
    void execute(const QString &sql) override { finish(PQexec(m_conn, sql.toUtf8().constData()), sql); }

    void prepareStatement(const QString &name, const QString &sql) override
    {
        // No parameter types are given, so the server infers them; the ? placeholders become $1,
        // $2 and so on.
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
            // A null value becomes a null pointer, which is SQL NULL. Dates are sent as ISO 8601
            // with milliseconds, and every other value as its string form.
            texts.push_back(value.typeId() == QMetaType::QDateTime
                                ? value.toDateTime().toString(Qt::ISODateWithMs).toUtf8()
                                : value.toString().toUtf8());
            pointers.push_back(texts.back().constData());
        }
        // Null lengths and formats mean text parameters, and the final 0 asks for text results.
        return finish(PQexecPrepared(m_conn, name.toUtf8().constData(), int(pointers.size()),
                                     pointers.data(), nullptr, nullptr, 0),
                      name);
    }

    Outcome runParams(const QString &sql, const QVariantList &values) override
    {
        std::vector<std::optional<QByteArray>> texts;
        std::vector<const char *> pointers;
        texts.reserve(values.size());
        for (const QVariant &value : values)
            texts.push_back(db::postgresText(m_dialect->bindable(value)));
        for (const auto &text : texts)
            pointers.push_back(text ? text->constData() : nullptr);
        // Passing no parameter types leaves them to the server, which takes them from the $n::type
        // casts that change writes.
        return finish(PQexecParams(m_conn, sql.toUtf8().constData(), int(pointers.size()), nullptr,
                                   pointers.data(), nullptr, nullptr, 0),
                      sql);
    }

    int copyRows(const QString &sql, const QList<QVariantList> &rows) override
    {
        PGresult *started = PQexec(m_conn, sql.toUtf8().constData());
        // A COPY statement must first answer with PGRES_COPY_IN before any data can be sent.
        if (PQresultStatus(started) != PGRES_COPY_IN)
            failWith(started, sql);
        PQclear(started);
        // The whole COPY body is built in memory in text format: values separated by tabs, rows
        // ended by a newline, and each value written by appendCopyValue.
        QByteArray data;
        for (const QVariantList &row : rows) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (i > 0)
                    data += '\t';
                db::appendCopyValue(data, m_dialect->bindable(row.at(i)));
            }
            data += '\n';
        }
        // Both calls return 1 on success, and the whole body goes in a single PQputCopyData call.
        if (PQputCopyData(m_conn, data.constData(), int(data.size())) != 1
            || PQputCopyEnd(m_conn, nullptr) != 1)
            fail(QStringLiteral("libpq: %1: %2").arg(sql, QString::fromUtf8(PQerrorMessage(m_conn))));
        // The result after PQputCopyEnd carries the COPY's row count. The remaining results are
        // drained so that the connection is ready for its next command.
        const Outcome outcome = finish(PQgetResult(m_conn), sql);
        while (PGresult *left = PQgetResult(m_conn))
            PQclear(left);
        return outcome.rows;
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

    // Stops with the server's message; `result` (which may be null) is cleared.
    [[noreturn]] void failWith(PGresult *result, const QString &what)
    {
        // With no result there is no result message, so the connection's message is used instead.
        const QString message = QString::fromUtf8(result ? PQresultErrorMessage(result)
                                                         : PQerrorMessage(m_conn));
        PQclear(result);
        fail(QStringLiteral("libpq: %1: %2").arg(what, message.trimmed()));
    }

    // The outcome of a statement that must have succeeded; `result` is cleared.
    Outcome finish(PGresult *result, const QString &what)
    {
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            failWith(result, what);
        Outcome outcome;
        // PQcmdTuples gives the count as text, empty for commands that report none, which toInt
        // reads as 0.
        outcome.rows = QByteArray(PQcmdTuples(result)).toInt();
        if (PQntuples(result) > 0 && PQnfields(result) > 0)
            outcome.first = QString::fromUtf8(PQgetvalue(result, 0, 0));
        PQclear(result);
        return outcome;
    }

    PGconn *m_conn = nullptr;
};

} // namespace

// The dialect made from the engine supplies the session set-up, the statement that begins a
// transaction, and the value conversions the floors use.
CApiFloor::CApiFloor(db::Engine engine) : m_engine(engine), m_dialect(db::makeDialect(engine)) {}

CApiFloor::~CApiFloor() = default;

void CApiFloor::setUpSession()
{
    for (const QString &statement : m_dialect->sessionSetup())
        (void)scalar(statement);  // some of them answer with a row (journal_mode)
    // Both key draws and the header insert are prepared here, so before a save only the line
    // inserts are left to prepare(lines).
    for (const QString &table : {headerTable(), lineTable()})
        prepareOnce(QStringLiteral("draw_") + table, keyDrawSql(m_engine, table));
    prepareOnce(QStringLiteral("header"), headerInsertSql());
}

void CApiFloor::prepareOnce(const QString &name, const QString &sql)
{
    // A name is prepared once. Preparing it again would collide with the existing server-side
    // statement on PostgreSQL and replace the stored handle on SQLite.
    if (m_prepared.contains(name))
        return;
    prepareStatement(name, sql);
    m_prepared.insert(name);
}

void CApiFloor::prepare(int lines)
{
    // Worked example on PostgreSQL: a chunk of 200 and 450 lines prepare lines_200 and lines_50.
    // On SQLite the chunk is 1, so only lines_1 is prepared, since 450 % 1 is 0.
    const int chunk = linesPerInsert(m_engine, int(lineColumns().size()));
    if (lines >= chunk)
        prepareOnce(linesStatement(chunk), lineInsertSql(chunk));
    if (lines % chunk)
        prepareOnce(linesStatement(lines % chunk), lineInsertSql(lines % chunk));
}

int CApiFloor::drawKeys(const QString &table, int count)
{
    // The draw returns the last key of the block, so the block runs from last - count + 1 to last.
    const Outcome drawn = run(QStringLiteral("draw_") + table, keyDrawValues(m_engine, table, count));
    bool ok = false;
    const int last = drawn.first.toInt(&ok);
    // A last key below count would put the start of the block under 1; for example, count 5 with
    // last 3.
    if (!ok || last < count)
        fail(QStringLiteral("%1: no block of %2 keys (got \"%3\")").arg(table).arg(count).arg(drawn.first));
    return last;
}

CApiFloor::Outcome CApiFloor::runParams(const QString &, const QVariantList &)
{
    // Only PostgresFloor overrides this, so on SQLite any call stops the run.
    fail(QStringLiteral("statements with parameters are PostgreSQL's floor only"));
}

int CApiFloor::copyRows(const QString &, const QList<QVariantList> &)
{
    // Only PostgresFloor overrides this; insertAll and saveByCopy reach it on PostgreSQL alone.
    fail(QStringLiteral("COPY is PostgreSQL's floor only"));
}

void CApiFloor::save(int lines)
{
    saveWith(lines, false);
}

void CApiFloor::saveByCopy(int lines)
{
    saveWith(lines, true);
}

void CApiFloor::insertAll(const QString &table, const QStringList &columns,
                          const QList<QVariantList> &rows)
{
    execute(m_dialect->beginTransactionSql());
    int written = 0;
    if (m_engine == db::Engine::PostgreSQL) {
        written = copyRows(copySql(table, columns), rows);
    } else {
        const QString name = QStringLiteral("insert_") + table;
        prepareOnce(name, db::insertSql(table, columns, 1));
        for (const QVariantList &row : rows)
            written += run(name, row).rows;
    }
    // The total must equal the number of rows given before COMMIT runs.
    if (written != rows.size())
        fail(QStringLiteral("%1: %2 rows written, %3 given").arg(table).arg(written).arg(rows.size()));
    execute(QStringLiteral("COMMIT"));
}

void CApiFloor::change(int mid, const QList<int> &lineKeys, int round)
{
    // The columns a change of lines writes (DocumentStore's), key first.
    const QStringList columns = lineColumns().mid(2);
    const QString stamp = QStringLiteral("c%1").arg(round);
    execute(m_dialect->beginTransactionSql());
    prepareOnce(QStringLiteral("stamp"),
                QStringLiteral("UPDATE %1 SET UPDT_USER = 1, UPDT_DATE = ? WHERE RID = ?").arg(headerTable()));
    if (run(QStringLiteral("stamp"), {stamp, mid}).rows != 1)
        fail(QStringLiteral("%1: the header was not stamped").arg(headerTable()));
    QList<QVariantList> rows;
    for (int i = 0; i < lineKeys.size(); ++i) {
        // The first two values are dropped to line up with columns. The key is put in front, and i
        // + round varies the values from round to round.
        QVariantList values = lineValues(lineKeys.at(i), mid, i + round).mid(2);
        rows << (QVariantList{lineKeys.at(i)} + values);
    }
    int written = 0;
    if (m_engine == db::Engine::SQLite) {
        QStringList assignments;
        for (const QString &column : columns)
            assignments << column + QStringLiteral(" = ?");
        prepareOnce(QStringLiteral("change"), QStringLiteral("UPDATE %1 SET %2 WHERE RID = ?")
                                                  .arg(lineTable(), assignments.join(QStringLiteral(", "))));
        for (const QVariantList &row : std::as_const(rows))
            written += run(QStringLiteral("change"), row.mid(1) << row.first()).rows;
    } else {
        // The types of DTeklif's columns, as sql/postgresql/cdb.sql makes them.
        QStringList assignments, types, valueRows;
        for (const QString &column : columns) {
            assignments << QStringLiteral("%1 = v.%1").arg(column);
            // A positive size gives varchar(size) and anything else double precision. The casts
            // are needed because parameters in a VALUES list have no column to take a type from.
            // Two rows with columns A and B give ($1::integer, $2::…, $3::…), ($4::integer, …).
            const int size = db::columnSize(lineTable(), column);
            types << (size > 0 ? QStringLiteral("varchar(%1)").arg(size) : QStringLiteral("double precision"));
        }
        int parameter = 0;
        QVariantList values;
        for (const QVariantList &row : std::as_const(rows)) {
            QStringList casts{QStringLiteral("$%1::integer").arg(++parameter)};
            for (const QString &type : std::as_const(types))
                casts << QStringLiteral("$%1::%2").arg(++parameter).arg(type);
            valueRows << u'(' + casts.join(QStringLiteral(", ")) + u')';
            // Values are flattened row by row, in the same order as the parameter numbers.
            values += row;
        }
        written = runParams(QStringLiteral("UPDATE %1 AS t SET %2 FROM (VALUES %3) AS v(RID, %4) "
                                           "WHERE t.RID = v.RID")
                                .arg(lineTable(), assignments.join(QStringLiteral(", ")),
                                     valueRows.join(QStringLiteral(", ")), columns.join(QStringLiteral(", "))),
                            values)
                      .rows;
    }
    // Each key must match exactly one line, so the rows changed must equal the number of keys.
    if (written != lineKeys.size())
        fail(QStringLiteral("%1: %2 lines changed, %3 expected").arg(lineTable()).arg(written).arg(lineKeys.size()));
    execute(QStringLiteral("COMMIT"));
}

void CApiFloor::saveWith(int lines, bool byCopy)
{
    auto expect = [](const Outcome &outcome, int rows, const QString &what) {
        if (outcome.rows != rows)
            fail(QStringLiteral("%1: %2 rows written, %3 expected").arg(what).arg(outcome.rows).arg(rows));
    };
    execute(m_dialect->beginTransactionSql());
    const int mid = drawKeys(headerTable(), 1);
    // Worked example: 3 lines and a draw that returns 42 give firstLine 40, so the line keys are
    // 40, 41 and 42.
    const int firstLine = drawKeys(lineTable(), lines) - lines + 1;
    expect(run(QStringLiteral("header"), headerValues(mid)), 1, headerTable());
    if (byCopy) {
        QList<QVariantList> rows;
        rows.reserve(lines);
        for (int i = 0; i < lines; ++i)
            rows << lineValues(firstLine + i, mid, i);
        // The COPY count is wrapped in an Outcome so that the same expect check can be reused.
        expect(Outcome{copyRows(copySql(lineTable(), lineColumns()), rows), {}}, lines, lineTable());
        execute(QStringLiteral("COMMIT"));
        return;
    }
    const int chunk = linesPerInsert(m_engine, int(lineColumns().size()));
    // With 450 lines and a chunk of 200, the counts are 200, 200 and 50, run through lines_200 and
    // lines_50. prepare must have been called with the same line count so that those names exist.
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
    // Any engine other than PostgreSQL gets the SQLite floor.
    if (settings.engine == db::Engine::PostgreSQL)
        return std::make_unique<PostgresFloor>(settings);
    return std::make_unique<SqliteFloor>(settings);
}

} // namespace ostrivo::bench
