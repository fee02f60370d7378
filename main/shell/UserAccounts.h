#pragma once
// The users who may sign in: listing, creating, changing and deleting them.
// Names are stored trimmed and upper-cased by the Turkish rule, passwords as
// the upper-case MD5 hex digest of their Windows-1254 bytes. A check that
// cannot be made (the database failed) never lets its write through.
#include "shared/db/DbResult.h"

#include <QList>
#include <QString>

namespace ostrivo {

namespace db {
class Database;
}
struct Session;

struct UserRow {
    int rid = 0;
    QString name;        // USERNAME
    QString passDigest;  // USERPASS
};

enum class AccountOutcome {
    Done,
    PasswordsDiffer,   // password and its confirmation are not the same text
    NameEmpty,
    NameTaken,         // another user has the normalised name
    OldPasswordWrong,  // change: the old password does not give the stored digest
                       // (or the password was changed elsewhere since it was read)
    Vanished,          // change: the user was deleted elsewhere; nothing written
    CheckFailed,       // the duplicate check could not be made; nothing written
    WriteFailed,       // the database refused the row
};

struct AccountResult {
    AccountOutcome outcome = AccountOutcome::WriteFailed;
    QString name;       // the normalised name, once the checks got that far
    db::DbError error;  // the database's failure for CheckFailed and WriteFailed
};

struct NewUserInput {
    QString name;
    QString password;
    QString confirmation;
};

struct UserChangeInput {
    int rid = 0;
    QString storedDigest;  // USERPASS as the list showed it
    QString name;
    bool changePassword = false;  // without it the password boxes are ignored
    QString oldPassword;
    QString password;
    QString confirmation;
};

enum class DeleteCheck {
    Allowed,
    SignedInUser,  // the user signed in at this workstation
    InUse,         // recorded as creator or last editor of a quotation or order
    CheckFailed,   // the uses could not be counted; the user stays
};

struct DeleteCheckResult {
    DeleteCheck check = DeleteCheck::CheckFailed;
    db::DbError error;  // for CheckFailed
};

class UserAccounts {
public:
    // The signed-in user is read from the session at each check.
    UserAccounts(db::Database &database, const Session &session);

    // Every user, ordered by name.
    db::Result<QList<UserRow>> list();

    AccountResult create(const NewUserInput &input);
    AccountResult change(const UserChangeInput &input);

    DeleteCheckResult checkDelete(int rid);
    // False when there was no such user (deleted elsewhere meanwhile).
    db::Result<bool> remove(int rid);

private:
    // After a refused write: NameTaken when the name is now used (another
    // workstation took it first and the unique index refused ours).
    AccountResult refused(const db::DbError &error, const QString &name, int ownRid);

    db::Database &m_db;
    const Session &m_session;
};

} // namespace ostrivo
