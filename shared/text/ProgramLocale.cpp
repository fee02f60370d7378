#include "shared/text/ProgramLocale.h"

#include <QLocale>

namespace ostrivo {

void useProgramLocale()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

} // namespace ostrivo
