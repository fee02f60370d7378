#pragma once
// Files the configuration tool ships beside itself (creation scripts, demo
// data, its defaults).
#include <QString>

namespace ostrivo::config {

// Looked for in the program folder first, then beside the executable.
QString shippedFile(const QString &relativePath);

// The creation script of an engine ("sql/<engine>/cdb.sql").
QString shippedCreationScript(const QString &engineScriptFolder);

} // namespace ostrivo::config
