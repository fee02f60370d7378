#pragma once
// Pieces for building SQL text: literals that do not depend on the user's
// locale, and the date pattern chosen in the connection settings.
#include "shared/text/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Shortest decimal form with at most 15 significant digits and '.' as the
// separator, whatever the locale: "12", "0", "12.5", "-0.0001".
QString CurrToSQL(ostrivo::Currency value);

// The date written with an SQL date pattern: YYYY, MM and DD (any case) stand
// for the four-digit year, two-digit month and two-digit day; any other
// character is copied. "YYYY-DD-MM" gives 2007-25-12. Invalid date: "".
QString FormatSqlDate(const QDate &date, const QString &pattern);

// FormatSqlDate wrapped in apostrophes; a null or invalid date gives null.
QString DateToSQL(const QDateTime &value, const QString &pattern);

// Every apostrophe becomes a blank; with quote set the result is wrapped in
// apostrophes: O'NEIL -> 'O NEIL'.
QString SafeStr(const QString &text, bool quote);

// Comparison of a search condition: 0 " = ", 1 " != ", 2 " Like ", else " = ".
QString SQLOperator(int code);
