#pragma once
// The line grid's model over an editor's working set: the columns, titles and
// widths of the grid, display formats, in-place editing with the posting rules
// and the line arithmetic, and one pending row for the line being typed at the
// end, which becomes a line only when something is entered into it.
#include "main/documents/WorkingSet.h"
#include "shared/text/AmountEntry.h"

#include <QAbstractTableModel>
#include <optional>

namespace ostrivo {

class WorkingSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Flag, Marka, Cinsi, Renk, Ambalaj, Miktar, Birim, BirimFiyat, IskOrani, NetFiyat, Tutar,
        ColumnCount
    };

    explicit WorkingSetModel(WorkingSet &lines, QObject *parent = nullptr);

    static QString title(Column column);
    static int widthChars(Column column);
    static bool isNumber(Column column);
    // What a typed number column takes; nothing for texts and computed columns.
    static std::optional<AmountRule> amountRule(Column column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // View mode and locked documents: nothing can be typed.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // Starts a new line at the end (the grid moved past its last row); the row
    // of that line. A pending row that was never typed into is dropped again.
    int appendPendingRow();
    bool hasPendingRow() const { return m_pending.has_value(); }
    void discardPendingRow();
    // Posts a line made by the program (the stock picker) at the end.
    int appendLine(const DocumentLine &line);
    void removeLine(int row);
    // Tells the views that the working set was replaced (load, revert, save).
    void reload();

signals:
    // A line was posted, added or removed: totals and the change mark follow.
    void linesChanged();

private:
    bool isPendingRow(int row) const;
    // `amount` is the value of a number column, already read.
    static void setField(DocumentLine &line, Column column, const QVariant &value,
                         Currency amount);

    WorkingSet &m_lines;
    std::optional<DocumentLine> m_pending;
    bool m_readOnly = false;
};

} // namespace ostrivo
