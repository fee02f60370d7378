#include "shared/ui/ProgramFonts.h"

#include "shared/ini/ProgramFolder.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace ostrivo {

int useFontsOf(const QString &folder)
{
    int loaded = 0;
    // Suffixes compared here rather than as name filters, which QDir turns
    // into regular expressions: that engine is not needed at start otherwise.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (!file.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive)
            && !file.endsWith(QLatin1String(".otf"), Qt::CaseInsensitive))
            continue;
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
