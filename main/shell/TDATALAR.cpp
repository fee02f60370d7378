/*
 * Holds the program folder and owns the database connection. The connection starts with default
 * settings and is replaced whole by setConnectionSettings(), so a reference to the previous
 * Database must not be used after that call.
 */
#include "main/shell/TDATALAR.h"

#include "shared/ini/ProgramFolder.h"


namespace ostrivo {

TDATALAR::TDATALAR(QObject *parent)
    : QObject(parent), m_programFolder(::programFolder()),
      m_database(std::make_unique<db::Database>(db::ConnectionSettings{}))
{
    setObjectName(QStringLiteral("DATALAR"));
}

TDATALAR::~TDATALAR() = default;

void TDATALAR::setConnectionSettings(const db::ConnectionSettings &settings)
{
    m_database = std::make_unique<db::Database>(settings);
}

QString TDATALAR::programFile(const QString &name) const
{
    return ::programFile(name);
}

QString TDATALAR::settingsFile() const
{
    return ::settingsFilePath();
}

} // namespace ostrivo
