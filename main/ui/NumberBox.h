#pragma once
// A numeric entry: takes a number with the workstation's decimal separator,
// shows it with a display pattern (",0.####;-,0.####" unless told otherwise)
// once the focus leaves, and yields 0 when empty. The value keeps what was
// typed in full; the pattern only shapes the text.
#include <QLineEdit>

namespace ostrivo::ui {

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget *parent = nullptr);

    void setPattern(const QString &pattern);
    // The number typed, or the one set; 0 when the box is empty.
    double value() const;
    void setValue(double value);
    // Empties the box.
    void clearValue();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_pattern;
    double m_value = 0;
    QString m_shown;  // the text showing m_value; typing replaces it
};

} // namespace ostrivo::ui
