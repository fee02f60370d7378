#pragma once
// A grid's number cells typed through the one amount box: the cell's rule
// decides what is taken. Tab, Enter or leaving the cell with a text that is
// no number under the rule shows the refusal and keeps the editor open;
// nothing reaches the model then. The model gets the value as amountEditText.
#include "shared/text/AmountEntry.h"

#include <QStyledItemDelegate>
#include <functional>
#include <optional>

namespace ostrivo::ui {

class AmountDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Cell {
        AmountRule rule;
        QString editorName;  // objectName of the cell's editor
    };
    // The rule of a cell; nothing for a cell that holds no number.
    using CellOf = std::function<std::optional<Cell>(const QModelIndex &)>;

    explicit AmountDelegate(CellOf cellOf, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    CellOf m_cellOf;
};

} // namespace ostrivo::ui
