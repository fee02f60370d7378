#pragma once
// Enter in an editable grid: the cell being typed is committed and the next
// editable cell becomes current, along the row and then from the start of the
// next row. Past the last editable cell of the last row the grid's owner may
// add a row (`pastEnd` returns its number, or -1 to stay). The focus never
// leaves the grid, so "10 Enter 5 Enter" fills two cells.
#include <QObject>
#include <QPersistentModelIndex>
#include <functional>

class QTableView;

namespace ostrivo::ui {

class GridEnter : public QObject {
    Q_OBJECT
public:
    // Owned by `grid`.
    static GridEnter *install(QTableView *grid, std::function<int()> pastEnd = {});

    // The editable cell after `from`, or an invalid index past the last one.
    static QModelIndex nextEditable(const QTableView *grid, const QModelIndex &from);
    // The first editable cell of `row`, or an invalid index.
    static QModelIndex firstEditable(const QTableView *grid, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GridEnter(QTableView *grid, std::function<int()> pastEnd);
    void moveOn();

    QTableView *m_grid;
    std::function<int()> m_pastEnd;
};

} // namespace ostrivo::ui
