#pragma once
// The main window: a tool bar across the top of the screen holding the main
// menu (ToolBar1) and the image buttons (ToolBar2) in the band container
// CoolBar1. Every menu item, button and key runs a named command (see
// MainCommands.h); its own key handler sees keys before the focused control.
#include <QHash>
#include <QWidget>
#include <functional>

class QToolBar;
class QToolButton;

namespace ostrivo {

class CoolBar;
class TDATALAR;
class Tcikis_formu;
class Tislem_yapiliyordurlan2;
class WindowRegistry;

class Tmain_form : public QWidget {
    Q_OBJECT
public:
    Tmain_form(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
    ~Tmain_form() override;

    // What a command opens. Commands without an action only emit commandTriggered.
    void setCommandAction(const QString &name, std::function<void()> action);
    // Emits commandTriggered(name), then runs the command's action if it has one.
    void runCommand(const QString &name);

    // The long-lived windows the close of the program uses.
    void setExitWindows(Tcikis_formu *exitWindow, Tislem_yapiliyordurlan2 *progressWindow);

    // Shows the sign-in modally; true when a user signed in. Set by the program.
    std::function<bool()> signIn;
    // Run once the window is on screen: toolbar picture, sign-in, then either
    // the window shrinks to its tool area or the program is asked to end
    // (endRequested) without the exit question. True when signed in.
    bool startSession();

    // Loads a picture as CoolBar1's background; false (and no change) when it
    // cannot be read.
    bool loadToolbarPicture(const QString &file);
    bool hasToolbarPicture() const;

    // Starts a program without waiting; QProcess::startDetached by default.
    std::function<bool(const QString &program, const QString &folder)> startProgram;
    // Asks for a picture file (parent, start folder); "" when cancelled.
    std::function<QString(QWidget *, const QString &)> choosePicture;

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
    QToolButton *addButton(QToolBar *bar, const QString &name, const QString &hint, int glyph,
                           const QString &command);
    bool handleKey(QKeyEvent *event);
    bool confirmClose();
    void lockScreen();
    void showAbout();
    void chooseToolbarPicture();
    void startDocuments();

    TDATALAR &m_data;
    WindowRegistry &m_windows;
    CoolBar *m_coolBar;
    QWidget *m_filler;
    QHash<QString, std::function<void()>> m_actions;
    Tcikis_formu *m_exitWindow = nullptr;
    Tislem_yapiliyordurlan2 *m_progressWindow = nullptr;
};

} // namespace ostrivo
