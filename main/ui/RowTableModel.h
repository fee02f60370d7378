#pragma once
// A table model over a list of plain rows: the rows a list window shows (users,
// brands, companies ...). Each column is a title and a function that reads the
// value from a row; callers name the column positions with an enum of their
// own. The edit role gives the value itself (a number stays a number for the
// export), the display role its text through the column's optional formatter,
// and the column's alignment (numbers to the right) goes to the views. Rows
// change only through the calls below, each of which tells the views with the
// matching begin/end pair.
#include <QAbstractTableModel>
#include <QList>
#include <functional>

namespace ostrivo::ui {

template <typename Row>
class RowTableModel : public QAbstractTableModel {
public:
    struct Column {
        QString title;
        std::function<QVariant(const Row &)> value;
        // The shown text of a value; without one the value is shown as it is.
        std::function<QString(const QVariant &)> display = {};
        Qt::Alignment alignment = {};
    };

    explicit RowTableModel(QList<Column> columns, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_columns(std::move(columns))
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const Column &column = m_columns.at(index.column());
        switch (role) {
        case Qt::EditRole:
            return column.value(m_rows.at(index.row()));
        case Qt::DisplayRole: {
            const QVariant value = column.value(m_rows.at(index.row()));
            return column.display ? QVariant(column.display(value)) : value;
        }
        case Qt::TextAlignmentRole:
            return column.alignment ? QVariant(int(column.alignment | Qt::AlignVCenter))
                                    : QVariant();
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole)
            return m_columns.at(section).title;
        if (role == Qt::TextAlignmentRole && m_columns.at(section).alignment)
            return int(m_columns.at(section).alignment | Qt::AlignVCenter);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    const QList<Row> &rows() const { return m_rows; }
    const Row &row(int position) const { return m_rows.at(position); }

    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    void clear() { setRows({}); }
    void append(Row value)
    {
        const int position = int(m_rows.size());
        beginInsertRows({}, position, position);
        m_rows.append(std::move(value));
        endInsertRows();
    }
    void replace(int position, Row value)
    {
        if (position < 0 || position >= m_rows.size())
            return;
        m_rows[position] = std::move(value);
        emit dataChanged(index(position, 0), index(position, columnCount() - 1));
    }
    void remove(int position)
    {
        if (position < 0 || position >= m_rows.size())
            return;
        beginRemoveRows({}, position, position);
        m_rows.removeAt(position);
        endRemoveRows();
    }
    // Position of the first row that matches; -1 when none does.
    int find(const std::function<bool(const Row &)> &matches) const
    {
        for (int i = 0; i < m_rows.size(); ++i)
            if (matches(m_rows.at(i)))
                return i;
        return -1;
    }

private:
    QList<Column> m_columns;
    QList<Row> m_rows;
};

} // namespace ostrivo::ui
