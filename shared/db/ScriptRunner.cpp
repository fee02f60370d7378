// Our own splitter: Qt SQL runs one statement at a time, and neither engine's
// client library splits a script (with GO lines, quoted text and $tag$ bodies)
// for both engines.
#include "shared/db/ScriptRunner.h"

#include "shared/db/Database.h"

#include <QFile>
#include <QRegularExpression>

namespace ostrivo::db {

namespace {

bool isGoLine(QStringView line)
{
    // The whole line, trimmed, must be GO in any case: "go" and "  GO  " separate statements,
    // while "GO;" or "GO 5" do not.
    return line.trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0;
}

QString withoutComments(const QString &piece)
{
    // The block comment is non-greedy and may span lines. The removal is used only to test pieces;
    // the statements themselves keep their comments.
    static const QRegularExpression comments(
        QStringLiteral(R"(--[^\n]*|/\*.*?\*/)"), QRegularExpression::DotMatchesEverythingOption);
    return QString(piece).remove(comments);
}

// True when the piece holds something other than blanks and comments.
bool hasSql(const QString &piece)
{
    return !withoutComments(piece).trimmed().isEmpty();
}

// Length of a $tag$ opener at `pos`, or 0.
qsizetype dollarTagLength(const QString &s, qsizetype pos)
{
    // The match is anchored at `pos`, and the tag holds letters and underscores only, so "$$"
    // counts (length 2) but "$1" does not.
    static const QRegularExpression tag(QStringLiteral(R"(\$[A-Za-z_]*\$)"));
    const auto match = tag.match(s, pos, QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() ? match.capturedLength() : 0;
}

// True while `piece` is a SQLite CREATE TRIGGER whose body (BEGIN … END) is
// still open: the ";" after each statement of the body does not end it.
bool insideTriggerBody(const QString &piece)
{
    static const QRegularExpression trigger(
        QStringLiteral(R"(^\s*CREATE\s+(TEMP\w*\s+)?TRIGGER\b.*\bBEGIN\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression end(QStringLiteral(R"(\bEND\s*$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString sql = withoutComments(piece);
    // Example: "CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET n = 1" has BEGIN and no
    // closing END, so its ";" is kept; once the piece ends in "END", the next ";" ends the
    // statement.
    return trigger.match(sql).hasMatch() && !end.match(sql).hasMatch();
}

} // namespace

QStringList splitSqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    auto flush = [&] {
        if (hasSql(current))
            statements << current.trimmed();
        current.clear();
    };

    // Line endings are made plain "\n" so that GO lines and the "\n" closer of line comments are
    // found.
    const QString text = QString(script).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    qsizetype i = 0;
    bool atLineStart = true;
    while (i < text.size()) {
        if (atLineStart) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? text.size() : end;
            // A GO line is dropped and flushes the piece; `i` moves past its newline, or beyond
            // the end on the last line, which ends the loop.
            if (isGoLine(QStringView(text).mid(i, stop - i))) {
                flush();
                i = stop + 1;
                continue;
            }
            atLineStart = false;
        }
        const QChar c = text.at(i);
        // Copies from `i` through the closer and moves `i` past it; when there is no closer, the
        // rest of the text is copied. Example: at "'a;b';" the search starts after the opening
        // quote and copies "'a;b'", so the inner ";" never splits.
        auto copyUntil = [&](const QString &closer, qsizetype from) {
            const qsizetype end = text.indexOf(closer, from);
            const qsizetype stop = end < 0 ? text.size() : end + closer.size();
            current += text.mid(i, stop - i);
            i = stop;
        };
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Doubled quotes inside are two adjacent quoted runs: still correct.
            copyUntil(QString(c), i + 1);
        } else if (text.mid(i, 2) == QLatin1String("--")) {
            // The comment is copied with its newline, so the next line is checked for GO.
            copyUntil(QStringLiteral("\n"), i);
            atLineStart = true;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            copyUntil(QStringLiteral("*/"), i + 2);
        } else if (c == QLatin1Char('$') && dollarTagLength(text, i) > 0) {
            const qsizetype len = dollarTagLength(text, i);
            // The closer is the same tag: at "$body$" (length 6) the search for "$body$" starts 6
            // characters on.
            copyUntil(text.mid(i, len), i + len);
        } else if (c == QLatin1Char(';') && insideTriggerBody(current)) {
            current += c;
            ++i;
        } else if (c == QLatin1Char(';')) {
            flush();
            ++i;
        } else {
            current += c;
            // Only a newline puts the scanner back at a line start.
            atLineStart = c == QLatin1Char('\n');
            ++i;
        }
    }
    // A last statement without a closing ";" is kept as well.
    flush();
    return statements;
}

QString applyPlaceholders(QString script, const QList<QPair<QString, QString>> &values)
{
    // Order matters: the text put in by one replacement can be matched by a later placeholder.
    for (const auto &[placeholder, value] : values)
        script.replace(placeholder, value, Qt::CaseInsensitive);
    return script;
}

Result<ScriptParts> splitAtUseLine(const QString &script, const QString &databaseName)
{
    const QString useLine = QStringLiteral("USE [%1]").arg(databaseName);
    const QStringList lines = QString(script).replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                  .split(QLatin1Char('\n'));
    // The line must equal "USE [name]" exactly, with the same case and no spaces around it; the
    // USE line itself goes into neither part.
    const qsizetype at = lines.indexOf(useLine);
    if (at < 0)
        return DbError{QStringLiteral("Betikte \"%1\" satırı yok.").arg(useLine), useLine};
    return ScriptParts{lines.mid(0, at).join(QLatin1Char('\n')),
                       lines.mid(at + 1).join(QLatin1Char('\n'))};
}

Status runStatements(Database &db, const QStringList &statements)
{
    for (const QString &statement : statements) {
        if (auto done = db.exec(statement); !done)
            return done.status();
    }
    return {};
}

Status runScript(Database &db, const QString &script)
{
    const QStringList statements = splitSqlStatements(script);
    // The script is split in full before anything runs, and every statement then runs inside one
    // db.transaction call.
    return db.transaction([&] { return runStatements(db, statements); });
}

Result<QString> readScriptFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return DbError{file.errorString(), path};
    return QString::fromUtf8(file.readAll());
}

} // namespace ostrivo::db
