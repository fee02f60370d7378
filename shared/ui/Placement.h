#pragma once
// Where windows go on the screen.
class QWidget;

namespace ostrivo::ui {

// Moves a top-level window to the centre of its screen's work area.
void centreOnScreen(QWidget *window);

} // namespace ostrivo::ui
