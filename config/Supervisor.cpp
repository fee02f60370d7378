/*
 * Reads and writes the supervisor credentials. Stored values in [SQLConf] are scrambled with
 * `EnCrypt` and `DeCrypt`, while the shipped defaults in kzvconfig.ini [Supervisor] are read as
 * plain text. `readSupervisor` takes the name and password separately, each falling back to the
 * default's value when its key is absent.
 */
#include "config/Supervisor.h"

#include "config/ShippedFiles.h"
#include "shared/crypt/Scrambler.h"
#include "shared/ini/IniFile.h"

namespace ostrivo::config {

namespace {

const QString kSection = QStringLiteral("SQLConf");
const QString kName = QStringLiteral("cnfunm");
const QString kPassword = QStringLiteral("cnfups");

// An absent key, told apart from a stored empty value (empty credentials are allowed).
std::optional<QString> stored(const IniFile &settings, const QString &key)
{
    // A newline is used as the fallback value, so a missing key can be told apart from a stored
    // empty value.
    const QString absent = QStringLiteral("\n");  // no line of the file can hold it
    const QString value = settings.readString(kSection, key, absent);
    if (value == absent)
        return std::nullopt;
    // Only values that are actually present are unscrambled.
    return DeCrypt(value);
}

} // namespace

std::optional<Credentials> defaultSupervisor()
{
    const IniFile defaults(shippedFile(QStringLiteral("kzvconfig.ini")));
    const QString section = QStringLiteral("Supervisor");
    const QString absent = QStringLiteral("\n");
    const QString name = defaults.readString(section, QStringLiteral("name"), absent);
    const QString password = defaults.readString(section, QStringLiteral("password"), absent);
    // Both default keys are needed; a file with only one of them counts as having no defaults.
    if (name == absent || password == absent)
        return std::nullopt;
    return Credentials{name, password};
}

std::optional<Credentials> readSupervisor(const IniFile &settings,
                                          const std::optional<Credentials> &defaults)
{
    const std::optional<QString> name = stored(settings, kName);
    const std::optional<QString> password = stored(settings, kPassword);
    // Example: a stored name, a missing password and shipped defaults give the stored name with
    // the default password. Without defaults, either missing key gives nothing.
    if ((!name || !password) && !defaults)
        return std::nullopt;
    return Credentials{name.value_or(defaults ? defaults->name : QString()),
                       password.value_or(defaults ? defaults->password : QString())};
}

bool writeSupervisor(IniFile &settings, const Credentials &credentials)
{
    // Both keys go in one batch, so a single write result covers the name and the password.
    return settings.write(IniBatch()
                              .setString(kSection, kName, EnCrypt(credentials.name))
                              .setString(kSection, kPassword, EnCrypt(credentials.password)));
}

} // namespace ostrivo::config
