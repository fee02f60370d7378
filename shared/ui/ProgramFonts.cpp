#include "shared/ui/ProgramFonts.h"

#include "shared/ini/ProgramFolder.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace ostrivo {

int useFontsOf(const QString &folder)
{
    int loaded = 0;
    const QStringList files = QDir(folder).entryList(
        {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(QDir(folder).filePath(file)) >= 0)
            ++loaded;
    }
    const QString arial = QStringLiteral("Arial");
    const QString standIn = QStringLiteral("Liberation Sans");
    if (!QFontDatabase::hasFamily(arial) && QFontDatabase::hasFamily(standIn)
        && !QFont::substitutes(arial).contains(standIn))
        QFont::insertSubstitution(arial, standIn);
    return loaded;
}

int useProgramFonts()
{
    return useFontsOf(programFile(QStringLiteral("fonts")));
}

} // namespace ostrivo
