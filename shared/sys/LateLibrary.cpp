#include "shared/sys/LateLibrary.h"

namespace ostrivo {

LateLibrary::LateLibrary(const QString &fileName) : m_library(fileName)
{
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    m_open = m_library.load();
    if (!m_open)
        m_error = m_library.errorString();
}

} // namespace ostrivo
