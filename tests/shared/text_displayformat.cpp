/*
 * Tests FormatDisplay, which writes a number through a pattern using the grouping and decimal
 * signs of the given locale, or of the default locale when none is passed. In the pattern ','
 * marks grouping and '.' the decimal point, whatever the locale prints. A pattern may hold
 * positive, negative and zero sections split by ';', and quoted text is written as it stands.
 * Doubles round half away from zero. Currency values are rounded from their exact ten-thousandths,
 * and kQuantityPattern shows only the decimals a quantity has.
 */
#include "shared/text/DisplayFormat.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ostrivo;

using ostrivo::Currency;

// A value that rounds to zero loses its sign: -0.001 gives "0,00", not "-0,00". Rounding may carry
// into the whole part, so 999999.995 gives "1.000.000,00". A negative section such as "-,0.00"
// writes its own sign. 0.001 rounds to "0,00" and so shows the zero section's text instead.
TEST(DisplayFormat, PatternsUnderTurkishLocale)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const struct
    {
        const char *pattern;
        double value;
        const char *text;
    } cases[] = {
        {"#,###0", 1234567, "1.234.567"},
        {"#,###0", 1234.5, "1.235"},   // half away from zero
        {"#,###0", -1234.5, "-1.235"},
        {"#,###0", 0.4, "0"},
        {"#,###0", 100, "100"},
        {"#,###0.#0", 1234567.891, "1.234.567,89"},
        {"#,###0.#0", 9.995, "10,00"},  // carry into the whole part
        {"#,###0.#0", 999999.995, "1.000.000,00"},
        {"#,###0.#0", 0.004, "0,00"},
        {"#,###0.#0", 0.005, "0,01"},
        {"#,###0.#0", -0.001, "0,00"},  // no "-0,00"
        {"#,###0.###0", 0, "0,0000"},
        {"#,###0.###0", 12.5, "12,5000"},
        {"#,###0.###0", -1234.0001, "-1.234,0001"},
        {"#,###0.0", 1234.5678, "1.234,6"},
        {"#,###0.0", 0.05, "0,1"},
        {",0.00;-,0.00", -1234.5, "-1.234,50"},
        {",0.00;-,0.00", 1234.5, "1.234,50"},
        {",0.00;-,0.00", -0.001, "0,00"},
        {",0;-,0", 1234567, "1.234.567"},
        {",0;-,0", -1234567.5, "-1.234.568"},
        {",0;-,0", -0.4, "0"},
        {",0.####;-,0.####", 12.5, "12,5"},
        {",0.####;-,0.####", 12, "12"},
        {",0.####;-,0.####", -12.3456, "-12,3456"},
        {",0.####;-,0.####", 0.0001, "0,0001"},
        {",0.####;-,0.####", 1000, "1.000"},
        // Own sign in the negative section, quoted text in the zero section.
        {"#,##0.00 TL;(#,##0.00) TL;'sıfır'", -5, "(5,00) TL"},
        {"#,##0.00 TL;(#,##0.00) TL;'sıfır'", 0.001, "sıfır"},
        {"#,##0.00 TL;(#,##0.00) TL;'sıfır'", 1234, "1.234,00 TL"},
        {"000", 7, "007"},
        {"#.##", 0.5, ",5"},
    };
    for (const auto &c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(FormatDisplay(pattern, c.value, turkish), QString::fromUtf8(c.text))
            << c.pattern << " " << c.value;
    }
}

// The same patterns under English give ',' for grouping and '.' for the decimal point. The call
// without a locale relies on the default being Turkish.
TEST(DisplayFormat, SeparatorsFollowTheLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(FormatDisplay(QStringLiteral("#,###0.#0"), 1234567.891, english),
              QStringLiteral("1,234,567.89"));
    EXPECT_EQ(FormatDisplay(QStringLiteral(",0.00;-,0.00"), -1234.5, english),
              QStringLiteral("-1,234.50"));
    // The default locale is Turkish here.
    EXPECT_EQ(FormatDisplay(QStringLiteral("#,###0.#0"), 1234.5), QStringLiteral("1.234,50"));
}

// Raw 1250 (0.125) gives "0,13" and raw -1350 gives "-0,14", so ties go away from zero. The qint64
// maximum prints every digit.
TEST(DisplayFormat, CurrencyValuesAreFormattedExactly)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // 0.125 and 0.135 are not exact as doubles; as Currency both are ties.
    EXPECT_EQ(FormatDisplay(QStringLiteral("0.00"), Currency::fromRaw(1250), turkish),
              QStringLiteral("0,13"));
    EXPECT_EQ(FormatDisplay(QStringLiteral("0.00"), Currency::fromRaw(-1350), turkish),
              QStringLiteral("-0,14"));
    EXPECT_EQ(FormatDisplay(QStringLiteral("#,###0.###0"),
                            Currency::fromRaw(std::numeric_limits<qint64>::max()), turkish),
              QStringLiteral("922.337.203.685.477,5807"));
}

// A quantity shows the decimals it has: 3,5 never becomes "4" beside an amount
// computed on 3,5.
TEST(DisplayFormat, QuantitiesShowTheirDecimals)
{
    // kQuantityPattern groups thousands and keeps only the non-zero decimals of the four a
    // Currency holds: 1250 reads "0,125", 400000 reads "40", and 1 reads "0,0001".
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const struct {
        qint64 raw;  // ten-thousandths
        const char *text;
    } cases[] = {
        {15000000, "1.500"},         {25000, "2,5"},      {1250, "0,125"},
        {35000, "3,5"},              {5000, "0,5"},       {400000, "40"},
        {0, "0"},                    {1, "0,0001"},       {-5000, "-0,5"},
        {12345678912, "1.234.567,8912"}, {9999999999999, "999.999.999,9999"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDisplay(QLatin1String(kQuantityPattern), Currency::fromRaw(c.raw), turkish),
                  QString::fromUtf8(c.text))
            << c.raw;
}
