#pragma once
// "Miktarı Giriniz": the quantity, net price and date of one delivery. Shown
// modally for one delivery and thrown away; accepted only by "Tamam" with a
// quantity and an amount other than 0.
#include "shared/text/Currency.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLineEdit;

namespace ostrivo {

namespace ui {
class AmountEdit;
}

struct DeliveryAmount {
    Currency netPrice;
    Currency quantity;
    Currency amount;  // netPrice × quantity
    QDate date;
};

class Tteslim_miktar : public QDialog {
    Q_OBJECT
public:
    Tteslim_miktar(const QString &itemName, Currency netPrice, Currency quantity, const QDate &date,
                   QWidget *parent = nullptr);

    bool isAccepted() const { return m_accepted; }
    DeliveryAmount values() const;

    // "Tamam": nothing for a quantity of 0; otherwise accepted and closed
    // unless the amount comes to 0.
    void confirm();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showAmount();

    QLineEdit *m_item;
    ui::AmountEdit *m_price;
    ui::AmountEdit *m_quantity;
    QLineEdit *m_amount;
    QDateEdit *m_date;
    bool m_accepted = false;
};

} // namespace ostrivo
