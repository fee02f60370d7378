#pragma once
// "Kullanıcı Bilgi Düzenle": renames a user and, when asked for, changes the
// password after checking the old one. The user list fills it with the chosen
// row and shows it modally. Long-lived: only hidden when closed.
#include "main/shell/UserAccounts.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace ostrivo {

class TDATALAR;

class Tedit_User : public QDialog {
    Q_OBJECT
public:
    explicit Tedit_User(TDATALAR &data, QWidget *parent = nullptr);

    // The row to change: its key, its name (put into USERNAME) and its stored digest.
    void setUser(int rid, const QString &name, const QString &storedDigest);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setPasswordBoxesEnabled(bool enabled);
    void save();

    UserAccounts m_accounts;
    int m_rid = 0;
    QString m_storedDigest;
    QLineEdit *m_userName;
    QCheckBox *m_change;
    QLineEdit *m_oldPass;
    QLineEdit *m_userPass;
    QLineEdit *m_confirm;
    QList<QLabel *> m_passLabels;
};

} // namespace ostrivo
