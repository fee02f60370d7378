#include "shared/sys/LateLibrary.h"

#include <dlfcn.h>

namespace ostrivo {

namespace {

QString lastLoaderError()
{
    const char *reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QString();
}

} // namespace

// dlopen with the SONAME as it stands: the dynamic linker finds it on its own
// search path at once (and returns the copy a Qt driver already loaded), where
// QLibrary would first try the name with its own suffixes in every folder.
LateLibrary::LateLibrary(const QString &fileName)
{
    m_handle = dlopen(fileName.toLocal8Bit().constData(), RTLD_NOW | RTLD_NODELETE);
    if (!m_handle)
        m_error = lastLoaderError();
}

void *LateLibrary::symbol(const char *name)
{
    dlerror();
    void *address = dlsym(m_handle, name);
    if (!address && m_error.isEmpty())
        m_error = QStringLiteral("%1: %2").arg(QLatin1String(name), lastLoaderError());
    return address;
}

} // namespace ostrivo
