#pragma once
// Work that waits until a window is on screen: it runs once, queued right
// after the first paint of a window of the given class (a window is painted
// only once it is shown on screen). Installed on the application, so it sees
// the paint before the window does: the work is queued ahead of anything the
// window itself queues while painting.
#include <QObject>

#include <functional>

namespace ostrivo::ui {

class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(const QMetaObject &windowClass, std::function<void()> work);
    ~AfterFirstPaint() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QMetaObject &m_windowClass;
    std::function<void()> m_work;
};

} // namespace ostrivo::ui
