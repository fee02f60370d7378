#pragma once
// Every row of a query's result, read at once: the values row after row, one
// per column, addressed by row and column.
#include <QList>
#include <QVariant>

namespace ostrivo::db {

class RowSet {
public:
    explicit RowSet(int columns = 0) : m_columns(columns) {}

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_columns > 0 ? int(m_values.size() / m_columns) : 0; }
    const QVariant &value(int row, int column) const { return m_values.at(qsizetype(row) * m_columns + column); }

    void reserve(int rows) { m_values.reserve(qsizetype(rows) * m_columns); }
    // Appends the next value; a row is complete after `columnCount()` of them.
    void append(QVariant value) { m_values.append(std::move(value)); }

private:
    int m_columns;
    QList<QVariant> m_values;
};

} // namespace ostrivo::db
