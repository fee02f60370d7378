#pragma once
// A shared library opened when a command first needs it rather than when the
// program starts, and kept for the program's life so that the functions taken
// from it stay valid.
#include <QLibrary>
#include <QString>

namespace ostrivo {

class LateLibrary {
public:
    // Opens the library by its file name (its SONAME): failure is in error().
    explicit LateLibrary(const QString &fileName);

    // Takes the function `name` into `into`; false (and error() says why) when
    // the library is not open or has no such function.
    template <typename Function>
    bool resolve(const char *name, Function &into)
    {
        into = m_open ? reinterpret_cast<Function>(m_library.resolve(name)) : nullptr;
        if (!into && m_error.isEmpty())
            m_error = m_library.errorString();
        return into != nullptr;
    }

    // Empty while the library is open and every function asked for was found.
    const QString &error() const { return m_error; }

private:
    QLibrary m_library;
    bool m_open = false;
    QString m_error;
};

} // namespace ostrivo
