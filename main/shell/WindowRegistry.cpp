/*
 * Keeps windows in creation order, each with a guarded pointer and, for owned ones, the ownership.
 */
#include "main/shell/WindowRegistry.h"

#include <algorithm>

namespace ostrivo {

WindowRegistry::~WindowRegistry()
{
    // Later windows may refer to earlier ones (every window to the data module).
    while (!m_entries.empty()) {
        // Last-made first, so each object goes before earlier ones it may refer to; tracked
        // entries own nothing.
        m_entries.back().owned.reset();
        m_entries.pop_back();
    }
}

void WindowRegistry::track(QWidget *window)
{
    if (!window)
        return;
    // Deleted tracked windows are purged here; owned entries stay until the destructor.
    std::erase_if(m_entries, [](const Entry &e) { return !e.owned && e.object.isNull(); });
    const bool known = std::any_of(m_entries.begin(), m_entries.end(),
                                   [window](const Entry &e) { return e.object == window; });
    // A window tracked twice keeps its first place.
    if (!known)
        m_entries.push_back({QPointer<QObject>(window), nullptr});
}

QWidget *WindowRegistry::firstVisibleExcept(const QWidget *except) const
{
    for (const Entry &entry : m_entries) {
        // The cast drops deleted entries and non-widget objects.
        auto *widget = qobject_cast<QWidget *>(entry.object.data());
        if (widget && widget != except && widget->isVisible())
            return widget;
    }
    return nullptr;
}

std::vector<QObject *> WindowRegistry::objects() const
{
    std::vector<QObject *> alive;
    for (const Entry &entry : m_entries) {
        if (entry.object)
            alive.push_back(entry.object.data());
    }
    return alive;
}

} // namespace ostrivo
