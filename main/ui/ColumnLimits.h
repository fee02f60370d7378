#pragma once
// Text boxes bound to a column take their maximum length from the table of
// column sizes (db::columnSize), so nothing longer than the column holds can be
// typed or pasted: a line edit, the line edit of an editable combo box, or a
// memo box.
#include <QHash>
#include <QString>
#include <QStyledItemDelegate>
#include <initializer_list>
#include <utility>

namespace ostrivo::ui {

void limitToColumn(QWidget *box, const QString &table, const QString &column);

// The same for several boxes of one table: {box, column} pairs.
void limitToColumns(const QString &table,
                    std::initializer_list<std::pair<QWidget *, const char *>> boxes);

// The editors of a grid's text columns, each held to its column's size: set it
// per grid column with QAbstractItemView::setItemDelegateForColumn.
class ColumnLimitDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `columns`: grid column -> column of `table`.
    ColumnLimitDelegate(QString table, QHash<int, QString> columns, QObject *parent = nullptr);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    QString m_table;
    QHash<int, QString> m_columns;
};

} // namespace ostrivo::ui
