/*
 * Builds the log's path and appends time-stamped lines to it. writeReportLog takes the path and
 * the time as arguments; WriteReportLog supplies the program folder's log and the current time.
 */
#include "report/ReportLog.h"

#include "report/ReportValues.h"
#include "shared/ini/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

namespace ostrivo::report {

QString reportLogPath()
{
    return programFile(QStringLiteral("ReportLog.txt"));
}

void writeReportLog(const QString &path, const QString &message, const QDateTime &now)
{
    const QString time = generalDateTime(now);
    QString text;
    // The header line is added only when the file does not exist yet, and it goes out in the same
    // write as the first message.
    if (!QFileInfo::exists(path))
        text += QStringLiteral("Create Log File : ") + time + QLatin1Char('\n');
    // A message is one line, whatever the engine put into it.
    QString line = message;
    // Pairs are replaced first, so a CRLF becomes one blank rather than two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text += time + QStringLiteral(" : ") + line + QLatin1Char('\n');

    QFile file(path);
    // If the file cannot be opened, nothing is written. Text mode lets the platform's line ending
    // replace each '\n'.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        file.write(text.toUtf8());
}

void WriteReportLog(const QString &message)
{
    writeReportLog(reportLogPath(), message);
}

} // namespace ostrivo::report
