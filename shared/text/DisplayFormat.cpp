// Our own formatter, because these patterns are the stored ones: QLocale
// formats a number with a fixed count of decimals but knows no patterns or
// sections.
#include "shared/text/DisplayFormat.h"

#include <QStringList>

namespace ostrivo {

namespace {

bool isQuote(QChar c)
{
    return c == u'\'' || c == u'"';
}

// Splits at ';' outside quoted text.
QStringList splitSections(const QString &pattern)
{
    QStringList sections(1);
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

struct SectionLayout
{
    int integerPlaces = 0;    // '0'/'#' before the point
    int minIntegerDigits = 0; // places from the first '0' before the point on
    int decimals = 0;         // '0'/'#' after the point
    int minDecimals = 0;      // position of the rightmost '0' after the point
    bool grouping = false;
};

SectionLayout layoutOf(const QString &section)
{
    SectionLayout layout;
    bool afterPoint = false;
    bool seenZero = false;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u',' && !afterPoint) {
            layout.grouping = true;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++layout.decimals;
                if (c == u'0')
                    layout.minDecimals = layout.decimals;
            } else {
                ++layout.integerPlaces;
                seenZero = seenZero || c == u'0';
                if (seenZero)
                    ++layout.minIntegerDigits;
            }
        }
    }
    return layout;
}

struct Digits
{
    QString integer;  // without leading zeros beyond the minimum
    QString fraction; // without trailing zeros beyond the minimum
    bool zero = true; // the rounded value is zero
};

// The magnitude of raw (ten-thousandths) rounded half away from zero.
Digits digitsOf(qint64 raw, const SectionLayout &layout)
{
    const int kept = qMin(layout.decimals, 4);
    quint64 unit = 1; // raw units per last kept decimal
    for (int i = kept; i < 4; ++i)
        unit *= 10;
    const quint64 magnitude = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    const quint64 units = (magnitude + unit / 2) / unit;
    quint64 perWhole = 1;
    for (int i = 0; i < kept; ++i)
        perWhole *= 10;

    Digits digits;
    digits.zero = units == 0;
    const quint64 whole = units / perWhole;
    if (whole != 0)
        digits.integer = QString::number(whole);
    digits.integer = digits.integer.rightJustified(layout.minIntegerDigits, u'0');
    if (kept > 0)
        digits.fraction = QString::number(units % perWhole).rightJustified(kept, u'0');
    digits.fraction = digits.fraction.leftJustified(layout.decimals, u'0');
    while (digits.fraction.size() > layout.minDecimals && digits.fraction.endsWith(u'0'))
        digits.fraction.chop(1);
    return digits;
}

// Writes the section's characters, putting the digits in the placeholders.
// Integer digits beyond the placeholders all go at the first one.
QString render(const QString &section, const SectionLayout &layout, const Digits &digits,
               const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    const qsizetype count = digits.integer.size();
    QString out;
    auto emitInteger = [&](qsizetype from, qsizetype to) {
        for (qsizetype j = qMax<qsizetype>(from, 0); j <= to; ++j) {
            out += digits.integer.at(j);
            const qsizetype left = count - 1 - j;
            if (layout.grouping && left > 0 && left % 3 == 0)
                out += group;
        }
    };

    int integerSeen = 0;
    int decimalSeen = 0;
    bool afterPoint = false;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u'.') {
            if (afterPoint)
                continue;
            afterPoint = true;
            if (layout.integerPlaces == 0)
                emitInteger(0, count - 1);
            if (!digits.fraction.isEmpty())
                out += point;
        } else if (c == u',') {
            continue;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                if (decimalSeen < digits.fraction.size())
                    out += digits.fraction.at(decimalSeen);
                ++decimalSeen;
            } else {
                const qsizetype index = count - layout.integerPlaces + integerSeen;
                emitInteger(integerSeen == 0 ? 0 : index, index);
                ++integerSeen;
            }
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString FormatDisplay(const QString &pattern, ostrivo::Currency value, const QLocale &locale)
{
    if (pattern.isEmpty()) // no pattern: the plain value
        return value.toDecimalText().replace(QLatin1Char('.'), locale.decimalPoint());
    const QStringList sections = splitSections(pattern);
    auto section = [&](int i) { return i < sections.size() ? sections.at(i) : QString(); };

    const bool negative = value.raw() < 0;
    const bool ownNegative = negative && !section(1).isEmpty();
    QString chosen = ownNegative ? section(1) : section(0);
    SectionLayout layout = layoutOf(chosen);
    Digits digits = digitsOf(value.raw(), layout);
    if (digits.zero) {
        chosen = section(2).isEmpty() ? section(0) : section(2);
        layout = layoutOf(chosen);
        digits = digitsOf(0, layout);
    }
    const QString text = render(chosen, layout, digits, locale);
    if (negative && !ownNegative && !digits.zero)
        return QLatin1Char('-') + text;
    return text;
}

QString FormatDisplay(const QString &pattern, double value, const QLocale &locale)
{
    return FormatDisplay(pattern, ostrivo::Currency::fromDouble(value), locale);
}

} // namespace ostrivo
