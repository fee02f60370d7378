#pragma once
// Tdbloginx: the supervisor's sign-in that opens the database commands.
#include "config/Supervisor.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;

namespace ostrivo::config {

class Tdbloginx : public QDialog {
    Q_OBJECT
public:
    explicit Tdbloginx(QWidget *parent = nullptr);

    // The shipped defaults, shown in the note at the top.
    void setDefaults(const std::optional<Credentials> &defaults);
    // Shows the window modally; true when the entries matched `supervisor`
    // exactly. The entries are kept for the next showing.
    bool signIn(const std::optional<Credentials> &supervisor);

private:
    void tryConnect();

    QLabel *m_note;
    QLabel *m_wrong;  // "hatalı" after a wrong entry
    QLineEdit *m_name;
    QLineEdit *m_password;
    std::optional<Credentials> m_expected;
};

} // namespace ostrivo::config
