/*
 * Shows dates as dd.MM.yyyy and reads a date column's value from either engine: date-time values
 * pass through, dates become the start of their day, and anything else is read as ISO text.
 */
#include "shared/text/Dates.h"

namespace ostrivo {

const QString kDisplayDateFormat = QStringLiteral("dd.MM.yyyy");

QString displayDate(const QDate &date)
{
    return date.isValid() ? date.toString(kDisplayDateFormat) : QString();
}

QString displayDateTime(const QDateTime &moment)
{
    return moment.isValid() ? moment.toString(kDisplayDateFormat + QStringLiteral(" HH:mm:ss")) : QString();
}

QDateTime dateTimeFromDb(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    default:
        break;
    }
    // ISO text: "2007-12-25", "2007-12-25 14:05:09", "2007-12-25T14:05:09.123".
    QString text = value.toString().trimmed();
    // Replacing the space lets the ISO reading take "2007-12-25 14:05:09" just like the 'T' form.
    text.replace(u' ', u'T');
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (moment.isValid())
        return moment;
    // Text that reads only as a date gives the start of that day.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? date.startOfDay() : QDateTime();
}

QDate dateFromDb(const QVariant &value)
{
    return dateTimeFromDb(value).date();
}

} // namespace ostrivo
