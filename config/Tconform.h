#pragma once
// Tconform: the configuration tool's main window. Records how to reach the
// database in [SQLConf] of ayarlar.ini, proves that the connection works, tests
// the date pattern, and behind the supervisor's sign-in creates the database,
// restores a backup into a new one and changes the supervisor's credentials.
#include "config/Supervisor.h"
#include "config/TestConnection.h"
#include "shared/db/SqlConf.h"

#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QMenu;

namespace Ui {
class Tconform;
}

namespace ostrivo::config {

class Tchgup;
class Tdbloginx;
class Tvtsize;

class Tconform : public QWidget {
    Q_OBJECT
public:
    explicit Tconform(QWidget *parent = nullptr);
    ~Tconform() override;

    bool signedIn() const { return m_signedIn; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadSettings();
    void engineChanged();
    db::SqlConfEntries enteredEntries() const;
    db::ConnectionSettings enteredConnection() const;

    void testConnection();
    void saveSettings();
    void chooseFolder();
    void testDatePattern();
    void openDatabaseCommands();
    void createDatabase();
    void restoreBackup();
    void changeSupervisor();

    std::unique_ptr<Ui::Tconform> ui;
    QString m_programFolder;
    std::optional<Credentials> m_defaults;
    std::optional<Credentials> m_supervisor;  // in clear while the program runs
    bool m_signedIn = false;                  // set by Tdbloginx, never reset
    bool m_loaded = false;
    TestConnection m_connection;              // open after a successful test
    QMenu *m_commands;                        // mndbx
    QLabel *m_status;                         // the next step, under the buttons
    Tdbloginx *m_login;
    Tchgup *m_changeSupervisor;
    Tvtsize *m_sizes;
};

} // namespace ostrivo::config
