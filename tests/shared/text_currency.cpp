/*
 * Tests the fixed-point Currency type, which keeps an amount as a 64-bit count of ten-thousandths,
 * so raw 125000 reads "12.5". fromScaled and fromDouble round to that count with ties to even, and
 * fromDouble judges a tie by the decimal the double reads as. Out-of-range input clamps to the
 * qint64 ends, and NaN gives zero. Sums, products, percentOf and divide round the same way and
 * stop at highest() and lowest() rather than wrapping. toDecimalText prints the exact count, and
 * PrintTo uses it so that gtest shows failing values as decimals.
 */
#include "shared/text/Currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace ostrivo;

using ostrivo::Currency;

namespace ostrivo {
// Readable failure messages.
void PrintTo(const Currency &value, std::ostream *out)
{
    *out << value.toDecimalText().toStdString();
}
} // namespace ostrivo

namespace {

// Builds a Currency straight from its ten-thousandths count, so raw(72501) is 7.2501.
Currency raw(qint64 units)
{
    return Currency::fromRaw(units);
}

// Goes through fromDouble, so the value is first rounded to ten-thousandths.
Currency amount(double value)
{
    return Currency::fromDouble(value);
}

} // namespace

// fromScaled takes a value already counted in ten-thousandths. Exact halves go to the even
// neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), and anything off the half goes to the
// nearer one (2.5001 gives 3).
TEST(Currency, ScaledValuesRoundHalfToEven)
{
    const struct
    {
        double scaled;
        qint64 raw;
    } cases[] = {
        {0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4},     {-0.5, 0},   {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7.0, 7}, {-7.25, -7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Currency::fromScaled(c.scaled).raw(), c.raw) << c.scaled;
}

// The doubles nearest 0.00015 and 0.00025 are not exact halves in binary, yet both are treated as
// ties and go to the even count 2. 0.1 + 0.2 lands on 3000, and 1e-9 falls to zero on either side.
TEST(Currency, DoublesRoundAsTheirDecimalFormReads)
{
    const struct
    {
        double value;
        qint64 raw;
    } cases[] = {
        {0.00005, 0},       {0.00015, 2},       {0.00025, 2},          {-0.00015, -2},
        {1.23445, 12344},   {1.23455, 12346},   {12.34, 123400},       {0.1 + 0.2, 3000},
        {1e-9, 0},          {-1e-9, 0},         {123456789.1234, 1234567891234},
        {1e12, 10000000000000000},              {-0.0001, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
}

// Whole ten-thousandths and the doubles just beside them, from small to the
// largest magnitudes where a double still tells ten-thousandths apart.
TEST(Currency, DoublesBesideWholeUnitsRoundToThem)
{
    for (const qint64 raw : {qint64(1), qint64(3), qint64(123457), qint64(202500), qint64(99999999),
                             qint64(1234567891234), qint64(9999999999999), qint64(-7), qint64(-987654321)}) {
        // Dividing by kScale gives the double nearest the whole count, e.g. 0.0003 for raw 3. Both
        // nextafter neighbours must round back to that same count.
        const double value = double(raw) / Currency::kScale;
        for (const double near : {value, std::nextafter(value, 1e300), std::nextafter(value, -1e300)})
            EXPECT_EQ(Currency::fromDouble(near).raw(), raw) << raw << " " << near;
    }
}

// Values past the qint64 range clamp to its ends, infinity included. NaN has no side to clamp to
// and gives zero. fromScaled(1e19) already exceeds the maximum of about 9.22e18, so it clamps too.
TEST(Currency, OutOfRangeDoublesSaturateAndNanIsZero)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    EXPECT_EQ(Currency::fromDouble(1e300).raw(), max);
    EXPECT_EQ(Currency::fromDouble(-1e300).raw(), min);
    EXPECT_EQ(Currency::fromDouble(std::numeric_limits<double>::infinity()).raw(), max);
    EXPECT_EQ(Currency::fromDouble(std::nan("")).raw(), 0);
    EXPECT_EQ(Currency::fromScaled(1e19).raw(), max);
}

// 10.25 + 0.0001 - 3 = 7.2501, which is raw 72501. fromInt(-3) is -3 × 10000 ten-thousandths.
TEST(Currency, AdditionSubtractionAndComparison)
{
    Currency total = amount(10.25);
    total += amount(0.0001);
    total -= amount(3);
    EXPECT_EQ(total, raw(72501));
    EXPECT_EQ(amount(1.5) + amount(2.25), amount(3.75));
    EXPECT_EQ(amount(1.5) - amount(2.25), amount(-0.75));
    EXPECT_EQ(-amount(1.5), amount(-1.5));
    EXPECT_EQ(Currency::fromInt(-3), raw(-30000));
    EXPECT_LT(amount(-0.0001), Currency());
    EXPECT_GT(amount(2), amount(1.9999));
    EXPECT_EQ(amount(2).toDouble(), 2.0);
    EXPECT_EQ(raw(-12345).toDouble(), -1.2345);
}

// Products are rounded back to ten-thousandths with ties to even. 0.0001 × 0.5 = 0.00005 gives 0,
// 0.0003 × 0.5 = 0.00015 gives 0.0002, and 0.0007 × 0.5 = 0.00035 gives 0.0004.
TEST(Currency, MultiplicationRoundsHalfToEven)
{
    EXPECT_EQ(amount(1.5) * amount(2.25), amount(3.375));
    EXPECT_EQ(raw(1) * amount(0.5), raw(0));  // 0.00005
    EXPECT_EQ(raw(3) * amount(0.5), raw(2));  // 0.00015
    EXPECT_EQ(raw(-3) * amount(0.5), raw(-2));
    EXPECT_EQ(raw(5) * amount(0.5), raw(2));  // 0.00025
    EXPECT_EQ(raw(7) * amount(0.5), raw(4));  // 0.00035
    // The raw product (10^20) does not fit in 64 bits; the result does.
    EXPECT_EQ(Currency::fromInt(1000000000) * Currency::fromInt(1000), Currency::fromInt(1000000000000));
}

// x.percentOf(p) is p percent of x. 18% of 0.0125 is 0.00225, a tie rounded to raw 22. divide
// rounds 10/3 to 3.3333 and 2/3 to 0.6667. A zero divisor gives zero.
TEST(Currency, PercentAndDivisionRoundHalfToEven)
{
    EXPECT_EQ(amount(200).percentOf(amount(18)), amount(36));
    EXPECT_EQ(amount(0.25).percentOf(amount(18)), amount(0.045));
    EXPECT_EQ(amount(0.0125).percentOf(amount(18)), raw(22));  // 0.00225
    EXPECT_EQ(amount(0.0175).percentOf(amount(18)), raw(32));  // 0.00315
    EXPECT_EQ(amount(-0.0175).percentOf(amount(18)), raw(-32));

    EXPECT_EQ(amount(10).divide(amount(3)), amount(3.3333));
    EXPECT_EQ(amount(2).divide(amount(3)), amount(0.6667));
    EXPECT_EQ(amount(-10).divide(amount(4)), amount(-2.5));
    EXPECT_EQ(raw(1).divide(amount(2)), raw(0));  // 0.00005
    EXPECT_EQ(raw(3).divide(amount(2)), raw(2));  // 0.00015
    EXPECT_EQ(raw(3).divide(amount(-2)), raw(-2));
    EXPECT_EQ(amount(1).divide(Currency()), Currency());
}

// The text carries no trailing zeros and no bare point, keeps the leading zero of a fraction, and
// covers both qint64 ends, whose magnitudes differ by one.
TEST(Currency, DecimalTextIsExact)
{
    const struct
    {
        qint64 raw;
        const char *text;
    } cases[] = {
        {125000, "12.5"},
        {0, "0"},
        {-1, "-0.0001"},
        {1000000, "100"},
        {-123400, "-12.34"},
        {10001, "1.0001"},
        {std::numeric_limits<qint64>::max(), "922337203685477.5807"},
        {std::numeric_limits<qint64>::min(), "-922337203685477.5808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(raw(c.raw).toDecimalText(), QString::fromLatin1(c.text)) << c.raw;
}

// Sums, differences and products past the ends stop at the ends: a total never
// turns round to the other sign.
TEST(Currency, ArithmeticAtTheLimitsSaturates)
{
    // lowest() has no positive counterpart, so negating it clamps to highest(). top + bottom is
    // exactly -1, with no clamping.
    const Currency top = Currency::highest();
    const Currency bottom = Currency::lowest();
    const Currency unit = raw(1);
    const struct {
        const char *what;
        Currency result, expected;
    } cases[] = {
        {"top + unit", top + unit, top},
        {"top + top", top + top, top},
        {"bottom + -unit", bottom + -unit, bottom},
        {"bottom + bottom", bottom + bottom, bottom},
        {"top - -unit", top - -unit, top},
        {"bottom - unit", bottom - unit, bottom},
        {"bottom - top", bottom - top, bottom},
        {"top - bottom", top - bottom, top},
        {"-bottom", -bottom, top},
        {"top - unit", top - unit, raw(std::numeric_limits<qint64>::max() - 1)},
        {"bottom + unit", bottom + unit, raw(std::numeric_limits<qint64>::min() + 1)},
        {"top + bottom", top + bottom, raw(-1)},
        {"top × 2", top * Currency::fromInt(2), top},
        {"top × -2", top * Currency::fromInt(-2), bottom},
        {"bottom × bottom", bottom * bottom, top},
        {"1e300 + 1e300", amount(1e300) + amount(1e300), top},
        {"fromInt(10^15)", Currency::fromInt(1000000000000000), top},
        {"fromInt(-10^15)", Currency::fromInt(-1000000000000000), bottom},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    // The compound operators clamp just as the binary ones do.
    Currency sum = top;
    sum += unit;
    EXPECT_EQ(sum, top);
    sum = bottom;
    sum -= unit;
    EXPECT_EQ(sum, bottom);
}
