/*
 * A QDoubleSpinBox without arrows whose text comes from the display pattern and whose typed text
 * is read by parse. Group separators are dropped before the number is converted with the widget's
 * locale. validate lets partial input through as Intermediate and accepts only numbers within the
 * range and within four decimals.
 */
#include "main/ui/NumberEdit.h"

#include "shared/text/DisplayFormat.h"

namespace ostrivo::ui {

NumberEdit::NumberEdit(QString displayPattern, QWidget *parent)
    : QDoubleSpinBox(parent), m_pattern(std::move(displayPattern))
{
    setDecimals(4);
    setRange(-1e12, 1e12);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // When editing ends on text that is not Acceptable, the box goes back to its last valid value.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QString NumberEdit::textFromValue(double value) const
{
    return FormatDisplay(m_pattern, value, locale());
}

double NumberEdit::valueFromText(const QString &text) const
{
    return parse(text).value_or(0.0);
}

std::optional<double> NumberEdit::parse(const QString &text) const
{
    QString plain = text.trimmed();
    // Group separators are removed wherever they stand, so with "." grouping and "," decimals,
    // "1.234,5" reads as 1234,5.
    plain.remove(locale().groupSeparator());
    if (plain.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double number = locale().toDouble(plain, &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

QValidator::State NumberEdit::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    const QString decimal = locale().decimalPoint();
    // A box that is empty, or holds only a minus and/or the decimal separator, is an unfinished
    // number, so it is not refused.
    if (text.isEmpty() || text == QLatin1String("-") || text == decimal
        || text == QLatin1String("-") + decimal)
        return QValidator::Intermediate;
    // A number still being typed: its decimal separator is there, its decimals not yet.
    if (text.endsWith(decimal) && text.count(decimal) == 1)
        return parse(text.chopped(decimal.size())) ? QValidator::Intermediate
                                                   : QValidator::Invalid;
    const std::optional<double> number = parse(text);
    if (!number)
        return QValidator::Invalid;
    // Counts the decimals after the separator: with ".", "3.14159" gives 7 - 1 - 1 = 5 > 4, so a
    // fifth decimal cannot be typed.
    const qsizetype point = text.indexOf(decimal);
    if (point >= 0 && text.size() - point - decimal.size() > decimals())
        return QValidator::Invalid;
    // A value outside ±1e12 is refused while it is typed, not clamped afterwards.
    if (*number < minimum() || *number > maximum())
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

} // namespace ostrivo::ui
