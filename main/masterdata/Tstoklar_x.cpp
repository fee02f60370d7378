/*
 * Edits one stock item. The constructor ties the text boxes to their Stoklar column limits and the
 * amount boxes to their rules. showEvent loads the stored row when the mode is not 0 and clears
 * every entry when it is 0. save commits any pending amounts, normalises the text, checks the name
 * and then the colour, and finally creates or changes the item through StockItems. The resulting
 * SaveResult goes to finishSave together with the messages for its outcomes.
 */
#include "main/masterdata/Tstoklar_x.h"

#include "main/data/ComboFill.h"
#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/ColumnLimits.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "ui_Tstoklar_x.h"

#include <QLineEdit>
#include <QShowEvent>

namespace ostrivo {

using masterdata::StockInput;

Tstoklar_x::Tstoklar_x(TDATALAR &data, QWidget *parent)
    : RecordEdit(parent), m_data(data), m_items(data.database()),
      m_ui(std::make_unique<Ui::Tstoklar_x>())
{
    m_ui->setupUi(this);
    ui::limitToColumns(QStringLiteral("Stoklar"),
                       {{m_ui->Edit1, "CINSI"}, {m_ui->Edit2, "RENK"}, {m_ui->Edit3, "KESIT"}});
    m_ui->Edit4->setRule(AmountRule::amount(QStringLiteral("Fiyat 1")));
    m_ui->Edit5->setRule(AmountRule::amount(QStringLiteral("Fiyat 2")));
    m_ui->Edit6->setRule(AmountRule::amount(QStringLiteral("Fiyat 3")));
    m_ui->Edit7->setRule(AmountRule::percent(QStringLiteral("İskonto %")));
    setupButtons(m_ui->Button1, m_ui->Button2);
}

Tstoklar_x::~Tstoklar_x() = default;

StockInput Tstoklar_x::typed() const
{
    // Edit2 is an editable combo, so a colour typed there counts even when the list lacks it. The
    // amounts are handed on as doubles.
    return {m_ui->Edit1->text(),
            m_ui->Edit2->currentText(),
            m_ui->Edit3->text(),
            m_ui->Edit4->amount().toDouble(),
            m_ui->Edit5->amount().toDouble(),
            m_ui->Edit6->amount().toDouble(),
            m_ui->Edit7->amount().toDouble()};
}

void Tstoklar_x::fill(const StockInput &item)
{
    // Only the three text entries are set. The amount boxes are set or cleared separately, so
    // fill(shown) in save leaves the typed amounts as they are.
    m_ui->Edit1->setText(item.CINSI);
    m_ui->Edit2->setEditText(item.RENK);
    m_ui->Edit3->setText(item.KESIT);
}

void Tstoklar_x::emptyEntries()
{
    // An empty StockInput clears the three text entries.
    fill({});
    for (ui::AmountEdit *box : {m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7})
        box->clearAmount();
}

void Tstoklar_x::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show raised by the window system, rather than by show(), leaves the entries untouched, so
    // restoring the window does not reload them.
    if (event->spontaneous())
        return;
    // The colours are read at every showing, so a colour added by the last
    // save is offered now.
    FillComboItems(m_data.database(), m_ui->Edit2, QStringLiteral("Renkler"),
                   QStringLiteral("RENK"));
    startShowing();
    if (mode() != 0) {
        // The row is read by its RID. A result whose RID is -1 marks that no row matched.
        const StokRecord record =
            GetStokFieldsAllOf(m_data.database(), QStringLiteral("RID"), QString(), rid());
        if (record.RID == -1)
            disableSave();  // gone meanwhile: the window can only be closed
        fill({record.CINSI, record.RENK, record.KESIT});
        // The stored values pass through double on their way into Currency.
        m_ui->Edit4->setAmount(Currency::fromDouble(record.FIYAT1.toDouble()));
        m_ui->Edit5->setAmount(Currency::fromDouble(record.FIYAT2.toDouble()));
        m_ui->Edit6->setAmount(Currency::fromDouble(record.FIYAT3.toDouble()));
        m_ui->Edit7->setAmount(Currency::fromDouble(record.ISKONTO.toDouble()));
    } else {
        emptyEntries();
        // Rid 0 marks that no row exists yet for the new item.
        setRid(0);
    }
    ui::centreOnScreen(this);
    m_ui->Edit1->setFocus();
}

bool Tstoklar_x::checkColour(const QString &colour)
{
    // An empty colour needs no catalog entry.
    if (colour.isEmpty())
        return true;
    const auto known = m_items.colourKnown(colour);
    if (!known) {
        ReportHelperFailure(QStringLiteral("RCRD_CNT"), known.error());
        return false;  // the colour could not be tested: nothing is saved
    }
    if (known.value())
        return true;
    // Answering no still saves the item with the unknown colour, because the method returns true
    // below.
    if (ui::Msg::ask(QStringLiteral("\r\nGirdiğiniz RENK tanımsız. \r\n\r\nTanımlamak ister misiniz?"),
                     QStringLiteral("Uyarı"), ui::MsgIcon::Question, ui::MsgAnswer::Yes)) {
        // The item is saved with its colour whether or not the colour could be added.
        if (const db::Status added = m_items.addColour(colour); !added)
            ReportHelperFailure(QStringLiteral("InsertSQL"), added.error());
    }
    return true;
}

void Tstoklar_x::save()
{
    // A number still being typed is taken or refused first.
    for (ui::AmountEdit *box : {m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7})
        if (!box->commit())
            return;
    const StockInput entered = typed();
    // The normalised copy decides the empty-name test and is what the user sees. create and change
    // still receive the entered values.
    const StockInput shown = masterdata::StockItems::normalised(entered);
    if (shown.CINSI.isEmpty()) {
        ui::Msg::warn(QStringLiteral("\r\nCinsi bölümü boş geçilemez."));
        m_ui->Edit1->setFocus();
        return;
    }
    fill(shown);  // the user sees what will be stored
    if (!checkColour(shown.RENK)) {
        m_ui->Edit1->setFocus();
        return;
    }
    const masterdata::SaveResult result =
        mode() == 0 ? m_items.create(entered) : m_items.change(rid(), entered);
    // Focus returns to the name entry when finishSave reports that the save did not go through.
    if (!finishSave(result, {QStringLiteral("\r\nCinsi bölümü boş geçilemez."),
                             QStringLiteral("\r\nCinsi tanımlı. Cinsi bölümünü değiştiriniz."),
                             QStringLiteral("\r\nCinsi bölümü tanımlı. Cinsi bölümünü değiştiriniz."),
                             QStringLiteral("NewStock"), QStringLiteral("EditStock")}))
        m_ui->Edit1->setFocus();
}

} // namespace ostrivo
