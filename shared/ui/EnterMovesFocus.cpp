#include "shared/ui/EnterMovesFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace ostrivo::ui {

EnterMovesFocus::EnterMovesFocus(QWidget *window) : QObject(window), m_window(window->window())
{
    setObjectName(QStringLiteral("EnterMovesFocus"));
}

EnterMovesFocus *EnterMovesFocus::install(QWidget *window)
{
    // On the application, so the window sees the key before the focused control
    // acts on it (a button would click, a dialog press its default button).
    auto *filter = new EnterMovesFocus(window);
    qApp->installEventFilter(filter);
    return filter;
}

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window || qobject_cast<QPlainTextEdit *>(widget)
        || qobject_cast<QTextEdit *>(widget))
        return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &tab);
    return true;
}

} // namespace ostrivo::ui
