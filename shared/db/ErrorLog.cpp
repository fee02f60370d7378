/*
 * Formats one database failure as a single line (time, tag, engine code, message, statement) and
 * appends it in UTF-8 to an owner-only log. logFailure sends it to the program folder's log;
 * writeErrorLog takes the path and time as arguments.
 */
#include "shared/db/ErrorLog.h"

#include "shared/ini/ProgramFolder.h"

#include <QFile>

namespace ostrivo::db {

namespace {

// Turns Windows, Unix and old Mac line ends into spaces, then simplified() collapses the runs of
// whitespace. A multi-line engine message or statement therefore cannot split one failure over
// several log lines.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.simplified();
}

} // namespace

QString errorLogPath()
{
    return programFile(QStringLiteral("ErrorLog.txt"));
}

void writeErrorLog(const QString &path, const QString &tag, const DbError &error,
                   const QDateTime &now)
{
    const QString line = now.toString(Qt::ISODate) + QStringLiteral(" [") + tag
        + QStringLiteral("] (") + error.code + QStringLiteral(") ") + oneLine(error.message)
        + QStringLiteral(" | ") + oneLine(error.statement) + QLatin1Char('\n');
    // The file is opened to append and its owner-only mode is set again after opening, so an older
    // log made with wider rights is narrowed on its next write.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile file(path);
    // A new log is made owner-only at once; an older one is made so again.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, ownerOnly))
        return;
    file.setPermissions(ownerOnly);
    file.write(line.toUtf8());
}

void logFailure(const QString &tag, const DbError &error)
{
    writeErrorLog(errorLogPath(), tag, error);
}

} // namespace ostrivo::db
