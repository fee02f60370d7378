// A SQLite file holding the table EXPORT_TABLE. This is an output file like any
// other export, not the application database, so it is written on a connection
// of its own (bound values, one transaction) and left as a plain SQLite file.
#include "main/ui/export/ExportFormats.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace ostrivo::listexport::detail {

namespace {

// Wraps a title in double quotes and doubles any quote inside, so any title can serve as an SQLite
// column name: A"B becomes "A""B".
QString quotedName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The column names: the titles, made unique and never empty.
QStringList columnNames(const ExportTable &table)
{
    QStringList names;
    QSet<QString> seen;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        QString base = table.columns.at(c).title.trimmed();
        if (base.isEmpty())
            base = QStringLiteral("COLUMN%1").arg(c + 1);
        QString name = base;
        // Uniqueness is checked on lower case, as SQLite compares column names case-blind: the
        // titles Tutar, tutar and an empty third give Tutar, tutar_2 and COLUMN3.
        for (int n = 2; seen.contains(name.toLower()); ++n)
            name = base + QStringLiteral("_%1").arg(n);
        seen.insert(name.toLower());
        names << name;
    }
    return names;
}

// INTEGER, REAL or TEXT: what every value of the column is.
QString columnType(const ExportTable &table, qsizetype column)
{
    // Nulls are skipped. The first non-null value that isNumber rejects makes the column TEXT, and
    // a Double or Float among the numbers makes it REAL. A column with no non-null value, or no
    // rows, is TEXT.
    bool numbers = true, integers = true, any = false;
    for (const QVariantList &row : table.rows) {
        const QVariant &value = row.value(column);
        if (value.isNull())
            continue;
        any = true;
        if (!isNumber(value)) {
            numbers = false;
            break;
        }
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            integers = false;
    }
    if (!any || !numbers)
        return QStringLiteral("TEXT");
    return integers ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
}

// Gives the value that is bound: null stays null (SQL NULL), a QDate becomes yyyy-mm-dd text, a
// QDateTime becomes yyyy-MM-dd hh:mm:ss text, and anything else is bound as it is.
QVariant stored(const QVariant &value)
{
    if (value.isNull())
        return QVariant();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return value;
}

ExportOutcome fill(QSqlDatabase &db, const ExportTable &table, const ExportProgress &progress)
{
    const QStringList names = columnNames(table);
    QStringList definitions, marks;
    for (qsizetype c = 0; c < names.size(); ++c) {
        definitions << quotedName(names.at(c)) + QLatin1Char(' ') + columnType(table, c);
        marks << QStringLiteral("?");
    }
    QSqlQuery query(db);
    // The table is created in autocommit mode, before the transaction begins, so a later rollback
    // undoes only the inserted rows.
    if (!query.exec(QStringLiteral("CREATE TABLE EXPORT_TABLE (") + definitions.join(", ")
                    + QLatin1Char(')')))
        return failed(query.lastError().text());
    if (!db.transaction())
        return failed(db.lastError().text());
    if (!query.prepare(QStringLiteral("INSERT INTO EXPORT_TABLE VALUES (") + marks.join(", ")
                       + QLatin1Char(')')))
        return failed(query.lastError().text());
    ProgressTicker ticker(progress, table.rows.size());
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const QVariantList &row = table.rows.at(r);
        // There is one placeholder per column; row.value gives a null past a row's end, so a row
        // shorter than the columns stores NULL in the rest.
        for (qsizetype c = 0; c < names.size(); ++c)
            query.bindValue(int(c), stored(row.value(c)));
        // A failed insert or a cancel rolls back every row inserted so far before returning.
        if (!query.exec()) {
            const QString error = query.lastError().text();
            db.rollback();
            return failed(error);
        }
        if (!ticker.rowDone(r + 1)) {
            db.rollback();
            return cancelled();
        }
    }
    // Releases the prepared statement before the commit.
    query.finish();
    if (!db.commit())
        return failed(db.lastError().text());
    return written();
}

} // namespace

ExportOutcome writeSqlite(const ExportTable &table, const QString &path, const ExportProgress &progress)
{
    // A connection name of its own, made unique by a UUID, keeps this connection apart from every
    // other connection of the program, the application database included.
    const QString connection = QStringLiteral("ostrivo-export-") + QUuid::createUuid().toString();
    ExportOutcome outcome;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            outcome = failed(db.lastError().text());
        else
            outcome = fill(db, table, progress);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return outcome;
}

} // namespace ostrivo::listexport::detail
