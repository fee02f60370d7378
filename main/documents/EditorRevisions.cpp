// The document editor's part in quotation revisions: "Rev. N" beside the
// number, the "Revizyonlar" command, a kept revision opened for viewing and
// printing, and the mark a print of the quotation leaves for its next change.
#include "main/documents/Tyeni_teklif_2.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/data/QuotationRevisions.h"
#include "main/documents/Trevizyonlar.h"
#include "ui_Tyeni_teklif_2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace ostrivo {

void Tyeni_teklif_2::setUpRevisions()
{
    // "Rev. N" and the "Revizyonlar" command in the number's cell, after the
    // number: the tool bar has no room left at the window's fixed width.
    m_revisionLabel = new QLabel(ui->GroupBox2);
    m_revisionLabel->setObjectName(QStringLiteral("lblRev"));
    QFont bold = m_revisionLabel->font();
    bold.setBold(true);
    m_revisionLabel->setFont(bold);
    m_revisionLabel->hide();
    m_revisionsButton = new QToolButton(ui->GroupBox2);
    m_revisionsButton->setObjectName(QStringLiteral("btnRevizyonlar"));
    m_revisionsButton->setText(QStringLiteral("Revizyonlar"));
    m_revisionsButton->setToolTip(QStringLiteral("Teklifin önceki sürümleri"));
    m_revisionsButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogBack));
    m_revisionsButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_revisionsButton->setAutoRaise(true);
    m_revisionsButton->setFocusPolicy(Qt::NoFocus);
    m_revisionsButton->hide();
    ui->recordLayout->removeWidget(ui->lbl1);
    auto *number = new QHBoxLayout;
    number->setSpacing(6);
    number->addWidget(ui->lbl1);
    number->addWidget(m_revisionLabel);
    number->addStretch();
    number->addWidget(m_revisionsButton);
    ui->recordLayout->addLayout(number, 0, 1);
    connect(m_revisionsButton, &QToolButton::clicked, this, &Tyeni_teklif_2::showRevisions);
}

db::Result<LoadedDocument> Tyeni_teklif_2::loadShown()
{
    if (m_opening.revision > 0 && kind().isQuotation())
        return QuotationRevisions(m_data.database()).load(m_headerRid, m_opening.revision);
    return m_store.load(kind(), m_headerRid);
}

void Tyeni_teklif_2::showRevision()
{
    const bool stored = kind().isQuotation() && m_headerRid > 0 && !m_opening.copy;
    m_revisionShown = 0;
    if (stored && m_opening.revision > 0) {
        m_revisionShown = m_opening.revision;
    } else if (stored) {
        // A failed look-up shows no number rather than stopping the editor.
        const auto latest = QuotationRevisions(m_data.database()).latest(kind(), m_headerRid);
        m_revisionShown = latest ? latest.value() : 0;
    }
    m_revisionLabel->setText(revisionLabel(m_revisionShown));
    m_revisionLabel->setVisible(m_revisionShown > 0);
    m_revisionsButton->setVisible(stored && m_opening.revision == 0);
    m_revisionsButton->setEnabled(m_revisionShown > 0);
}

void Tyeni_teklif_2::showRevisions()
{
    if (!kind().isQuotation() || m_headerRid <= 0)
        return;
    Trevizyonlar list(m_data, m_windows, m_headerRid, this);
    if (!list.loaded())
        return;
    list.adjustSize();
    list.exec();
}

bool Tyeni_teklif_2::markHandedOut(HandOut handOut)
{
    // A revision prints and goes out as it was kept; the quotation's own print
    // or e-mail marks it, so that its next change keeps the version that went out.
    if (m_opening.revision > 0)
        return true;
    const db::Status marked = handOut == HandOut::Mail
                                  ? ostrivo::markSent(m_data.database(), kind(), m_headerRid)
                                  : ostrivo::markPrinted(m_data.database(), kind(), m_headerRid);
    if (!marked)
        ReportHelperFailure(QStringLiteral("Yazdir"), marked.error());
    return marked.ok();
}

} // namespace ostrivo
