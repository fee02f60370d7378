/*
 * Holds the program folder, fixed at construction, and the single Database, which starts with
 * empty connection settings until setConnectionSettings re-points it.
 */
#include "main/data/TDATALAR.h"

#include "shared/ini/ProgramFolder.h"

namespace ostrivo {

TDATALAR::TDATALAR()
    : m_programFolder(ostrivo::programFolder()), m_database(db::ConnectionSettings{})
{
}

void TDATALAR::setConnectionSettings(const db::ConnectionSettings &settings)
{
    m_database.reconfigure(settings);
}

QString TDATALAR::programFile(const QString &name) const
{
    return ostrivo::programFile(name);
}

QString TDATALAR::settingsFile() const
{
    return ostrivo::settingsFilePath();
}

} // namespace ostrivo
