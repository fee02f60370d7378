// Our own arithmetic: products and quotients round half to even in 128-bit
// integers, and neither Qt nor the standard library has a decimal type of this
// kind. Rounding a double to a whole number of units uses std::nearbyint.
#include "shared/text/Currency.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ostrivo {

namespace {

__extension__ typedef __int128 Wide;

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

qint64 saturate(Wide v)
{
    if (v > kMax)
        return kMax;
    if (v < kMin)
        return kMin;
    return qint64(v);
}

// num / den rounded to the nearest whole number, ties to even. den != 0.
Wide divideHalfEven(Wide num, Wide den)
{
    Wide quotient = num / den; // truncates toward zero
    const Wide rest = num % den;
    if (rest == 0)
        return quotient;
    const Wide twiceRest = rest < 0 ? -2 * rest : 2 * rest;
    const Wide absDen = den < 0 ? -den : den;
    if (twiceRest > absDen || (twiceRest == absDen && quotient % 2 != 0))
        quotient += ((num < 0) != (den < 0)) ? -1 : 1;
    return quotient;
}

} // namespace

Currency Currency::fromScaled(double scaled)
{
    if (std::isnan(scaled))
        return Currency();
    if (scaled >= 0x1p63)
        return Currency(kMax);
    if (scaled < -0x1p63)
        return Currency(kMin);
    // The default rounding mode rounds to the nearest, ties to even.
    const double rounded = std::nearbyint(scaled);
    if (rounded >= 0x1p63)
        return Currency(kMax);
    return Currency(qint64(rounded));
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        return fromScaled(value * kScale);

    // Most values (prices read from a file or the database) are whole
    // ten-thousandths: when the nearest whole number of units reads back as
    // the very same double, that is the answer. Below 1e9 a double's neighbours
    // lie far closer than a unit, so the shortest decimal form rounds to it too.
    if (const double scaled = value * kScale; std::abs(scaled) < 1e13) {
        const double whole = std::nearbyint(scaled);
        if (whole / kScale == value)
            return Currency(qint64(whole));
    }

    // Shortest decimal form that reads back as the same double: d.ddddde±x.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value,
                                       std::chars_format::scientific);
    const char *const end = written.ptr;
    const char *p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    quint64 digits = 0;
    int digitCount = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            digits = digits * 10 + quint64(*p - '0');
            ++digitCount;
        }
    }
    // The text is not NUL-terminated: read the exponent up to end only.
    int exponent = 0;
    const bool negativeExponent = p + 1 != end && p[1] == '-';
    for (p += 2; p < end; ++p)
        exponent = exponent * 10 + (*p - '0');
    if (negativeExponent)
        exponent = -exponent;

    // value = digits x 10^power; raw = value x 10^4.
    const int power = exponent - (digitCount - 1) + 4;
    Wide raw = digits;
    if (power >= 0) {
        for (int i = 0; i < power && raw <= Wide(kMax); ++i)
            raw *= 10;
    } else if (power < -18) {
        raw = 0; // below half a unit: at most 17 digits against 10^19
    } else {
        Wide divisor = 1;
        for (int i = 0; i < -power; ++i)
            divisor *= 10;
        raw = divideHalfEven(raw, divisor);
    }
    return Currency(saturate(negative ? -raw : raw));
}

QString Currency::toDecimalText() const
{
    const quint64 magnitude = m_raw < 0 ? 0 - quint64(m_raw) : quint64(m_raw);
    QString text = QString::number(magnitude / kScale);
    quint64 fraction = magnitude % kScale;
    if (fraction != 0) {
        int decimals = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --decimals;
        }
        text += QLatin1Char('.') + QString::number(fraction).rightJustified(decimals, u'0');
    }
    if (m_raw < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

Currency Currency::operator*(Currency o) const
{
    return Currency(saturate(divideHalfEven(Wide(m_raw) * o.m_raw, kScale)));
}

Currency Currency::percentOf(Currency rate) const
{
    return Currency(saturate(divideHalfEven(Wide(m_raw) * rate.m_raw, Wide(kScale) * 100)));
}

Currency Currency::divide(Currency divisor) const
{
    if (divisor.m_raw == 0)
        return Currency();
    return Currency(saturate(divideHalfEven(Wide(m_raw) * kScale, divisor.m_raw)));
}

} // namespace ostrivo
