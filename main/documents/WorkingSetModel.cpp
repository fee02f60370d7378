/*
 * A table model over a WorkingSet that can show one extra blank pending row after the last line.
 * The pending row enters the set only when it receives its first accepted edit. Column titles,
 * widths and display formats come from kColumns, indexed by the Column enum. Edits to number
 * columns are parsed under the column's rule. A change to quantity, unit price or discount
 * recomputes the line, and every change emits linesChanged.
 */
#include "main/documents/WorkingSetModel.h"

#include "shared/text/DisplayFormat.h"


namespace ostrivo {

namespace {

struct ColumnInfo {
    const char *title;
    int widthChars;
    const char *pattern;  // display format of a number column; nullptr for texts
};

// Titles, widths in characters and display formats of the line grid.
constexpr ColumnInfo kColumns[] = {
    {"", 2, nullptr},
    {"Marka", 19, nullptr},
    {"Cinsi", 35, nullptr},
    {"Renk", 9, nullptr},
    {"Ambalaj\nUzunluğu", 10, kQuantityPattern},
    {"Miktar", 10, kQuantityPattern},
    {"Birim", 7, nullptr},
    {"Birim Fiyat", 11, "#,###0.###0"},
    {"İskonto\nOranı", 7, "#,###0.##"},
    {"Net Fiyat", 12, "#,###0.###0"},
    {"Tutar", 13, "#,###0.#0"},
};

Currency amountOf(const DocumentLine &l, WorkingSetModel::Column column)
{
    switch (column) {
    case WorkingSetModel::Ambalaj: return l.AMB_UZUNLUGU;
    case WorkingSetModel::Miktar: return l.MIKTAR;
    case WorkingSetModel::BirimFiyat: return l.BIRIM_FIY;
    case WorkingSetModel::IskOrani: return l.ISK_OR;
    case WorkingSetModel::NetFiyat: return l.NET_FIY;
    case WorkingSetModel::Tutar: return l.TUTAR;
    // Text columns give an empty Currency, so callers test isNumber first.
    default: return {};
    }
}

QString textOf(const DocumentLine &l, WorkingSetModel::Column column)
{
    switch (column) {
    case WorkingSetModel::Flag: return QString::number(l.RSTS.code());
    case WorkingSetModel::Marka: return l.MARKA;
    case WorkingSetModel::Cinsi: return l.CINSI;
    case WorkingSetModel::Renk: return l.RENK;
    case WorkingSetModel::Birim: return l.BIRIM;
    default: return {};
    }
}

// A number column's value: a typed text under the column's rule, or a
// number the program set. Nothing for text that is no number under the rule.
std::optional<Currency> typedAmount(const QVariant &value, const AmountRule &rule)
{
    // Numbers set by the program bypass the parsing rule; only typed text is checked.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
        return Currency::fromDouble(value.toDouble());
    return readAmount(value.toString(), rule).value;
}

} // namespace

WorkingSetModel::WorkingSetModel(WorkingSet &lines, QObject *parent)
    : QAbstractTableModel(parent), m_lines(lines)
{
}

QString WorkingSetModel::title(Column column)
{
    return QString::fromUtf8(kColumns[column].title);
}

int WorkingSetModel::widthChars(Column column)
{
    return kColumns[column].widthChars;
}

bool WorkingSetModel::isNumber(Column column)
{
    return kColumns[column].pattern != nullptr;
}

std::optional<AmountRule> WorkingSetModel::amountRule(Column column)
{
    // The title's line break becomes a space, so "İskonto\nOranı" reaches the rule as "İskonto
    // Oranı".
    const QString name = title(column).replace(u'\n', u' ');
    switch (column) {
    case Ambalaj:
    case Miktar:
    case BirimFiyat: return AmountRule::amount(name);
    case IskOrani: return AmountRule::percent(name);
    // Text and computed columns have no rule, so setData does not parse their values.
    default: return std::nullopt;
    }
}

int WorkingSetModel::rowCount(const QModelIndex &parent) const
{
    // The pending row, when there is one, is counted after all stored lines.
    return parent.isValid() ? 0 : m_lines.size() + (m_pending ? 1 : 0);
}

int WorkingSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool WorkingSetModel::isPendingRow(int row) const
{
    // The pending row always sits at the index equal to the set's size.
    return m_pending && row == m_lines.size();
}

QVariant WorkingSetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto column = static_cast<Column>(index.column());
    const DocumentLine &line = isPendingRow(index.row()) ? *m_pending : m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The pending row shows no flag, since it is not part of the set yet.
        if (isPendingRow(index.row()) && column == Flag)
            return QString();
        return isNumber(column)
                   ? FormatDisplay(QString::fromLatin1(kColumns[column].pattern),
                                   amountOf(line, column))
                   : textOf(line, column);
    case Qt::EditRole:
        return isNumber(column) ? amountEditText(amountOf(line, column)) : textOf(line, column);
    case Qt::TextAlignmentRole:
        return isNumber(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant WorkingSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < ColumnCount)
        return title(static_cast<Column>(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags WorkingSetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const auto column = static_cast<Column>(index.column());
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Flag, Net Fiyat and Tutar are never editable, because the program derives them.
    const bool computed = column == Flag || column == NetFiyat || column == Tutar;
    if (!m_readOnly && !computed)
        result |= Qt::ItemIsEditable;
    return result;
}

void WorkingSetModel::setField(DocumentLine &line, Column column, const QVariant &value,
                               Currency amount)
{
    switch (column) {
    case Marka: line.MARKA = value.toString(); break;
    case Cinsi: line.CINSI = value.toString(); break;
    case Renk: line.RENK = value.toString(); break;
    case Birim: line.BIRIM = value.toString(); break;
    case Ambalaj: line.AMB_UZUNLUGU = amount; break;
    case Miktar: line.MIKTAR = amount; break;
    case BirimFiyat: line.BIRIM_FIY = amount; break;
    case IskOrani: line.ISK_OR = amount; break;
    default: break;
    }
    // Ambalaj is not in this list, so changing it does not recompute the line.
    if (column == Miktar || column == BirimFiyat || column == IskOrani)
        computeLine(line);
}

bool WorkingSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row();
    const auto column = static_cast<Column>(index.column());
    // A number that is none under the column's rule changes nothing.
    Currency amount;
    if (const std::optional<AmountRule> rule = amountRule(column)) {
        const std::optional<Currency> read = typedAmount(value, *rule);
        // Text that is no number under the rule leaves the row unchanged and rejects the edit.
        if (!read)
            return false;
        amount = *read;
    }
    if (isPendingRow(row)) {
        DocumentLine line = *m_pending;
        setField(line, column, value, amount);
        m_pending.reset();
        m_lines.append(line);  // posted as a new line; the row stays where it was
    } else {
        DocumentLine line = m_lines.at(row);
        setField(line, column, value, amount);
        m_lines.update(row, line);
    }
    // The whole row is reported as changed, because computeLine may also change Net Fiyat and
    // Tutar.
    emit dataChanged(this->index(row, 0), this->index(row, ColumnCount - 1));
    emit linesChanged();
    return true;
}

void WorkingSetModel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // A pending row cannot stay in a read-only grid, so it is removed.
    if (readOnly)
        discardPendingRow();
}

int WorkingSetModel::appendPendingRow()
{
    // A second pending row is never added; read-only mode adds none.
    if (m_pending || m_readOnly)
        return m_lines.size();
    const int row = m_lines.size();
    beginInsertRows({}, row, row);
    m_pending = DocumentLine();
    endInsertRows();
    return row;
}

void WorkingSetModel::discardPendingRow()
{
    if (!m_pending)
        return;
    const int row = m_lines.size();
    beginRemoveRows({}, row, row);
    m_pending.reset();
    endRemoveRows();
}

int WorkingSetModel::appendLine(const DocumentLine &line)
{
    // The pending row is removed first, so the new line takes its index.
    discardPendingRow();
    const int row = m_lines.size();
    beginInsertRows({}, row, row);
    m_lines.append(line);
    endInsertRows();
    emit linesChanged();
    return row;
}

void WorkingSetModel::removeLine(int row)
{
    if (isPendingRow(row)) {
        discardPendingRow();
        return;
    }
    if (row < 0 || row >= m_lines.size())
        return;
    beginRemoveRows({}, row, row);
    m_lines.remove(row);
    endRemoveRows();
    emit linesChanged();
}

// A reset also drops the pending row, and the editor's totals are recomputed.
void WorkingSetModel::reload()
{
    beginResetModel();
    m_pending.reset();
    endResetModel();
    emit linesChanged();
}

} // namespace ostrivo
