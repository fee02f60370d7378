/*
 * Finds the cell editor open on a view's viewport and ends its edit through the signals of the
 * delegate that made it.
 */
#include "main/ui/GridEditing.h"

#include "shared/ui/AmountEdit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

namespace ostrivo::ui {

QWidget *openCellEditor(const QAbstractItemView *view)
{
    const auto children = view->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Hidden viewport children are skipped; the first visible one is taken as the editor.
    for (QWidget *child : children)
        if (child->isVisible())
            return child;
    return nullptr;
}

bool commitOpenEditor(QAbstractItemView *view, EditEnd end)
{
    QWidget *editor = openCellEditor(view);
    if (!editor)
        return true;
    // Only Keep checks the amount box; Drop closes even a refused number.
    if (auto *amount = qobject_cast<AmountEdit *>(editor); end == EditEnd::Keep && amount && !amount->commit())
        return false;
    // The delegate of the current cell is used, or else the view's own.
    QAbstractItemDelegate *delegate = view->itemDelegateForIndex(view->currentIndex());
    if (!delegate)
        delegate = view->itemDelegate();
    if (end == EditEnd::Keep)
        emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

} // namespace ostrivo::ui
