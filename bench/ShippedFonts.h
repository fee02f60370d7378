#pragma once
// The fonts an installation ships in its program folder's fonts/ folder
// (cmake/Install.cmake), copied into a benchmark's program folder so that the
// programs load them at start as they do when installed. OSTRIVO_FONT_DIR is
// given by the build.
#include <QDir>
#include <QFile>
#include <QString>

namespace ostrivo::bench {

inline void copyShippedFonts(const QString &programFolder)
{
    const QDir from(QStringLiteral(OSTRIVO_FONT_DIR));
    QDir(programFolder).mkpath(QStringLiteral("fonts"));
    for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const QString name = QStringLiteral("LiberationSans-%1.ttf").arg(QLatin1String(style));
        QFile::copy(from.filePath(name), QDir(programFolder).filePath(QStringLiteral("fonts/") + name));
    }
}

} // namespace ostrivo::bench
