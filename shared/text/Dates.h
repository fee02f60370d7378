#pragma once
// Dates as the programs show them and as they come back from either engine.
// Shown with "." between day, month and year, the short form "dd.mm.yyyy",
// whatever the locale would pick (Turkish gives "5.01.2007"). SQLite hands
// dates back as ISO text, PostgreSQL as date-time values; both read the same
// here. Every window and service that shows or reads a date goes through these;
// date boxes are set up by shared/ui/DateEdit.h.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace ostrivo {

// "dd.MM.yyyy": how dates are shown and typed.
extern const QString kDisplayDateFormat;

// 25.12.2007; an invalid date gives "".
QString displayDate(const QDate &date);
// 25.12.2007 14:05:09; an invalid value gives "".
QString displayDateTime(const QDateTime &moment);

// A date column's value from either engine; invalid for null or unreadable text.
QDateTime dateTimeFromDb(const QVariant &value);
QDate dateFromDb(const QVariant &value);

} // namespace ostrivo
