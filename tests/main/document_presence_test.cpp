// Who has a document open: two connections as two workstations on one
// database. On PostgreSQL the second learns who edits a document, and edits
// it at once when the first lets go, closes its connection or is killed;
// rows of sessions that are gone are ignored. SQLite claims nothing.
#include "main/documents/DocumentPresence.h"
#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>
#include <QThread>

using namespace ostrivo;
using ostrivo::db::Engine;

namespace {

class DocumentPresenceTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        other = testDb->open();
        ASSERT_NE(other, nullptr);
    }
    // What a claim gives on this engine when the server would say `outcome`.
    PresenceOutcome onEngine(PresenceOutcome outcome) const
    {
        return engine() == Engine::PostgreSQL ? outcome : PresenceOutcome::Unchecked;
    }
    QStringList holders()
    {
        QStringList found;
        auto rows = db->rows("SELECT KULLANICI, MASA FROM AcikBelgeler ORDER BY KULLANICI");
        EXPECT_TRUE(rows.ok()) << rows.message().toStdString();
        if (rows)
            for (const QSqlRecord &row : rows.value())
                found << row.value(0).toString() + "@" + row.value(1).toString();
        return found;
    }

    std::unique_ptr<db::Database> other;  // the second workstation
    const QDateTime since{QDate::currentDate(), QTime(10, 42)};
};

TEST_P(DocumentPresenceTest, SecondWorkstationLearnsWhoEditsUntilTheFirstLetsGo)
{
    DocumentPresence first(*db, "ALİ", "MASA-2");
    DocumentPresence second(*other, "VELİ", "MASA-5");

    const PresenceResult claimed = first.claim(DocumentKind::Quotation, 12, since);
    ASSERT_EQ(claimed.outcome, onEngine(PresenceOutcome::Claimed));
    // A row left by a session that is gone names nobody.
    ASSERT_TRUE(db->exec("INSERT INTO AcikBelgeler (TUR, BELGE, OTURUM, KULLANICI, MASA) "
                         "VALUES (0, 12, 1, 'ESKİ', 'MASA-9')").ok());

    const PresenceResult refused = second.claim(DocumentKind::Quotation, 12);
    EXPECT_EQ(refused.outcome, onEngine(PresenceOutcome::HeldElsewhere));
    if (engine() == Engine::PostgreSQL) {
        EXPECT_EQ(heldMessage(refused.holder),
                  "Bu belge şu anda ALİ tarafından düzenleniyor (MASA-2, 10:42'den beri).");
    }
    EXPECT_EQ(second.claim(DocumentKind::Order, 12).outcome, onEngine(PresenceOutcome::Claimed))
        << "an order of the same number is another document";

    first.release(claimed.claim);
    const PresenceResult taken = second.claim(DocumentKind::Quotation, 12);
    EXPECT_EQ(taken.outcome, onEngine(PresenceOutcome::Claimed));
    if (engine() == Engine::PostgreSQL) {
        EXPECT_EQ(holders(), QStringList({"VELİ@MASA-5", "VELİ@MASA-5"}))
            << "the quotation and the order, the stale row gone";
    }
}

// The first workstation's session ends without letting go: its lock goes with it.
TEST_P(DocumentPresenceTest, SessionThatEndsFreesItsDocumentsAtOnce)
{
    const std::pair<const char *, bool> endings[] = {{"connection closed", false},
                                                     {"server process killed", true}};
    for (const auto &[ending, killed] : endings) {
        SCOPED_TRACE(ending);
        auto firstDb = testDb->open();
        ASSERT_NE(firstDb, nullptr);
        DocumentPresence first(*firstDb, "ALİ", "MASA-2");
        DocumentPresence second(*other, "VELİ", "MASA-5");
        ASSERT_EQ(first.claim(DocumentKind::Order, 7, since).outcome, onEngine(PresenceOutcome::Claimed));
        ASSERT_EQ(second.claim(DocumentKind::Order, 7).outcome, onEngine(PresenceOutcome::HeldElsewhere));

        const int pid = firstDb->dialect().sessionId(*firstDb).value();
        if (killed && engine() == Engine::PostgreSQL) {
            // Waits up to 5 s for the process to be gone.
            auto gone = other->scalar("SELECT pg_terminate_backend(?, 5000)", {pid});
            ASSERT_TRUE(gone.ok() && gone.value().toBool()) << gone.message().toStdString();
        } else {
            firstDb->close();
            // The server ends the session a moment after the client has gone.
            for (int wait = 0; engine() == Engine::PostgreSQL && wait < 100; ++wait) {
                if (other->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?", {pid})
                        .value().toInt() == 0)
                    break;
                QThread::msleep(50);
            }
        }
        const PresenceResult taken = second.claim(DocumentKind::Order, 7);
        EXPECT_EQ(taken.outcome, onEngine(PresenceOutcome::Claimed));
        if (engine() == Engine::PostgreSQL) {
            EXPECT_EQ(holders(), QStringList{"VELİ@MASA-5"}) << "the dead session's row is gone";
        }
        second.release(taken.claim);
    }
}

TEST_P(DocumentPresenceTest, OlderDatabaseKeepsOthersOutAndTheUpdateScriptAddsTheTable)
{
    auto update = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/%1/open_documents.sql")
                                         .arg(db->dialect().scriptFolder()));
    ASSERT_TRUE(update.ok());
    const QStringList columns = test::catalogueColumns(*db, "AcikBelgeler");
    EXPECT_EQ(columns, QStringList({"TUR", "BELGE", "OTURUM", "KULLANICI", "MASA", "BASLANGIC"}));
    ASSERT_TRUE(db->exec("DROP TABLE AcikBelgeler").ok());
    // Before the update the lock still keeps others out, only without a name.
    DocumentPresence first(*db, "ALİ", "MASA-2");
    const PresenceResult claimed = first.claim(DocumentKind::Quotation, 3);
    EXPECT_EQ(claimed.outcome, onEngine(PresenceOutcome::Claimed));
    const PresenceResult refused = DocumentPresence(*other, "VELİ", "MASA-5").claim(DocumentKind::Quotation, 3);
    EXPECT_EQ(refused.outcome, onEngine(PresenceOutcome::HeldElsewhere));
    EXPECT_FALSE(refused.holder.known());
    first.release(claimed.claim);

    for (int run = 0; run < 2; ++run) {
        const db::Status updated = db::runScript(*db, update.value());
        ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
    }
    EXPECT_EQ(test::catalogueColumns(*db, "AcikBelgeler"), columns);
}

OSTRIVO_INSTANTIATE_ENGINES(DocumentPresenceTest);

// The time is read aloud with its suffix; another day shows its date.
TEST(DocumentPresenceText, HolderIsNamedWithTheTimeAsItIsRead)
{
    const std::pair<QTime, const char *> times[] = {
        {QTime(10, 42), "10:42'den"}, {QTime(10, 40), "10:40'tan"}, {QTime(10, 30), "10:30'dan"},
        {QTime(10, 0), "10:00'dan"},  {QTime(20, 0), "20:00'den"},  {QTime(0, 0), "00:00'dan"},
        {QTime(9, 5), "09:05'ten"},   {QTime(14, 6), "14:06'dan"},  {QTime(14, 9), "14:09'dan"},
        {QTime(14, 3), "14:03'ten"},  {QTime(14, 50), "14:50'den"}, {QTime(14, 4), "14:04'ten"},
        {QTime(8, 0), "08:00'den"},   {QTime(11, 20), "11:20'den"}, {QTime(11, 1), "11:01'den"}};
    for (const auto &[time, text] : times)
        EXPECT_EQ(sinceText(time), QString::fromUtf8(text)) << text;

    const QDate today(2026, 12, 13);
    EXPECT_EQ(heldMessage({"AYŞE", "MASA-1", QDateTime(today.addDays(-1), QTime(17, 15))}, today),
              "Bu belge şu anda AYŞE tarafından düzenleniyor (MASA-1, 12.12.2026 17:15'ten beri).");
    EXPECT_EQ(heldMessage({}, today), "Bu belge şu anda başka bir masada düzenleniyor.");
}

} // namespace
