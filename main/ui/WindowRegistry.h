#pragma once
// Makes, keeps and finds the main program's windows, so that none can be
// forgotten by the "another window is open" check at exit.
//
// - single<T>(args...): a long-lived window, made on first use with `args` and
//   owned here until the program ends; later calls return the same window.
// - show<T>(args...): single<T>, then shown without being modal and raised.
// - open<T>(args...): a new window for each call (document editors), shown,
//   tracked, and deleted by Qt when it closes.
// Modal windows made for one use (lock, about, value prompt) live on their
// caller's stack: being modal, they cannot outlive the call that shows them.
#include "main/ui/Navigation.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <typeindex>
#include <vector>

namespace ostrivo {

class WindowRegistry {
public:
    WindowRegistry() = default;
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    template <typename T, typename... Args>
    T &single(Args &&...args)
    {
        if (T *made = find<T>())
            return *made;
        auto window = std::make_unique<T>(std::forward<Args>(args)...);
        T &made = *window;
        m_entries.push_back({std::type_index(typeid(T)), QPointer<QWidget>(window.get()),
                             std::unique_ptr<QWidget>(window.release())});
        return made;
    }

    template <typename T, typename... Args>
    T &show(Args &&...args)
    {
        T &window = single<T>(std::forward<Args>(args)...);
        raise(window);
        return window;
    }

    template <typename T, typename... Args>
    T *open(Args &&...args)
    {
        forgetClosed();
        auto *window = new T(std::forward<Args>(args)...);
        window->setAttribute(Qt::WA_DeleteOnClose);
        m_entries.push_back({std::type_index(typeid(T)), QPointer<QWidget>(window), nullptr});
        raise(*window);
        return window;
    }

    // The long-lived window of type T, or nullptr before its first use.
    template <typename T>
    T *find() const
    {
        for (const Entry &entry : m_entries)
            if (entry.owned && entry.type == std::type_index(typeid(T)))
                return static_cast<T *>(entry.window.data());
        return nullptr;
    }

    // The first window in the order they were made, other than `except`, that is visible.
    QWidget *firstVisibleExcept(const QWidget *except) const;
    // Every window still alive, in the order they were made.
    std::vector<QWidget *> windows() const;

    // How features open each other's windows; the top of the program supplies it.
    Navigation &navigation() { return m_navigation; }

private:
    struct Entry {
        std::type_index type;
        QPointer<QWidget> window;
        std::unique_ptr<QWidget> owned;  // empty for windows that delete themselves
    };
    static void raise(QWidget &window);
    void forgetClosed();

    std::vector<Entry> m_entries;
    Navigation m_navigation;
};

} // namespace ostrivo
