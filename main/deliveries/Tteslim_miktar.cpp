/*
 * A small dialog for entering one delivery. It shows the item name as read-only text and offers
 * editable net price and quantity, a read-only amount that is recomputed from those two whenever
 * either one's text changes, and a date. `confirm` first commits any number still being typed,
 * then refuses a zero quantity or a zero amount, and otherwise sets `m_accepted` before closing.
 * Each non-spontaneous show clears `m_accepted`, centres the dialog and puts the cursor in the
 * quantity field with its text selected.
 */
#include "main/deliveries/Tteslim_miktar.h"

#include "main/ui/Controls.h"
#include "shared/text/DisplayFormat.h"
#include "shared/ui/AmountEdit.h"
#include "shared/ui/DateEdit.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Placement.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace ostrivo {

namespace {

const QString kAmountPattern = QStringLiteral(",0.00;-,0.00");

} // namespace

Tteslim_miktar::Tteslim_miktar(const QString &itemName, Currency netPrice, Currency quantity,
                               const QDate &date, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("teslim_miktar"));
    setWindowTitle(QStringLiteral("Miktarı Giriniz"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_item = ui::textBox(this, "Edit1", 30);
    m_item->setReadOnly(true);
    // Kept out of the tab chain, so focus moves only among the fields that can be edited.
    m_item->setFocusPolicy(Qt::NoFocus);
    m_item->setText(itemName);
    m_item->setCursorPosition(0);
    m_price = new ui::AmountEdit(AmountRule::amount(QStringLiteral("Net Fiyat")),
                                 QStringLiteral("#,###0.###0"), this);
    m_price->setObjectName(QStringLiteral("CurrencyEdit2"));
    m_price->setAmount(netPrice);
    // Decimals stay visible: a part remainder (1,75) is offered and written as it is.
    m_quantity = new ui::AmountEdit(AmountRule::amount(QStringLiteral("Miktarı")),
                                    QStringLiteral("#,###0.####"), this);
    m_quantity->setObjectName(QStringLiteral("CurrencyEdit4"));
    m_quantity->setAmount(quantity);
    m_amount = ui::textBox(this, "CurrencyEdit1", 16);
    m_amount->setReadOnly(true);
    m_amount->setFocusPolicy(Qt::NoFocus);
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The amount box takes the tooltip colours, which sets the computed value apart from the
    // editable fields.
    QPalette tip = m_amount->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::Text, tip.color(QPalette::ToolTipText));
    m_amount->setPalette(tip);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("dtp1"));
    ui::setupDateEdit(m_date);
    m_date->setDate(date);

    auto *ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    // With autoDefault off on both buttons, pressing Enter does not trigger a button through the
    // default-button behaviour.
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &Tteslim_miktar::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every keystroke in either edit refreshes the amount shown.
    for (ui::AmountEdit *edit : {m_price, m_quantity})
        connect(edit, &QLineEdit::textChanged, this, &Tteslim_miktar::showAmount);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Ürün Adı"), m_item);
    form->addRow(QStringLiteral("Net Fiyat"), m_price);
    form->addRow(QStringLiteral("Miktarı"), m_quantity);
    form->addRow(QStringLiteral("Tutar"), m_amount);
    form->addRow(QStringLiteral("İşlem Tarihi"), m_date);
    ui::layOutFormDialog(this, form, {ok, cancel});
    // Tab moves through price, quantity, date, Tamam and Vazgeç in that order; the item name and
    // the amount box take no focus.
    setTabOrder(m_price, m_quantity);
    setTabOrder(m_quantity, m_date);
    setTabOrder(m_date, ok);
    setTabOrder(ok, cancel);
    ui::EnterAsTab::install(this);
    // Fills in the amount for the values the dialog starts with, before anything has been typed.
    showAmount();
    adjustSize();
}

DeliveryAmount Tteslim_miktar::values() const
{
    const Currency price = m_price->amount();
    const Currency quantity = m_quantity->amount();
    // For example, a price of 2.50 and a quantity of 4 give an amount of 10.00.
    return {price, quantity, price * quantity, m_date->date()};
}

void Tteslim_miktar::showAmount()
{
    m_amount->setText(FormatDisplay(kAmountPattern, values().amount));
}

void Tteslim_miktar::confirm()
{
    // A number still being typed is taken, or refused and nothing more done.
    for (ui::AmountEdit *edit : {m_price, m_quantity})
        if (!edit->commit())
            return;
    // A zero quantity leaves the dialog open without any message.
    if (m_quantity->amount() == Currency())
        return;
    // Refreshes the shown amount from the committed values before that amount is checked.
    showAmount();
    // A zero price also gives a zero amount, and the dialog then stays open.
    if (values().amount == Currency())
        return;
    // The flag is what `isAccepted` reports to the caller once `exec` returns.
    m_accepted = true;
    accept();
}

void Tteslim_miktar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show that comes from the window system, such as restoring a minimised window, keeps the
    // current state and focus.
    if (event->spontaneous())
        return;
    m_accepted = false;
    ui::centreOnScreen(this);
    m_quantity->setFocus();
    // The text is selected, so typing replaces the quantity that was offered.
    m_quantity->selectAll();
}

} // namespace ostrivo
