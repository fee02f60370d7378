/*
 * Shows one quotation's kept revisions in a modal list and opens the chosen one. The constructor
 * reads the revisions once through QuotationRevisions. It fills a read-only four-column grid and
 * keeps the entries in m_entries, whose indexes match the grid rows. openCurrent maps the current
 * row back to its entry's revision number and passes a view-mode quotation opening to
 * OpenTeklifForm.
 */
#include "main/documents/Trevizyonlar.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/documents/OpenTeklifForm.h"
#include "main/ui/ListGrid.h"
#include "shared/text/DisplayFormat.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrivo {

Trevizyonlar::Trevizyonlar(TDATALAR &data, WindowRegistry &windows, int quotationRid,
                           QWidget *parent)
    : QDialog(parent), m_data(data), m_windows(windows), m_rid(quotationRid)
{
    setObjectName(QStringLiteral("revizyonlar"));
    setWindowTitle(QStringLiteral("Revizyonlar [%1]").arg(quotationRid));
    m_grid = new QTableWidget(0, 4, this);
    m_grid->setObjectName(QStringLiteral("grdRevizyon"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Rev."), QStringLiteral("Tarih"),
                                       QStringLiteral("Kullanıcı"), QStringLiteral("Genel Toplam")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui::setupListGrid(m_grid);
    // This is set after setupListGrid, so single selection is the mode that stays, whatever the
    // helper set.
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    ui::setColumnWidthsInChars(m_grid, {6, 22, 16, 16});
    ui::fitWidthToColumns(m_grid, 200);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &Trevizyonlar::openCurrent);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *open = buttons->addButton(QStringLiteral("Aç"), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("btnAc"));
    QPushButton *close = buttons->addButton(QStringLiteral("Kapat"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnKapat"));
    connect(open, &QPushButton::clicked, this, &Trevizyonlar::openCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);

    const auto entries = QuotationRevisions(m_data.database()).list(m_rid);
    // After a read failure the constructor returns with an empty grid and m_loaded false.
    // openCurrent then finds no entry and does nothing.
    if (!entries) {
        ReportHelperFailure(QStringLiteral("Revizyonlar"), entries.error());
        return;
    }
    m_loaded = true;
    m_entries = entries.value();
    // Rows are made in list order, so row N is m_entries[N], and openCurrent relies on that.
    m_grid->setRowCount(int(m_entries.size()));
    for (int row = 0; row < m_entries.size(); ++row) {
        const RevisionEntry &entry = m_entries.at(row);
        const QString texts[] = {QString::number(entry.number), entry.keptAt, entry.keptBy,
                                 FormatDisplay(QStringLiteral(",0.00;-,0.00"), entry.grandTotal)};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (column == 0 || column == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row, column, item);
        }
    }
    // This selects the newest revision, the last one in the oldest-first order; with three entries
    // it selects row 2.
    if (!m_entries.isEmpty())
        m_grid->selectRow(int(m_entries.size()) - 1);
    open->setEnabled(!m_entries.isEmpty());
}

int Trevizyonlar::rowCount() const
{
    return m_grid->rowCount();
}

void Trevizyonlar::openCurrent()
{
    const int row = m_grid->currentRow();
    // currentRow() is -1 when no row is current; comparing against m_entries also covers an empty
    // list.
    if (row < 0 || row >= m_entries.size())
        return;
    EditorOpening opening;
    opening.mode = EditorMode::View;
    opening.kind = DocumentKind::Quotation;
    opening.headerRid = m_rid;
    opening.revision = m_entries.at(row).number;
    OpenTeklifForm(m_data, m_windows, opening);
    // The list closes as accepted only after the editor has been asked to open.
    accept();
}

} // namespace ostrivo
