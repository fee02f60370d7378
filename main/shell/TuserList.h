#pragma once
// "Tanımlı Kullanıcılar": the users in a grid, with new, edit, delete and
// refresh. Shown without being modal; reads the users at every showing and
// lets them go when hidden. Long-lived: only hidden when closed.
#include "main/shell/UserAccounts.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace ostrivo {

class TDATALAR;
class Tedit_User;
class Tnew_user;

class TuserList : public QDialog {
    Q_OBJECT
public:
    explicit TuserList(TDATALAR &data, QWidget *parent = nullptr);

    // The program's long-lived new user and edit windows. Without them the list
    // makes its own when first needed.
    void setUserWindows(Tnew_user *newUser, Tedit_User *editUser);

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
    Tnew_user *newUserWindow();
    Tedit_User *editUserWindow();

    TDATALAR &m_data;
    UserAccounts m_accounts;
    QStandardItemModel *m_model;
    QTableView *m_grid;
    QLineEdit *m_search;
    QComboBox *m_field;
    QPointer<Tnew_user> m_newUser;
    QPointer<Tedit_User> m_editUser;
};

} // namespace ostrivo
