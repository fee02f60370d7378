#pragma once
// The main window's commands in one table: each row gives a command's menu
// item, key, toolbar button and what it opens. The menu, the toolbar, the key
// handler and the tests are all built from this table, so a command's key or
// caption is written once. Adding a window: its class, one row here, one test.
#include "main/shell/ToolbarIcons.h"

#include <QKeyCombination>
#include <QList>
#include <QString>

namespace ostrivo {

class TDATALAR;
class Tmain_form;
class WindowRegistry;

// What a command's action may reach.
struct CommandContext {
    TDATALAR &data;
    WindowRegistry &windows;
    Tmain_form &main;
};

struct MainMenu {
    QString objectName;  // "mnuTanimlar"
    QString caption;     // "Tanımlar"
};

struct MainCommand {
    QString id;
    QString menu{};       // objectName of the menu holding its item; empty: no item
    QString caption{};    // the item's text
    bool menuSeparatorBefore = false;
    QKeyCombination key = Qt::Key_unknown;
    bool anyModifiers = false;  // the key runs it whatever else is held
    QString button{};     // objectName of its toolbar button; empty: no button
    QString hint{};       // the button's hint
    ToolbarGlyph glyph = ToolbarGlyph::Documents;
    bool buttonSeparatorBefore = false;
    // Opens the command's window; nullptr while the window is still to be built.
    void (*run)(CommandContext &) = nullptr;
};

const QList<MainMenu> &mainMenus();
// In the order of the menus and of the toolbar.
const QList<MainCommand> &mainCommands();
const MainCommand *findCommand(const QString &id);
// The command a key press runs: an exact match of key and modifiers first,
// else a command whose key works with any modifiers; nullptr for none.
const MainCommand *commandForKey(int key, Qt::KeyboardModifiers modifiers);
// The key as the menu shows it ("F3", "Ctrl+F3"); empty without a key.
QString keyText(const MainCommand &command);

namespace cmd {
inline const QString users = QStringLiteral("users");
inline const QString brands = QStringLiteral("brands");
inline const QString colours = QStringLiteral("colours");
inline const QString priceLists = QStringLiteral("priceLists");
inline const QString companies = QStringLiteral("companies");
inline const QString stocks = QStringLiteral("stocks");
inline const QString stockImport = QStringLiteral("stockImport");
inline const QString titles = QStringLiteral("titles");
inline const QString newQuotation = QStringLiteral("newQuotation");
inline const QString quotationList = QStringLiteral("quotationList");
inline const QString orderList = QStringLiteral("orderList");
inline const QString deliveries = QStringLiteral("deliveries");
inline const QString lock = QStringLiteral("lock");
inline const QString toolbarPicture = QStringLiteral("toolbarPicture");
inline const QString documents = QStringLiteral("documents");
inline const QString about = QStringLiteral("about");
inline const QString close = QStringLiteral("close");
} // namespace cmd

} // namespace ostrivo
