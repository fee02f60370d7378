#include "main/masterdata/Tbasliklar_.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/shell/Tedit_value.h"
#include "main/ui/Controls.h"
#include "shared/db/TableLayouts.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace ostrivo {

using masterdata::LetterheadText;
using masterdata::ListRow;

Tbasliklar_::Tbasliklar_(TDATALAR &data, QWidget *parent)
    : QDialog(parent), m_titles(data.database())
{
    setObjectName(QStringLiteral("basliklar_"));
    setWindowTitle(QStringLiteral("Başlıklar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    const QList<masterdata::GridColumn> columns = {{QStringLiteral("Firma Adı"), 30},
                                                    {QStringLiteral("Adres 1"), 25},
                                                    {QStringLiteral("Adres 2"), 25},
                                                    {QStringLiteral("E-Posta"), 20}};
    m_model = masterdata::makeListModel(columns, this);
    m_grid = masterdata::makeListGrid(this, m_model, columns, 220);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct {
        const char *name;
        QString caption;
        LetterheadText text;
    } changes[] = {{"Button1", QStringLiteral("Adres1 Değiştir"), LetterheadText::Address1},
                   {"Button2", QStringLiteral("Adres2 Değiştir"), LetterheadText::Address2},
                   {"Button3", QStringLiteral("E-Posta Değiştir"), LetterheadText::Email}};
    for (const auto &change : changes) {
        QPushButton *button = ui::keyButton(this, change.name, change.caption, {});
        const LetterheadText which = change.text;
        connect(button, &QPushButton::clicked, this, [this, which] { changeText(which); });
        buttons->addWidget(button);
    }
    connect(new QShortcut(Qt::Key_F12, this), &QShortcut::activated, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tbasliklar_::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    ui::centreOnScreen(this);
    reload();
}

void Tbasliklar_::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_model->clear();
}

void Tbasliklar_::reload()
{
    auto rows = m_titles.list();
    if (!rows) {
        m_model->clear();
        ReportHelperFailure(QStringLiteral("tList"), rows.error());
        return;
    }
    m_model->setRows(std::move(rows.value()));
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void Tbasliklar_::changeText(LetterheadText which)
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    const ListRow row = m_model->row(current.row());
    const QString column = masterdata::Letterheads::columnOf(which);
    const int position = masterdata::Letterheads::listSource().columns.indexOf(column);
    Tedit_value prompt(this);
    prompt.setMaxLength(db::columnSize(QStringLiteral("Titles"), column));
    prompt.setText(row.values.value(position).toString());
    prompt.exec();
    activateWindow();
    if (!prompt.isAccepted())
        return;
    if (const db::Status changed = m_titles.change(row.rid, which, prompt.text()); !changed) {
        ReportHelperFailure(QStringLiteral("Update_SimpleSQL"), changed.error());
        ui::Msg::warn(QStringLiteral("\r\nGüncelleme yapılamadı !"));
        return;
    }
    reload();
}

} // namespace ostrivo
