#pragma once
// "Yeni Kullanıcı Oluştur :": a name and a password typed twice. Shown modally
// from the user list, and from the sign-in while no user exists. Long-lived:
// only hidden when closed, its boxes keep what was typed.
#include "main/shell/UserAccounts.h"

#include <QDialog>

class QLineEdit;

namespace ostrivo {

class TDATALAR;

class Tnew_user : public QDialog {
    Q_OBJECT
public:
    explicit Tnew_user(TDATALAR &data, QWidget *parent = nullptr);

    // Name of the user made by the last "Oluştur [F2]"; empty until one was made.
    const QString &createdName() const { return m_createdName; }

    // Refusals shared with the user edit window.
    static QString passwordsDifferText();
    static QString nameEmptyText();
    static QString nameTakenText();
    // The user was deleted elsewhere while being edited here.
    static QString vanishedText();

private:
    void createUser();

    UserAccounts m_accounts;
    QLineEdit *m_userName;
    QLineEdit *m_userPass;
    QLineEdit *m_confirm;
    QString m_createdName;
};

} // namespace ostrivo
