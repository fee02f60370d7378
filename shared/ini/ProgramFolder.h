#pragma once
// Where the programs keep their shared files (ayarlar.ini, SQL scripts): the
// folder of the executables, or OSTRIVO_HOME when that is set.
#include <QString>

namespace ostrivo {

// The folder with a trailing '/'.
QString programFolder();

// programFolder() + name. When a file of that name exists under another
// spelling of upper and lower case ("Ayarlar.ini" for "ayarlar.ini"), the
// existing file's path is returned instead, so files copied from systems that
// ignore case are still found. Each part of a relative path is matched.
QString programFile(const QString &name);

// The settings file shared by all programs.
QString settingsFilePath();

} // namespace ostrivo
