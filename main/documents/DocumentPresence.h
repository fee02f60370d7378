#pragma once
// Who has a document open for editing. On a server shared by several
// workstations, opening a document for editing takes a lock on (kind, RID) that
// lasts as long as the connection's session, and records who holds it (user,
// workstation, since when) in AcikBelgeler. A second workstation learns who
// edits it; the lock goes when the editor closes or with the session of a
// workstation that crashed. A row whose session no longer holds the lock is
// stale and ignored. Engines without session locks (SQLite: one workstation)
// claim nothing; the program itself keeps one editor per document there.
#include "shared/db/Database.h"
#include "shared/docs/DocumentCodes.h"

#include <QDateTime>
#include <QString>

namespace ostrivo {

// The one who holds a document's lock, as recorded when it was taken.
struct PresenceHolder {
    QString user;
    QString workstation;
    QDateTime since;
    bool known() const { return !user.isEmpty() || !workstation.isEmpty(); }
};

// A lock this connection holds, for giving it back.
struct DocumentClaim {
    DocumentKind kind = DocumentKind::Quotation;
    int rid = 0;
    int session = 0;            // the server session that holds it
    quint64 connection = 0;     // Database::connectionGeneration() when it was taken
};

enum class PresenceOutcome {
    Claimed,        // this connection holds the document now
    HeldElsewhere,  // another session holds it: `holder` names it when recorded
    Unchecked,      // the engine has no session locks, or the server did not answer
};

struct PresenceResult {
    PresenceOutcome outcome = PresenceOutcome::Unchecked;
    DocumentClaim claim;    // for Claimed
    PresenceHolder holder;  // for HeldElsewhere
    db::DbError error;      // why a check could not be made (Unchecked)
};

class DocumentPresence {
public:
    // `user` and `workstation` are recorded with every claim this object makes.
    DocumentPresence(db::Database &db, QString user, QString workstation);

    // Takes the document's lock when it is free (dropping rows left by sessions
    // that are gone) and records this workstation as its holder, or names the
    // holder. A failed record keeps the lock: others are still kept out, only
    // without a name.
    PresenceResult claim(DocumentKind kind, int rid, const QDateTime &now = QDateTime::currentDateTime());
    // Gives the lock back and removes its row. A connection made again since the
    // claim has lost the lock with its old session: only the row goes.
    void release(const DocumentClaim &claim);

    // The lock's two numbers: a number of its own per kind, and the RID.
    static int lockSpace(DocumentKind kind);

private:
    PresenceHolder holderOf(DocumentKind kind, int rid);

    db::Database &m_db;
    QString m_user;
    QString m_workstation;
};

// "Bu belge şu anda ALİ tarafından düzenleniyor (MASA-2, 10:42'den beri)."; the
// date comes before the time when the lock was not taken `today`.
QString heldMessage(const PresenceHolder &holder, const QDate &today = QDate::currentDate());
// A clock time with the ablative suffix as it is read aloud: "10:42'den",
// "10:40'tan", "10:30'dan", "09:00'dan".
QString sinceText(const QTime &time);

} // namespace ostrivo
