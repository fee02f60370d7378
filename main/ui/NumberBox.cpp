/*
 * Keeps the exact number beside the text that shows it. setValue stores the number and its
 * formatted text. value returns the stored number while that text is unchanged, and parses the
 * text once it has been edited. Leaving the box reformats whatever parses.
 */
#include "main/ui/NumberBox.h"

#include "shared/text/DisplayFormat.h"

#include <QLocale>
#include <QValidator>
#include <cmath>

namespace ostrivo::ui {

namespace {

// A number as the workstation writes it, grouping allowed.
std::optional<double> parsed(const QString &text)
{
    const QString trimmed = text.trimmed();
    // An empty box counts as 0 rather than as no number, so the validator accepts it and value()
    // gives 0.
    if (trimmed.isEmpty())
        return 0.0;
    bool ok = false;
    const double number = QLocale().toDouble(trimmed, &ok);
    // Infinite or NaN results are refused, like text that does not parse.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Digits, the locale's separators and a leading minus; the rest is refused as
// it is typed.
class NumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        const QLocale locale;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            // The minus sign is allowed only at index 0, and only its first character is compared.
            const bool sign = i == 0 && c == locale.negativeSign().front();
            if (!c.isDigit() && !sign && c != locale.decimalPoint().front()
                && c != locale.groupSeparator().front())
                return Invalid;
        }
        // Text made only of allowed characters that still does not parse, such as a lone minus, is
        // Intermediate, so typing can go on.
        return parsed(input) ? Acceptable : Intermediate;
    }
};

} // namespace

NumberBox::NumberBox(QWidget *parent)
    : QLineEdit(parent), m_pattern(QStringLiteral(",0.####;-,0.####"))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new NumberValidator(this));
}

void NumberBox::setPattern(const QString &pattern)
{
    m_pattern = pattern;
}

double NumberBox::value() const
{
    // The pattern may round what it shows, so while the text is untouched the stored number is
    // returned, not the rounded text.
    if (text() == m_shown)
        return m_value;
    return parsed(text()).value_or(0.0);
}

void NumberBox::setValue(double value)
{
    m_value = value;
    m_shown = FormatDisplay(m_pattern, value);
    setText(m_shown);
}

void NumberBox::clearValue()
{
    m_value = 0;
    m_shown.clear();
    clear();
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Unchanged text is left as it is, so the stored number is not replaced by its rounded
    // display.
    if (text() == m_shown)
        return;
    // Text that does not parse stays as typed, and value() then yields 0.
    if (text().trimmed().isEmpty())
        clearValue();
    else if (const auto number = parsed(text()))
        setValue(*number);
}

} // namespace ostrivo::ui
