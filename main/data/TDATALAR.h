#pragma once
// The main program's data module: the one connection `_DBS_` and the values of
// the signed-in session. Created once at start and handed to the windows that
// use it; there is no other global state in the main program.
#include "shared/db/ConnectionSettings.h"
#include "shared/db/Database.h"

#include <QObject>
#include <QString>
#include <memory>

namespace ostrivo {

struct SignedInUser {
    int rid = 0;          // CurrentUserRID
    QString name;         // CurrentUserName
    QString passDigest;   // CurrentUserPass: the stored digest, valid until the next sign-in
    bool valid() const { return rid > 0; }
};

class TDATALAR : public QObject {
    Q_OBJECT
public:
    // The program folder is taken once, at creation (OSTRIVO_HOME or the executable's).
    explicit TDATALAR(QObject *parent = nullptr);
    ~TDATALAR() override;

    // `_DBS_`: always present; not connected until the sign-in connects it.
    db::Database &database() { return *m_database; }
    // Replaces the connection values (closing the old connection).
    void setConnectionSettings(const db::ConnectionSettings &settings);

    const QString &programFolder() const { return m_programFolder; }
    QString programFile(const QString &name) const;  // program folder + name, case-blind
    QString settingsFile() const;                    // ayarlar.ini

    SignedInUser currentUser;
    QString sqlDatePattern;  // dformat

private:
    QString m_programFolder;
    std::unique_ptr<db::Database> m_database;
};

} // namespace ostrivo
