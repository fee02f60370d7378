#include "main/ui/ListGrid.h"

#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QTableView>

namespace ostrivo::ui {

void setupListGrid(QTableView *grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::AlternateBase, QColor(235, 232, 214));
    grid->setPalette(palette);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int charsWide(const QWidget *widget, int chars)
{
    return widget->fontMetrics().averageCharWidth() * chars + 8;
}

void setColumnWidthsInChars(QTableView *grid, const QList<int> &widths)
{
    for (int column = 0; column < widths.size(); ++column)
        grid->setColumnWidth(column, charsWide(grid, widths.at(column)));
}

void fitWidthToColumns(QTableView *grid, int height)
{
    int width = 0;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        width += grid->columnWidth(column);
    width += grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth() + 2;
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumSize(width, height);
}

} // namespace ostrivo::ui
