#include "main/shell/Application.h"

#include "main/shell/MainCommands.h"
#include "main/data/TDATALAR.h"
#include "main/shell/Tarabirimdrm.h"
#include "main/shell/Tcikis_formu.h"
#include "main/shell/Tedit_User.h"
#include "main/shell/Tislem_yapiliyordurlan2.h"
#include "main/shell/Tmain_form.h"
#include "main/shell/Tnew_user.h"
#include "main/shell/TuserList.h"
#include "main/shell/Tuser_login.h"
#include "main/shell/WindowRegistry.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Terror_form.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QProxyStyle>
#include <QTimer>
#include <QToolTip>

namespace ostrivo {

namespace {

constexpr int kHintWakeUpMs = 20;   // a hint appears this soon after the pointer rests
constexpr int kHintShownMs = 15000; // and stays this long

class HintTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kHintWakeUpMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt chooses how long a hint stays from its length; here every hint stays 15 s.
class HintDuration : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (!widget->toolTip().isEmpty()) {
                const auto *help = static_cast<QHelpEvent *>(event);
                QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, kHintShownMs);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void showWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

int runMainProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrivo"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QApplication::setStyle(new HintTimingStyle);
    HintDuration hintDuration;
    app.installEventFilter(&hintDuration);

    // The long-lived windows, made once and in this order; the registry owns
    // them, and the close of the main window walks it in the same order. The
    // data module is built just before the main window, which holds on to it,
    // but is listed after it.
    WindowRegistry windows;
    auto dataModule = std::make_unique<TDATALAR>();
    TDATALAR &data = *dataModule;
    auto *mainForm = windows.own(std::make_unique<Tmain_form>(data, windows));
    windows.own(std::move(dataModule));
    auto *userLogin = windows.own(std::make_unique<Tuser_login>(data));
    ui::setErrorWindow(windows.own(std::make_unique<ui::Terror_form>()));
    auto *banner = windows.own(std::make_unique<Tarabirimdrm>());
    auto *newUser = windows.own(std::make_unique<Tnew_user>(data));
    auto *userList = windows.own(std::make_unique<TuserList>(data));
    auto *editUser = windows.own(std::make_unique<Tedit_User>(data));
    // Here, in this order, follow the master-data windows (brand list and edit,
    // colour list and edit, price-list list and edit, company edit and list,
    // stock list and edit, letterhead titles), the company selection of a new
    // quotation, the brand and quantity question and the stock import.
    auto *exitWindow = windows.own(std::make_unique<Tcikis_formu>(data));
    auto *progress = windows.own(std::make_unique<Tislem_yapiliyordurlan2>());

    userLogin->setNewUserWindow(newUser);
    userLogin->setStatusBanner(banner);
    userList->setUserWindows(newUser, editUser);
    mainForm->setExitWindows(exitWindow, progress);
    mainForm->setCommandAction(cmd::users, [userList] { showWindow(userList); });

    mainForm->signIn = [userLogin] {
        userLogin->exec();
        return userLogin->signedIn();
    };
    QObject::connect(mainForm, &Tmain_form::endRequested, &app, [] { QCoreApplication::exit(0); });

    mainForm->show();
    QTimer::singleShot(0, mainForm, [mainForm] { mainForm->startSession(); });
    return app.exec();
}

} // namespace ostrivo
