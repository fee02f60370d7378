/*
 * Keeps a line edit's text in step with a stored amount. The validator checks each keystroke
 * against the rule and records why it refused; the inputRejected handler turns that record into a
 * warning; commit reads the finished text through readAmount. m_shown is the exact text setAmount
 * wrote, so an untouched box gives back m_value without reading it again. Any text change clears
 * the red mark, while refuse sets the mark and keeps the fault.
 */
#include "shared/ui/AmountEdit.h"

#include "shared/text/DisplayFormat.h"
#include "shared/ui/Msg.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QValidator>

namespace ostrivo::ui {

namespace {

const QColor kRefusedColour(255, 205, 205);

// The box's rule, keystroke by keystroke; the fault of a refused one is kept
// for the message.
class AmountValidator : public QValidator {
public:
    AmountValidator(const AmountRule &rule, AmountFault &lastFault, QObject *parent)
        : QValidator(parent), m_rule(rule), m_lastFault(lastFault)
    {
    }
    // validate is const yet writes the fault into the edit's mutable field, and the switch maps
    // each TypingState onto the QValidator state of the same name.
    State validate(QString &input, int &) const override
    {
        const TypingCheck check = checkTyping(input, m_rule);
        m_lastFault = check.fault;
        switch (check.state) {
        case TypingState::Invalid: return Invalid;
        case TypingState::Intermediate: return Intermediate;
        case TypingState::Acceptable: return Acceptable;
        }
        return Invalid;
    }

private:
    const AmountRule &m_rule;
    AmountFault &m_lastFault;
};

} // namespace

AmountEdit::AmountEdit(QWidget *parent)
    : AmountEdit(AmountRule(), QStringLiteral(",0.####;-,0.####"), parent)
{
}

AmountEdit::AmountEdit(const AmountRule &rule, const QString &pattern, QWidget *parent)
    : QLineEdit(parent), m_rule(rule), m_pattern(pattern)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator holds references to m_rule and m_lastFault. setRule therefore reaches it
    // without replacing it, and as this edit's child it is deleted with it.
    setValidator(new AmountValidator(m_rule, m_lastFault, this));
    connect(this, &QLineEdit::inputRejected, this, [this] {
        // Only a key refused as it is typed; a text set by the program is taken
        // or refused when the box is committed.
        if (m_typing && m_lastFault != AmountFault::None)
            refuse(m_lastFault);
    });
    connect(this, &QLineEdit::textChanged, this, [this] { setMarked(false); });
}

void AmountEdit::setRule(const AmountRule &rule)
{
    m_rule = rule;
}

void AmountEdit::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    // Reformats only while the box still shows the taken value; half-typed text is left as it
    // stands.
    if (text() == m_shown && !m_shown.isEmpty())
        setAmount(m_value);
}

Currency AmountEdit::amount() const
{
    if (text() == m_shown)
        return m_value;
    // Text that does not read falls back to the last taken value, so a refused text never becomes
    // the amount.
    return readAmount(text(), m_rule).value.value_or(m_value);
}

void AmountEdit::setAmount(Currency value)
{
    m_value = value;
    m_shown = m_pattern.isEmpty() ? amountEditText(value) : FormatDisplay(m_pattern, value);
    setText(m_shown);
    setMarked(false);
}

void AmountEdit::clearAmount()
{
    m_value = Currency();
    m_shown.clear();
    clear();
    setMarked(false);
}

bool AmountEdit::commit()
{
    if (m_refused) {
        refuse(m_refusal);
        return false;
    }
    if (text() == m_shown)
        return true;
    // An empty box becomes zero only when the rule allows it and readAmount also takes an empty
    // string. Otherwise the empty text goes on to be read and refused.
    if (text().trimmed().isEmpty() && m_rule.emptyIsZero && readAmount(QString(), m_rule).value) {
        clearAmount();
        return true;
    }
    const AmountReading reading = readAmount(text(), m_rule);
    if (!reading.value) {
        refuse(reading.fault);
        return false;
    }
    setAmount(*reading.value);
    return true;
}

void AmountEdit::refuse(AmountFault fault)
{
    m_refusal = fault;
    setMarked(true);
    // A refusal while the message is already up only updates the mark and the kept fault, so
    // messages never stack.
    if (m_refusing)
        return;
    m_refusing = true;
    Msg::warn(amountRefusalText(fault, m_rule));
    m_refusing = false;
    // Back to the box, its window active again so that its keys work.
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void AmountEdit::setMarked(bool marked)
{
    if (m_refused == marked)
        return;
    m_refused = marked;
    QPalette colours = palette();
    if (marked)
        colours.setColor(QPalette::Base, kRefusedColour);
    else
        colours.setBrush(QPalette::Base, style()->standardPalette().brush(QPalette::Base));
    setPalette(colours);
}

void AmountEdit::keyPressEvent(QKeyEvent *event)
{
    // The keypad's decimal key gives "," whatever the keyboard layout sends.
    if ((event->modifiers() & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
        // m_typing is true only while QLineEdit handles this key, so an inputRejected raised by it
        // shows its refusal. The rollback restores the flag on return.
        const QScopedValueRollback typing(m_typing, true);
        QLineEdit::keyPressEvent(&comma);
        event->setAccepted(comma.isAccepted());
        return;
    }
    const QScopedValueRollback typing(m_typing, true);
    QLineEdit::keyPressEvent(event);
}

void AmountEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window coming up (a message, a menu) is no leaving of the box.
    if (!m_commitOnLeave || m_refusing || !isVisible()
        || event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason)
        return;
    // A refused commit puts the focus back on the box through refuse.
    commit();
}

} // namespace ostrivo::ui
