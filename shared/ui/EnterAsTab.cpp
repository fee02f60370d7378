#include "shared/ui/EnterAsTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace ostrivo::ui {

EnterAsTab::EnterAsTab(QWidget *window) : QObject(window), m_window(window->window())
{
    setObjectName(QStringLiteral("EnterAsTab"));
}

EnterAsTab *EnterAsTab::install(QWidget *window)
{
    // Installed on the application so that the key is seen before the focused
    // control acts on it (a push button would otherwise click, a dialog press
    // its default button).
    auto *filter = new EnterAsTab(window);
    qApp->installEventFilter(filter);
    return filter;
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window)
        return false;
    // Multi-line boxes keep their Enter unless they hold a single paragraph.
    if ((qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget))
        && !widget->property(kSingleParagraph).toBool())
        return false;
    if (widget->property(kOwnEnter).toBool())
        return false;
    // Grids move between their cells themselves, editors of cells included.
    for (QWidget *w = widget; w && w != m_window; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView *>(w))
            return false;
    // A Tab sent to the focused control moves on exactly as a typed Tab does.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &tab);
    return true;
}

} // namespace ostrivo::ui
