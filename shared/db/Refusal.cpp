/*
 * Turns a database error into a Refusal (a table, the columns at fault and a kind), and that into
 * one sentence for the user. readRefusal takes the table from the statement's verb, or else from
 * the message's relation name. It then sorts the error by its SQLSTATE, or by SQLite's message
 * wording, testing a length CHECK before the general CHECK case. Columns come from the message
 * when it names them, or else from constraint names and the size table (textTables, textColumns).
 * refusalText maps each kind to a fixed sentence built from the columns' labels.
 */
#include "shared/db/Refusal.h"

#include "shared/db/TableLayouts.h"

#include <QRegularExpression>

namespace ostrivo::db {

namespace {

// Gives capture group 1 of a case-insensitive match, or empty when nothing matches; the pattern is
// compiled anew on each call.
QString firstMatch(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match =
        QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The table the statement writes to.
QString tableOfStatement(const QString &sql)
{
    // Only the statement's leading verb counts: "UPDATE "Stok" SET …" gives Stok, while a SELECT
    // or a WITH … INSERT gives empty, and readRefusal then falls back on the message.
    return firstMatch(sql, QStringLiteral(R"re(^\s*(?:INSERT\s+INTO|UPDATE|DELETE\s+FROM|COPY)\s+"?(\w+))re"));
}

// The name of a table as the size table spells it, or `name` itself.
QString knownTable(const QString &name)
{
    // A relation name from PostgreSQL, which is usually in lower case, is given back in the size
    // table's own spelling; a name that table lacks passes through unchanged.
    for (const QString &table : textTables())
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return name;
}

// The columns of `table` that are `size` characters long; when the table is
// unknown, of every table.
QStringList columnsOfSize(const QString &table, int size)
{
    QStringList columns;
    // With no table known, every table is searched and each column name is kept once, so a width
    // shared by several tables yields each name a single time.
    const QStringList tables = table.isEmpty() ? textTables() : QStringList{table};
    for (const QString &t : tables)
        for (const TextColumn &column : textColumns(t))
            if (column.size == size && !columns.contains(column.column))
                columns << column.column;
    return columns;
}

// "<table>_<column>_check", "ux_<table>_<column>": the column part of a
// constraint or index name.
QString columnOfConstraint(const QString &table, const QString &name)
{
    // Example: for constraint stok_kod_check, a column KOD matches through "_kod_" (case ignored),
    // and the suffix test covers ux_stok_kod; the first column in textColumns' order that fits
    // wins.
    for (const TextColumn &column : textColumns(table))
        if (name.contains(QLatin1Char('_') + column.column + QLatin1Char('_'), Qt::CaseInsensitive)
            || name.endsWith(QLatin1Char('_') + column.column, Qt::CaseInsensitive))
            return column.column;
    return QString();
}

// The column each "?" of an INSERT or UPDATE (each field of a COPY row) stands
// for, in order; empty when the statement is of another form. A multi-row
// insert repeats its columns.
QStringList boundColumns(const QString &sql, const QString &table)
{
    // DotMatchesEverything lets a column list or SET clause that spans lines still match.
    const auto options = QRegularExpression::CaseInsensitiveOption
                       | QRegularExpression::DotMatchesEverythingOption;
    QStringList columns;
    const QRegularExpressionMatch insert =
        QRegularExpression(QStringLiteral(R"re(^\s*(?:INSERT\s+INTO|COPY)\s+"?\w+"?\s*(\(([^)]*)\))?\s*(?:VALUES|FROM\s+STDIN))re"),
                           options)
            .match(sql);
    if (insert.hasMatch()) {
        // An INSERT or COPY with no column list binds every column of the table, in tableColumns'
        // order.
        if (insert.captured(2).isEmpty())
            return tableColumns(table);
        for (const QString &column : insert.captured(2).split(QLatin1Char(',')))
            columns << column.trimmed();
        return columns;
    }
    // The lazy match stops at the first whitespace-fenced WHERE or at the end; assignments without
    // "?" bind no value and are left out, so the list stays in step with the parameters.
    const QString assignments =
        QRegularExpression(QStringLiteral(R"re(^\s*UPDATE\s+"?\w+"?\s+SET\s+(.*?)(\sWHERE\s|$))re"), options)
            .match(sql)
            .captured(1);
    for (const QString &assignment : assignments.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (assignment.contains(QLatin1Char('?')))
            columns << assignment.section(QLatin1Char('='), 0, 0).trimmed();
    return columns;
}

// Of the columns a length refusal may mean, those whose bound value is longer
// than `size`; all of them when the values cannot tell.
QStringList tooLongOf(const DbError &error, const QString &table, const QStringList &candidates,
                      int size)
{
    const QStringList bound = boundColumns(error.statement, table);
    QStringList found;
    // Values cycle through the bound columns: with columns (A, B) and four values, values 0 and 2
    // are A's and 1 and 3 are B's, as a multi-row insert lays them out.
    for (int i = 0; !bound.isEmpty() && i < error.values.size(); ++i) {
        const QString column = bound.at(i % bound.size()).toUpper();
        if (candidates.contains(column) && error.values.at(i).toString().size() > size
            && !found.contains(column))
            found << column;
    }
    // When no bound value is longer than size, every candidate is returned, so the message names
    // all columns of that width.
    return found.isEmpty() ? candidates : found;
}

bool isCode(const DbError &error, const char *sqlState)
{
    return error.code == QLatin1String(sqlState);
}

// Without a table, the label comes from the first table that has a sized column of this name;
// failing that, the bare name is used.
QString labelOf(const QString &table, const QString &column)
{
    if (!table.isEmpty())
        return columnLabel(table, column);
    for (const QString &t : textTables())
        if (columnSize(t, column) > 0)
            return columnLabel(t, column);
    return column;
}

} // namespace

Refusal readRefusal(const DbError &error)
{
    const QString &text = error.message;
    Refusal refusal;
    // The statement's table is preferred; the relation named in the message only fills in when no
    // verb matched.
    refusal.table = tableOfStatement(error.statement);
    // SQLite names table and column ("Firmalar.FIRMA"); PostgreSQL the relation.
    const QString relation = firstMatch(text, QStringLiteral(R"re(relation "(\w+)")re"));
    if (refusal.table.isEmpty())
        refusal.table = relation;
    refusal.table = knownTable(refusal.table);
    // A "TABLE.COLUMN" name sets the table only while none is known, and it always replaces the
    // columns with the one upper-cased column; a name with no dot (dot is -1) is taken whole.
    const auto setColumn = [&refusal](const QString &qualified) {
        if (qualified.isEmpty())
            return;
        const int dot = qualified.lastIndexOf(QLatin1Char('.'));
        if (dot > 0 && refusal.table.isEmpty())
            refusal.table = knownTable(qualified.left(dot));
        refusal.columns = {qualified.mid(dot + 1).toUpper()};
    };

    // Read before the kind is chosen, so that SQLite's length checks become TooLong rather than
    // falling to the general CHECK branch below.
    const QString lengthCheck =
        firstMatch(text, QStringLiteral(R"re(CHECK constraint failed: (length\(\w+\)\s*<=\s*\d+))re"));
    if (isCode(error, "22001") || text.contains(QLatin1String("value too long"))
        || !lengthCheck.isEmpty()) {
        refusal.kind = RefusalKind::TooLong;
        // The size is taken from PostgreSQL's "character varying(40)" or from the check's "<= 40";
        // "length(ADI) <= 40" gives size 40 and column ADI.
        refusal.size = firstMatch(lengthCheck.isEmpty() ? text : lengthCheck,
                                  QStringLiteral(R"re((?:varying\(|<=\s*)(\d+))re"))
                           .toInt();
        setColumn(firstMatch(lengthCheck, QStringLiteral(R"re(length\((\w+)\))re")));
        // PostgreSQL's too-long message names no column, so the candidates are this table's
        // columns of that width, narrowed by the values the error carries.
        if (refusal.columns.isEmpty() && refusal.size > 0)
            refusal.columns = tooLongOf(error, refusal.table,
                                        columnsOfSize(refusal.table, refusal.size), refusal.size);
    } else if (isCode(error, "23505") || text.contains(QLatin1String("UNIQUE constraint failed"))) {
        refusal.kind = RefusalKind::Duplicate;
        // Three sources in turn: SQLite's "UNIQUE constraint failed: T.C", PostgreSQL's detail
        // "Key (c)=…", and then the constraint's name decoded through the table's columns.
        setColumn(firstMatch(text, QStringLiteral(R"re(UNIQUE constraint failed: ([\w.]+))re")));
        if (refusal.columns.isEmpty())
            setColumn(firstMatch(text, QStringLiteral(R"re(Key \((\w+)\))re")));
        if (refusal.columns.isEmpty())
            setColumn(columnOfConstraint(
                refusal.table, firstMatch(text, QStringLiteral(R"re(unique constraint "(\w+)")re"))));
    } else if (isCode(error, "23502") || text.contains(QLatin1String("NOT NULL constraint failed"))) {
        refusal.kind = RefusalKind::Empty;
        setColumn(firstMatch(text, QStringLiteral(R"re(NOT NULL constraint failed: ([\w.]+))re")));
        if (refusal.columns.isEmpty())
            setColumn(firstMatch(text, QStringLiteral(R"re(null value in column "(\w+)")re")));
    } else if (isCode(error, "23503") || text.contains(QLatin1String("FOREIGN KEY constraint"))) {
        refusal.kind = RefusalKind::Related;
    } else if (isCode(error, "23514") || text.contains(QLatin1String("CHECK constraint failed"))) {
        refusal.kind = RefusalKind::Rejected;
        setColumn(columnOfConstraint(
            refusal.table, firstMatch(text, QStringLiteral(R"re(check constraint "(\w+)")re"))));
        // Each column named anywhere in the message calls setColumn, which replaces the last one,
        // so the last such column in textColumns' order is kept.
        if (refusal.columns.isEmpty())
            for (const TextColumn &column : textColumns(refusal.table))
                if (text.contains(column.column, Qt::CaseInsensitive))
                    setColumn(column.column);
    } else if (error.code.startsWith(QLatin1String("22003")) || text.contains(QLatin1String("out of range"))) {
        refusal.kind = RefusalKind::NumberRange;
    }
    return refusal;
}

QString refusalText(const DbError &error)
{
    // An error without a code is shown as its own message, with no classification.
    if (error.code.isEmpty())
        return error.message;
    const Refusal refusal = readRefusal(error);
    QStringList labels;
    for (const QString &column : refusal.columns)
        labels << labelOf(refusal.table, column);
    // Several candidate columns, as from tooLongOf, are joined into one phrase.
    const QString field = labels.join(QStringLiteral(" ya da "));
    QString text;
    switch (refusal.kind) {
    case RefusalKind::TooLong:
        text = field.isEmpty()
                   ? QStringLiteral("Yazılan bir değer, alanına sığmayacak kadar uzun.")
                   : QStringLiteral("%1 alanına en çok %2 karakter yazılabilir.").arg(field).arg(refusal.size);
        break;
    case RefusalKind::Duplicate:
        text = field.isEmpty()
                   ? QStringLiteral("Yazılan değer başka bir kayıtta var; farklı bir değer yazınız.")
                   : QStringLiteral("%1 alanındaki değer başka bir kayıtta var; farklı bir değer yazınız.")
                         .arg(field);
        break;
    case RefusalKind::Empty:
        text = field.isEmpty() ? QStringLiteral("Boş bırakılamayan bir alan boş.")
                               : QStringLiteral("%1 alanı boş bırakılamaz.").arg(field);
        break;
    case RefusalKind::Rejected:
        text = field.isEmpty() ? QStringLiteral("Yazılan bir değer kabul edilmedi.")
                               : QStringLiteral("%1 alanının değeri kabul edilmedi.").arg(field);
        break;
    case RefusalKind::Related:
        text = QStringLiteral("Kayıt, ilişkili olduğu kayıtlar nedeniyle yazılamadı ya da silinemedi.");
        break;
    case RefusalKind::NumberRange:
        text = QStringLiteral("Bir sayı, alanının alabileceği sınırın dışında.");
        break;
    case RefusalKind::Other:
        text = QStringLiteral("Veri tabanı işlemi yapılamadı (hata kodu %1).").arg(error.code);
        break;
    }
    // Every sentence ends with a line, after CRLF, that points to the log file.
    return text + QStringLiteral("\r\nAyrıntılar program klasöründeki ErrorLog.txt dosyasına yazıldı.");
}

} // namespace ostrivo::db
