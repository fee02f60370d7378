#include "main/ui/GridEnter.h"

#include <QChildEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace ostrivo::ui {

GridEnter::GridEnter(QTableView *grid, std::function<int()> pastEnd)
    : QObject(grid), m_grid(grid), m_pastEnd(std::move(pastEnd))
{
    setObjectName(QStringLiteral("GridEnter"));
}

GridEnter *GridEnter::install(QTableView *grid, std::function<int()> pastEnd)
{
    auto *filter = new GridEnter(grid, std::move(pastEnd));
    grid->installEventFilter(filter);
    // Cell editors are made on the viewport: each is watched as it is shown.
    grid->viewport()->installEventFilter(filter);
    return filter;
}

QModelIndex GridEnter::firstEditable(const QTableView *grid, int row)
{
    const QAbstractItemModel *model = grid->model();
    if (!model || row < 0 || row >= model->rowCount())
        return {};
    const QHeaderView *columns = grid->horizontalHeader();
    for (int visual = 0; visual < columns->count(); ++visual) {
        const int column = columns->logicalIndex(visual);
        const QModelIndex cell = model->index(row, column);
        if (!grid->isColumnHidden(column) && (model->flags(cell) & Qt::ItemIsEditable))
            return cell;
    }
    return {};
}

QModelIndex GridEnter::nextEditable(const QTableView *grid, const QModelIndex &from)
{
    const QAbstractItemModel *model = grid->model();
    if (!model)
        return {};
    if (!from.isValid())
        return firstEditable(grid, 0);
    const QHeaderView *columns = grid->horizontalHeader();
    for (int visual = columns->visualIndex(from.column()) + 1; visual < columns->count(); ++visual) {
        const int column = columns->logicalIndex(visual);
        const QModelIndex cell = model->index(from.row(), column);
        if (!grid->isColumnHidden(column) && (model->flags(cell) & Qt::ItemIsEditable))
            return cell;
    }
    for (int row = from.row() + 1; row < model->rowCount(); ++row)
        if (const QModelIndex cell = firstEditable(grid, row); cell.isValid())
            return cell;
    return {};
}

void GridEnter::moveOn()
{
    const QPersistentModelIndex here = m_grid->currentIndex();
    QModelIndex next = nextEditable(m_grid, here);
    if (!next.isValid()) {
        // The typed cell is committed (leaving it closes its editor) before
        // the owner may add a row.
        m_grid->setCurrentIndex(QModelIndex());
        m_grid->setCurrentIndex(here);
        const int row = m_pastEnd ? m_pastEnd() : -1;
        next = row >= 0 ? firstEditable(m_grid, row) : QModelIndex();
    }
    if (next.isValid()) {
        // Changing the current cell commits and closes an open editor.
        m_grid->setCurrentIndex(next);
        m_grid->scrollTo(next);
    }
    m_grid->setFocus();
}

bool GridEnter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport()) {
        if (event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        }
        return false;
    }
    // An editor is shown after the delegate has put its own filter on it:
    // ours, installed again, sees the Enter first, so the delegate does not
    // commit and close the editor a second time.
    if (watched != m_grid && event->type() == QEvent::Show) {
        watched->installEventFilter(this);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    moveOn();
    return true;
}

} // namespace ostrivo::ui
