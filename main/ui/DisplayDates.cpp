/*
 * Formats valid dates and date-times with fixed dot-separated patterns, giving empty text for
 * invalid ones.
 */
#include "main/ui/DisplayDates.h"

namespace ostrivo::ui {

QString displayDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString displayDateTime(const QDateTime &moment)
{
    return moment.isValid() ? moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString();
}

} // namespace ostrivo::ui
