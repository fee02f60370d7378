#pragma once
// The fonts an installation ships in its program folder's fonts/ folder
// (cmake/Install.cmake), copied into a test's program folder so that the
// programs load them as they do when installed. OSTRIVO_FONT_DIR is given by
// the build to the test programs that include this.
#include <QDir>
#include <QFile>
#include <QString>

namespace ostrivo::test {

inline void copyShippedFonts(const QString &programFolder)
{
    const QDir from(QStringLiteral(OSTRIVO_FONT_DIR));
    const QDir to(programFolder);
    to.mkpath(QStringLiteral("fonts"));
    for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const QString name = QStringLiteral("LiberationSans-%1.ttf").arg(QLatin1String(style));
        QFile::copy(from.filePath(name), to.filePath(QStringLiteral("fonts/") + name));
    }
}

} // namespace ostrivo::test
