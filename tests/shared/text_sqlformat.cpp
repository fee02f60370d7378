#include "shared/text/SqlFormat.h"

#include <gtest/gtest.h>

#include <limits>

using ostrivo::Currency;

TEST(SqlFormat, AmountsUseAPointAndNoSurplusDigitsWhateverTheLocale)
{
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    const struct
    {
        qint64 raw;
        const char *sql;
    } cases[] = {
        {125000, "12.5"},
        {0, "0"},
        {-30000, "-3"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {12345672500, "1234567.25"},
        {123456789012345, "12345678901.2345"},   // 15 significant digits
        {1234567890123456, "123456789012.346"},  // 16: rounded to 15
        {1234567890123445, "123456789012.344"},  // tie goes to even
        {-1234567890123455, "-123456789012.346"},
        {std::numeric_limits<qint64>::max(), "922337203685478"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CurrToSQL(Currency::fromRaw(c.raw)), QString::fromLatin1(c.sql)) << c.raw;
}

TEST(SqlFormat, DatesFollowTheConfiguredPattern)
{
    const QDate christmas(2007, 12, 25);
    const QDate early(2007, 1, 5);
    EXPECT_EQ(FormatSqlDate(christmas, QStringLiteral("YYYY-MM-DD")), QStringLiteral("2007-12-25"));
    EXPECT_EQ(FormatSqlDate(christmas, QStringLiteral("YYYY-DD-MM")), QStringLiteral("2007-25-12"));
    EXPECT_EQ(FormatSqlDate(christmas, QStringLiteral("dd.mm.yyyy")), QStringLiteral("25.12.2007"));
    EXPECT_EQ(FormatSqlDate(early, QStringLiteral("MM/Dd/YyyY")), QStringLiteral("01/05/2007"));
    EXPECT_EQ(FormatSqlDate(QDate(), QStringLiteral("YYYY-MM-DD")), QString());

    const QDateTime evening(christmas, QTime(23, 59, 59));
    EXPECT_EQ(DateToSQL(evening, QStringLiteral("YYYY-MM-DD")), QStringLiteral("'2007-12-25'"));
    EXPECT_EQ(DateToSQL(evening, QStringLiteral("YYYY-DD-MM")), QStringLiteral("'2007-25-12'"));
    EXPECT_EQ(DateToSQL(QDateTime(), QStringLiteral("YYYY-MM-DD")), QStringLiteral("null"));
}

TEST(SqlFormat, SafeStrReplacesApostrophes)
{
    EXPECT_EQ(SafeStr(QStringLiteral("O'NEIL"), true), QStringLiteral("'O NEIL'"));
    EXPECT_EQ(SafeStr(QStringLiteral("O'NEIL'in"), false), QStringLiteral("O NEIL in"));
    EXPECT_EQ(SafeStr(QString(), true), QStringLiteral("''"));
}

TEST(SqlFormat, Operators)
{
    EXPECT_EQ(SQLOperator(0), QStringLiteral(" = "));
    EXPECT_EQ(SQLOperator(1), QStringLiteral(" != "));
    EXPECT_EQ(SQLOperator(2), QStringLiteral(" Like "));
    EXPECT_EQ(SQLOperator(3), QStringLiteral(" = "));
    EXPECT_EQ(SQLOperator(-1), QStringLiteral(" = "));
}
