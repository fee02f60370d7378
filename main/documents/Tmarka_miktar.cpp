/*
 * Builds a fixed-size, modal brand-and-quantity question and runs it through ask(). The
 * constructor lays out a read-only item name, an editable brand combo and an amount edit. ask()
 * fills in the name and the suggestions and then calls exec(). showEvent then clears every answer,
 * so each question starts blank. "Tamam" sets m_confirmed only after the quantity commits, and
 * ask() reads the brand and quantity back only when it is set.
 */
#include "main/documents/Tmarka_miktar.h"

#include "main/ui/ColumnLimits.h"
#include "main/ui/Controls.h"
#include "shared/ui/AmountEdit.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Placement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace ostrivo {

Tmarka_miktar::Tmarka_miktar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("marka_miktar"));
    setWindowTitle(QStringLiteral("Marka & Miktar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_item = ui::textBox(this, "edtCinsi", 40);
    m_item->setReadOnly(true);
    // With no focus, the read-only name stays out of the tab chain, so Enter-as-tab goes from
    // brand to quantity to the buttons.
    m_item->setFocusPolicy(Qt::NoFocus);
    m_brand = new QComboBox(this);
    m_brand->setObjectName(QStringLiteral("xmarka_"));
    m_brand->setEditable(true);
    // A brand that is typed is not added to the list, but brand() reads currentText(), so it is
    // still returned.
    m_brand->setInsertPolicy(QComboBox::NoInsert);
    m_brand->setMaxVisibleItems(25);
    ui::limitToColumn(m_brand, QStringLiteral("DTeklif"), QStringLiteral("MARKA"));
    m_quantity = new ui::AmountEdit(AmountRule::amount(QStringLiteral("Miktar")),
                                    QStringLiteral(",0.####;-,0.####"), this);
    m_quantity->setObjectName(QStringLiteral("xMiktar_"));

    QPushButton *ok = ui::keyButton(this, "Button1", QStringLiteral("Tamam [F1]"), Qt::Key_F1);
    QPushButton *cancel =
        ui::keyButton(this, "Button2", QStringLiteral("Vazgeç [F12]"), Qt::Key_F12);
    connect(ok, &QPushButton::clicked, this, [this] {
        // When the quantity does not pass its rule, commit() fails, the dialog stays open and
        // m_confirmed stays false.
        if (!m_quantity->commit())
            return;
        m_confirmed = true;
        close();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Cinsi"), m_item);
    form->addRow(QStringLiteral("Marka"), m_brand);
    form->addRow(QStringLiteral("Miktar"), m_quantity);
    ui::layOutFormDialog(this, form, {ok, cancel});
    setTabOrder(m_brand, m_quantity);
    setTabOrder(m_quantity, ok);
    setTabOrder(ok, cancel);
    ui::EnterAsTab::install(this);
    adjustSize();
}

std::optional<BrandQuantity> Tmarka_miktar::ask(const QString &itemName, const QStringList &brands)
{
    m_item->setText(itemName);
    m_brand->clear();
    m_brand->addItems(brands);
    exec();
    // Closing by "Vazgeç", F12 or the title bar leaves m_confirmed as false, the value showEvent
    // gave it.
    if (!m_confirmed)
        return std::nullopt;
    return BrandQuantity{brand(), quantity()};
}

QString Tmarka_miktar::brand() const
{
    return m_brand->currentText();
}

Currency Tmarka_miktar::quantity() const
{
    return m_quantity->amount();
}

void Tmarka_miktar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show made by the program resets the answers; a show from the window system, such as a
    // restore, keeps what was typed.
    if (event->spontaneous())
        return;
    m_confirmed = false;
    m_quantity->setAmount(Currency());
    // The suggestions that ask() added stay in the list, but none of them is chosen.
    m_brand->setCurrentIndex(-1);
    m_brand->clearEditText();
    ui::centreOnScreen(this);
    m_brand->setFocus();
}

} // namespace ostrivo
