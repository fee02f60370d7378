/*
 * Builds paths under the programs' folder: OSTRIVO_HOME, or the executable's folder when that is
 * empty, always ending in '/'. programFile appends a relative name part by part, taking for each
 * part an existing entry spelled with other case.
 */
#include "shared/ini/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ostrivo {

namespace {

// The entry of folder named like part, preferring the exact spelling.
QString matchingEntry(const QString &folder, const QString &part)
{
    if (QFileInfo::exists(folder + part))
        return part;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        // The first case-insensitive match in name order wins; with none, the part is kept as
        // given.
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return part;
}

} // namespace

QString programFolder()
{
    QString folder = qEnvironmentVariable("OSTRIVO_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString programFile(const QString &name)
{
    QString path = programFolder();
    // Empty parts are skipped, so "a//b" joins as "a/b" and "/a/" as "a".
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += matchingEntry(path, parts.at(i));
        if (i + 1 < parts.size())
            path += QLatin1Char('/');
    }
    return path;
}

QString settingsFilePath()
{
    return programFile(QStringLiteral("ayarlar.ini"));
}

} // namespace ostrivo
