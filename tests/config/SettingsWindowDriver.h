#pragma once
// Drives the configuration tool's main window in tests: finds its controls by
// name, enters connection values, presses its buttons and answers its modal
// windows.
#include "config/Tconform.h"
#include "shared/db/ConnectionSettings.h"
#include "../main/ModalAnswer.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace ostrivo::test {

class SettingsWindowDriver {
public:
    SettingsWindowDriver() { window.show(); }

    template <typename T>
    T *child(QWidget *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(&window, name); }
    QComboBox *combo(const char *name) { return child<QComboBox>(&window, name); }
    void click(const char *button) { child<QPushButton>(&window, button)->click(); }

    // The connection values as a user would type them; `dbpath` as entered.
    void enter(const db::ConnectionSettings &s, const QString &dbpath)
    {
        combo("dbengine")->setCurrentIndex(s.engine == db::Engine::PostgreSQL ? 1 : 0);
        edit("usql")->setText(s.server);
        edit("uname")->setText(s.user);
        edit("upass")->setText(s.password);
        edit("udb")->setText(s.database);
        combo("dbpath")->setCurrentText(dbpath);
    }

    // Presses "Veri Tabanı İşlemleri" and answers the sign-in; true when the
    // sign-in window closed by itself.
    bool signIn(const QString &name, const QString &password)
    {
        ModalAnswer answer([&](QWidget *login) {
            child<QLineEdit>(login, "Edit1")->setText(name);
            child<QLineEdit>(login, "Edit2")->setText(password);
            child<QPushButton>(login, "Button1")->click();
        });
        click("Button2");
        EXPECT_EQ(answer.seen, QStringLiteral("ostrivo::config::Tdbloginx"));
        return !answer.leftOpen;
    }

    // Runs an item of the database commands menu, answering its modal window.
    QString runCommand(const char *item, const std::function<void(QWidget *)> &act)
    {
        ModalAnswer answer(act);
        child<QAction>(&window, item)->trigger();
        return answer.seen;
    }

    config::Tconform window;
};

} // namespace ostrivo::test
