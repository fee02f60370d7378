#pragma once
// Rapor's log: ReportLog.txt in the program folder. Rapor shows no errors on
// screen; each failure becomes one line here. A new file starts with the line
// "Create Log File : " and the time; each message is then one line: the time,
// " : ", the message. Times are in the general date-time form.
#include <QDateTime>
#include <QString>

namespace ostrivo::report {

// programFolder() + "ReportLog.txt".
QString reportLogPath();

// Appends one message to the log at `path`. Never fails: a log that cannot be
// written is ignored.
void writeReportLog(const QString &path, const QString &message,
                    const QDateTime &now = QDateTime::currentDateTime());

// The same for the program folder's log.
void WriteReportLog(const QString &message);

} // namespace ostrivo::report
