/*
 * Wraps each queries:: call for windows. A failure is logged and shown under the helper's name,
 * and the caller gets an empty value or false instead of the error. DELETE_RECORD_ alone uses its
 * own message, built by ReportDeleteFailure.
 */
#include "main/data/global_func.h"

#include "shared/db/ErrorLog.h"
#include "shared/db/Refusal.h"
#include "shared/ui/Msg.h"

namespace ostrivo {

namespace {

// The value, or the empty one after the failure was shown under the helper's name.
template <typename T>
T reported(const QString &tag, db::Result<T> result, T empty = T())
{
    if (result)
        return std::move(result.value());
    // On failure int helpers give 0 and record helpers give their default (RID -1), which callers
    // cannot tell apart from "no row".
    ReportHelperFailure(tag, result.error());
    return empty;
}

template <typename T>
bool succeeded(const QString &tag, const db::Result<T> &result)
{
    if (!result)
        ReportHelperFailure(tag, result.error());
    return result.ok();
}

} // namespace

// The window tells what was refused in Turkish; the engine's message and the
// statement go to the error log only.
void ReportHelperFailure(const QString &tag, const db::DbError &error)
{
    // Logged before the window opens, so the engine's text is recorded even while the message box
    // waits.
    db::logFailure(tag, error);
    ui::ReportError(tag, db::refusalText(error));
}

void ReportDeleteFailure(const db::DbError &error)
{
    db::logFailure(QStringLiteral("DELETE_RECORD_"), error);
    // The tag is written into the message text here instead of going through ui::ReportError.
    ui::Msg::error(QStringLiteral("Hata Oluştu [DELETE_RECORD_] :\r\n\r\n") + db::refusalText(error));
}

Currency GetFieldValueR(db::Database &db, const QString &table, const QString &keyColumn,
                        const QString &keyText, qint64 keyNumber, const QString &column)
{
    return reported(QStringLiteral("GetFieldValueR"),
                    queries::amount(db, table, keyColumn, keyText, keyNumber, column));
}

QString GetFieldValueS(db::Database &db, const QString &table, const QString &keyColumn,
                       qint64 keyNumber, const QString &column)
{
    // Both "no row" (an invalid QVariant) and a failure end up as an empty string.
    return reported(QStringLiteral("GetFieldValueS"),
                    queries::fieldValue(db, table, keyColumn, keyNumber, column))
        .toString();
}

int SQLFILTER3(db::Database &db, const QString &table, const QString &condition,
               const QVariantList &params)
{
    // A failed count returns 0, the same as no matching rows.
    return reported(QStringLiteral("SQLFILTER3"), queries::countWhere(db, table, condition, params));
}

int SQLFILTER(db::Database &db, const QString &value, const QString &column, const QString &table,
              int op)
{
    return reported(QStringLiteral("SQLFILTER"),
                    queries::countCompare(db, value, column, table, op));
}

int SQLFILTER(db::Database &db, qint64 value, const QString &column, const QString &table, int op)
{
    return reported(QStringLiteral("SQLFILTER"),
                    queries::countCompare(db, value, column, table, op));
}

Currency PRVT_SUM(db::Database &db, const QString &table, const QString &column,
                  const QString &tail, const QVariantList &params)
{
    return reported(QStringLiteral("PRVT_SUM"), queries::sum(db, table, column, tail, params));
}

int RCRD_CNT(db::Database &db, const QString &table, const QString &tail,
             const QVariantList &params)
{
    return reported(QStringLiteral("RCRD_CNT"), queries::rowCount(db, table, tail, params));
}

int GetRecID(db::Database &db, const QString &procedureName)
{
    // A failed draw returns 0 as the key, so a caller must check it before using it as a RID.
    return reported(QStringLiteral("GetRecID"), queries::drawKey(db, procedureName));
}

bool Update_SimpleSQL(db::Database &db, const QString &statement, const QVariantList &params)
{
    // True only when the statement ran; touching zero rows still counts as success.
    return succeeded(QStringLiteral("Update_SimpleSQL"), queries::execute(db, statement, params));
}

bool Update_SQL_(db::Database &db, const QList<Assignment> &assignments, const QString &table,
                 qint64 keyNumber, const QString &keyColumn)
{
    return succeeded(QStringLiteral("Update_SQL_"),
                     queries::updateRow(db, assignments, table, keyNumber, keyColumn));
}

bool InsertSQL(db::Database &db, const QVariantList &values, const QString &table,
               const QStringList &columns)
{
    return succeeded(QStringLiteral("InsertSQL"), queries::insertRow(db, values, table, columns));
}

bool DELETE_RECORD_(db::Database &db, const QString &table, qint64 keyNumber,
                    const QString &keyColumn)
{
    // Reported through ReportDeleteFailure rather than ReportHelperFailure.
    const auto done = queries::deleteRows(db, table, keyNumber, keyColumn);
    if (!done)
        ReportDeleteFailure(done.error());
    return done.ok();
}

StokRecord GetStokFieldsAllOf(db::Database &db, const QString &keyColumn, const QString &keyText,
                              qint64 keyNumber)
{
    // A failure returns a default StokRecord with RID -1, which looks the same as not found or as
    // several matching rows.
    return reported(QStringLiteral("GetStokFieldsAllOf"),
                    queries::stockRecord(db, keyColumn, keyText, keyNumber));
}

FirmaRecord GetFirmaFieldsAllOf(db::Database &db, const QString &keyColumn,
                                const QString &keyText, qint64 keyNumber)
{
    return reported(QStringLiteral("GetFirmaFieldsAllOf"),
                    queries::companyRecord(db, keyColumn, keyText, keyNumber));
}

} // namespace ostrivo
