#pragma once
// Money amount held exactly as a whole number of ten-thousandths, so sums of
// prices and quantities never pick up binary fraction noise.
#include <QString>
#include <QtGlobal>

#include <compare>

namespace ostrivo {

class Currency
{
public:
    static constexpr qint64 kScale = 10000; // raw units per 1.0

    constexpr Currency() = default;

    static constexpr Currency fromRaw(qint64 raw) { return Currency(raw); }
    static constexpr Currency fromInt(qint64 whole) { return Currency(whole * kScale); }
    // An amount already multiplied by 10000, rounded to the nearest unit with
    // ties to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static Currency fromScaled(double scaled);
    // The value as it reads in decimal (its shortest round-trip form), rounded
    // to four decimals with ties to even: 0.00005 -> 0, 0.00015 -> 0.0002.
    // Decimal ties therefore behave as typed, whatever the nearest double is.
    static Currency fromDouble(double value);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / kScale; }
    // Exact value, '.' separator, no trailing zeros: "12.5", "0", "-0.0001".
    QString toDecimalText() const;

    constexpr auto operator<=>(const Currency &) const = default;

    constexpr Currency operator+(Currency o) const { return Currency(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return Currency(m_raw - o.m_raw); }
    constexpr Currency operator-() const { return Currency(-m_raw); }
    constexpr Currency &operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    constexpr Currency &operator-=(Currency o) { m_raw -= o.m_raw; return *this; }

    // Product rounded to four decimals, ties to even.
    Currency operator*(Currency o) const;
    // this x rate / 100, rounded to four decimals, ties to even.
    Currency percentOf(Currency rate) const;
    // this / divisor rounded to four decimals, ties to even; 0 when divisor is 0.
    Currency divide(Currency divisor) const;

private:
    constexpr explicit Currency(qint64 raw) : m_raw(raw) {}

    qint64 m_raw = 0;
};

} // namespace ostrivo
