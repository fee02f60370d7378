/*
 * Carries out the user list's commands against the Users table. Each command runs its checks in a
 * fixed order and returns the first outcome that stops it. Checks that need no database come
 * first. refused() looks again at writes the database turns down, so a name that another
 * workstation took in between is reported as NameTaken. A password change is guarded by the digest
 * read with the list, and checkDelete() counts a user's uses in the quotation and order tables.
 */
#include "main/shell/UserAccounts.h"

#include "main/data/Queries.h"
#include "main/data/TDATALAR.h"
#include "main/shell/SignInService.h"
#include "shared/text/Md5.h"

#include <QSqlRecord>

namespace ostrivo {

namespace {

const QString kUsers = QStringLiteral("Users");
const QString kRid = QStringLiteral("RID");
const QString kUserName = QStringLiteral("USERNAME");
const QString kUserPass = QStringLiteral("USERPASS");
// Other users holding a name: the first value is the user's own RID to leave out, the second the
// normalised name.
const QString kOtherUserWithName = QStringLiteral("(RID <> ?) and (USERNAME = ?)");

} // namespace

UserAccounts::UserAccounts(db::Database &database, const Session &session)
    : m_db(database), m_session(session)
{
}

db::Result<QList<UserRow>> UserAccounts::list()
{
    // Ordered by name, then by RID among equal names; a failed query returns its error and no
    // rows.
    const auto rows =
        m_db.rows(QStringLiteral("SELECT RID, USERNAME, USERPASS FROM Users ORDER BY USERNAME, RID"));
    if (!rows)
        return rows.error();
    QList<UserRow> users;
    for (const QSqlRecord &row : rows.value())
        users.append({row.value(kRid).toInt(), row.value(kUserName).toString(),
                      row.value(kUserPass).toString()});
    return users;
}

AccountResult UserAccounts::refused(const db::DbError &error, const QString &name, int ownRid)
{
    // If this count cannot be made or finds no other holder, the write's own error is returned,
    // not the count's.
    const auto taken = queries::countWhere(m_db, kUsers, kOtherUserWithName, {ownRid, name});
    if (taken && taken.value() > 0)
        return {AccountOutcome::NameTaken, name, {}};
    return {AccountOutcome::WriteFailed, name, error};
}

AccountResult UserAccounts::create(const NewUserInput &input)
{
    // Passwords are compared before the name, so an empty name with differing passwords reports
    // PasswordsDiffer.
    if (input.password != input.confirmation)
        return {AccountOutcome::PasswordsDiffer, QString(), {}};
    if (input.name.trimmed().isEmpty())
        return {AccountOutcome::NameEmpty, QString(), {}};
    const QString name = SignInService::normalizedUserName(input.name);
    // Every existing user with the name counts here, since a new user has no row of its own to
    // leave out.
    const auto taken = queries::countCompare(m_db, name, kUserName, kUsers, 0);
    if (!taken)
        return {AccountOutcome::CheckFailed, name, taken.error()};
    if (taken.value() >= 1)
        return {AccountOutcome::NameTaken, name, {}};
    const auto written = m_db.exec(
        QStringLiteral("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)"),
        {name, MD5Hex(input.password)});
    // 0 stands for no own row, as the new user has no RID yet.
    if (!written)
        return refused(written.error(), name, 0);
    return {AccountOutcome::Done, name, {}};
}

AccountResult UserAccounts::change(const UserChangeInput &input)
{
    if (input.name.trimmed().isEmpty())
        return {AccountOutcome::NameEmpty, QString(), {}};
    if (input.changePassword) {
        if (input.password != input.confirmation)
            return {AccountOutcome::PasswordsDiffer, QString(), {}};
        // The old password is checked against the digest the list showed, not a fresh read; the
        // guarded UPDATE below catches a change made since.
        if (MD5Hex(input.oldPassword) != input.storedDigest)
            return {AccountOutcome::OldPasswordWrong, QString(), {}};
    }
    const QString name = SignInService::normalizedUserName(input.name);
    // The user's own row is left out, so keeping one's own name is allowed.
    const auto taken = queries::countWhere(m_db, kUsers, kOtherUserWithName, {input.rid, name});
    if (!taken)
        return {AccountOutcome::CheckFailed, name, taken.error()};
    if (taken.value() > 0)
        return {AccountOutcome::NameTaken, name, {}};
    // A new password is written only over the digest the old one was checked
    // against: one changed elsewhere meanwhile is not overwritten.
    const auto written =
        input.changePassword
            ? m_db.exec(QStringLiteral("UPDATE Users SET USERNAME = ?, USERPASS = ? "
                                       "WHERE RID = ? AND USERPASS = ?"),
                        {name, MD5Hex(input.password), input.rid, input.storedDigest})
            : m_db.exec(QStringLiteral("UPDATE Users SET USERNAME = ? WHERE RID = ?"),
                        {name, input.rid});
    if (!written)
        return refused(written.error(), name, input.rid);
    // One row written is success. Zero means the WHERE matched nothing, so the RID is looked up to
    // tell the cases apart.
    if (written.value() == 1)
        return {AccountOutcome::Done, name, {}};
    const auto present = queries::countCompare(m_db, qint64(input.rid), kRid, kUsers, 0);
    if (!present)
        return {AccountOutcome::CheckFailed, name, present.error()};
    // Row still present gives OldPasswordWrong, as its digest no longer matched; row gone gives
    // Vanished.
    return {present.value() > 0 ? AccountOutcome::OldPasswordWrong : AccountOutcome::Vanished, name,
            {}};
}

DeleteCheckResult UserAccounts::checkDelete(int rid)
{
    // The signed-in user is refused before any query runs.
    if (rid == m_session.user.rid)
        return {DeleteCheck::SignedInUser, {}};
    int uses = 0;
    // Four counts, creator and last editor in both tables, are summed: 2 quotations made plus 1
    // order last edited gives 3, so InUse. The first count that fails ends the check.
    for (const char *table : {"MTeklif", "MSparis"})
        for (const char *column : {"INS_USER", "UPDT_USER"}) {
            const auto counted = queries::countCompare(m_db, qint64(rid), QLatin1String(column),
                                                       QLatin1String(table), 0);
            if (!counted)
                return {DeleteCheck::CheckFailed, counted.error()};
            uses += counted.value();
        }
    return {uses > 0 ? DeleteCheck::InUse : DeleteCheck::Allowed, {}};
}

db::Result<bool> UserAccounts::remove(int rid)
{
    const auto removed = queries::deleteRows(m_db, kUsers, rid, kRid);
    if (!removed)
        return removed.error();
    // Zero rows deleted gives false rather than an error.
    return removed.value() > 0;
}

} // namespace ostrivo
