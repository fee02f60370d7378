#pragma once
// The users who may sign in: listing, creating, changing and deleting them.
// Names are stored trimmed and upper-cased by the Turkish rule, passwords as
// the upper-case MD5 hex digest of their Windows-1254 bytes.
#include "shared/db/DbResult.h"

#include <QList>
#include <QString>

namespace ostrivo {

class TDATALAR;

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
    WriteFailed,       // the database refused the row; `error` holds its message
};

struct AccountResult {
    AccountOutcome outcome = AccountOutcome::WriteFailed;
    QString name;  // the normalised name, once the checks got that far
    QString error; // the database's message when the write failed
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
};

class UserAccounts {
public:
    explicit UserAccounts(TDATALAR &data);

    // Every user, ordered by name.
    db::Result<QList<UserRow>> list();

    AccountResult create(const NewUserInput &input);
    AccountResult change(const UserChangeInput &input);

    DeleteCheck checkDelete(int rid);
    bool remove(int rid);

private:
    TDATALAR &m_data;
};

} // namespace ostrivo
