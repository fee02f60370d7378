#include "shared/ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ostrivo::ui {

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace ostrivo::ui
