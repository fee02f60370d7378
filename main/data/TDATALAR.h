#pragma once
// The main program's data module: the one connection `_DBS_`, which lives as
// long as the program and is only re-pointed by the sign-in, and the values of
// the signed-in session. Made once at start and handed to the windows that use
// it; services take the connection and the session values they need.
#include "shared/db/Database.h"
#include "shared/ini/AppSettings.h"

#include <QString>

namespace ostrivo {

struct SignedInUser {
    int rid = 0;          // CurrentUserRID
    QString name;         // CurrentUserName
    QString passDigest;   // CurrentUserPass: the stored digest, valid until the next sign-in
    bool valid() const { return rid > 0; }
};

// What the sign-in sets for the rest of the program.
struct Session {
    SignedInUser user;
    QString sqlDatePattern;  // dformat
};

class TDATALAR {
public:
    // The program folder is taken once, at creation (OSTRIVO_HOME or the executable's).
    TDATALAR();
    TDATALAR(const TDATALAR &) = delete;
    TDATALAR &operator=(const TDATALAR &) = delete;

    // `_DBS_`: always the same object; not connected until the sign-in connects it.
    db::Database &database() { return m_database; }
    // Points `_DBS_` at other connection values (closing the old connection).
    void setConnectionSettings(const db::ConnectionSettings &settings);

    const QString &programFolder() const { return m_programFolder; }
    QString programFile(const QString &name) const;  // program folder + name, case-blind
    QString settingsFile() const;                    // ayarlar.ini
    AppSettings settings() const { return AppSettings(settingsFile()); }

    Session session;

private:
    QString m_programFolder;
    db::Database m_database;
};

} // namespace ostrivo
