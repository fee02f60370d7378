#include "shared/text/ProgramLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ostrivo {

void useProgramLocale()
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkish);
    // Without the translation file Qt's dialogs stay in English; nothing else changes.
    auto *qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(turkish, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}

} // namespace ostrivo
