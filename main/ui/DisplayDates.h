#pragma once
// How the main program shows dates: "." between day, month and year, the short
// form "dd.mm.yyyy". Qt has no process-wide short-date setting, so every date
// the program shows or turns into text without a pattern of its own goes
// through these.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace ostrivo::ui {

// 25.12.2007; an invalid date gives "".
QString displayDate(const QDate &date);
// 25.12.2007 14:05:09; an invalid value gives "".
QString displayDateTime(const QDateTime &moment);

} // namespace ostrivo::ui
