#pragma once
// Pieces of SQL text that come from the code, never from a user: the date
// pattern of the connection settings and the comparison of a search condition.
// Values always travel as bound parameters.
#include <QDate>
#include <QString>

namespace ostrivo {

// The date written with an SQL date pattern: YYYY, MM and DD (any case) stand
// for the four-digit year, two-digit month and two-digit day; any other
// character is copied. "YYYY-DD-MM" gives 2007-25-12. Invalid date: "".
QString FormatSqlDate(const QDate &date, const QString &pattern);

// Comparison of a search condition: 0 " = ", 1 " != ", 2 " Like ", else " = ".
QString SQLOperator(int code);

} // namespace ostrivo
