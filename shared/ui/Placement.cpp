/*
 * Works out where windows go: pure functions compute rectangles and corners from given areas, and
 * the widget functions read the screens and move windows by them. fittedInto is the shared clamp
 * that fittedOnScreen and centredOver rely on, and workAreaFor picks the screen that holds most of
 * a rectangle. A dynamic property set by markPlaced lets centreOnScreen leave alone windows
 * already put back by other code.
 */
#include "shared/ui/Placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ostrivo::ui {

namespace {

constexpr const char *kPlacedProperty = "ostrivoPlaced";

// An empty QRect when there is no screen at all; callers check isValid before moving anything.
QRect screenArea(const QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void showCentredNow(QWidget *notice)
{
    centreOnScreen(notice);
    notice->show();
    notice->raise();
    notice->repaint();
    // Lets the notice paint before the caller's work blocks the loop, without running clicks or
    // keys meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void centreOnScreen(QWidget *window)
{
    if (window->property(kPlacedProperty).toBool())
        return;
    const QRect area = screenArea(window);
    if (area.isValid())
        window->move(area.center() - window->rect().center());
}

void makeFixedDialog(QWidget *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    if (QLayout *layout = dialog->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void makeGrowable(QWidget *window, const QSize &stated)
{
    window->setWindowFlags((window->windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint)
                           | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowCloseButtonHint);
    // Clears sizes fixed earlier; ensurePolished and activate let minimumSizeHint reflect the
    // style's fonts now. With stated 400x300 and a content minimum of 450x200, the window opens at
    // 450x300.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->ensurePolished();
    if (QLayout *layout = window->layout()) {
        layout->setSizeConstraint(QLayout::SetMinimumSize);
        layout->activate();
    }
    window->resize(stated.expandedTo(window->minimumSizeHint()));
}

int heightShowingRows(int height, int viewportHeight, int rowHeight, int rows, int room)
{
    // Example: height 300, viewport 200 and 15 rows of 20 lack 100, giving 400, cut to a room of
    // 350; a room below 300 keeps 300.
    const int lacking = rows * rowHeight - viewportHeight;
    return lacking > 0 ? std::max(height, std::min(height + lacking, room)) : height;
}

QRect fittedInto(const QRect &wanted, const QRect &area, const QSize &minimum)
{
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(area.size()).expandedTo(minimum));
    // Inside the area; one larger than the area starts at its top-left corner.
    fitted.moveLeft(std::max(area.left(), std::min(fitted.left(), area.right() - fitted.width() + 1)));
    fitted.moveTop(std::max(area.top(), std::min(fitted.top(), area.bottom() - fitted.height() + 1)));
    return fitted;
}

QRect fittedOnScreen(const QWidget *window, const QRect &wanted)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    // The frame's thickness on each side, from the difference between the frame and client
    // rectangles; fitting is done on the framed rectangle.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect withFrame = wanted.marginsAdded(frame);
    const QSize minimum = window->minimumSize().grownBy(frame);
    return fittedInto(withFrame, workAreaFor(withFrame), minimum).marginsRemoved(frame);
}

QPoint cascadedAfter(const QRect &previous, const QSize &size, const QRect &area)
{
    const QRect next(previous.topLeft() + QPoint(kCascadeStep, kCascadeStep), size);
    // Never exactly on top: a window filling the area steps on past its edge.
    if (area.contains(next) || previous.topLeft() == area.topLeft())
        return next.topLeft();
    return area.topLeft();
}

QPoint centredOver(const QSize &box, const QRect &asker, const QRect &area)
{
    QPoint centre = asker.center();
    if (asker.height() < box.height())
        centre.setY(area.center().y());
    QRect wanted(QPoint(), box);
    wanted.moveCenter(centre);
    return fittedInto(wanted, area).topLeft();
}

void placeOver(QWidget *box, const QWidget *asker)
{
    const QRect area = screenArea(asker ? asker : box);
    if (!area.isValid())
        return;
    const QRect over = asker ? asker->frameGeometry() : area;
    box->move(centredOver(box->frameGeometry().size(), over, area));
}

QRect workAreaFor(const QRect &rect)
{
    QRect best;
    qint64 bestShare = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(rect);
        // qint64 keeps the product of two large sides from overflowing int; on equal shares the
        // earlier screen stays.
        const qint64 share = qint64(common.width()) * common.height();
        if (share > bestShare) {
            bestShare = share;
            best = screen->availableGeometry();
        }
    }
    if (best.isValid())
        return best;
    QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry() : QRect();
}

void markPlaced(QWidget *window)
{
    window->setProperty(kPlacedProperty, true);
}

} // namespace ostrivo::ui
