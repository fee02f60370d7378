/*
 * Builds the title picker: a one-column grid of titles read from the Titles table, the approver
 * field and the two-titles box, both filled from the settings of the last print. A double-click or
 * "Tamam [F10]" goes through confirm, which records the chosen RID. Every way of closing passes
 * through done, which writes the approver and the checkbox back to the settings file before the
 * dialog ends.
 */
#include "main/ui/Tslc_title.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/Controls.h"
#include "main/ui/RowTableModel.h"
#include "shared/ini/ReportRequest.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace ostrivo {

Tslc_title::Tslc_title(TDATALAR &data, QWidget *parent) : QDialog(parent), m_data(data)
{
    setObjectName(QStringLiteral("slc_title"));
    setWindowTitle(QStringLiteral("Başlık Seçiniz:"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_model = new ui::RowTableModel<TitleRow>(
        {{QStringLiteral("Firma Adı"), [](const TitleRow &t) { return QVariant(t.company); }}}, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("wwDBGrid1"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for about 44 average characters, and at least 160 pixels high.
    m_grid->setMinimumSize(m_grid->fontMetrics().averageCharWidth() * 44, 160);
    connect(m_grid, &QTableView::doubleClicked, this, &Tslc_title::confirm);

    m_approver = ui::textBox(this, "oyas", 30);
    m_twoTitles = new QCheckBox(QStringLiteral("Raporda İki başlığıda kullan"), this);
    m_twoTitles->setObjectName(QStringLiteral("v0x"));
    QPushButton *ok = ui::keyButton(this, "Button1", QStringLiteral("Tamam [F10]"), Qt::Key_F10);
    QPushButton *cancel = ui::keyButton(this, "Button2", QStringLiteral("Vazgeç [F12]"), Qt::Key_F12);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Tslc_title::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *approverRow = new QHBoxLayout;
    approverRow->addWidget(new QLabel(QStringLiteral("Onaylayan :"), this));
    approverRow->addWidget(m_approver, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_twoTitles);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(approverRow);
    layout->addLayout(buttons);

    // The choices of the last print, then the titles.
    const TitleChoice last = readTitleChoice(IniFile(m_data.settingsFile()));
    m_approver->setText(last.approver);
    m_twoTitles->setChecked(last.twoLetterheads);
    QList<TitleRow> titles;
    const auto rows = m_data.database().rows(QStringLiteral("SELECT RID, COMPANY FROM Titles ORDER BY RID"));
    // A failed query is reported and leaves the list empty; the dialog still opens.
    if (!rows)
        ReportHelperFailure(QStringLiteral("tList"), rows.error());
    else
        for (const QSqlRecord &row : rows.value())
            titles << TitleRow{row.value(0).toInt(), row.value(1).toString()};
    m_model->setRows(titles);
    // The first title is current from the start, so confirming without touching the grid picks it.
    if (!titles.isEmpty())
        m_grid->setCurrentIndex(m_model->index(0, 0));
    // Both titles can only be used when there are two or more, so otherwise the box is cleared and
    // locked, overriding the saved choice.
    if (titles.size() < 2) {
        m_twoTitles->setChecked(false);
        m_twoTitles->setEnabled(false);
    }
    adjustSize();
    ui::centreOnScreen(this);
}

void Tslc_title::confirm()
{
    m_confirmed = true;
    const QModelIndex current = m_grid->currentIndex();
    // With no current row, as when the list is empty, the chosen RID is 0.
    m_chosen = current.isValid() ? m_model->row(current.row()).rid : 0;
    accept();
}

void Tslc_title::done(int result)
{
    // Confirmed or not, the approver and the two-titles choice are kept.
    IniFile settings(m_data.settingsFile());
    // A failed write only warns; the dialog still closes with the given result.
    if (!writeTitleChoice(settings, {m_twoTitles->isChecked(), m_approver->text()}))
        ui::Msg::warn(settings.notWrittenMessage());
    QDialog::done(result);
}

} // namespace ostrivo
