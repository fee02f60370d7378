#pragma once
// How the document's values read on the page: the document number, the two
// dates, the price-list number and the letterhead's web and e-mail line.
#include "shared/docs/DocumentCodes.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace ostrivo::report {

// A quotation prints its RID. An order made from a quotation prints the
// quotation's number, a point and its own (R_ID "." RID); otherwise its RID.
// A header that was not found reads as 0.
QString documentNumber(DocumentKind kind, const QVariant &rid, const QVariant &rId);

// The short date (25.12.2007), or "--" for a null or unreadable date.
QString shortDateOrDashes(const QVariant &value);

// The general date-time form: the short date and the long time
// (25.12.2007 14:05:09), the time left out when it is exactly midnight.
QString generalDateTime(const QDateTime &moment);
// The same for a date column, or "--" when it is null.
QString generalDateTimeOrDashes(const QVariant &value);

// The shortest decimal form of a number with the locale's decimal separator
// and no grouping: 1, 2,5, 2024,1. Empty for a null value.
QString generalNumber(const QVariant &value, const QLocale &locale = QLocale());

// "web: " + web + four blanks + "e-mail: " + e-mail; "e-mail: " + e-mail alone
// when there is no web address.
QString contactLine(const QString &web, const QString &email);

} // namespace ostrivo::report
