#pragma once
// "Marka & Miktar": asks the brand and the quantity of a stock item being
// added to a document. One long-lived instance (windows.single<Tmarka_miktar>()),
// shown modally; every showing starts unconfirmed with quantity 0 and no brand.
#include "main/documents/StockLine.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;

namespace ostrivo {

namespace ui {
class AmountEdit;
}

class Tmarka_miktar : public QDialog {
    Q_OBJECT
public:
    explicit Tmarka_miktar(QWidget *parent = nullptr);

    // Shows `itemName` with the brand suggestions modally; the brand and
    // quantity when "Tamam [F1]" confirmed them, nothing otherwise.
    std::optional<BrandQuantity> ask(const QString &itemName, const QStringList &brands);

    bool confirmed() const { return m_confirmed; }
    QString brand() const;
    Currency quantity() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_item;
    QComboBox *m_brand;
    ui::AmountEdit *m_quantity;
    bool m_confirmed = false;
};

} // namespace ostrivo
