#include "main/data/global_func.h"

#include "shared/db/Numbering.h"
#include "shared/db/TableLayouts.h"
#include "shared/text/SqlFormat.h"
#include "shared/ui/Msg.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <optional>
#include <type_traits>
#include <utility>

namespace ostrivo {

namespace {

bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// Table and column names are the only text that goes into a statement as is,
// so anything but a plain identifier is refused before the database is reached.
template <typename Run>
auto checked(const QStringList &names, Run run) -> decltype(run())
{
    for (const QString &name : names)
        if (!isPlainIdentifier(name))
            return db::DbError{QStringLiteral("Geçersiz tablo ya da sütun adı: ") + name, {}};
    return run();
}

// The error window's text: the engine's message, "\r\r\n", the statement.
QString reportText(const db::DbError &error)
{
    if (error.statement.isEmpty())
        return error.message;
    return error.message + QStringLiteral("\r\r\n") + error.statement;
}

// The frame every helper shares: names checked, statement run, a failure shown
// in the error window under the helper's name and nothing handed back.
template <typename Run>
auto attempt(const QString &tag, const QStringList &names, Run run)
{
    auto result = checked(names, run);
    using Value = std::decay_t<decltype(result.value())>;
    if (!result) {
        ui::ReportError(tag, reportText(result.error()));
        return std::optional<Value>();
    }
    return std::optional<Value>(std::move(result.value()));
}

QString marks(qsizetype count, const QString &separator)
{
    QStringList list;
    for (qsizetype i = 0; i < count; ++i)
        list << QStringLiteral("?");
    return list.join(separator);
}

QVariant keyValue(const QString &keyText, qint64 keyNumber)
{
    return keyNumber > 0 ? QVariant(keyNumber) : QVariant(keyText);
}

int toCount(const std::optional<QVariant> &value)
{
    return value ? value->toInt() : 0;
}

Currency toCurrency(const std::optional<QVariant> &value)
{
    return value ? Currency::fromDouble(value->toDouble()) : Currency();
}

// The one row a statement returns; an empty record when it returns none or several.
db::Result<QSqlRecord> singleRow(db::Database &db, const QString &sql, const QVariantList &params)
{
    auto query = db.run(sql, params);
    if (!query)
        return query.error();
    QSqlRecord row;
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
Record readWholeRow(db::Database &db, const QString &tag, const QString &table,
                    const QString &keyColumn, const QString &keyText, qint64 keyNumber, Fill fill)
{
    Record record;
    const QString columns = db::tableColumns(table).join(QStringLiteral(", "));
    const QString from = keyNumber > 0 ? QStringLiteral(" FROM ") : QStringLiteral(" From ");
    auto row = attempt(tag, {keyColumn}, [&] {
        return singleRow(db,
                         QStringLiteral("SELECT ") + columns + from + table
                             + QStringLiteral(" where ") + keyColumn + QStringLiteral(" = ?"),
                         {keyValue(keyText, keyNumber)});
    });
    if (row && !row->isEmpty())
        fill(*row, record);
    return record;
}

} // namespace

QVariant CurrToBind(Currency value)
{
    return QVariant(value.toDouble());
}

Currency GetFieldValueR(db::Database &db, const QString &table, const QString &keyColumn,
                        const QString &keyText, qint64 keyNumber, const QString &column)
{
    return toCurrency(attempt(QStringLiteral("GetFieldValueR"), {table, keyColumn, column}, [&] {
        return db.scalar(QStringLiteral("SELECT  ") + column + QStringLiteral(" FROM ") + table
                             + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"),
                         {keyValue(keyText, keyNumber)});
    }));
}

QString GetFieldValueS(db::Database &db, const QString &table, const QString &keyColumn,
                       qint64 keyNumber, const QString &column)
{
    auto value = attempt(QStringLiteral("GetFieldValueS"), {table, keyColumn, column}, [&] {
        return db.scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                             + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"),
                         {keyNumber});
    });
    return value ? value->toString() : QString();
}

int SQLFILTER3(db::Database &db, const QString &table, const QString &condition,
               const QVariantList &params)
{
    return toCount(attempt(QStringLiteral("SQLFILTER3"), {table}, [&] {
        return db.scalar(QStringLiteral("SELECT COUNT(*) AS RECC FROM ") + table
                             + QStringLiteral(" WHERE ") + condition,
                         params);
    }));
}

int SQLFILTER(db::Database &db, const QString &value, const QString &column, const QString &table,
              int op)
{
    return toCount(attempt(QStringLiteral("SQLFILTER"), {table, column}, [&] {
        return db.scalar(QStringLiteral("SELECT COUNT(*) AS RECC FROM ") + table
                             + QStringLiteral(" WHERE ") + column + SQLOperator(op)
                             + QStringLiteral("?"),
                         {value});
    }));
}

int SQLFILTER(db::Database &db, qint64 value, const QString &column, const QString &table, int op)
{
    // Like compares texts: the number column is read as its text, as the value is,
    // so that the statement is valid on both engines.
    const bool like = op == 2;
    const QString compared =
        like ? QStringLiteral("CAST(") + column + QStringLiteral(" AS text)") : column;
    const QVariant bound = like ? QVariant(QString::number(value)) : QVariant(value);
    return toCount(attempt(QStringLiteral("SQLFILTER"), {table, column}, [&] {
        return db.scalar(QStringLiteral("SELECT COUNT(*) AS RECC FROM ") + table
                             + QStringLiteral(" WHERE ") + compared + SQLOperator(op)
                             + QStringLiteral("?"),
                         {bound});
    }));
}

Currency PRVT_SUM(db::Database &db, const QString &table, const QString &column,
                  const QString &tail, const QVariantList &params)
{
    return toCurrency(attempt(QStringLiteral("PRVT_SUM"), {table, column}, [&] {
        return db.scalar(QStringLiteral("Select sum(") + column + QStringLiteral(") as SRST from ")
                             + table + QStringLiteral(" ") + tail,
                         params);
    }));
}

int RCRD_CNT(db::Database &db, const QString &table, const QString &tail,
             const QVariantList &params)
{
    return toCount(attempt(QStringLiteral("RCRD_CNT"), {table}, [&] {
        QString sql = QStringLiteral("SELECT count(*) as RECCNT FROM ") + table;
        if (!tail.isEmpty())
            sql += QStringLiteral("\n") + tail;
        return db.scalar(sql, params);
    }));
}

int GetRecID(db::Database &db, const QString &procedureName)
{
    auto key = attempt(QStringLiteral("GetRecID"), {}, [&]() -> db::Result<int> {
        const auto series = db::seriesOfProcedure(procedureName);
        if (!series)
            return db::DbError{QStringLiteral("Bilinmeyen numara yordamı."), procedureName};
        auto drawn = db::GetRefKey(db, *series);
        if (!drawn)
            return db::DbError{drawn.message(), procedureName};
        return drawn;
    });
    return key.value_or(0);
}

bool Update_SimpleSQL(db::Database &db, const QString &statement, const QVariantList &params)
{
    return attempt(QStringLiteral("Update_SimpleSQL"), {}, [&] {
               return db.exec(statement, params);
           }).has_value();
}

bool Update_SQL_(db::Database &db, const QList<Assignment> &assignments, const QString &table,
                 qint64 keyNumber, const QString &keyColumn)
{
    QStringList names = {table, keyColumn};
    QStringList lines;
    QVariantList params;
    for (const Assignment &assignment : assignments) {
        names << assignment.column;
        lines << assignment.column + QStringLiteral(" = ?");
        params << assignment.value;
    }
    params << keyNumber;
    return attempt(QStringLiteral("Update_SQL_"), names, [&]() -> db::Result<int> {
               if (lines.isEmpty())
                   return db::DbError{QStringLiteral("Değiştirilecek sütun yok: ") + table, {}};
               return db.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET\n")
                                  + lines.join(QStringLiteral(",\n")) + QStringLiteral("\nWhere ")
                                  + keyColumn + QStringLiteral(" = ?"),
                              params);
           }).has_value();
}

bool InsertSQL(db::Database &db, const QVariantList &values, const QString &table,
               const QStringList &columns)
{
    const QStringList names = columns.isEmpty() ? db::tableColumns(table) : columns;
    return attempt(QStringLiteral("InsertSQL"), QStringList{table} + names,
                   [&]() -> db::Result<int> {
                       if (names.isEmpty())
                           return db::DbError{
                               QStringLiteral("Sütun listesi olmadan eklenemez: ") + table, {}};
                       if (values.size() != names.size())
                           return db::DbError{QStringLiteral("%1 sütuna %2 değer verildi: %3")
                                                  .arg(names.size())
                                                  .arg(values.size())
                                                  .arg(table),
                                              {}};
                       return db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral("(")
                                          + names.join(QStringLiteral(", "))
                                          + QStringLiteral(") VALUES( \n")
                                          + marks(values.size(), QStringLiteral(",\n"))
                                          + QStringLiteral("\n);"),
                                      values);
                   })
        .has_value();
}

bool DELETE_RECORD_(db::Database &db, const QString &table, qint64 keyNumber,
                    const QString &keyColumn)
{
    auto done = checked({table, keyColumn}, [&] {
        return db.exec(QStringLiteral("delete from ") + table + QStringLiteral(" where ")
                           + keyColumn + QStringLiteral(" = ?"),
                       {keyNumber});
    });
    if (!done)
        ui::Msg::error(QStringLiteral("Hata Oluştu [DELETE_RECORD_] :\r\n\r\n") + done.message());
    return done.ok();
}

StokRecord GetStokFieldsAllOf(db::Database &db, const QString &keyColumn, const QString &keyText,
                              qint64 keyNumber)
{
    return readWholeRow<StokRecord>(
        db, QStringLiteral("GetStokFieldsAllOf"), QStringLiteral("Stoklar"), keyColumn, keyText,
        keyNumber, [](const QSqlRecord &row, StokRecord &r) {
            r.RID = row.value(0).toInt();
            r.CINSI = row.value(1).toString();
            r.RENK = row.value(2).toString();
            r.KESIT = row.value(3).toString();
            r.FIYAT1 = Currency::fromDouble(row.value(4).toDouble());
            r.FIYAT2 = Currency::fromDouble(row.value(5).toDouble());
            r.FIYAT3 = Currency::fromDouble(row.value(6).toDouble());
            r.ISKONTO = Currency::fromDouble(row.value(7).toDouble());
        });
}

FirmaRecord GetFirmaFieldsAllOf(db::Database &db, const QString &keyColumn,
                                const QString &keyText, qint64 keyNumber)
{
    return readWholeRow<FirmaRecord>(
        db, QStringLiteral("GetFirmaFieldsAllOf"), QStringLiteral("Firmalar"), keyColumn, keyText,
        keyNumber, [](const QSqlRecord &row, FirmaRecord &r) {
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

} // namespace ostrivo
