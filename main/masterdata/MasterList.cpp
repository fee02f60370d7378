/*
 * Builds a generic master-data list window from a MasterListSetup: a grid over a ListModel, and a
 * ListPanel whose signals drive reload, search, new, change, delete and export. Rows are read when
 * the program shows the window and dropped when it hides it. New and change go through setup.edit,
 * which runs the edit window modally and returns the key it wrote. Afterwards a new row is found
 * by that key, and a changed row is reread alone and put back in place. The filter in m_filter
 * applies to every reload until it is reset.
 */
#include "main/masterdata/MasterList.h"

#include "main/data/global_func.h"
#include "main/ui/ListGrid.h"
#include "main/ui/ListPanel.h"
#include "main/ui/export/ExportGrid.h"
#include "shared/db/Database.h"
#include "shared/text/DisplayFormat.h"
#include "shared/text/TrText.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace ostrivo::masterdata {

namespace {

ListModel::Column modelColumn(int position, const GridColumn &column)
{
    // The getter reads the value at the column's position; QVariantList::value gives an invalid
    // QVariant when a row has fewer values.
    ListModel::Column made{
        column.title, [position](const ListRow &row) { return row.values.value(position); }};
    switch (column.show) {
    case ValueShow::Text:
        break;
    // Amounts and numbers are right-aligned, and a null value shows empty in both.
    case ValueShow::Amount:
        made.display = [](const QVariant &value) {
            return value.isNull() ? QString()
                                  : FormatDisplay(QStringLiteral(",0.00##"), value.toDouble());
        };
        made.alignment = Qt::AlignRight;
        break;
    case ValueShow::Number:
        made.display = [](const QVariant &value) { return plainNumberText(value); };
        made.alignment = Qt::AlignRight;
        break;
    }
    return made;
}

} // namespace

ListModel *makeListModel(const QList<GridColumn> &columns, QObject *parent)
{
    QList<ListModel::Column> made;
    for (int i = 0; i < columns.size(); ++i)
        made << modelColumn(i, columns.at(i));
    return new ListModel(made, parent);
}

QTableView *makeListGrid(QWidget *parent, ListModel *model, const QList<GridColumn> &columns,
                         int minimumHeight)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("wwDBGrid1"));
    grid->setModel(model);
    ui::setupListGrid(grid);
    QList<int> widths;
    for (const GridColumn &column : columns)
        widths << column.widthChars;
    ui::setColumnWidthsInChars(grid, widths);
    ui::fitWidthToColumns(grid, minimumHeight);
    return grid;
}

MasterList::MasterList(db::Database &db, MasterListSetup setup, QWidget *parent)
    : QDialog(parent), m_db(db), m_setup(std::move(setup))
{
    setObjectName(m_setup.objectName);
    setWindowTitle(m_setup.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    m_model = makeListModel(m_setup.columns, this);
    // 360 is the minimum grid height passed on to fitWidthToColumns.
    m_grid = makeListGrid(this, m_model, m_setup.columns, 360);
    connect(m_grid, &QTableView::doubleClicked, this, &MasterList::changeRow);

    ui::ListPanelOptions options;
    for (const SearchField &field : m_setup.searchFields)
        options.searchFields << field.caption;
    // Filter searches get run and reset buttons; JumpToRow instead follows each change of the
    // search text.
    options.searchButtons = m_setup.search == SearchKind::Filter;
    options.exportButton = m_setup.exportButton;
    m_panel = new ui::ListPanel(this, options);
    if (QLineEdit *search = m_panel->searchBox()) {
        QFont bold(QStringLiteral("Arial"));
        bold.setBold(true);
        search->setFont(bold);
        if (m_setup.searchMaxLength > 0)
            search->setMaxLength(m_setup.searchMaxLength);
        if (m_setup.search == SearchKind::JumpToRow)
            connect(m_panel, &ui::ListPanel::searchChanged, this, &MasterList::jumpTo);
        // Choosing a field returns focus to the search box.
        connect(m_panel->fieldChoice(), &QComboBox::activated, search,
                [search] { search->setFocus(); });
    }
    connect(m_panel, &ui::ListPanel::searchRun, this, &MasterList::runSearch);
    connect(m_panel, &ui::ListPanel::searchReset, this, &MasterList::resetSearch);
    connect(m_panel, &ui::ListPanel::newRequested, this, &MasterList::newRow);
    connect(m_panel, &ui::ListPanel::editRequested, this, &MasterList::changeRow);
    connect(m_panel, &ui::ListPanel::deleteRequested, this, &MasterList::deleteRow);
    // Refresh keeps the current filter and reports failures with refreshErrorType.
    connect(m_panel, &ui::ListPanel::refreshRequested, this, [this] {
        m_grid->setFocus();
        reload(m_setup.refreshErrorType);
    });
    connect(m_panel, &ui::ListPanel::exportRequested, this, &MasterList::exportRows);
    connect(m_panel, &ui::ListPanel::closeRequested, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_panel);
    // Its content's size, larger at will: the grid takes the room.
    ui::makeGrowable(this, sizeHint());
    if (QLineEdit *search = m_panel->searchBox()) {
        setTabOrder(search, m_panel->fieldChoice());
        setTabOrder(m_panel->fieldChoice(), m_grid);
    }
}

int MasterList::currentRid() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? m_model->row(current.row()).rid : 0;
}

void MasterList::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show from the window system, such as a restore, neither recentres nor rereads. A
    // program-issued show reloads with listErrorType, while later reloads use refreshErrorType.
    if (event->spontaneous())
        return;
    if (m_setup.centred)
        ui::centreOnScreen(this);
    if (QLineEdit *search = m_panel->searchBox())
        search->setFocus();
    else
        m_grid->setFocus();
    reload(m_setup.listErrorType);
}

void MasterList::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Dropping the rows on a program hide means the next show always reads fresh rows.
    if (!event->spontaneous())
        m_model->clear();
}

void MasterList::reload(const QString &errorType)
{
    auto rows = loadRows(m_db, m_setup.source, m_filter);
    // On failure the grid is emptied rather than left showing rows that may be out of date.
    if (!rows) {
        m_model->clear();
        ReportHelperFailure(errorType, rows.error());
        return;
    }
    m_model->setRows(std::move(rows.value()));
    // Each reload moves the selection to the first row; with no rows, selectRow does nothing.
    selectRow(0);
}

void MasterList::selectRow(int row)
{
    // Positions out of range, including a negative one or any row of an empty model, do nothing.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void MasterList::jumpTo(const QString &text)
{
    // Values are stored upper-cased by the Turkish rule: compare the same way,
    // the whole value, as the grid shows it.
    const QString wanted = TrUpperCase(text);
    // The first row whose column 0 equals the text as a whole is selected. A partial match or no
    // match leaves the selection as it was.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (TrUpperCase(m_model->index(row, 0).data().toString()) == wanted) {
            selectRow(row);
            return;
        }
    }
}

void MasterList::runSearch()
{
    QLineEdit *search = m_panel->searchBox();
    const int field = m_panel->fieldChoice()->currentIndex();
    // Nothing happens without a search box or without a valid field choice.
    if (!search || field < 0 || field >= m_setup.searchFields.size())
        return;
    search->setFocus();
    // The text is put in stored form, so LIKE compares it as the database holds it.
    m_filter = {m_setup.searchFields.at(field).column, TrStoredText(search->text())};
    reload(m_setup.refreshErrorType);
}

void MasterList::resetSearch()
{
    if (QLineEdit *search = m_panel->searchBox()) {
        search->setFocus();
        search->clear();
    }
    m_filter = {};
    reload(m_setup.refreshErrorType);
}

void MasterList::newRow()
{
    m_grid->setFocus();
    // Mode 0 with an empty row; the returned key is 0 when nothing was written.
    const int rid = m_setup.edit(0, ListRow{});
    activateWindow();
    // With no write nothing changed, so the reload is skipped. Otherwise the list reloads and the
    // written row is looked up by its key and selected.
    if (m_setup.selectNewRow) {
        if (rid == 0)
            return;
        reload(m_setup.refreshErrorType);
        selectRow(m_model->find([rid](const ListRow &r) { return r.rid == rid; }));
        return;
    }
    reload(m_setup.refreshErrorType);
}

void MasterList::changeRow()
{
    m_grid->setFocus();
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    const int position = current.row();
    const ListRow row = m_model->row(position);
    m_setup.edit(1, row);
    activateWindow();
    // The row as the database now holds it, in place; gone when deleted meanwhile.
    const auto now = loadRow(m_db, m_setup.source, row.rid);
    // A failed reread leaves the old row shown and reports with the refresh error type.
    if (!now) {
        ReportHelperFailure(m_setup.refreshErrorType, now.error());
        return;
    }
    if (now->has_value()) {
        m_model->replace(position, **now);
        return;
    }
    m_model->remove(position);
    // The selection moves to the row that took the removed one's place, or to the last row. For
    // example, removing position 4 of 5 rows selects position 3.
    selectRow(qMin(position, m_model->rowCount() - 1));
}

void MasterList::deleteRow()
{
    m_grid->setFocus();
    const int rid = currentRid();
    // 0 means there is no current row.
    if (rid == 0)
        return;
    // The question defaults to No.
    if (!ui::Msg::ask(m_setup.deleteQuestion, QStringLiteral("Dikkat"), ui::MsgIcon::Warning,
                      ui::MsgAnswer::No))
        return;
    DELETE_RECORD_(m_db, m_setup.source.table, rid, QStringLiteral("RID"));
    // The list is reread after the delete rather than having the row removed locally.
    reload(m_setup.refreshErrorType);
}

void MasterList::exportRows()
{
    m_grid->setFocus();
    // An empty list exports nothing.
    if (m_model->rowCount() == 0)
        return;
    listexport::exportGrid(m_grid, windowTitle());
}

} // namespace ostrivo::masterdata
