/*
 * Converts between engines and their names, and splits the server setting into host and port.
 * engineFromName falls back to SQLite for any name, while engineNamed reports an unknown name as
 * empty so that a setting can be rejected.
 */
#include "shared/db/ConnectionSettings.h"

#include <QDir>

#include <ostream>

namespace ostrivo::db {

QString engineName(Engine engine)
{
    return engine == Engine::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

void PrintTo(Engine engine, std::ostream *out)
{
    *out << engineName(engine).toStdString();
}

Engine engineFromName(const QString &name)
{
    return name.trimmed().compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0
               ? Engine::PostgreSQL
               : Engine::SQLite;
}

std::optional<Engine> engineNamed(const QString &name)
{
    const QString text = name.trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
        return Engine::SQLite;
    if (text.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0)
        return Engine::PostgreSQL;
    return std::nullopt;
}

QString ConnectionSettings::host() const
{
    // The last colon separates the port, so "db:6543" gives host "db".
    const int colon = server.lastIndexOf(QLatin1Char(':'));
    return (colon < 0 ? server : server.left(colon)).trimmed();
}

int ConnectionSettings::port() const
{
    const int colon = server.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int value = colon < 0 ? 0 : server.mid(colon + 1).trimmed().toInt(&ok);
    // A missing, non-numeric or non-positive port gives 5432: "db", "db:abc" and "db:0" all give
    // 5432, and "db:6543" gives 6543.
    return ok && value > 0 ? value : 5432;
}

QString ConnectionSettings::sqliteFile() const
{
    // QDir adds the separator between the folder and "<database>.sqlite".
    return QDir(dataDir).filePath(database + QStringLiteral(".sqlite"));
}

} // namespace ostrivo::db
