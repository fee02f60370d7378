#pragma once
// A numeric box that shows its value through a display pattern
// (",0.####;-,0.####") with the locale's separators and reads typed numbers
// with the locale's decimal separator; group separators may be typed or left
// out. Up to four decimals, as Currency holds.
#include "shared/text/Currency.h"

#include <QDoubleSpinBox>

namespace ostrivo::ui {

class NumberEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit NumberEdit(QString displayPattern, QWidget *parent = nullptr);

    Currency amount() const { return Currency::fromDouble(value()); }
    void setAmount(Currency amount) { setValue(amount.toDouble()); }

protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    // The number the text stands for; nothing when it is not one.
    std::optional<double> parse(const QString &text) const;

    QString m_pattern;
};

} // namespace ostrivo::ui
