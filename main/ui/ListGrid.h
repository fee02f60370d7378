#pragma once
// The read-only grids of the list windows: whole-row selection, row lines,
// alternate rows in RGB(235, 232, 214), no row numbers, column widths given in
// characters as the lists were laid out.
#include <QList>

class QTableView;
class QWidget;

namespace ostrivo::ui {

void setupListGrid(QTableView *grid);
// Widths of the model's columns, in characters of the grid's font.
void setColumnWidthsInChars(QTableView *grid, const QList<int> &widths);
// Makes the grid wide enough for all its columns and a vertical scroll bar,
// and at least `height` high; the last column takes any width left.
void fitWidthToColumns(QTableView *grid, int height);
// Pixels that `chars` characters of the widget's font take, a character being
// as wide as a digit or the average letter, whichever is wider.
int charsWide(const QWidget *widget, int chars);

} // namespace ostrivo::ui
