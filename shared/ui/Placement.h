#pragma once
// Where windows go on the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ostrivo::ui {

// Moves a top-level window to the centre of its screen's work area, unless the
// window was already put back where its user left it (see WindowPlaces).
void centreOnScreen(QWidget *window);

// Centres a borderless notice on the screen and puts it on screen at once,
// before the caller blocks the event loop with its work.
void showCentredNow(QWidget *notice);

// A dialog of fixed size (its layout's size) with a title and a close button
// only. Call after its layout is set.
void makeFixedDialog(QWidget *dialog);

// A window with a layout that can be enlarged: it never goes below what its
// content needs with the fonts in use, and it opens at `stated` or larger where
// the content asks for more. Title, system menu, minimise, maximise and close.
// Call after its layout is set.
void makeGrowable(QWidget *window, const QSize &stated);

// The opening height of a window whose grid should show `rows` rows: the
// window's height grown by what the grid's viewport lacks, at most `room`
// (the work area's height less the frame), at least `height`.
int heightShowingRows(int height, int viewportHeight, int rowHeight, int rows, int room);

// `wanted` made to fit `area`: no larger than the area (but not below `minimum`),
// then moved inside it.
QRect fittedInto(const QRect &wanted, const QRect &area, const QSize &minimum = {});

// The client rectangle `wanted` for `window`, fitted with its frame and its
// minimum size into the work area of the screen it is on.
QRect fittedOnScreen(const QWidget *window, const QRect &wanted);

// Where a window of `size` goes after one placed at `previous`: down and to the
// right by one step, back to the area's top-left corner when it would leave it
// (unless the one before is already there).
QPoint cascadedAfter(const QRect &previous, const QSize &size, const QRect &area);
constexpr int kCascadeStep = 32;

// Top-left corner of a box of `box` size centred over the window at `asker`,
// kept inside `area`. A window shorter than the box (the program's strip along
// the screen edge) has it centred across, and down the middle of the area.
QPoint centredOver(const QSize &box, const QRect &asker, const QRect &area);

// Moves `box` over `asker` as centredOver says; on the screen's centre without one.
void placeOver(QWidget *box, const QWidget *asker);

// The work area of the screen that holds most of `rect` (the primary screen
// when none does).
QRect workAreaFor(const QRect &rect);

// Marks a window as placed by someone who knows better than centring.
void markPlaced(QWidget *window);

} // namespace ostrivo::ui
