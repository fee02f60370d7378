#pragma once
// A library loaded by name when first needed rather than when the program
// starts, its functions resolved into a table of pointers once. Never
// unloaded: the functions stay valid for the program's life.
//
//   const Api *api() {
//       static const LoadedApi<Api> loaded = loadApi<Api>(SONAME, [](LoadedLibrary &l, Api &a) {
//           l.resolve("f", a.f).resolve("g", a.g);
//       });
//       return loaded.get(error);
//   }
#include <QLibrary>
#include <QString>

namespace ostrivo {

class LoadedLibrary {
public:
    explicit LoadedLibrary(const QString &soname) : m_library(soname)
    {
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        m_ok = m_library.load();
    }

    // Fills `into` with the function `name`; after a miss, does nothing more.
    template <typename Function>
    LoadedLibrary &resolve(const char *name, Function &into)
    {
        if (m_ok) {
            into = reinterpret_cast<Function>(m_library.resolve(name));
            m_ok = into != nullptr;
        }
        return *this;
    }

    // Why the library or one of its functions is missing; empty when all were found.
    QString error() const { return m_ok ? QString() : m_library.errorString(); }

private:
    QLibrary m_library;
    bool m_ok = false;
};

template <typename Api>
struct LoadedApi {
    Api api;
    QString error;  // empty when every function was found

    // The functions; null, with the reason in `why`, when some are missing.
    const Api *get(QString *why) const
    {
        if (error.isEmpty())
            return &api;
        if (why)
            *why = error;
        return nullptr;
    }
};

template <typename Api, typename Resolve>
LoadedApi<Api> loadApi(const QString &soname, Resolve resolve)
{
    LoadedApi<Api> loaded;
    LoadedLibrary library(soname);
    resolve(library, loaded.api);
    loaded.error = library.error();
    return loaded;
}

} // namespace ostrivo
