/*
 * Builds document presence on the dialect's session locks. claim tries a lock in a lock space of
 * its own per kind, keyed by the RID, and on success replaces the document's AcikBelgeler rows
 * with one for this session; release gives back the lock and removes that row. holderOf reads the
 * row of the session that holds the lock now, and heldMessage with sinceText turn it into the
 * message a second workstation sees.
 */
#include "main/documents/DocumentPresence.h"

#include "shared/db/Dialect.h"
#include "shared/text/Dates.h"

#include <QSqlRecord>

namespace ostrivo {

namespace {

// Lock numbers of the first number's range that no other lock of the program uses.
constexpr int kLockSpaceBase = 7100;

} // namespace

DocumentPresence::DocumentPresence(db::Database &db, QString user, QString workstation)
    : m_db(db), m_user(std::move(user)), m_workstation(std::move(workstation))
{
}

int DocumentPresence::lockSpace(DocumentKind kind)
{
    // A quotation and an order with the same RID therefore take different locks; a kind whose code
    // is 2 uses space 7102.
    return kLockSpaceBase + int(kind.code());
}

PresenceResult DocumentPresence::claim(DocumentKind kind, int rid, const QDateTime &now)
{
    PresenceResult result;
    const db::Dialect &dialect = m_db.dialect();
    // The default result is Unchecked with no error, which is what a dialect without session locks
    // gets.
    if (!dialect.hasSessionLocks())
        return result;
    const int space = lockSpace(kind);
    const auto taken = dialect.trySessionLock(m_db, space, rid);
    // A failed try-lock is also Unchecked, but it carries the error.
    if (!taken) {
        result.error = taken.error();
        return result;
    }
    if (!taken.value()) {
        result.outcome = PresenceOutcome::HeldElsewhere;
        result.holder = holderOf(kind, rid);
        return result;
    }
    const auto session = dialect.sessionId(m_db);
    result.outcome = PresenceOutcome::Claimed;
    // An unreadable session id is stored as 0; the connection generation lets release tell whether
    // this lock outlived a reconnect.
    result.claim = {kind, rid, session.valueOr(0), m_db.connectionGeneration()};
    // Rows of the document left by other sessions are stale now that this one
    // holds the lock.
    (void)m_db.transaction([&]() -> db::Status {
        const QVariantList key = {int(kind.code()), rid};
        if (auto gone = m_db.exec(QStringLiteral("DELETE FROM AcikBelgeler WHERE TUR = ? AND BELGE = ?"),
                                  key);
            !gone)
            return gone.status();
        return m_db
            .exec(QStringLiteral("INSERT INTO AcikBelgeler (TUR, BELGE, OTURUM, KULLANICI, MASA, "
                                 "BASLANGIC) VALUES (?, ?, ?, ?, ?, ?)"),
                  key + QVariantList{result.claim.session, m_user, m_workstation, now})
            .status();
    });
    return result;
}

void DocumentPresence::release(const DocumentClaim &claim)
{
    const db::Dialect &dialect = m_db.dialect();
    if (!dialect.hasSessionLocks() || !m_db.isApplicationOpen())
        return;
    // The row delete also matches the session, so a row written by the session that holds the
    // document now is left alone.
    if (m_db.connectionGeneration() == claim.connection)
        (void)dialect.releaseSessionLock(m_db, lockSpace(claim.kind), claim.rid);
    (void)m_db.exec(QStringLiteral("DELETE FROM AcikBelgeler WHERE TUR = ? AND BELGE = ? AND OTURUM = ?"),
                    {int(claim.kind.code()), claim.rid, claim.session});
}

PresenceHolder DocumentPresence::holderOf(DocumentKind kind, int rid)
{
    // Only the row of the session that holds the lock now counts.
    const auto session = m_db.dialect().sessionLockHolder(m_db, lockSpace(kind), rid);
    // A failed lookup or no holder gives an empty holder, which heldMessage turns into its message
    // without a name.
    if (!session || session.value() == 0)
        return {};
    const auto rows = m_db.rows(QStringLiteral("SELECT KULLANICI, MASA, BASLANGIC FROM AcikBelgeler "
                                               "WHERE TUR = ? AND BELGE = ? AND OTURUM = ?"),
                                {int(kind.code()), rid, session.value()});
    if (!rows || rows->empty())
        return {};
    const QSqlRecord &row = rows->front();
    return {row.value(0).toString(), row.value(1).toString(), dateTimeFromDb(row.value(2))};
}

QString sinceText(const QTime &time)
{
    // The suffix follows the last word read aloud: the minutes, or the hour on
    // the hour ("on" for 10:00, "sıfır" for 00:00).
    const int spoken = time.minute() != 0 ? time.minute() : time.hour();
    static const char *const units[] = {"", "den", "den", "ten", "ten", "ten", "dan", "den", "den", "dan"};
    static const char *const tens[] = {"dan", "dan", "den", "dan", "tan", "den"};
    const char *suffix = spoken % 10 != 0 ? units[spoken % 10] : tens[spoken / 10];
    return time.toString(QStringLiteral("HH:mm")) + u'\'' + QLatin1String(suffix);
}

QString heldMessage(const PresenceHolder &holder, const QDate &today)
{
    if (!holder.known())
        return QStringLiteral("Bu belge şu anda başka bir masada düzenleniyor.");
    if (!holder.since.isValid())
        return QStringLiteral("Bu belge şu anda %1 tarafından düzenleniyor (%2).")
            .arg(holder.user, holder.workstation);
    QString since = sinceText(holder.since.time());
    if (holder.since.date() != today)
        since = holder.since.date().toString(QStringLiteral("dd.MM.yyyy")) + u' ' + since;
    return QStringLiteral("Bu belge şu anda %1 tarafından düzenleniyor (%2, %3 beri).")
        .arg(holder.user, holder.workstation, since);
}

} // namespace ostrivo
