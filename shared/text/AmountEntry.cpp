// Our own reader: QLocale::toDouble takes "2.5" on a Turkish workstation by
// ignoring grouping positions, and reading through a double would cut or
// mis-round decimals. The digits are taken as decimal text into whole
// ten-thousandths, rounded half to even.
#include "shared/text/AmountEntry.h"

#include "shared/text/DisplayFormat.h"

#include <QLocale>
#include <QStringList>

namespace ostrivo {

namespace {

__extension__ typedef __int128 Wide;

// More integer digits than this can never be in range (Currency holds 15).
constexpr int kMaxIntegerDigits = 16;

// The parts of a text in the notation, before any value is made of them.
struct Parts {
    bool negative = false;
    QString integer;   // digits without the separators
    QString fraction;  // digits after ","
    bool complete = true;  // false: a prefix that further typing may complete
    AmountFault fault = AmountFault::None;
};

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Splits `text`; a last thousands group still short of three digits makes
// an incomplete text, which typing may complete.
Parts split(const QString &text, const AmountRule &rule)
{
    Parts parts;
    QStringView rest(text);
    if (rest.startsWith(u'-')) {
        if (rule.minimum >= Currency())
            return {false, {}, {}, true, AmountFault::Range};
        parts.negative = true;
        rest = rest.mid(1);
    }
    for (const QChar c : rest)
        if ((c < u'0' || c > u'9') && c != u'.' && c != u',')
            return {false, {}, {}, true, AmountFault::Characters};

    const qsizetype comma = rest.indexOf(u',');
    const QStringView integer = comma < 0 ? rest : rest.first(comma);
    const QStringView fraction = comma < 0 ? QStringView() : rest.mid(comma + 1);
    if (!allDigits(fraction))
        return {false, {}, {}, true, AmountFault::Separator};  // "1,5.0", "1,2,3"
    if (comma >= 0 && rule.whole)
        return {false, {}, {}, true, AmountFault::NotWhole};

    // Thousands groups: one to three digits first, exactly three in every
    // further group; while typing, the last one may still be short.
    const QList<QStringView> groups = integer.split(u'.');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups.at(i).size();
        if (groups.size() == 1)
            break;
        const bool first = i == 0;
        const bool last = i + 1 == groups.size();
        if ((first && (size < 1 || size > 3)) || (!first && size > 3))
            return {false, {}, {}, true, AmountFault::Separator};
        if (!first && size < 3) {
            if (!last || comma >= 0)
                return {false, {}, {}, true, AmountFault::Separator};
            parts.complete = false;  // "1.5" may become "1.500"
        }
    }
    for (const QStringView group : groups)
        parts.integer += group.toString();
    parts.fraction = fraction.toString();
    if (parts.integer.isEmpty() && parts.fraction.isEmpty())
        parts.complete = false;  // "", "-", ","
    return parts;
}

Wide powerOfTen(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The value of the digits in ten-thousandths, rounded to `decimals` places
// half to even; nothing when the integer part is too long for any box.
std::optional<Wide> unitsOf(const Parts &parts, int decimals)
{
    QString integer = parts.integer;
    while (integer.size() > 1 && integer.front() == u'0')
        integer.remove(0, 1);
    if (integer.size() > kMaxIntegerDigits)
        return std::nullopt;
    const QString kept = parts.fraction.left(decimals).leftJustified(decimals, u'0');
    const QStringView dropped = QStringView(parts.fraction).mid(qMin<qsizetype>(decimals, parts.fraction.size()));
    Wide units = 0;
    for (const QChar c : integer + kept)
        units = units * 10 + (c.unicode() - u'0');
    if (!dropped.isEmpty()) {
        const int first = dropped.front().unicode() - u'0';
        bool beyondHalf = first > 5;
        if (first == 5)
            for (const QChar c : dropped.mid(1))
                beyondHalf = beyondHalf || c != u'0';
        const bool tie = first == 5 && !beyondHalf;
        if (beyondHalf || (tie && units % 2 != 0))
            ++units;
    }
    units *= powerOfTen(4 - decimals);
    return parts.negative ? -units : units;
}

bool inRange(Wide units, const AmountRule &rule)
{
    return units >= rule.minimum.raw() && units <= rule.maximum.raw();
}

QString limitText(Currency limit)
{
    return FormatDisplay(QStringLiteral(",0.####;-,0.####"), limit, QLocale());
}

} // namespace

AmountRule AmountRule::amount(const QString &field)
{
    AmountRule rule;
    rule.field = field;
    return rule;
}

AmountRule AmountRule::percent(const QString &field)
{
    AmountRule rule;
    rule.field = field;
    rule.minimum = Currency();
    rule.maximum = Currency::fromInt(100);
    return rule;
}

AmountRule AmountRule::wholeNumber(const QString &field, qint64 minimum, qint64 maximum)
{
    AmountRule rule;
    rule.field = field;
    rule.decimals = 0;
    rule.whole = true;
    rule.minimum = Currency::fromInt(minimum);
    rule.maximum = Currency::fromInt(maximum);
    return rule;
}

AmountReading readAmount(const QString &text, const AmountRule &rule)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        if (rule.emptyIsZero && inRange(0, rule))
            return {Currency(), AmountFault::None};
        return {std::nullopt, rule.emptyIsZero ? AmountFault::Range : AmountFault::Empty};
    }
    const Parts parts = split(trimmed, rule);
    if (parts.fault != AmountFault::None)
        return {std::nullopt, parts.fault};
    if (!parts.complete)
        return {std::nullopt, parts.integer.isEmpty() && parts.fraction.isEmpty()
                                  ? AmountFault::Characters
                                  : AmountFault::Separator};
    const std::optional<Wide> units = unitsOf(parts, qBound(0, rule.decimals, 4));
    if (!units || !inRange(*units, rule))
        return {std::nullopt, AmountFault::Range};
    return {Currency::fromRaw(qint64(*units)), AmountFault::None};
}

TypingCheck checkTyping(const QString &text, const AmountRule &rule)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {TypingState::Intermediate, AmountFault::None};
    const Parts parts = split(trimmed, rule);
    if (parts.fault != AmountFault::None)
        return {TypingState::Invalid, parts.fault};
    const std::optional<Wide> units = unitsOf(parts, qBound(0, rule.decimals, 4));
    if (!units)
        return {TypingState::Invalid, AmountFault::Range};
    // Past the end that further digits move away from: no typing can mend it.
    if ((*units > 0 && *units > rule.maximum.raw()) || (*units < 0 && *units < rule.minimum.raw()))
        return {TypingState::Invalid, AmountFault::Range};
    if (!parts.complete || !inRange(*units, rule))
        return {TypingState::Intermediate, AmountFault::None};
    return {TypingState::Acceptable, AmountFault::None};
}

QString amountRefusalText(AmountFault fault, const AmountRule &rule)
{
    QString reason;
    switch (fault) {
    case AmountFault::None:
        return {};
    case AmountFault::Characters:
        reason = QStringLiteral("Yalnız rakam yazılabilir; ondalık ayırıcı virgüldür, nokta "
                                "binlik ayırıcıdır (örnek: 12.345,50).");
        break;
    case AmountFault::Separator:
        reason = QStringLiteral("Ondalık ayırıcı virgüldür; nokta yalnız binlik ayırıcı "
                                "olarak yazılır (örnek: 12.345,50).");
        break;
    case AmountFault::NotWhole:
        reason = QStringLiteral("Küsuratlı değer girilemez; tam sayı yazınız.");
        break;
    case AmountFault::Range:
        reason = QStringLiteral("Değer %1 ile %2 arasında olmalıdır.")
                     .arg(limitText(rule.minimum), limitText(rule.maximum));
        break;
    case AmountFault::Empty:
        reason = QStringLiteral("Boş geçilemez.");
        break;
    }
    return QStringLiteral("\r\n") + rule.field + QStringLiteral(": ") + reason;
}

QString amountEditText(Currency value)
{
    QString text = value.toDecimalText();
    text.replace(u'.', u',');
    return text;
}

} // namespace ostrivo
