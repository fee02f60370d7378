#pragma once
// One list window for every master-data table (brands, colours, price lists,
// companies, stock items): a read-only grid over the table's rows and the
// shared bottom panel. A setup says how the members differ: columns, search
// (jump to the row holding the typed value, or a filter on a chosen column),
// export, texts, error types and how the member's edit window is shown.
//
// Showing reads the rows (with the filter in force, which survives closing the
// window); hiding lets them go. Refresh reads them again and puts the cursor on
// the first row. After a change the row is read again in place; after a new
// row the list is read again. Delete asks first, deletes by key, and reads the
// list again even when the delete failed.
#include "main/masterdata/ListRows.h"
#include "main/ui/RowTableModel.h"

#include <QDialog>

class QTableView;

namespace ostrivo {

namespace db {
class Database;
}
namespace ui {
class ListPanel;
}

namespace masterdata {

enum class ValueShow {
    Text,
    Amount,  // ",0.00##": prices and percentages, right-aligned
    Number,  // as typed, with the workstation's decimal separator, right-aligned
};

struct GridColumn {
    QString title;
    int widthChars;
    ValueShow show = ValueShow::Text;
};

using ListModel = ui::RowTableModel<ListRow>;

// The model of a list: one column per grid column, reading the row's values
// in order.
ListModel *makeListModel(const QList<GridColumn> &columns, QObject *parent);
// A read-only list grid named wwDBGrid1 over the model, its columns as wide as
// given, wide enough to show them all.
QTableView *makeListGrid(QWidget *parent, ListModel *model, const QList<GridColumn> &columns,
                         int minimumHeight);

enum class SearchKind {
    None,
    JumpToRow,  // every change of go_record moves to the row with exactly that value
    Filter,     // Enter or BitBtn1 lists the rows containing the text; Esc or BitBtn2 all rows
};

struct SearchField {
    QString caption;  // item of FilterField_1
    QString column;
};

struct MasterListSetup {
    QString objectName;
    QString caption;
    ListSource source;  // one grid column per source column, in order
    QList<GridColumn> columns;
    SearchKind search = SearchKind::None;
    QList<SearchField> searchFields;
    int searchMaxLength = 0;
    bool exportButton = false;
    QString deleteQuestion;  // asked before a delete
    QString listErrorType, refreshErrorType;
    bool centred = true;
    // After a new row: the new row becomes current (catalogs); otherwise the
    // list is read again from its first row.
    bool selectNewRow = false;
    // Shows the member's edit window modally: a new row (mode 0) or the row
    // given (mode 1). The key of the row written; 0 when nothing was saved.
    std::function<int(int mode, const ListRow &row)> edit;
};

class MasterList : public QDialog {
    Q_OBJECT
public:
    MasterList(db::Database &db, MasterListSetup setup, QWidget *parent = nullptr);

    // Key of the current row; 0 when the list is empty.
    int currentRid() const;
    QTableView *grid() const { return m_grid; }
    ui::ListPanel *panel() const { return m_panel; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void reload(const QString &errorType);
    void selectRow(int row);
    void jumpTo(const QString &text);
    void runSearch();
    void resetSearch();
    void newRow();
    void changeRow();
    void deleteRow();
    void exportRows();

    db::Database &m_db;
    MasterListSetup m_setup;
    ListFilter m_filter;
    ListModel *m_model;
    QTableView *m_grid;
    ui::ListPanel *m_panel;
};

} // namespace masterdata
} // namespace ostrivo
