#pragma once
// The work of the helper library without any reporting: small reads, counts,
// sums, inserts, updates, deletes and key draws that hand the engine's failure
// back as a value. Services use these and decide on failures themselves; the
// reporting helpers of global_func.h wrap them for windows. Every value is
// bound; table and column names come only from the code and anything but a
// plain identifier is refused before the database is reached. Condition texts
// may hold "?" marks for values and no literal values at all.
#include "shared/db/Database.h"
#include "shared/text/Currency.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ostrivo {

struct StokRecord {
    int RID = -1;  // -1: not found (also when more than one row matched)
    QString CINSI, RENK, KESIT;
    Currency FIYAT1, FIYAT2, FIYAT3, ISKONTO;
};

struct FirmaRecord {
    int RID = -1;  // -1: not found (also when more than one row matched)
    QString FIRMA, ILGILI, UNVAN, ADRES, TELEFON, FAKS, EPOSTA, WEB;
};

struct Assignment {
    QString column;
    QVariant value;  // a null QVariant writes null
};

// A currency amount as a bound value: the engines store money as floating point.
QVariant CurrToBind(Currency value);

namespace queries {

// True when `condition` holds no literal value: no quoted text, no number, no
// comment and no statement separator. Values go in as "?" marks.
bool isBoundCondition(const QString &condition);

// The column, as currency, of the row whose key column equals keyNumber (when
// > 0) or else keyText; 0 when there is no row.
db::Result<Currency> amount(db::Database &db, const QString &table, const QString &keyColumn,
                           const QString &keyText, qint64 keyNumber, const QString &column);
// The column of the row whose key column equals keyNumber; an invalid QVariant
// when there is no row.
db::Result<QVariant> fieldValue(db::Database &db, const QString &table, const QString &keyColumn,
                                qint64 keyNumber, const QString &column);
// Rows of table matching condition ("?" marks bound to params).
db::Result<int> countWhere(db::Database &db, const QString &table, const QString &condition,
                           const QVariantList &params = {});
// Rows whose column compares to value with SQLOperator(op) (0 =, 1 !=, 2 Like).
db::Result<int> countCompare(db::Database &db, const QString &value, const QString &column,
                             const QString &table, int op);
db::Result<int> countCompare(db::Database &db, qint64 value, const QString &column,
                             const QString &table, int op);
// Sum of a column; tail is empty or a WHERE clause with "?" marks.
db::Result<Currency> sum(db::Database &db, const QString &table, const QString &column,
                         const QString &tail = {}, const QVariantList &params = {});
// Row count; tail is empty or a second line (WHERE clause) with "?" marks.
db::Result<int> rowCount(db::Database &db, const QString &table, const QString &tail = {},
                         const QVariantList &params = {});
// One key from the named numbering procedure ("GetRefMTeklif" ...).
db::Result<int> drawKey(db::Database &db, const QString &procedureName);
// Runs one statement; the rows it touched.
db::Result<int> execute(db::Database &db, const QString &statement, const QVariantList &params = {});
// UPDATE table SET the assignments WHERE keyColumn = keyNumber.
db::Result<int> updateRow(db::Database &db, const QList<Assignment> &assignments,
                          const QString &table, qint64 keyNumber, const QString &keyColumn);
// INSERT of one row; without columns the values fill a table of fixed layout
// (MTeklif, MSparis, DTeklif, DSparis, Firmalar, Stoklar) in physical order.
db::Result<int> insertRow(db::Database &db, const QVariantList &values, const QString &table,
                          const QStringList &columns = {});
// DELETE of the row(s) whose keyColumn = keyNumber.
db::Result<int> deleteRows(db::Database &db, const QString &table, qint64 keyNumber,
                           const QString &keyColumn);
// Every value of `column` (with `second` beside it when given) ordered by column.
db::Result<QList<QStringList>> columnValues(db::Database &db, const QString &table,
                                            const QString &column, const QString &second = {});
// A stock item from a row whose columns are those of Stoklar in physical order
// (RID, CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, ISKONTO).
StokRecord stockFromRow(const QSqlRecord &row);
// The stock item / company whose keyColumn equals keyNumber (when > 0) or else
// keyText; RID -1 unless exactly one row matched.
db::Result<StokRecord> stockRecord(db::Database &db, const QString &keyColumn,
                                   const QString &keyText, qint64 keyNumber);
db::Result<FirmaRecord> companyRecord(db::Database &db, const QString &keyColumn,
                                      const QString &keyText, qint64 keyNumber);

} // namespace queries

} // namespace ostrivo
