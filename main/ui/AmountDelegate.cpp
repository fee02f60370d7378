/*
 * Puts an AmountEdit over each cell that CellOf gives a rule for and leaves other cells to the
 * standard delegate. Commits happen in two places. The event filter calls commit() when the editor
 * is left and holds the editor open on a refusal. setModelData commits again and writes only a
 * changed value.
 */
#include "main/ui/AmountDelegate.h"

#include "shared/ui/AmountEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace ostrivo::ui {

AmountDelegate::AmountDelegate(CellOf cellOf, QObject *parent)
    : QStyledItemDelegate(parent), m_cellOf(std::move(cellOf))
{
}

QWidget *AmountDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const std::optional<Cell> cell = m_cellOf(index);
    if (!cell)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *edit = new AmountEdit(cell->rule, QString(), parent);
    edit->setObjectName(cell->editorName);
    // The box's own commit on leaving is turned off; the event filter below decides when leaving
    // commits.
    edit->setCommitOnLeave(false);
    return edit;
}

void AmountDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<AmountEdit *>(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
        // Selected so that the first key typed replaces the value shown.
        edit->selectAll();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void AmountDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                  const QModelIndex &index) const
{
    auto *edit = qobject_cast<AmountEdit *>(editor);
    if (!edit)
        return QStyledItemDelegate::setModelData(editor, model, index);
    // A refused number writes nothing to the model.
    if (!edit->commit())
        return;
    // Leaving a cell unchanged is no edit: the row is not posted again.
    const QString text = amountEditText(edit->amount());
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

bool AmountDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (auto *edit = qobject_cast<AmountEdit *>(object)) {
        // The refusal's own message takes the focus; the editor must stay.
        if (edit->isRefusing() && event->type() == QEvent::FocusOut)
            return true;
        // Tab, Backtab, Return and Enter count as leaving, as does losing the focus while still
        // shown, unless it went to another window or a popup.
        bool leaving = false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            leaving = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return
                      || key == Qt::Key_Enter;
        } else if (event->type() == QEvent::FocusOut) {
            // A closed editor (Esc) loses the focus as it is hidden: no leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            leaving = edit->isVisible() && reason != Qt::ActiveWindowFocusReason
                      && reason != Qt::PopupFocusReason;
        }
        // A refusal swallows the event, so the base filter neither commits nor closes the editor;
        // otherwise the base filter handles it as usual.
        if (leaving && !edit->commit())
            return true;  // refused: the editor stays open with its text
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace ostrivo::ui
