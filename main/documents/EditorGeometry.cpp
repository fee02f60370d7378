// The editor's size: it opens at its stated size or at what its content needs,
// taller where the screen allows so the line grid shows a working page of
// lines, and it can be enlarged; the grid's columns keep their widths in
// characters and "Cinsi" takes the width left over.
#include "main/documents/StockPicker.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/documents/WorkingSetModel.h"
#include "main/ui/ListGrid.h"
#include "shared/ui/Placement.h"
#include "ui_Tyeni_teklif_2.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace ostrivo {

namespace {

constexpr QSize kStatedSize(911, 644);
constexpr int kLinesShown = 25;

int statedColumnWidth(const QTableView *grid, int column)
{
    return ui::charsWide(grid, WorkingSetModel::widthChars(WorkingSetModel::Column(column)));
}

} // namespace

void Tyeni_teklif_2::setUpGeometry()
{
    QTableView *grid = ui->wwDBGrid1;
    fitColumns();
    // A number wider than its column (a price of millions) widens the column.
    connect(m_model, &QAbstractItemModel::modelReset, this, &Tyeni_teklif_2::fitColumns);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &Tyeni_teklif_2::fitColumns);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &Tyeni_teklif_2::fitColumns);
    grid->setMinimumHeight(grid->horizontalHeader()->minimumHeight()
                           + 5 * grid->verticalHeader()->defaultSectionSize());
    grid->viewport()->installEventFilter(this);

    ui::makeGrowable(this, kStatedSize);
    // The stock picker lies over the header, right-aligned: the editor is at
    // least as wide as the picker needs.
    setMinimumWidth(std::max(minimumWidth(), m_picker->width() + 24));
    resize(size().expandedTo(minimumSize()));

    layout()->activate();
    const int viewport = grid->height() - 2 * grid->frameWidth()
                         - grid->horizontalHeader()->minimumHeight();
    QScreen *screen = this->screen();
    const int room = screen ? screen->availableGeometry().height()
                                  - style()->pixelMetric(QStyle::PM_TitleBarHeight)
                            : height();
    resize(width(), ui::heightShowingRows(height(), viewport,
                                          grid->verticalHeader()->defaultSectionSize(),
                                          kLinesShown, room));
    placePicker();
}

void Tyeni_teklif_2::placePicker()
{
    m_picker->move(width() - m_picker->width() - 12, 44);
}

void Tyeni_teklif_2::fitColumns()
{
    QTableView *grid = ui->wwDBGrid1;
    int total = 0;
    for (int column = 0; column < WorkingSetModel::ColumnCount; ++column) {
        int width = statedColumnWidth(grid, column);
        if (WorkingSetModel::isNumber(WorkingSetModel::Column(column)))
            width = std::max(width, static_cast<QAbstractItemView *>(grid)->sizeHintForColumn(column));
        grid->setColumnWidth(column, width);
        total += grid->columnWidth(column);  // the header's own minimum may hold

    }
    // The grid, and so the window, is never narrower than all its columns.
    grid->setMinimumWidth(total + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                          + 2 * grid->frameWidth());
    const int room = grid->viewport()->width();
    if (room > total)
        grid->setColumnWidth(WorkingSetModel::Cinsi, grid->columnWidth(WorkingSetModel::Cinsi) + room - total);
}

void Tyeni_teklif_2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePicker();
}

} // namespace ostrivo
