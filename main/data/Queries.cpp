/*
 * Query helpers over db::Database that build statements from table and column names and bind every
 * value through ? placeholders. Names must be plain identifiers, and condition texts must hold no
 * written literal; a bad one comes back as a DbError before any statement runs. The readers return
 * counts, sums, single fields, whole rows mapped by column position into stock or company records,
 * and column lists. The writers update, insert or delete by key and return the number of rows
 * touched.
 */
#include "main/data/Queries.h"

#include "shared/db/Numbering.h"
#include "shared/db/TableLayouts.h"
#include "shared/text/SqlFormat.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace ostrivo {

// Currency goes to the database as a double, whatever the column's type.
QVariant CurrToBind(Currency value)
{
    return QVariant(value.toDouble());
}

namespace queries {

namespace {

bool isPlainIdentifier(const QString &name)
{
    // A name must start with a letter or an underscore and hold only letters, digits and
    // underscores: "MIKTAR" passes, while "MIKTAR;" and "A B" fail.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// Table and column names are the only text that goes into a statement as is,
// so anything but a plain identifier is refused before the database is reached.
std::optional<db::DbError> badName(const QStringList &names)
{
    for (const QString &name : names)
        if (!isPlainIdentifier(name))
            return db::DbError{QStringLiteral("Geçersiz tablo ya da sütun adı: ") + name, {}};
    return std::nullopt;
}

// A condition passes only when isBoundCondition finds no written literal in it; the error quotes
// the condition.
std::optional<db::DbError> badCondition(const QString &condition)
{
    if (isBoundCondition(condition))
        return std::nullopt;
    return db::DbError{QStringLiteral("Koşulda değer yazılı; değerler ? ile verilir: ") + condition,
                       {}};
}

// A placeholder list for `count` values: 3 with "," gives "?,?,?".
QString marks(qsizetype count, const QString &separator)
{
    return QStringList(QList<QString>(count, QStringLiteral("?"))).join(separator);
}

// A key number above 0 is bound as a number; 0 or below binds the key text instead, so callers
// pass one or the other.
QVariant keyValue(const QString &keyText, qint64 keyNumber)
{
    return keyNumber > 0 ? QVariant(keyNumber) : QVariant(keyText);
}

db::Result<int> scalarCount(db::Database &db, const QString &sql, const QVariantList &params)
{
    // Reads the statement's single result value as an int count.
    auto value = db.scalar(sql, params);
    if (!value)
        return value.error();
    return value->toInt();
}

// The one row a statement returns; an empty record when it returns none or several.
db::Result<QSqlRecord> singleRow(db::Database &db, const QString &sql, const QVariantList &params)
{
    auto query = db.run(sql, params);
    if (!query)
        return query.error();
    QSqlRecord row;
    // A second row discards the first. finish() releases the result set whenever the query ran.
    if (query.value().next()) {
        row = query.value().record();
        if (query.value().next())
            row = QSqlRecord();
    }
    query.value().finish();
    return row;
}

// A stock item or company found by its key column, read from its columns in
// physical order; RID stays -1 unless exactly one row matched.
template <typename Record, typename Fill>
db::Result<Record> readWholeRow(db::Database &db, const QString &table, const QString &keyColumn,
                                const QString &keyText, qint64 keyNumber, Fill fill)
{
    if (auto bad = badName({keyColumn}))
        return *bad;
    // Because the SELECT follows the tableColumns order, stockFromRow and the company callback can
    // read each field by position.
    const QString columns = db::tableColumns(table).join(QStringLiteral(", "));
    const QString from = keyNumber > 0 ? QStringLiteral(" FROM ") : QStringLiteral(" From ");
    auto row = singleRow(db,
                         QStringLiteral("SELECT ") + columns + from + table
                             + QStringLiteral(" where ") + keyColumn + QStringLiteral(" = ?"),
                         {keyValue(keyText, keyNumber)});
    if (!row)
        return row.error();
    Record record;
    // Without a single match, `record` stays default-constructed.
    if (!row->isEmpty())
        fill(*row, record);
    return record;
}

Currency currencyOf(const QVariant &value)
{
    return Currency::fromDouble(value.toDouble());
}

} // namespace

bool isBoundCondition(const QString &condition)
{
    // Quoted text, comments, a second statement, or a number standing on its own.
    static const QRegularExpression literal(
        QStringLiteral("['\";]|--|/\\*|(?<![A-Za-z0-9_])[0-9]"));
    return !literal.match(condition).hasMatch();
}

db::Result<Currency> amount(db::Database &db, const QString &table, const QString &keyColumn,
                           const QString &keyText, qint64 keyNumber, const QString &column)
{
    // Every name is checked before the statement is built. The value goes through currencyOf, so a
    // NULL sum or field reads as 0.
    if (auto bad = badName({table, keyColumn, column}))
        return *bad;
    auto value = db.scalar(QStringLiteral("SELECT  ") + column + QStringLiteral(" FROM ") + table
                               + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"),
                           {keyValue(keyText, keyNumber)});
    if (!value)
        return value.error();
    return currencyOf(*value);
}

db::Result<QVariant> fieldValue(db::Database &db, const QString &table, const QString &keyColumn,
                                qint64 keyNumber, const QString &column)
{
    if (auto bad = badName({table, keyColumn, column}))
        return *bad;
    // Returns the first column of the result as it comes; the caller converts it.
    return db.scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                         + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"),
                     {keyNumber});
}

db::Result<int> countWhere(db::Database &db, const QString &table, const QString &condition,
                           const QVariantList &params)
{
    if (auto bad = badName({table}))
        return *bad;
    // The condition is inserted after WHERE as written, so its values come only through `params`.
    if (auto bad = badCondition(condition))
        return *bad;
    return scalarCount(db,
                       QStringLiteral("SELECT COUNT(*) AS RECC FROM ") + table
                           + QStringLiteral(" WHERE ") + condition,
                       params);
}

db::Result<int> countCompare(db::Database &db, const QString &value, const QString &column,
                             const QString &table, int op)
{
    if (auto bad = badName({table, column}))
        return *bad;
    // The text value is always bound as it is, and SQLOperator(op) supplies the comparison between
    // the column and the placeholder.
    return scalarCount(db,
                       QStringLiteral("SELECT COUNT(*) AS RECC FROM ") + table
                           + QStringLiteral(" WHERE ") + column + SQLOperator(op)
                           + QStringLiteral("?"),
                       {value});
}

db::Result<int> countCompare(db::Database &db, qint64 value, const QString &column,
                             const QString &table, int op)
{
    if (auto bad = badName({table, column}))
        return *bad;
    // Like compares texts: the number column is read as its text, as the value is,
    // so that the statement is valid on both engines.
    const bool like = op == 2;
    const QString compared =
        like ? QStringLiteral("CAST(") + column + QStringLiteral(" AS text)") : column;
    // For operator 2 the number is bound as its decimal text, so 42 is bound as "42" to match the
    // cast column; other operators bind the number.
    const QVariant bound = like ? QVariant(QString::number(value)) : QVariant(value);
    return scalarCount(db,
                       QStringLiteral("SELECT COUNT(*) AS RECC FROM ") + table
                           + QStringLiteral(" WHERE ") + compared + SQLOperator(op)
                           + QStringLiteral("?"),
                       {bound});
}

db::Result<Currency> sum(db::Database &db, const QString &table, const QString &column,
                         const QString &tail, const QVariantList &params)
{
    if (auto bad = badName({table, column}))
        return *bad;
    // `tail` follows the table name as written, so any WHERE belongs in it; it passes the same
    // literal check as a condition.
    if (auto bad = badCondition(tail))
        return *bad;
    auto value = db.scalar(QStringLiteral("Select sum(") + column + QStringLiteral(") as SRST from ")
                               + table + QStringLiteral(" ") + tail,
                           params);
    if (!value)
        return value.error();
    return currencyOf(*value);
}

db::Result<int> rowCount(db::Database &db, const QString &table, const QString &tail,
                         const QVariantList &params)
{
    if (auto bad = badName({table}))
        return *bad;
    if (auto bad = badCondition(tail))
        return *bad;
    QString sql = QStringLiteral("SELECT count(*) as RECCNT FROM ") + table;
    // An empty tail counts every row of the table.
    if (!tail.isEmpty())
        sql += QStringLiteral("\n") + tail;
    return scalarCount(db, sql, params);
}

db::Result<int> drawKey(db::Database &db, const QString &procedureName)
{
    // The procedure name only selects a number series; an unknown name fails before the database
    // is reached.
    const auto series = db::seriesOfProcedure(procedureName);
    if (!series)
        return db::DbError{QStringLiteral("Bilinmeyen numara yordamı."), procedureName};
    auto drawn = db::GetRefKey(db, *series);
    // A failed draw is reported with the procedure name and the original error code.
    if (!drawn)
        return db::DbError{drawn.message(), procedureName, drawn.error().code};
    return drawn;
}

db::Result<int> execute(db::Database &db, const QString &statement, const QVariantList &params)
{
    return db.exec(statement, params);
}

db::Result<int> updateRow(db::Database &db, const QList<Assignment> &assignments,
                          const QString &table, qint64 keyNumber, const QString &keyColumn)
{
    // The table, the key column and every assigned column are checked together. The key value is
    // bound last to match the trailing WHERE placeholder.
    QStringList names = {table, keyColumn};
    QStringList lines;
    QVariantList params;
    for (const Assignment &assignment : assignments) {
        names << assignment.column;
        lines << assignment.column + QStringLiteral(" = ?");
        params << assignment.value;
    }
    params << keyNumber;
    if (auto bad = badName(names))
        return *bad;
    // With no assignments the statement would have no SET list, so it is refused.
    if (lines.isEmpty())
        return db::DbError{QStringLiteral("Değiştirilecek sütun yok: ") + table, {}};
    return db.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET\n")
                       + lines.join(QStringLiteral(",\n")) + QStringLiteral("\nWhere ") + keyColumn
                       + QStringLiteral(" = ?"),
                   params);
}

db::Result<int> insertRow(db::Database &db, const QVariantList &values, const QString &table,
                          const QStringList &columns)
{
    // Without a column list the table's full layout is used, so `values` must then follow that
    // order.
    const QStringList names = columns.isEmpty() ? db::tableColumns(table) : columns;
    if (auto bad = badName(QStringList{table} + names))
        return *bad;
    if (names.isEmpty())
        return db::DbError{QStringLiteral("Sütun listesi olmadan eklenemez: ") + table, {}};
    // The counts must match: 24 columns with 23 values are refused before the INSERT is built.
    if (values.size() != names.size())
        return db::DbError{QStringLiteral("%1 sütuna %2 değer verildi: %3")
                               .arg(names.size())
                               .arg(values.size())
                               .arg(table),
                           {}};
    return db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral("(")
                       + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES( \n")
                       + marks(values.size(), QStringLiteral(",\n")) + QStringLiteral("\n);"),
                   values);
}

db::Result<int> deleteRows(db::Database &db, const QString &table, qint64 keyNumber,
                           const QString &keyColumn)
{
    if (auto bad = badName({table, keyColumn}))
        return *bad;
    // Deletes every row whose key column equals the number, which may be more than one row.
    return db.exec(QStringLiteral("delete from ") + table + QStringLiteral(" where ") + keyColumn
                       + QStringLiteral(" = ?"),
                   {keyNumber});
}

db::Result<QList<QStringList>> columnValues(db::Database &db, const QString &table,
                                            const QString &column, const QString &second)
{
    QStringList names = {table, column};
    if (!second.isEmpty())
        names << second;
    if (auto bad = badName(names))
        return *bad;
    // Rows come sorted by the first column, and each becomes a list of one or two texts.
    const QString columns = second.isEmpty() ? column : column + QStringLiteral(",") + second;
    auto rows = db.rows(QStringLiteral("Select ") + columns + QStringLiteral(" from ") + table
                        + QStringLiteral(" order by ") + column);
    if (!rows)
        return rows.error();
    QList<QStringList> values;
    values.reserve(qsizetype(rows->size()));
    for (const QSqlRecord &row : rows.value()) {
        QStringList value{row.value(0).toString()};
        if (!second.isEmpty())
            value << row.value(1).toString();
        values << value;
    }
    return values;
}

StokRecord stockFromRow(const QSqlRecord &row)
{
    // Fields are read by position from the Stoklar layout as readWholeRow selects it: RID, CINSI,
    // RENK, KESIT, the three prices and the discount.
    StokRecord r;
    r.RID = row.value(0).toInt();
    r.CINSI = row.value(1).toString();
    r.RENK = row.value(2).toString();
    r.KESIT = row.value(3).toString();
    r.FIYAT1 = currencyOf(row.value(4));
    r.FIYAT2 = currencyOf(row.value(5));
    r.FIYAT3 = currencyOf(row.value(6));
    r.ISKONTO = currencyOf(row.value(7));
    return r;
}

db::Result<StokRecord> stockRecord(db::Database &db, const QString &keyColumn,
                                   const QString &keyText, qint64 keyNumber)
{
    return readWholeRow<StokRecord>(db, QStringLiteral("Stoklar"), keyColumn, keyText, keyNumber,
                                    [](const QSqlRecord &row, StokRecord &r) { r = stockFromRow(row); });
}

db::Result<FirmaRecord> companyRecord(db::Database &db, const QString &keyColumn,
                                      const QString &keyText, qint64 keyNumber)
{
    return readWholeRow<FirmaRecord>(
        db, QStringLiteral("Firmalar"), keyColumn, keyText, keyNumber,
        [](const QSqlRecord &row, FirmaRecord &r) {
            // Positions 0 to 8 of the Firmalar layout, as readWholeRow selects it.
            r.RID = row.value(0).toInt();
            r.FIRMA = row.value(1).toString();
            r.ILGILI = row.value(2).toString();
            r.UNVAN = row.value(3).toString();
            r.ADRES = row.value(4).toString();
            r.TELEFON = row.value(5).toString();
            r.FAKS = row.value(6).toString();
            r.EPOSTA = row.value(7).toString();
            r.WEB = row.value(8).toString();
        });
}

} // namespace queries

} // namespace ostrivo
