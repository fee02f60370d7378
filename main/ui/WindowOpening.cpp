/*
 * Skips spontaneous show events sent by the system, and centres only on the first show the program
 * makes.
 */
#include "main/ui/WindowOpening.h"

#include "shared/ui/Placement.h"

#include <QShowEvent>

namespace ostrivo::ui {

bool WindowOpening::shown(QWidget *window, const QShowEvent *event)
{
    if (event->spontaneous())
        return false;
    if (!m_placed)
        centreOnScreen(window);
    m_placed = true;
    return true;
}

} // namespace ostrivo::ui
