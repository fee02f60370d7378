// PostgreSQL's writes of many rows on the driver's own libpq connection,
// inside the transaction the layer opened: inserts as one COPY (text format,
// every value escaped as COPY data), updates as one UPDATE … FROM (VALUES …)
// per chunk with its values as parameters. One round trip each, where the
// driver would send PREPARE, EXECUTE with the values as literal text, and
// DEALLOCATE.
#include "shared/db/PostgresDialect.h"

#include "shared/db/Database.h"

#include <QHash>
#include <QSqlRecord>
#include <libpq-fe.h>

#include <cmath>
#include <optional>
#include <vector>

namespace ostrivo::db {

namespace {

// Facts read once per connection: the column types of the tables updated.
class PostgresState final : public ConnectionState {
public:
    QHash<QString, QHash<QString, QString>> typesOf;  // table -> column -> type (upper case)
};

PostgresState &stateOf(Database &db)
{
    if (auto *state = dynamic_cast<PostgresState *>(db.connectionState()))
        return *state;
    auto made = std::make_unique<PostgresState>();
    PostgresState &state = *made;
    db.setConnectionState(std::move(made));
    return state;
}

// The failure of a statement, as the driver would report it: the server's
// message and SQLSTATE.
DbError failure(PGconn *connection, const PGresult *result, const QString &sql,
                const QVariantList &values = {})
{
    const char *code = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *text = result ? PQresultErrorMessage(result) : nullptr;
    QString message = QString::fromUtf8(text && *text ? text : PQerrorMessage(connection)).trimmed();
    return DbError{message, sql, code ? QString::fromLatin1(code) : QString(), values};
}

void drain(PGconn *connection)
{
    while (PGresult *left = PQgetResult(connection))
        PQclear(left);
}

// The row of a COPY that the server refused: its CONTEXT says "COPY t, line N".
int refusedLine(const PGresult *result)
{
    const char *context = result ? PQresultErrorField(result, PG_DIAG_CONTEXT) : nullptr;
    if (!context)
        return 0;
    const QString text = QString::fromUtf8(context);
    const qsizetype at = text.indexOf(QLatin1String(", line "));
    if (at < 0)
        return 0;
    qsizetype end = at + 7;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return text.mid(at + 7, end - at - 7).toInt();
}

} // namespace

std::optional<QByteArray> postgresText(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QByteArray(value.toBool() ? "t" : "f");
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QByteArray::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        // The shortest text that reads back as the same double, as the driver sends it.
        const double number = value.toDouble();
        if (std::isnan(number))
            return QByteArray("NaN");
        if (std::isinf(number))
            return QByteArray(number > 0 ? "Infinity" : "-Infinity");
        return QString::number(number, 'g', QLocale::FloatingPointShortest).toLatin1();
    }
    default:
        return value.toString().toUtf8();
    }
}

void appendCopyField(QByteArray &out, const std::optional<QByteArray> &text)
{
    if (!text) {
        out += "\\N";
        return;
    }
    for (const char c : *text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

Status PostgresDialect::insertRows(Database &db, const QString &table, const QStringList &columns,
                                   const QList<QVariantList> &rows) const
{
    const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN")
                            .arg(table, columns.join(QStringLiteral(", ")));
    const auto copied = db.runNative(sql, [&](void *handle) -> Result<int> {
        auto *connection = static_cast<PGconn *>(handle);
        PGresult *started = PQexec(connection, sql.toUtf8().constData());
        if (PQresultStatus(started) != PGRES_COPY_IN) {
            const DbError refused = failure(connection, started, sql);
            PQclear(started);
            drain(connection);
            return refused;
        }
        PQclear(started);
        // Sent in pieces of about 256 KB: the server works while the rest comes.
        constexpr qsizetype kPiece = 256 * 1024;
        QByteArray data;
        data.reserve(kPiece + 4096);
        bool sent = true;
        for (const QVariantList &row : rows) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (i > 0)
                    data += '\t';
                appendCopyField(data, postgresText(bindable(row.at(i))));
            }
            data += '\n';
            if (data.size() >= kPiece) {
                sent = PQputCopyData(connection, data.constData(), int(data.size())) == 1;
                data.clear();
                if (!sent)
                    break;
            }
        }
        if (sent && !data.isEmpty())
            sent = PQputCopyData(connection, data.constData(), int(data.size())) == 1;
        if (PQputCopyEnd(connection, sent ? nullptr : "not sent") != 1)
            sent = false;
        PGresult *ended = PQgetResult(connection);
        if (PQresultStatus(ended) != PGRES_COMMAND_OK) {
            const int line = refusedLine(ended);
            const DbError refused = failure(connection, ended, sql,
                                            line > 0 && line <= rows.size() ? rows.at(line - 1)
                                                                            : QVariantList());
            PQclear(ended);
            drain(connection);
            return refused;
        }
        const int written = QByteArray(PQcmdTuples(ended)).toInt();
        PQclear(ended);
        drain(connection);
        return written;
    });
    if (!copied)
        return copied.status();
    if (copied.value() != rows.size())
        return Status::failure(QStringLiteral("%1 satırdan %2 satır yazıldı.")
                                   .arg(rows.size())
                                   .arg(copied.value()),
                               sql);
    return {};
}

Result<QHash<QString, QString>> PostgresDialect::columnTypes(Database &db, const QString &table) const
{
    const QString name = table.toUpper();
    if (const auto known = stateOf(db).typesOf.constFind(name); known != stateOf(db).typesOf.constEnd())
        return known.value();
    auto types = db.rows(QStringLiteral("SELECT upper(column_name), data_type FROM "
                                        "information_schema.columns WHERE table_name = lower(?) "
                                        "AND table_schema = current_schema()"),
                         {table});
    if (!types)
        return types.error();
    QHash<QString, QString> typeOf;
    for (const QSqlRecord &row : types.value())
        typeOf.insert(row.value(0).toString(), row.value(1).toString());
    // Read again on the next connection: the state goes with this one.
    stateOf(db).typesOf.insert(name, typeOf);
    return typeOf;
}

Result<int> PostgresDialect::updateRows(Database &db, const QString &table, const QString &key,
                                        const QStringList &columns,
                                        const QList<QVariantList> &rows) const
{
    if (rows.isEmpty())
        return 0;
    // Values in a VALUES list arrive untyped: each is cast to its column's type,
    // read once per connection.
    const auto typeOf = columnTypes(db, table);
    if (!typeOf)
        return typeOf.error();
    const QStringList all = QStringList{key} + columns;
    QStringList types;
    for (const QString &column : all) {
        const QString type = typeOf->value(column.toUpper());
        if (type.isEmpty())
            return DbError{QStringLiteral("Sütun bulunamadı: %1.%2").arg(table, column), {}};
        types << type;
    }
    QStringList assignments;
    for (const QString &column : columns)
        assignments << QStringLiteral("%1 = v.%1").arg(column);
    const auto sql = [&](qsizetype count) {
        QStringList valueRows;
        int parameter = 0;
        for (qsizetype r = 0; r < count; ++r) {
            QStringList casts;
            for (const QString &type : types)
                casts << QStringLiteral("CAST($%1 AS %2)").arg(++parameter).arg(type);
            valueRows << u'(' + casts.join(QStringLiteral(", ")) + u')';
        }
        return QStringLiteral("UPDATE %1 AS t SET %2 FROM (VALUES %3) AS v(%4) WHERE t.%5 = v.%5")
            .arg(table, assignments.join(QStringLiteral(", ")), valueRows.join(QStringLiteral(", ")),
                 all.join(QStringLiteral(", ")), key);
    };
    const int chunk = rowsPerInsert(int(all.size()));
    int updated = 0;
    QString wholeChunk;  // the statement of a whole chunk, made once
    for (qsizetype first = 0; first < rows.size(); first += chunk) {
        const qsizetype count = qMin<qsizetype>(chunk, rows.size() - first);
        if (count == chunk && wholeChunk.isEmpty())
            wholeChunk = sql(count);
        const QString statement = count == chunk ? wholeChunk : sql(count);
        QVariantList values;
        std::vector<std::optional<QByteArray>> texts;
        for (qsizetype r = first; r < first + count; ++r) {
            values += rows.at(r);
            for (const QVariant &value : rows.at(r))
                texts.push_back(postgresText(bindable(value)));
        }
        std::vector<const char *> pointers;
        pointers.reserve(texts.size());
        for (const auto &text : texts)
            pointers.push_back(text ? text->constData() : nullptr);
        const auto done = db.runNative(statement, [&](void *handle) -> Result<int> {
            auto *connection = static_cast<PGconn *>(handle);
            PGresult *result = PQexecParams(connection, statement.toUtf8().constData(),
                                            int(pointers.size()), nullptr, pointers.data(), nullptr,
                                            nullptr, 0);
            if (PQresultStatus(result) != PGRES_COMMAND_OK) {
                const DbError refused = failure(connection, result, statement, values);
                PQclear(result);
                return refused;
            }
            const int touched = QByteArray(PQcmdTuples(result)).toInt();
            PQclear(result);
            return touched;
        });
        if (!done)
            return done.error();
        updated += done.value();
    }
    return updated;
}

} // namespace ostrivo::db
