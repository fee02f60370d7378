/*
 * Edit window for one company, built on RecordEdit, which supplies mode, rid, the buttons and
 * finishSave. Each program-caused show either reads the record with key rid() into the boxes (mode
 * other than 0) or clears the boxes and sets the key to 0. save reads the boxes and shows the
 * normalised values back. It then passes the typed values to Companies create or change and lets
 * finishSave map the outcome to a message.
 */
#include "main/masterdata/Tfirma_x.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/ColumnLimits.h"
#include "main/ui/OneLineMemo.h"
#include "shared/ui/Placement.h"
#include "ui_Tfirma_x.h"

#include <QShowEvent>

namespace ostrivo {

using masterdata::CompanyInput;

Tfirma_x::Tfirma_x(TDATALAR &data, QWidget *parent)
    : RecordEdit(parent), m_data(data), m_companies(data.database()),
      m_ui(std::make_unique<Ui::Tfirma_x>())
{
    m_ui->setupUi(this);
    // Edit4 is a plain-text box, read with toPlainText, that is kept to one line.
    ui::keepOnOneLine(m_ui->Edit4);
    ui::limitToColumns(QStringLiteral("Firmalar"),
                       {{m_ui->Edit1, "FIRMA"}, {m_ui->Edit2, "ILGILI"}, {m_ui->Edit3, "UNVAN"},
                        {m_ui->Edit4, "ADRES"}, {m_ui->Edit5, "TELEFON"}, {m_ui->Edit6, "FAKS"},
                        {m_ui->Edit7, "EPOSTA"}, {m_ui->Edit8, "WEB"}});
    setupButtons(m_ui->Button1, m_ui->Button2);
}

Tfirma_x::~Tfirma_x() = default;

CompanyInput Tfirma_x::typed() const
{
    // The braces fill CompanyInput by position, so the boxes must stay in the field order that
    // fill names them in.
    return {m_ui->Edit1->text(), m_ui->Edit2->text(),         m_ui->Edit3->text(),
            m_ui->Edit4->toPlainText(), m_ui->Edit5->text(), m_ui->Edit6->text(),
            m_ui->Edit7->text(), m_ui->Edit8->text()};
}

void Tfirma_x::fill(const CompanyInput &c)
{
    m_ui->Edit1->setText(c.FIRMA);
    m_ui->Edit2->setText(c.ILGILI);
    m_ui->Edit3->setText(c.UNVAN);
    m_ui->Edit4->setPlainText(c.ADRES);
    m_ui->Edit5->setText(c.TELEFON);
    m_ui->Edit6->setText(c.FAKS);
    m_ui->Edit7->setText(c.EPOSTA);
    m_ui->Edit8->setText(c.WEB);
}

void Tfirma_x::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    startShowing();
    // Mode 0 means a new company; any other mode reads the existing record.
    if (mode() != 0) {
        const FirmaRecord record =
            GetFirmaFieldsAllOf(m_data.database(), QStringLiteral("RID"), QString(), rid());
        // The lookup marks a missing record with RID -1.
        if (record.RID == -1)
            disableSave();  // gone meanwhile: the window can only be closed
        fill({record.FIRMA, record.ILGILI, record.UNVAN, record.ADRES, record.TELEFON,
              record.FAKS, record.EPOSTA, record.WEB});
    } else {
        fill({});
        setRid(0);
    }
    ui::centreOnScreen(this);
    m_ui->Edit1->setFocus();
}

void Tfirma_x::save()
{
    const CompanyInput entered = typed();
    const CompanyInput shown = masterdata::Companies::normalised(entered);
    // When the normalised name is empty the boxes keep what was typed, so the user sees their
    // entry beside the empty-name message.
    if (!shown.FIRMA.isEmpty())
        fill(shown);  // the user sees what will be stored
    const masterdata::SaveResult result =
        mode() == 0 ? m_companies.create(entered) : m_companies.change(rid(), entered);
    const QString taken = QStringLiteral(
        "\r\nFirma Ticari Unvanı tanımlı. Girdiğiniz Ticari Unvan Adını değiştiriniz.");
    // The texts cover, in order, an empty name, then two outcomes that share the same "already
    // defined" text, then the log types for a new and a changed company. On any failure the focus
    // goes back to the name box.
    if (!finishSave(result, {QStringLiteral("\r\nTicari Unvan boş geçilemez."), taken, taken,
                             QStringLiteral("NewCompany"), QStringLiteral("EditCompany")}))
        m_ui->Edit1->setFocus();
}

} // namespace ostrivo
