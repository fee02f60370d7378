#include "main/data/TDATALAR.h"

#include "shared/ini/ProgramFolder.h"


namespace ostrivo {

TDATALAR::TDATALAR(QObject *parent)
    : QObject(parent), m_programFolder(ostrivo::programFolder()),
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
    return ostrivo::programFile(name);
}

QString TDATALAR::settingsFile() const
{
    return ostrivo::settingsFilePath();
}

} // namespace ostrivo
