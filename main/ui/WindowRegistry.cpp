/*
 * Keeps the window entries in creation order, each with a guarded pointer and, for long-lived
 * windows, the owning pointer as well.
 */
#include "main/ui/WindowRegistry.h"

namespace ostrivo {

WindowRegistry::~WindowRegistry()
{
    // Later windows may refer to earlier ones: the last made goes first.
    while (!m_entries.empty()) {
        m_entries.back().owned.reset();
        m_entries.pop_back();
    }
}

void WindowRegistry::raise(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void WindowRegistry::forgetClosed()
{
    // Drops only self-deleting windows whose guarded pointer Qt has cleared; owned entries always
    // stay.
    std::erase_if(m_entries, [](const Entry &e) { return !e.owned && e.window.isNull(); });
}

QWidget *WindowRegistry::firstVisibleExcept(const QWidget *except) const
{
    for (const Entry &entry : m_entries) {
        // The guarded pointer is null once a self-deleting window has been deleted, so such
        // entries are skipped.
        QWidget *widget = entry.window.data();
        if (widget && widget != except && widget->isVisible())
            return widget;
    }
    return nullptr;
}

std::vector<QWidget *> WindowRegistry::windows() const
{
    std::vector<QWidget *> alive;
    for (const Entry &entry : m_entries)
        if (entry.window)
            alive.push_back(entry.window.data());
    return alive;
}

} // namespace ostrivo
