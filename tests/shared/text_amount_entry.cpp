/*
 * Checks the parsing of amounts typed in Turkish notation under a rule: readAmount for a finished
 * text, checkTyping for each keystroke, amountRefusalText for the message of a fault, and
 * amountEditText for writing a stored value back. Values are Currency in ten-thousandths. A comma
 * separates the decimals, and a dot only groups thousands in threes.
 */
#include "shared/text/AmountEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace ostrivo;

namespace {

Currency raw(qint64 units)
{
    // The argument is already in ten-thousandths and is not scaled, so raw(25000) stands for 2,5.
    return Currency::fromRaw(units);
}

std::string str(const QString &text)
{
    return text.toStdString();
}

constexpr auto kNone = AmountFault::None;

} // namespace

// A finished text under the rules of an amount, a discount and whole days.
TEST(AmountEntry, ReadsTurkishNotationOnlyAndRoundsHalfToEven)
{
    const AmountRule amount = AmountRule::amount(QStringLiteral("Miktar"));
    const AmountRule discount = AmountRule::percent(QStringLiteral("İskonto %"));
    // Whole days are still stored in ten-thousandths, so the top bound 2147483647 is stored as
    // 21474836470000.
    const AmountRule days = AmountRule::wholeNumber(QStringLiteral("Opsiyon Gün"), 0, 2147483647);
    // For example, "12.345,50" groups 12.345 by thousands and gives 12345.50 × 10000 = 123455000.
    // "1,23455" is 12345.5 ten-thousandths, a tie, and goes to the even 12346, while "1,23445"
    // goes to 12344. "1234.567" is refused because its first group has four digits, and "1.234" is
    // valid syntax but above a percent's 100.
    const struct {
        const char *typed;
        const AmountRule &rule;
        std::optional<qint64> raw;  // stored value in ten-thousandths; nothing: refused
        AmountFault fault;
    } cases[] = {
        {"2,5", amount, 25000, kNone},
        {"1.500", amount, 15000000, kNone},
        {"12.345,50", amount, 123455000, kNone},
        {"1.234.567,8912", amount, 12345678912, kNone},
        {"1500", amount, 15000000, kNone},
        {",5", amount, 5000, kNone},
        {"-3,25", amount, -32500, kNone},
        {"  7  ", amount, 70000, kNone},
        {"", amount, 0, kNone},
        {"1,23456", amount, 12346, kNone},     // rounded, not cut
        {"1,23455", amount, 12346, kNone},     // a tie goes to the even digit
        {"1,23445", amount, 12344, kNone},
        {"1,234451", amount, 12345, kNone},    // past the tie
        {"0,00005", amount, 0, kNone},
        {"922.337.203.685.477,5807", amount, std::numeric_limits<qint64>::max(), kNone},
        {"2.5", amount, std::nullopt, AmountFault::Separator},
        {"10.50", amount, std::nullopt, AmountFault::Separator},
        {"1.5000", amount, std::nullopt, AmountFault::Separator},
        {"12.34,5", amount, std::nullopt, AmountFault::Separator},
        {"1234.567", amount, std::nullopt, AmountFault::Separator},
        {".5", amount, std::nullopt, AmountFault::Separator},
        {"1,5,0", amount, std::nullopt, AmountFault::Separator},
        {"1,500.0", amount, std::nullopt, AmountFault::Separator},
        {"abc", amount, std::nullopt, AmountFault::Characters},
        {"1e300", amount, std::nullopt, AmountFault::Characters},
        {"1e308", amount, std::nullopt, AmountFault::Characters},
        {"1 500", amount, std::nullopt, AmountFault::Characters},
        {"5-", amount, std::nullopt, AmountFault::Characters},
        {"-", amount, std::nullopt, AmountFault::Characters},
        {"922.337.203.685.477,5808", amount, std::nullopt, AmountFault::Range},
        {"99999999999999999999999", amount, std::nullopt, AmountFault::Range},
        {"100", discount, 1000000, kNone},
        {"12,3456", discount, 123456, kNone},
        {"100,0001", discount, std::nullopt, AmountFault::Range},
        {"150", discount, std::nullopt, AmountFault::Range},
        {"-1", discount, std::nullopt, AmountFault::Range},
        {"1.234", discount, std::nullopt, AmountFault::Range},
        {"30", days, 300000, kNone},
        {"2.147.483.647", days, 21474836470000, kNone},
        {"99999999999", days, std::nullopt, AmountFault::Range},
        {"18,5", days, std::nullopt, AmountFault::NotWhole},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const AmountReading reading = readAmount(QString::fromUtf8(c.typed), c.rule);
        EXPECT_EQ(reading.fault, c.fault);
        // ASSERT here makes sure the value is only read when one is present.
        ASSERT_EQ(reading.value.has_value(), c.raw.has_value());
        if (c.raw) {
            EXPECT_EQ(reading.value->raw(), *c.raw);
        }
    }
}

// Keystroke by keystroke: a text that can still become a number is let through.
TEST(AmountEntry, TypingLetsThroughWhatCanStillBecomeANumber)
{
    const AmountRule amount = AmountRule::amount(QStringLiteral("Miktar"));
    const AmountRule discount = AmountRule::percent(QStringLiteral("İskonto %"));
    const AmountRule vat = AmountRule::wholeNumber(QStringLiteral("KDV %"), 0, 100);
    // "2.5" is only intermediate because "2.500" may follow, but "2.5," is invalid because the
    // comma closes a group of one digit. "-" may start an amount, but no negative percent can
    // reach 0 to 100, so it fails on range. For the 0 to 100 whole-number rule, "18," already
    // fails, even before a decimal digit is typed.
    const struct {
        const char *typed;
        const AmountRule &rule;
        TypingState state;
        AmountFault fault;
    } cases[] = {
        {"", amount, TypingState::Intermediate, kNone},
        {"-", amount, TypingState::Intermediate, kNone},
        {"1.", amount, TypingState::Intermediate, kNone},
        {"2.5", amount, TypingState::Intermediate, kNone},  // "2.500" may follow
        {"1.50", amount, TypingState::Intermediate, kNone},
        {"1.500", amount, TypingState::Acceptable, kNone},
        {"12,", amount, TypingState::Acceptable, kNone},
        {"1,23456", amount, TypingState::Acceptable, kNone},
        {"1.5000", amount, TypingState::Invalid, AmountFault::Separator},
        {"2.5,", amount, TypingState::Invalid, AmountFault::Separator},
        {"1..", amount, TypingState::Invalid, AmountFault::Separator},
        {".", amount, TypingState::Invalid, AmountFault::Separator},
        {"1e", amount, TypingState::Invalid, AmountFault::Characters},
        {"a", amount, TypingState::Invalid, AmountFault::Characters},
        {"10", discount, TypingState::Acceptable, kNone},
        {"101", discount, TypingState::Invalid, AmountFault::Range},
        {"-", discount, TypingState::Invalid, AmountFault::Range},
        {"18,", vat, TypingState::Invalid, AmountFault::NotWhole},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const TypingCheck check = checkTyping(QString::fromUtf8(c.typed), c.rule);
        EXPECT_EQ(check.state, c.state);
        // Intermediate and Acceptable texts carry no fault, while an Invalid one names what made
        // it so.
        EXPECT_EQ(check.fault, c.fault);
    }
}

TEST(AmountEntry, RefusalsNameTheFieldAndTheRule)
{
    const AmountRule discount = AmountRule::percent(QStringLiteral("İskonto %"));
    // The message starts with CRLF, then the field name and a colon, then the rule.
    EXPECT_EQ(str(amountRefusalText(AmountFault::Separator, discount)),
              "\r\nİskonto %: Ondalık ayırıcı virgüldür; nokta yalnız binlik ayırıcı olarak "
              "yazılır (örnek: 12.345,50).");
    EXPECT_EQ(str(amountRefusalText(AmountFault::Range, discount)),
              "\r\nİskonto %: Değer 0 ile 100 arasında olmalıdır.");
    // The upper bound 2147483647 is written with dots between the thousands.
    EXPECT_EQ(str(amountRefusalText(AmountFault::Range,
                                    AmountRule::wholeNumber(QStringLiteral("Opsiyon Gün"), 0,
                                                            2147483647))),
              "\r\nOpsiyon Gün: Değer 0 ile 2.147.483.647 arasında olmalıdır.");
}

// The edit text reads back as the same value, at every size.
TEST(AmountEntry, EditTextReadsBackExactly)
{
    const AmountRule amount = AmountRule::amount(QStringLiteral("Tutar"));
    // The edit text has no grouping dots and drops trailing zeros, so 25000 becomes "2,5" and -1
    // becomes "-0,0001". The qint64 minimum, -9223372036854775808, is written as
    // "-922337203685477,5808".
    const struct {
        qint64 raw;
        const char *text;
    } cases[] = {
        {25000, "2,5"},
        {0, "0"},
        {-1, "-0,0001"},
        {12345678912, "1234567,8912"},
        {std::numeric_limits<qint64>::max(), "922337203685477,5807"},
        {std::numeric_limits<qint64>::min(), "-922337203685477,5808"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(str(amountEditText(raw(c.raw))), c.text);
        // Reading the edit text back must give the same raw value at both qint64 limits.
        EXPECT_EQ(readAmount(amountEditText(raw(c.raw)), amount).value, raw(c.raw)) << c.text;
    }
}
