#pragma once
// How a typed number is read, by every box and grid cell a person types a
// number into. Turkish notation only: "," is the decimal separator and "." a
// thousands separator in its places ("1.500", "12.345,50"); "2.5", "10.50",
// "1e300" are refused, never read another way. Decimals beyond the box's
// precision are rounded half to even, as Currency rounds; a value outside the
// box's range is refused.
#include "shared/text/Currency.h"

#include <QString>
#include <optional>

namespace ostrivo {

// What one box takes.
struct AmountRule {
    QString field;             // the box's name in messages: "Miktar", "KDV %"
    int decimals = 4;          // places kept (0 to 4); further ones are rounded
    bool whole = false;        // a fraction is refused rather than rounded
    Currency minimum = Currency::lowest();
    Currency maximum = Currency::highest();
    bool emptyIsZero = true;   // an empty box stands for 0; otherwise it is refused

    // Amounts of money and quantities: four decimals, anything Currency holds.
    static AmountRule amount(const QString &field);
    // A discount or rate in percent: 0 to 100, four decimals.
    static AmountRule percent(const QString &field);
    // A whole number from `minimum` to `maximum`.
    static AmountRule wholeNumber(const QString &field, qint64 minimum, qint64 maximum);
};

enum class AmountFault {
    None,
    Characters,  // something other than digits, separators and a leading minus
    Separator,   // a "." that is no thousands separator, or a second ","
    NotWhole,    // a fraction where only whole numbers go
    Range,       // outside the box's range
    Empty,       // nothing typed where something must be
};

struct AmountReading {
    std::optional<Currency> value;  // set exactly when fault is None
    AmountFault fault = AmountFault::None;
};

// A finished text: its value under `rule`, or why it is refused.
AmountReading readAmount(const QString &text, const AmountRule &rule);

// A text still being typed: Acceptable (a value), Intermediate (may become
// one: "1.", "1.5" on the way to "1.500", "-"), or Invalid with the fault that
// no further typing can mend.
enum class TypingState { Invalid, Intermediate, Acceptable };
struct TypingCheck {
    TypingState state = TypingState::Intermediate;
    AmountFault fault = AmountFault::None;
};
TypingCheck checkTyping(const QString &text, const AmountRule &rule);

// The message of a refusal, naming the box and the rule, after a line break:
// "\r\nMiktar: Ondalık ayırıcı virgüldür; …".
QString amountRefusalText(AmountFault fault, const AmountRule &rule);

// A value as it is edited: no thousands separators, "," before the decimals,
// no trailing zeros ("-1234,5", "0"). readAmount reads it back exactly.
QString amountEditText(Currency value);

} // namespace ostrivo
