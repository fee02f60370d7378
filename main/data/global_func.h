#pragma once
// The main program's helper library: small reads, counts, sums, inserts,
// updates, deletes and key draws on the data module's connection. Every value
// is bound; table and column names come only from the code. Each helper reports
// a database failure itself in the error window, tagged with its own name (the
// engine's message, "\r\r\n", the statement), and returns its empty result.
#include "shared/db/Database.h"
#include "shared/text/Currency.h"

#include <QList>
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

// A currency amount as a bound value: the engines store money as floating point.
QVariant CurrToBind(Currency value);

struct Assignment {
    QString column;
    QVariant value;  // a null QVariant writes null
};

// First column of the row whose key column equals keyNumber (when > 0) or else
// keyText, as currency; 0 when there is no row.
Currency GetFieldValueR(db::Database &db, const QString &table, const QString &keyColumn,
                        const QString &keyText, qint64 keyNumber, const QString &column);
// The column of the row whose key column equals keyNumber, as text; "" when none.
QString GetFieldValueS(db::Database &db, const QString &table, const QString &keyColumn,
                       qint64 keyNumber, const QString &column);
// Rows of table matching condition; the condition's values are "?" marks bound
// to params.
int SQLFILTER3(db::Database &db, const QString &table, const QString &condition,
               const QVariantList &params = {});
// Rows whose column compares to value with SQLOperator(op) (0 =, 1 !=, 2 Like).
int SQLFILTER(db::Database &db, const QString &value, const QString &column,
              const QString &table, int op);
int SQLFILTER(db::Database &db, qint64 value, const QString &column, const QString &table,
              int op);
// Sum of a column; tail is empty or a WHERE clause with "?" marks bound to params.
Currency PRVT_SUM(db::Database &db, const QString &table, const QString &column,
                  const QString &tail = {}, const QVariantList &params = {});
// Row count; tail is empty or a second line (WHERE clause) with "?" marks.
int RCRD_CNT(db::Database &db, const QString &table, const QString &tail = {},
             const QVariantList &params = {});
// Draws one key through the named numbering procedure ("GetRefMTeklif" ...); 0 on failure.
int GetRecID(db::Database &db, const QString &procedureName);
// Runs one statement; true on success.
bool Update_SimpleSQL(db::Database &db, const QString &statement, const QVariantList &params = {});
// UPDATE table SET the assignments WHERE keyColumn = keyNumber; true on success.
bool Update_SQL_(db::Database &db, const QList<Assignment> &assignments, const QString &table,
                 qint64 keyNumber, const QString &keyColumn);
// INSERT of one row. Without columns the values fill every column of a table
// with a fixed layout (MTeklif, MSparis, DTeklif, DSparis, Firmalar, Stoklar) in
// its physical order; the statement always names its columns.
bool InsertSQL(db::Database &db, const QVariantList &values, const QString &table,
               const QStringList &columns = {});
// DELETE of the row(s) whose keyColumn = keyNumber. Failures are shown in an
// error box "Hata Oluştu [DELETE_RECORD_] :" rather than the error window.
bool DELETE_RECORD_(db::Database &db, const QString &table, qint64 keyNumber,
                    const QString &keyColumn);
// The stock item / company whose keyColumn equals keyNumber (when > 0) or else keyText.
StokRecord GetStokFieldsAllOf(db::Database &db, const QString &keyColumn, const QString &keyText,
                              qint64 keyNumber);
FirmaRecord GetFirmaFieldsAllOf(db::Database &db, const QString &keyColumn,
                                const QString &keyText, qint64 keyNumber);

} // namespace ostrivo
