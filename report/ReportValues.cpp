/*
 * Formats document values for the page from database QVariants or moments. Depending on the
 * function, null or unreadable input becomes "--", an empty string or 0 rather than an error.
 */
#include "report/ReportValues.h"

#include "shared/text/Dates.h"

namespace ostrivo::report {

QString documentNumber(DocumentKind kind, const QVariant &rid, const QVariant &rId)
{
    const QString own = QString::number(rid.toLongLong());
    // Only an order with a non-null R_ID takes the prefix: R_ID 12 and RID 345 give "12.345". A
    // null or invalid RID converts to 0 through toLongLong.
    if (kind.isOrder() && !rId.isNull() && rId.isValid())
        return QString::number(rId.toLongLong()) + QLatin1Char('.') + own;
    return own;
}

QString shortDateOrDashes(const QVariant &value)
{
    const QDate date = dateFromDb(value);
    return date.isValid() ? displayDate(date) : QStringLiteral("--");
}

QString generalDateTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return QString();
    // Only a time of exactly 00:00:00.000 drops the time part; a moment one millisecond past
    // midnight keeps it.
    if (moment.time() == QTime(0, 0))
        return displayDate(moment.date());
    return displayDateTime(moment);
}

QString generalDateTimeOrDashes(const QVariant &value)
{
    const QDateTime moment = dateTimeFromDb(value);
    return moment.isValid() ? generalDateTime(moment) : QStringLiteral("--");
}

QString generalNumber(const QVariant &value, const QLocale &locale)
{
    // A null or invalid value gives an empty string rather than "0".
    if (value.isNull() || !value.isValid())
        return QString();
    QLocale plain = locale;
    // Without grouping, 2024.1 reads "2024,1" in a Turkish locale rather than "2.024,1".
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

QString contactLine(const QString &web, const QString &email)
{
    // An empty e-mail still leaves the "e-mail: " label on the line.
    if (web.isEmpty())
        return QStringLiteral("e-mail: ") + email;
    return QStringLiteral("web: ") + web + QStringLiteral("    e-mail: ") + email;
}

} // namespace ostrivo::report
