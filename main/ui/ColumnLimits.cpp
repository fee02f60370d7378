/*
 * Looks up a column's size and sets it as the maximum length of the text box holding that column,
 * both for single boxes and for a grid's cell editors.
 */
#include "main/ui/ColumnLimits.h"

#include "main/ui/OneLineMemo.h"
#include "shared/db/TableLayouts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ostrivo::ui {

void limitToColumn(QWidget *box, const QString &table, const QString &column)
{
    const int size = db::columnSize(table, column);
    Q_ASSERT_X(size > 0, "limitToColumn", "not a text column of the size table");
    // An unknown column asserts in debug builds; otherwise the box is left unlimited.
    if (size <= 0)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(box))
        box = combo->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setMaxLength(size);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        limitMemo(memo, size);
}

void limitToColumns(const QString &table,
                    std::initializer_list<std::pair<QWidget *, const char *>> boxes)
{
    for (const auto &[box, column] : boxes)
        limitToColumn(box, table, QLatin1String(column));
}

ColumnLimitDelegate::ColumnLimitDelegate(QString table, QHash<int, QString> columns,
                                         QObject *parent)
    : QStyledItemDelegate(parent), m_table(std::move(table)), m_columns(std::move(columns))
{
}

QWidget *ColumnLimitDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Grid columns missing from the map keep the plain editor, and a null editor is passed
    // through.
    if (editor && m_columns.contains(index.column()))
        limitToColumn(editor, m_table, m_columns.value(index.column()));
    return editor;
}

} // namespace ostrivo::ui
