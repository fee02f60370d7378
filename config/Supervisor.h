#pragma once
// The configuration tool's supervisor: the name and password that open the
// database commands. Stored scrambled in [SQLConf] of ayarlar.ini as cnfunm and
// cnfups; until then the defaults shipped beside the program (kzvconfig.ini,
// [Supervisor] name and password) are in force.
#include <QString>
#include <optional>

namespace ostrivo {
class IniFile;
}

namespace ostrivo::config {

struct Credentials {
    QString name;
    QString password;

    // Exact comparison, with regard to case.
    bool matches(const QString &enteredName, const QString &enteredPassword) const
    {
        return name == enteredName && password == enteredPassword;
    }
};

// The shipped defaults; nothing when the file or one of its keys is missing.
std::optional<Credentials> defaultSupervisor();

// cnfunm and cnfups unscrambled; a key that is missing takes the default's
// value. Nothing when a value is neither stored nor shipped: then nobody can
// sign in until the defaults file is back.
std::optional<Credentials> readSupervisor(const IniFile &settings,
                                          const std::optional<Credentials> &defaults);

// Writes cnfunm and cnfups scrambled; false when the file could not be written.
bool writeSupervisor(IniFile &settings, const Credentials &credentials);

} // namespace ostrivo::config
