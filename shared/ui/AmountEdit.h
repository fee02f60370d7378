#pragma once
// The one box for a number a person types, in every window of the three
// programs and in the grids' number cells. A keystroke that can never make a
// number under the box's rule is refused as it is typed; the keypad's decimal
// key types ","; a finished text that is no number ("2.5") is refused when the
// box is left. A refusal marks the box, tells the box's name and the rule
// through the message facade and keeps the focus; nothing is taken. A taken
// value is shown in the box's display format. Reading is readAmount's.
#include "shared/text/AmountEntry.h"

#include <QLineEdit>

namespace ostrivo::ui {

class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget *parent = nullptr);
    // `pattern` is the display format ("#,###0.###0"); empty shows the value
    // as it is edited ("1234,5").
    AmountEdit(const AmountRule &rule, const QString &pattern, QWidget *parent = nullptr);

    void setRule(const AmountRule &rule);
    const AmountRule &rule() const { return m_rule; }
    void setPattern(const QString &pattern);

    // The value taken last, or the one the text shows now when it reads as one.
    Currency amount() const;
    // The value of a box whose rule takes whole numbers within int.
    int wholeNumber() const { return int(amount().wholePart()); }
    // Shows `value` in the display format.
    void setAmount(Currency value);
    // Empties the box; its value is 0.
    void clearAmount();

    // Takes the typed text: true once it is a value under the rule (now shown
    // in the display format); false after the refusal was shown. A box marked
    // by a refusal is refused again until it is typed into: what a refused key
    // left behind ("1" of "1e308") is not taken for the number meant.
    bool commit();
    // Whether leaving the box commits it (the default). A grid's cell editor
    // leaves that to its delegate, which knows an abandoned cell (Esc).
    void setCommitOnLeave(bool commits) { m_commitOnLeave = commits; }
    // Marked by the last refusal and not typed into since.
    bool isRefused() const { return m_refused; }
    // A refusal's message is up: the box losing the focus to it is no leaving.
    bool isRefusing() const { return m_refusing; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void refuse(AmountFault fault);
    void setMarked(bool marked);

    AmountRule m_rule;
    QString m_pattern;
    Currency m_value;
    QString m_shown;   // the text showing m_value; typing replaces it
    bool m_refused = false;
    AmountFault m_refusal = AmountFault::None;  // the rule the mark stands for
    bool m_refusing = false;  // a refusal's message is up
    bool m_typing = false;    // a key press is being handled
    bool m_commitOnLeave = true;
    mutable AmountFault m_lastFault = AmountFault::None;
};

} // namespace ostrivo::ui
