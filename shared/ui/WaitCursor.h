#pragma once
// The hourglass pointer while a long step runs in the window's own thread; the
// pointer returns to normal when the scope ends, however it ends.
#include <QApplication>
#include <QCursor>

namespace ostrivo::ui {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace ostrivo::ui
