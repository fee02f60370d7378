#pragma once
// "Sistem Girişi :": connects the data module as the settings file says and
// signs a user in. The main window shows it modally with exec() and goes on
// only when signedIn() is true afterwards. The "SQL" button runs the update
// scripts shipped beside the program.
#include "main/shell/SignInService.h"

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

namespace ostrivo {

class TDATALAR;
class Tarabirimdrm;
class Tnew_user;

class Tuser_login : public QDialog {
    Q_OBJECT
public:
    explicit Tuser_login(TDATALAR &data, QWidget *parent = nullptr);

    // True once "Giriş [F2]" succeeded; false again at every showing.
    bool signedIn() const { return m_signedIn; }

    // The program's long-lived new user window and status banner. Without them
    // the sign-in makes its own when first needed.
    void setNewUserWindow(Tnew_user *window);
    void setStatusBanner(Tarabirimdrm *banner);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void prepare();
    void signIn();
    void runUpdateScripts();
    Tnew_user *newUserWindow();
    Tarabirimdrm *statusBanner();

    TDATALAR &m_data;
    SignInService m_service;
    bool m_signedIn = false;
    QLineEdit *m_userName;
    QLineEdit *m_userPass;
    QPushButton *m_signInButton;
    QPushButton *m_cancelButton;
    QPushButton *m_scriptButton;
    QPointer<Tnew_user> m_newUser;
    QPointer<Tarabirimdrm> m_banner;
};

} // namespace ostrivo
