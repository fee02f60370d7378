#pragma once
// "Sistem Girişi :": connects the data module as the settings file says and
// signs a user in. The main window shows it modally with exec() and goes on
// only when signedIn() is true afterwards. The "SQL" button runs the update
// scripts shipped beside the program. Without connection settings it offers
// to start the configuration tool.
#include "main/shell/SignInService.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrivo {

class TDATALAR;
class WindowRegistry;

class Tuser_login : public QDialog {
    Q_OBJECT
public:
    Tuser_login(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);

    // True once "Giriş [F2]" succeeded; false again at every showing.
    bool signedIn() const { return m_signedIn; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void prepare();
    // Once per showing, after the window is up or before the first command
    // that needs the database, whichever comes first.
    void connectToDatabase();
    void signIn();
    void runUpdateScripts();
    void offerConfiguration();
    TDATALAR &m_data;
    WindowRegistry &m_windows;
    SignInService m_service;
    bool m_signedIn = false;
    bool m_connectionPending = false;
    bool m_connectAfterPaint = false;  // the window is not on screen yet
    bool m_connecting = false;
    bool m_signInWaiting = false;  // asked for while connecting
    QLineEdit *m_userName;
    QLineEdit *m_userPass;
    QPushButton *m_signInButton;
    QPushButton *m_cancelButton;
    QPushButton *m_scriptButton;
    QLabel *m_hint;
};

} // namespace ostrivo
