// How a cell's number format shows its number, and the text of a number so
// shown: a percent as the percent ("10%"), a date or a time as a date or a
// time. Every other format (thousands, currencies, decimals) gives the plain
// number, so that what the cell holds is read whole.
#include "shared/sheet/Workbook.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace ostrivo::sheet {

namespace detail {

namespace {

bool isSeparator(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return QStringLiteral("-/:., ").contains(c);
    });
}

// The first section of a code (the one for positive numbers) with quoted
// texts and escaped characters other than separators, and bracketed parts
// (colours, locales), taken out;
// [h], [hh], [m], [s] (elapsed time) tell `elapsed`.
QString bareCode(const QString &code, bool &elapsed)
{
    QString bare;
    elapsed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            const qsizetype end = code.indexOf(QLatin1Char('"'), i + 1);
            const QString quoted = code.mid(i + 1, end < 0 ? -1 : end - i - 1);
            if (isSeparator(quoted))  // yyyy"-"mm"-"dd is year-month-day still
                bare += quoted;
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char('\\') && i + 1 < code.size()) {
            // An escaped separator still separates; an escaped letter or "%"
            // is only shown.
            if (isSeparator(code.mid(++i, 1)))
                bare += code.at(i);
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            if (!inside.isEmpty()
                && (inside.count(inside.at(0)) == inside.size())
                && (inside.at(0) == QLatin1Char('h') || inside.at(0) == QLatin1Char('m')
                    || inside.at(0) == QLatin1Char('s')))
                elapsed = true;
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char(';')) {
            break;
        } else if (c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;  // a space as wide as, or a fill of, the next character
        } else {
            bare += c;
        }
    }
    return bare.toLower();
}

// Built-in formats that a file names by number only.
QString builtinCode(int id)
{
    switch (id) {
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 14: return QStringLiteral("m/d/yyyy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yyyy h:mm");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mm:ss.0");
    default:
        // The East Asian date formats.
        return (id >= 27 && id <= 36) || (id >= 50 && id <= 58) ? QStringLiteral("yyyy/m/d")
                                                                 : QString();
    }
}

} // namespace

NumberStyle numberStyle(const QString &code)
{
    NumberStyle style;
    bool elapsed = false;
    const QString bare = bareCode(code, elapsed);
    if (bare.contains(QLatin1Char('%'))) {
        style.kind = NumberStyle::Percent;
        return style;
    }
    style.hasDate = bare.contains(QLatin1Char('y')) || bare.contains(QLatin1Char('d'));
    style.hasTime = elapsed || bare.contains(QLatin1Char('h')) || bare.contains(QLatin1Char('s'));
    style.elapsed = elapsed;
    if (!style.hasDate && !style.hasTime)
        return style;
    style.kind = NumberStyle::Date;
    const qsizetype y = bare.indexOf(QLatin1Char('y')), m = bare.indexOf(QLatin1Char('m')),
                    d = bare.indexOf(QLatin1Char('d'));
    style.isoDate = y >= 0 && y < m && m < d && bare.contains(QLatin1Char('-'));
    return style;
}

NumberStyle builtinNumberStyle(int id)
{
    return numberStyle(builtinCode(id));
}

} // namespace detail

QString styledNumberText(double value, const detail::NumberStyle &style, bool date1904,
                         const QLocale &locale)
{
    using detail::NumberStyle;
    if (style.kind == NumberStyle::Percent)
        return percentText(value, locale);
    // A date past the last day the format knows shows as its number.
    if (style.kind != NumberStyle::Date || !std::isfinite(value) || value < 0 || value > 2958466)
        return numberText(value, locale);
    const qint64 seconds = std::llround(value * 86400);
    const QString time = QTime(0, 0).addSecs(int(seconds % 86400)).toString(QStringLiteral("HH:mm:ss"));
    if (style.elapsed)  // hours past a day: "255:10:10"
        return QStringLiteral("%1:%2").arg(seconds / 3600).arg(time.mid(3));
    const qint64 days = seconds / 86400;
    // Day 1 is 1 January 1900 (or 2 January 1904), and the 1900 count holds a
    // 29 February 1900 that never was.
    const QDate date = date1904 ? QDate(1904, 1, 1).addDays(days)
                                : QDate(1899, 12, days < 60 ? 31 : 30).addDays(days);
    // Year-month-day formats keep their order; others take the locale's.
    const QString dateText = style.isoDate            ? date.toString(Qt::ISODate)
                             : locale == QLocale::c() ? date.toString(QStringLiteral("MM/dd/yyyy"))
                                                      : locale.toString(date, QLocale::ShortFormat);
    // A date whose day has a time shows it, even where the format does not.
    if (style.hasDate && (style.hasTime || seconds % 86400 != 0))
        return dateText + QLatin1Char(' ') + time;
    return style.hasDate ? dateText : time;
}

} // namespace ostrivo::sheet
