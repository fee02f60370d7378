/*
 * Finds files shipped with the configuration tool: a copy in the program folder takes precedence
 * over one beside the executable. The creation script's path is built from the engine's script
 * folder.
 */
#include "config/ShippedFiles.h"

#include "shared/ini/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ostrivo::config {

QString shippedFile(const QString &relativePath)
{
    const QString inProgramFolder = programFile(relativePath);
    if (QFileInfo::exists(inProgramFolder))
        return inProgramFolder;
    // This path is returned even when no file exists there; callers check for the file themselves.
    return QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
}

QString shippedCreationScript(const QString &engineScriptFolder)
{
    return shippedFile(QStringLiteral("sql/%1/cdb.sql").arg(engineScriptFolder));
}

} // namespace ostrivo::config
