/*
 * Tests FormatSqlDate, which fills the YYYY, MM and DD tokens of a pattern in any letter case and
 * gives an empty string for a null date. It also tests SQLOperator, which maps a code to a
 * comparison operator padded with spaces.
 */
#include "shared/text/SqlFormat.h"

#include <gtest/gtest.h>

using namespace ostrivo;

TEST(SqlFormat, DatesFollowTheConfiguredPattern)
{
    const QDate christmas(2007, 12, 25);
    const QDate early(2007, 1, 5);
    EXPECT_EQ(FormatSqlDate(christmas, QStringLiteral("YYYY-MM-DD")), QStringLiteral("2007-12-25"));
    EXPECT_EQ(FormatSqlDate(christmas, QStringLiteral("YYYY-DD-MM")), QStringLiteral("2007-25-12"));
    EXPECT_EQ(FormatSqlDate(christmas, QStringLiteral("dd.mm.yyyy")), QStringLiteral("25.12.2007"));
    EXPECT_EQ(FormatSqlDate(early, QStringLiteral("MM/Dd/YyyY")), QStringLiteral("01/05/2007"));
    EXPECT_EQ(FormatSqlDate(QDate(), QStringLiteral("YYYY-MM-DD")), QString());
}

// Codes 0, 1 and 2 give equality, inequality and Like. The codes 3 and -1 fall back to equality.
TEST(SqlFormat, Operators)
{
    EXPECT_EQ(SQLOperator(0), QStringLiteral(" = "));
    EXPECT_EQ(SQLOperator(1), QStringLiteral(" != "));
    EXPECT_EQ(SQLOperator(2), QStringLiteral(" Like "));
    EXPECT_EQ(SQLOperator(3), QStringLiteral(" = "));
    EXPECT_EQ(SQLOperator(-1), QStringLiteral(" = "));
}
