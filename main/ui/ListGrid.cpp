#include "main/ui/ListGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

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
    // A character is as wide as a digit (the "ch" of style sheets): in today's
    // proportional fonts digits are wider than the average letter, and a column
    // of a given width must hold a number of as many digits.
    const QFontMetrics metrics = widget->fontMetrics();
    return std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(u'0')) * chars + 8;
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
