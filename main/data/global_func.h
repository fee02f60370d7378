#pragma once
// The main program's helper library for windows: the work of Queries.h, with
// each failure reported in the error window under the helper's own name (the
// engine's message, "\r\r\n", the statement) and the empty result handed back
// (0, "", false, RID -1). Services use Queries.h and decide on failures
// themselves; a failed check must never pass as "nothing found".
#include "main/data/Queries.h"

namespace ostrivo {

Currency GetFieldValueR(db::Database &db, const QString &table, const QString &keyColumn,
                        const QString &keyText, qint64 keyNumber, const QString &column);
QString GetFieldValueS(db::Database &db, const QString &table, const QString &keyColumn,
                       qint64 keyNumber, const QString &column);
int SQLFILTER3(db::Database &db, const QString &table, const QString &condition,
               const QVariantList &params = {});
int SQLFILTER(db::Database &db, const QString &value, const QString &column,
              const QString &table, int op);
int SQLFILTER(db::Database &db, qint64 value, const QString &column, const QString &table,
              int op);
Currency PRVT_SUM(db::Database &db, const QString &table, const QString &column,
                  const QString &tail = {}, const QVariantList &params = {});
int RCRD_CNT(db::Database &db, const QString &table, const QString &tail = {},
             const QVariantList &params = {});
// One key through the named numbering procedure ("GetRefMTeklif" ...); 0 on failure.
int GetRecID(db::Database &db, const QString &procedureName);
bool Update_SimpleSQL(db::Database &db, const QString &statement, const QVariantList &params = {});
bool Update_SQL_(db::Database &db, const QList<Assignment> &assignments, const QString &table,
                 qint64 keyNumber, const QString &keyColumn);
bool InsertSQL(db::Database &db, const QVariantList &values, const QString &table,
               const QStringList &columns = {});
// Failures are shown in an error box "Hata Oluştu [DELETE_RECORD_] :" rather
// than the error window.
bool DELETE_RECORD_(db::Database &db, const QString &table, qint64 keyNumber,
                    const QString &keyColumn);
StokRecord GetStokFieldsAllOf(db::Database &db, const QString &keyColumn, const QString &keyText,
                              qint64 keyNumber);
FirmaRecord GetFirmaFieldsAllOf(db::Database &db, const QString &keyColumn,
                                const QString &keyText, qint64 keyNumber);

// The reports above, for a window whose service handed a failure back: the
// error window under a helper's (or window step's) name, and the error box of
// DELETE_RECORD_. Both show the refusal in Turkish, naming the field where the
// engine tells it (db::refusalText), and write the failure with its statement
// to the error log (db::logFailure).
void ReportHelperFailure(const QString &tag, const db::DbError &error);
void ReportDeleteFailure(const db::DbError &error);

} // namespace ostrivo
