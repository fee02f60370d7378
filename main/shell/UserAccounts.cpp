#include "main/shell/UserAccounts.h"

#include "main/shell/SignInService.h"
#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "shared/text/Md5.h"

#include <QSqlRecord>

namespace ostrivo {

namespace {

const QString kUsers = QStringLiteral("Users");
const QString kRid = QStringLiteral("RID");
const QString kUserName = QStringLiteral("USERNAME");
const QString kUserPass = QStringLiteral("USERPASS");

} // namespace

UserAccounts::UserAccounts(TDATALAR &data) : m_data(data) {}

db::Result<QList<UserRow>> UserAccounts::list()
{
    const auto rows = m_data.database().rows(
        QStringLiteral("SELECT RID, USERNAME, USERPASS FROM Users ORDER BY USERNAME, RID"));
    if (!rows)
        return rows.error();
    QList<UserRow> users;
    for (const QSqlRecord &row : rows.value())
        users.append({row.value(kRid).toInt(), row.value(kUserName).toString(),
                      row.value(kUserPass).toString()});
    return users;
}

AccountResult UserAccounts::create(const NewUserInput &input)
{
    if (input.password != input.confirmation)
        return {AccountOutcome::PasswordsDiffer, QString(), {}};
    if (input.name.trimmed().isEmpty())
        return {AccountOutcome::NameEmpty, QString(), {}};
    const QString name = SignInService::normalizedUserName(input.name);
    db::Database &db = m_data.database();
    if (SQLFILTER(db, name, kUserName, kUsers, 0) >= 1)
        return {AccountOutcome::NameTaken, name, {}};
    // Written directly rather than through the helpers: a failure is reported by
    // the window under its own tag, with the database's message.
    const auto written = db.exec(QStringLiteral("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)"),
                                 {name, MD5Hex(input.password)});
    if (!written)
        return {AccountOutcome::WriteFailed, name, written.message()};
    return {AccountOutcome::Done, name, {}};
}

AccountResult UserAccounts::change(const UserChangeInput &input)
{
    if (input.name.trimmed().isEmpty())
        return {AccountOutcome::NameEmpty, QString(), {}};
    if (input.changePassword) {
        if (input.password != input.confirmation)
            return {AccountOutcome::PasswordsDiffer, QString(), {}};
        if (MD5Hex(input.oldPassword) != input.storedDigest)
            return {AccountOutcome::OldPasswordWrong, QString(), {}};
    }
    const QString name = SignInService::normalizedUserName(input.name);
    db::Database &db = m_data.database();
    // The user's own row is left out, so keeping one's own name is allowed.
    if (SQLFILTER3(db, kUsers, QStringLiteral("(RID <> ?) and (USERNAME = ?)"), {input.rid, name})
        > 0)
        return {AccountOutcome::NameTaken, name, {}};
    const auto written =
        input.changePassword
            ? db.exec(QStringLiteral("UPDATE Users SET USERNAME = ?, USERPASS = ? WHERE RID = ?"),
                      {name, MD5Hex(input.password), input.rid})
            : db.exec(QStringLiteral("UPDATE Users SET USERNAME = ? WHERE RID = ?"), {name, input.rid});
    if (!written)
        return {AccountOutcome::WriteFailed, name, written.message()};
    return {AccountOutcome::Done, name, {}};
}

DeleteCheck UserAccounts::checkDelete(int rid)
{
    if (rid == m_data.currentUser.rid)
        return DeleteCheck::SignedInUser;
    db::Database &db = m_data.database();
    int uses = 0;
    for (const char *table : {"MTeklif", "MSparis"})
        for (const char *column : {"INS_USER", "UPDT_USER"})
            uses += SQLFILTER(db, qint64(rid), QLatin1String(column), QLatin1String(table), 0);
    return uses > 0 ? DeleteCheck::InUse : DeleteCheck::Allowed;
}

bool UserAccounts::remove(int rid)
{
    return DELETE_RECORD_(m_data.database(), kUsers, rid, kRid);
}

} // namespace ostrivo
