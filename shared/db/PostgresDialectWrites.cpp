// PostgreSQL's writes of many rows on the driver's own libpq connection,
// inside the transaction the layer opened: inserts as one COPY (text format,
// every value escaped as COPY data), updates as one UPDATE joined to the
// given rows, unnested from one array parameter per column. One round trip
// each, where the driver would send PREPARE, EXECUTE with the values as
// literal text, and DEALLOCATE, chunk after chunk. The big reads too: one
// result read whole, where the driver would fetch it row by row.
#include "shared/db/PostgresDialect.h"

#include "shared/db/Database.h"
#include "shared/db/LibPq.h"

#include <QHash>
#include <QSqlRecord>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace ostrivo::db {

namespace {

// Facts read once per connection: the column types of the tables updated.
class PostgresState final : public ConnectionState {
public:
    QHash<QString, QHash<QString, QString>> typesOf;  // table -> column -> type (upper case)
};

// Runs `work` on the driver's libpq connection, as runNative does, with the
// library's functions (loaded on the first call).
Result<int> onLibPq(Database &db, const QString &sql,
                    const std::function<Result<int>(const LibPqApi &pq, PGconn *connection)> &work)
{
    return db.runNative(sql, [&](void *handle) -> Result<int> {
        QString missing;
        const LibPqApi *pq = libPq(&missing);
        if (!pq)
            return DbError{missing, sql};
        return work(*pq, static_cast<PGconn *>(handle));
    });
}

// The failure of a statement, as the driver would report it: the server's
// message and SQLSTATE.
DbError failure(const LibPqApi &pq, PGconn *connection, const PGresult *result, const QString &sql,
                const QVariantList &values = {})
{
    const char *code = result ? pq.resultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *text = result ? pq.resultErrorMessage(result) : nullptr;
    QString message = QString::fromUtf8(text && *text ? text : pq.errorMessage(connection)).trimmed();
    return DbError{message, sql, code ? QString::fromLatin1(code) : QString(), values};
}

void drain(const LibPqApi &pq, PGconn *connection)
{
    while (PGresult *left = pq.getResult(connection))
        pq.clear(left);
}

// The row of a COPY that the server refused: its CONTEXT says "COPY t, line N".
int refusedLine(const LibPqApi &pq, const PGresult *result)
{
    const char *context = result ? pq.resultErrorField(result, PG_DIAG_CONTEXT) : nullptr;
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

// One element of an array's text form: double-quoted, with quotes and
// backslashes escaped; NULL unquoted.
void appendArrayElement(QByteArray &out, const std::optional<QByteArray> &text)
{
    if (!text) {
        out += "NULL";
        return;
    }
    out += '"';
    for (const char c : *text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

// Appends an integer, or a finite floating-point number in its shortest exact
// form, straight into `out` (no text of its own to allocate and escape); false
// for any other value.
bool appendNumber(QByteArray &out, const QVariant &value)
{
    char digits[32];
    std::to_chars_result written{};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        written = std::to_chars(digits, digits + sizeof digits, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return false;
        written = std::to_chars(digits, digits + sizeof digits, number);
        break;
    }
    default:
        return false;
    }
    if (value.isNull() || written.ec != std::errc())
        return false;
    out.append(digits, written.ptr - digits);
    return true;
}

// One field of COPY's text format: backslash, tab, newline and carriage
// return escaped, \N for NULL.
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

} // namespace

void appendCopyValue(QByteArray &out, const QVariant &value)
{
    if (!appendNumber(out, value))
        appendCopyField(out, postgresText(value));
}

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

Status PostgresDialect::insertRows(Database &db, const QString &table, const QStringList &columns,
                                   const QList<QVariantList> &rows) const
{
    const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN")
                            .arg(table, columns.join(QStringLiteral(", ")));
    const auto copied = onLibPq(db, sql, [&](const LibPqApi &pq, PGconn *connection) -> Result<int> {
        PGresult *started = pq.exec(connection, sql.toUtf8().constData());
        if (pq.resultStatus(started) != PGRES_COPY_IN) {
            const DbError refused = failure(pq, connection, started, sql);
            pq.clear(started);
            drain(pq, connection);
            return refused;
        }
        pq.clear(started);
        // Sent in pieces of about 256 KB: the server works while the rest comes.
        constexpr qsizetype kPiece = 256 * 1024;
        QByteArray data;
        data.reserve(kPiece + 4096);
        bool sent = true;
        for (const QVariantList &row : rows) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (i > 0)
                    data += '\t';
                appendCopyValue(data, bindable(row.at(i)));
            }
            data += '\n';
            if (data.size() >= kPiece) {
                sent = pq.putCopyData(connection, data.constData(), int(data.size())) == 1;
                data.clear();
                if (!sent)
                    break;
            }
        }
        if (sent && !data.isEmpty())
            sent = pq.putCopyData(connection, data.constData(), int(data.size())) == 1;
        if (pq.putCopyEnd(connection, sent ? nullptr : "not sent") != 1)
            sent = false;
        PGresult *ended = pq.getResult(connection);
        if (pq.resultStatus(ended) != PGRES_COMMAND_OK) {
            const int line = refusedLine(pq, ended);
            const DbError refused = failure(pq, connection, ended, sql,
                                            line > 0 && line <= rows.size() ? rows.at(line - 1)
                                                                            : QVariantList());
            pq.clear(ended);
            drain(pq, connection);
            return refused;
        }
        const int written = QByteArray(pq.cmdTuples(ended)).toInt();
        pq.clear(ended);
        drain(pq, connection);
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

namespace {

// A value of a result in text form as the driver would give it: integers,
// floating-point and numeric numbers, booleans; everything else as its text.
QVariant valueOf(const char *text, int length, Oid type)
{
    const QByteArray bytes = QByteArray::fromRawData(text, length);
    switch (type) {
    case 16:  // bool
        return QVariant(bytes == "t");
    case 21:  // int2
    case 23:  // int4
        return QVariant(bytes.toInt());
    case 20:  // int8
        return QVariant(bytes.toLongLong());
    case 700:   // float4
    case 701:   // float8
    case 1700:  // numeric
        if (bytes == "NaN")
            return QVariant(std::numeric_limits<double>::quiet_NaN());
        if (bytes == "Infinity" || bytes == "-Infinity")
            return QVariant(bytes.startsWith('-') ? -std::numeric_limits<double>::infinity()
                                                  : std::numeric_limits<double>::infinity());
        return QVariant(bytes.toDouble());
    default:
        return QVariant(QString::fromUtf8(text, length));
    }
}

QMetaType nullType(Oid type)
{
    switch (type) {
    case 16: return QMetaType::fromType<bool>();
    case 21:
    case 23: return QMetaType::fromType<int>();
    case 20: return QMetaType::fromType<qlonglong>();
    case 700:
    case 701:
    case 1700: return QMetaType::fromType<double>();
    default: return QMetaType::fromType<QString>();
    }
}

} // namespace

Result<RowSet> PostgresDialect::readAll(Database &db, const QString &sql) const
{
    RowSet rows;
    const auto read = onLibPq(db, sql, [&](const LibPqApi &pq, PGconn *connection) -> Result<int> {
        PGresult *result = pq.exec(connection, sql.toUtf8().constData());
        if (pq.resultStatus(result) != PGRES_TUPLES_OK) {
            const DbError refused = failure(pq, connection, result, sql);
            pq.clear(result);
            drain(pq, connection);
            return refused;
        }
        const int columns = pq.nfields(result), count = pq.ntuples(result);
        std::vector<Oid> types(columns);
        for (int c = 0; c < columns; ++c)
            types[c] = pq.ftype(result, c);
        rows = RowSet(columns);
        rows.reserve(count);
        for (int r = 0; r < count; ++r)
            for (int c = 0; c < columns; ++c)
                rows.append(pq.getisnull(result, r, c)
                                ? QVariant(nullType(types[c]))
                                : valueOf(pq.getvalue(result, r, c), pq.getlength(result, r, c),
                                          types[c]));
        pq.clear(result);
        return count;
    });
    if (!read)
        return read.error();
    return rows;
}

Result<QHash<QString, QString>> PostgresDialect::columnTypes(Database &db, const QString &table) const
{
    const QString name = table.toUpper();
    const auto &known = db.connectionStateAs<PostgresState>().typesOf;
    if (const auto found = known.constFind(name); found != known.constEnd())
        return found.value();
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
    db.connectionStateAs<PostgresState>().typesOf.insert(name, typeOf);
    return typeOf;
}

Result<int> PostgresDialect::updateRows(Database &db, const QString &table, const QString &key,
                                        const QStringList &columns,
                                        const QList<QVariantList> &rows) const
{
    if (rows.isEmpty())
        return 0;
    // One array per column, each cast to an array of its column's type (read
    // once per connection), unnested into the rows to join: one statement and
    // one parameter per column, however many rows.
    const auto typeOf = columnTypes(db, table);
    if (!typeOf)
        return typeOf.error();
    const QStringList all = QStringList{key} + columns;
    QStringList arrays, assignments;
    for (int c = 0; c < all.size(); ++c) {
        const QString type = typeOf->value(all.at(c).toUpper());
        if (type.isEmpty())
            return DbError{QStringLiteral("Sütun bulunamadı: %1.%2").arg(table, all.at(c)), {}};
        arrays << QStringLiteral("CAST($%1 AS %2[])").arg(c + 1).arg(type);
    }
    for (const QString &column : columns)
        assignments << QStringLiteral("%1 = v.%1").arg(column);
    const QString sql = QStringLiteral("UPDATE %1 AS t SET %2 FROM unnest(%3) AS v(%4) WHERE t.%5 = v.%5")
                            .arg(table, assignments.join(QStringLiteral(", ")),
                                 arrays.join(QStringLiteral(", ")), all.join(QStringLiteral(", ")), key);
    std::vector<QByteArray> texts(all.size(), QByteArray("{"));
    QVariantList values;
    for (const QVariantList &row : rows) {
        values += row;
        for (int c = 0; c < all.size(); ++c) {
            QByteArray &array = texts[c];
            if (array.size() > 1)
                array += ',';
            if (const QVariant value = bindable(row.value(c)); !appendNumber(array, value))
                appendArrayElement(array, postgresText(value));
        }
    }
    std::vector<const char *> pointers;
    for (QByteArray &text : texts)
        pointers.push_back((text += '}').constData());
    return onLibPq(db, sql, [&](const LibPqApi &pq, PGconn *connection) -> Result<int> {
        PGresult *result = pq.execParams(connection, sql.toUtf8().constData(), int(pointers.size()),
                                        nullptr, pointers.data(), nullptr, nullptr, 0);
        if (pq.resultStatus(result) != PGRES_COMMAND_OK) {
            const DbError refused = failure(pq, connection, result, sql, values);
            pq.clear(result);
            return refused;
        }
        const int touched = QByteArray(pq.cmdTuples(result)).toInt();
        pq.clear(result);
        return touched;
    });
}

} // namespace ostrivo::db
