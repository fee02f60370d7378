#include "main/shell/Application.h"

#include "main/data/TDATALAR.h"
#include "main/shell/Tmain_form.h"
#include "main/shell/Tuser_login.h"
#include "main/shell/Wiring.h"
#include "main/ui/WindowRegistry.h"
#include "shared/text/ProgramLocale.h"
#include "shared/ui/AfterFirstPaint.h"
#include "shared/ui/LateIcon.h"
#include "shared/ui/ProgramFonts.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Terror_form.h"
#include "shared/ui/WindowPlaces.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QTimer>
#include <QToolTip>

namespace ostrivo {

namespace {

constexpr int kHintWakeUpMs = 20;   // a hint appears this soon after the pointer rests
constexpr int kHintShownMs = 15000; // and stays this long

// The program's style: hints come quickly, and the tool bars' extension
// buttons get their picture only when one is drawn.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kHintWakeUpMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return ui::lateStandardIcon(baseStyle(), which);
        return QProxyStyle::standardIcon(which, option, widget);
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

} // namespace

const ProgramIdentity &mainProgramIdentity()
{
    static const ProgramIdentity identity{
        QStringLiteral("Ostrivo"), QStringLiteral("ostrivo"),
        QStringLiteral("Teklif, sipariş, teslimat ve ana veriler; bağlantıyı KZVConfig ayarlar."),
        QString()};
    return identity;
}

int runMainProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrivo"));
    nameProgram(mainProgramIdentity());
    useProgramLocale();
    QApplication::setStyle(new ProgramStyle);
    HintDuration hintDuration;
    app.installEventFilter(&hintDuration);

    // The data module outlives every window; the registry makes the long-lived
    // windows on first use and destroys them, last made first, before it.
    TDATALAR data;
    // Windows store their places as they close, the last ones when the
    // registry destroys them: the filter outlives the registry.
    ui::WindowPlaces places(data.settingsFile(), [&data] { return data.session.user.name; });
    app.installEventFilter(&places);
    WindowRegistry windows;
    wireNavigation(data, windows);
    ui::setErrorWindowSource([&windows] { return &windows.single<ui::Terror_form>(); });
    const auto forgetErrorWindow = qScopeGuard([] { ui::setErrorWindowSource({}); });

    Tmain_form *mainForm = &windows.single<Tmain_form>(data, windows);
    QObject::connect(mainForm, &Tmain_form::endRequested, &app, [] { QCoreApplication::exit(0); });

    // What the tool area and the sign-in window do not need comes once the
    // sign-in window is on screen, before its connection to the database: the
    // shipped fonts, which the print-like windows and the banners ask for by
    // name, and the windows' icon. Made ready before either is shown, so that
    // it sees the first paint.
    ui::AfterFirstPaint programFiles(Tuser_login::staticMetaObject, [] {
        useProgramFonts();
        useProgramIcon(mainProgramIdentity());
    });
    mainForm->show();
    QTimer::singleShot(0, mainForm, [mainForm] { mainForm->startSession(); });
    return app.exec();
}

} // namespace ostrivo
