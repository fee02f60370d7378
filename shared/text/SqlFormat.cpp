#include "shared/text/SqlFormat.h"

namespace {

constexpr int kSignificantDigits = 15;

int digitCount(quint64 n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

} // namespace

QString CurrToSQL(ostrivo::Currency value)
{
    using ostrivo::Currency;
    // The whole part of any amount fits in 15 digits; only decimals can be cut.
    const qint64 raw = value.raw();
    const quint64 magnitude = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    const quint64 whole = magnitude / Currency::kScale;
    const int decimals = whole == 0 ? 4 : kSignificantDigits - digitCount(whole);
    if (decimals >= 4)
        return value.toDecimalText();

    // Round to the kept decimals, ties to even, in unsigned arithmetic so the
    // largest amounts cannot overflow.
    quint64 unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    quint64 units = magnitude / unit;
    const quint64 twiceRest = 2 * (magnitude % unit);
    if (twiceRest > unit || (twiceRest == unit && units % 2 != 0))
        ++units;
    quint64 perWhole = 1;
    for (int i = 0; i < decimals; ++i)
        perWhole *= 10;
    QString text = QString::number(units / perWhole);
    QString fraction = QString::number(units % perWhole).rightJustified(decimals, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    if (raw < 0 && units != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString FormatSqlDate(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        if (rest.startsWith(u"YYYY", Qt::CaseInsensitive)) {
            out += QString::number(date.year()).rightJustified(4, u'0');
            i += 4;
        } else if (rest.startsWith(u"MM", Qt::CaseInsensitive)) {
            out += QString::number(date.month()).rightJustified(2, u'0');
            i += 2;
        } else if (rest.startsWith(u"DD", Qt::CaseInsensitive)) {
            out += QString::number(date.day()).rightJustified(2, u'0');
            i += 2;
        } else {
            out += pattern.at(i);
            ++i;
        }
    }
    return out;
}

QString DateToSQL(const QDateTime &value, const QString &pattern)
{
    if (!value.isValid())
        return QStringLiteral("null");
    return QLatin1Char('\'') + FormatSqlDate(value.date(), pattern) + QLatin1Char('\'');
}

QString SafeStr(const QString &text, bool quote)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1Char(' '));
    if (quote)
        return QLatin1Char('\'') + out + QLatin1Char('\'');
    return out;
}

QString SQLOperator(int code)
{
    switch (code) {
    case 1: return QStringLiteral(" != ");
    case 2: return QStringLiteral(" Like ");
    default: return QStringLiteral(" = ");
    }
}
