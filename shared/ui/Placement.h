#pragma once
// Where windows go on the screen.
class QWidget;

namespace ostrivo::ui {

// Moves a top-level window to the centre of its screen's work area.
void centreOnScreen(QWidget *window);

// Centres a borderless notice on the screen and puts it on screen at once,
// before the caller blocks the event loop with its work.
void showCentredNow(QWidget *notice);

// A dialog of fixed size (its layout's size) with a title and a close button
// only. Call after its layout is set.
void makeFixedDialog(QWidget *dialog);

} // namespace ostrivo::ui
