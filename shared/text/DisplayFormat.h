#pragma once
// Number display patterns as stored in the settings and report layouts.
//
// A pattern has up to three sections separated by ';': positive;negative;zero.
// In a section '0' is a digit always shown, '#' a digit shown only when
// significant, '.' the decimal point and ',' (before the point) turns on
// thousands grouping. The number of '0'/'#' after the point is the number of
// decimals; the rightmost '0' after the point sets how many are always shown.
// Text in '...' or "..." and any other character is copied as it is.
//
// The negative section writes its own sign ("-,0.00"); with no negative
// section a negative value gets a leading '-'. A value that rounds to zero
// uses the zero section, or the positive one, so it never prints as "-0,00".
// Rounding is half away from zero. Group and decimal separators come from the
// locale (tr_TR: 1.234.567,89). An empty pattern gives the plain value.
#include "shared/text/Currency.h"

#include <QLocale>
#include <QString>

namespace ostrivo {

// Quantities and lengths wherever they are shown: whole numbers grouped
// ("1.500"), a fraction with the decimals it has, up to four ("2,5", "0,125").
inline constexpr char kQuantityPattern[] = "#,###0.####";

QString FormatDisplay(const QString &pattern, Currency value,
                      const QLocale &locale = QLocale());
// The value goes through Currency::fromDouble first, so four decimals at most.
QString FormatDisplay(const QString &pattern, double value,
                      const QLocale &locale = QLocale());

} // namespace ostrivo
