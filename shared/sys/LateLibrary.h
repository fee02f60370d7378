#pragma once
// A shared library opened when a command first needs it rather than when the
// program starts, and kept for the program's life so that the functions taken
// from it stay valid.
#include <QString>

namespace ostrivo {

class LateLibrary {
public:
    // Opens the library by its file name (its SONAME): failure is in error().
    explicit LateLibrary(const QString &fileName);
    LateLibrary(const LateLibrary &) = delete;
    LateLibrary &operator=(const LateLibrary &) = delete;

    // Takes the function `name` into `into`; false (and error() says why) when
    // the library is not open or has no such function.
    template <typename Function>
    bool resolve(const char *name, Function &into)
    {
        into = m_handle ? reinterpret_cast<Function>(symbol(name)) : nullptr;
        return into != nullptr;
    }

    // Empty while the library is open and every function asked for was found.
    const QString &error() const { return m_error; }

private:
    // The function's address, or null with the reason kept in m_error.
    void *symbol(const char *name);

    void *m_handle = nullptr;  // never closed: resolved functions stay valid
    QString m_error;
};

// The functions of a library, resolved once into an `Api` struct by
// `resolveAll(library, api)` on the first call and kept for the program's
// life; null, with the reason in `error`, when the library or one of its
// functions cannot be found.
template <typename Api, void (*resolveAll)(LateLibrary &, Api &)>
const Api *lateApi(const char *fileName, QString *error)
{
    struct Loaded {
        Api api;
        QString error;  // empty when every function was found
    };
    static const Loaded loaded = [fileName] {
        Loaded made;
        LateLibrary library(QString::fromLatin1(fileName));
        resolveAll(library, made.api);
        made.error = library.error();
        return made;
    }();
    if (!loaded.error.isEmpty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

} // namespace ostrivo
