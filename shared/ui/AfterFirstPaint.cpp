/*
 * Runs the stored work once, queued just after the first paint of any widget whose class inherits
 * the given one. Until then the filter watches every event in the application, and it removes
 * itself as soon as the work is queued.
 */
#include "shared/ui/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace ostrivo::ui {

AfterFirstPaint::AfterFirstPaint(const QMetaObject &windowClass, std::function<void()> work)
    : m_windowClass(windowClass), m_work(std::move(work))
{
    QCoreApplication::instance()->installEventFilter(this);
}

AfterFirstPaint::~AfterFirstPaint()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (m_work && event->type() == QEvent::Paint && watched->isWidgetType()
        && watched->metaObject()->inherits(&m_windowClass)) {
        // std::exchange empties m_work, so later paints fail the first test. The zero-delay call
        // is tied to this object and is dropped if this object is destroyed first.
        QTimer::singleShot(0, this, std::exchange(m_work, {}));
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ostrivo::ui
