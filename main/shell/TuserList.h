#pragma once
// "Tanımlı Kullanıcılar": the users in a grid, with new, edit, delete and
// refresh. Shown without being modal; reads the users at every showing and
// lets them go when hidden. Long-lived: only hidden when closed.
#include "main/shell/UserAccounts.h"
#include "main/ui/RowTableModel.h"

#include <QDialog>

class QTableView;

namespace ostrivo {

class TDATALAR;
class WindowRegistry;

namespace ui {
class ListPanel;
}

class TuserList : public QDialog {
    Q_OBJECT
public:
    enum Column { NameColumn };

    TuserList(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);

    // RID of the selected row; 0 when the list is empty.
    int currentRid() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void reload(int keepRid);
    void selectRow(int row);
    void goRecord(const QString &text);
    void newUser();
    void editUser();
    void deleteUser();

    TDATALAR &m_data;
    WindowRegistry &m_windows;
    UserAccounts m_accounts;
    ui::RowTableModel<UserRow> *m_model;
    QTableView *m_grid;
    ui::ListPanel *m_panel;
};

} // namespace ostrivo
