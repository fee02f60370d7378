#pragma once
// The main program's windows in the order they were made. The long-lived ones
// (and the data module) are owned here and destroyed in reverse order when the
// program ends; windows made on demand are only tracked and drop out of the
// list when they are deleted. The close of the main window walks this list to
// find a window that is still open.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace ostrivo {

class WindowRegistry {
public:
    WindowRegistry() = default;
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    // Takes ownership of a long-lived window or of the data module.
    template <typename T>
    T *own(std::unique_ptr<T> object)
    {
        T *raw = object.get();
        m_entries.push_back({QPointer<QObject>(raw), std::unique_ptr<QObject>(object.release())});
        return raw;
    }
    // Tracks a window made on demand, which its maker or Qt deletes.
    void track(QWidget *window);

    // The first window in creation order, other than `except`, that is visible.
    QWidget *firstVisibleExcept(const QWidget *except) const;
    // Every object still alive, in creation order.
    std::vector<QObject *> objects() const;

private:
    struct Entry {
        QPointer<QObject> object;
        std::unique_ptr<QObject> owned;  // empty for tracked windows
    };
    std::vector<Entry> m_entries;
};

} // namespace ostrivo
