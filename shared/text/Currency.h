#pragma once
// Money amount held exactly as a whole number of ten-thousandths, so sums of
// prices and quantities never pick up binary fraction noise.
#include <QString>
#include <QtGlobal>

#include <compare>
#include <limits>

namespace ostrivo {

class Currency
{
public:
    static constexpr qint64 kScale = 10000; // raw units per 1.0

    constexpr Currency() = default;

    static constexpr Currency fromRaw(qint64 raw) { return Currency(raw); }
    // Whole amounts beyond the range saturate at its ends.
    static constexpr Currency fromInt(qint64 whole)
    {
        qint64 raw = 0;
        if (__builtin_mul_overflow(whole, kScale, &raw))
            return whole < 0 ? lowest() : highest();
        return Currency(raw);
    }
    // The ends of the range: -922.337.203.685.477,5808 and 922.337.203.685.477,5807.
    static constexpr Currency lowest() { return Currency(std::numeric_limits<qint64>::min()); }
    static constexpr Currency highest() { return Currency(std::numeric_limits<qint64>::max()); }
    // An amount already multiplied by 10000, rounded to the nearest unit with
    // ties to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static Currency fromScaled(double scaled);
    // The value as it reads in decimal (its shortest round-trip form), rounded
    // to four decimals with ties to even: 0.00005 -> 0, 0.00015 -> 0.0002.
    // Decimal ties therefore behave as typed, whatever the nearest double is.
    static Currency fromDouble(double value);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / kScale; }
    // The whole units, the fraction dropped (toward zero).
    constexpr qint64 wholePart() const { return m_raw / kScale; }
    // Exact value, '.' separator, no trailing zeros: "12.5", "0", "-0.0001".
    QString toDecimalText() const;

    constexpr auto operator<=>(const Currency &) const = default;

    // Sums and differences beyond the range saturate at its ends, as products
    // do: a total never wraps round to the other sign.
    constexpr Currency operator+(Currency o) const
    {
        qint64 sum = 0;
        if (__builtin_add_overflow(m_raw, o.m_raw, &sum))
            return o.m_raw < 0 ? lowest() : highest();
        return Currency(sum);
    }
    constexpr Currency operator-(Currency o) const
    {
        qint64 difference = 0;
        if (__builtin_sub_overflow(m_raw, o.m_raw, &difference))
            return o.m_raw < 0 ? highest() : lowest();
        return Currency(difference);
    }
    constexpr Currency operator-() const { return Currency() - *this; }
    constexpr Currency &operator+=(Currency o) { return *this = *this + o; }
    constexpr Currency &operator-=(Currency o) { return *this = *this - o; }

    // Product rounded to four decimals, ties to even; saturates like the sum.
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
