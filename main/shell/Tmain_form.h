#pragma once
// The main window: a tool bar across the top of the screen holding the main
// menu (ToolBar1) and the image buttons (ToolBar2) in the band container
// CoolBar1. Menu, buttons and keys are made from the command table
// (MainCommands.h); its own key handler sees keys before the focused control.
#include "main/shell/MainCommands.h"

#include <QWidget>
#include <functional>

class QToolBar;
class QToolButton;

namespace ostrivo {

class CoolBar;
class TDATALAR;
class WindowRegistry;

class Tmain_form : public QWidget {
    Q_OBJECT
public:
    Tmain_form(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
    ~Tmain_form() override;

    // Emits commandTriggered(id), then runs the command's action if it has one.
    void runCommand(const QString &id);

    // Shows the sign-in modally; true when a user signed in. The program's
    // sign-in window unless replaced.
    std::function<bool()> signIn;
    // Run once the window is on screen: toolbar picture, sign-in, then either
    // the window shrinks to its tool area or the program is asked to end
    // (endRequested) without the exit question. True when signed in.
    bool startSession();

    // Loads a picture as CoolBar1's background; false (and no change) when it
    // cannot be read.
    bool loadToolbarPicture(const QString &file);
    bool hasToolbarPicture() const;

    // Actions of the command table that belong to the main window itself.
    void lockScreen();
    void showAbout();
    void chooseToolbarPicture();
    void startDocuments();

signals:
    void commandTriggered(const QString &name);
    // The sign-in was not completed: the program ends without the exit question.
    void endRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu(QToolBar *bar);
    void buildButtons(QToolBar *bar);
    bool handleKey(QKeyEvent *event);
    bool confirmClose();

    TDATALAR &m_data;
    WindowRegistry &m_windows;
    CommandContext m_context;
    CoolBar *m_coolBar;
    QWidget *m_filler;
};

} // namespace ostrivo
