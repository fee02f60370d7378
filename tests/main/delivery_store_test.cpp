// Deliveries against an order's lines on both engines: remaining quantities as
// deliveries are recorded and deleted, delivering every remainder at once (all
// or nothing), and refusals for lines that left the order.
#include "main/deliveries/DeliveryStore.h"
#include "main/data/DocumentStore.h"
#include "shared/text/Dates.h"
#include "support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QSqlRecord>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

using namespace ostrivo;

namespace {

Currency cur(const char *decimal)
{
    return Currency::fromDouble(QString::fromLatin1(decimal).toDouble());
}

class DeliveryStoreTest : public test::EngineTest {
protected:
    struct Line {
        int rid;
        double quantity;
        double netPrice;
    };
    void addOrder(int rid, const QList<Line> &lines, QVariant quotation = {}, QString series = {})
    {
        auto done = db->exec("INSERT INTO MSparis (RID, FIRMA, ILGILI, FDRUMU, R_ID, FSERI) "
                             "VALUES (?, ?, 'AYŞE KAYA', 1, ?, ?)",
                             {rid, QStringLiteral("FİRMA %1").arg(rid), quotation,
                              series.isNull() ? QVariant() : QVariant(series)});
        ASSERT_TRUE(done.ok()) << done.message().toStdString();
        for (const Line &l : lines) {
            done = db->exec("INSERT INTO DSparis (RID, MID, MARKA, CINSI, BIRIM, MIKTAR, NET_FIY) "
                            "VALUES (?, ?, 'AKIN', ?, 'ADET', ?, ?)",
                            {l.rid, rid, QStringLiteral("ÜRÜN %1").arg(l.rid), l.quantity, l.netPrice});
            ASSERT_TRUE(done.ok()) << done.message().toStdString();
        }
    }
    void deliver(DeliveryStore &store, int order, int line, const char *quantity)
    {
        const auto written = store.record({order, line, QDate(2026, 12, 1), cur(quantity), cur("2"),
                                           cur(quantity) * cur("2")});
        ASSERT_TRUE(written.ok()) << written.message().toStdString();
        ASSERT_EQ(written->outcome, RecordOutcome::Recorded);
    }
    Currency remainingOf(DeliveryStore &store, int order, int line)
    {
        const auto left = store.remainders(order);
        EXPECT_TRUE(left.ok()) << left.message().toStdString();
        for (const LineRemainder &r : left.valueOr({}))
            if (r.lineRid == line)
                return r.remaining;
        ADD_FAILURE() << "no line " << line;
        return {};
    }
    // Another workstation's connection, opened on its own thread, that raises
    // `started` just before its first statement reaches the engine.
    static std::unique_ptr<db::Database> announcing(test::TestDatabase &testDb,
                                                    std::atomic<bool> &started)
    {
        auto other = testDb.open();
        other->injectFailure([&started](const QString &) {
            started = true;
            return false;
        });
        return other;
    }
    // Returns once work on another connection (see announcing) is held back by
    // this connection's transaction: however long it takes the other thread to
    // begin, its first statement is waited for. SQLite lets one writer in at a
    // time, so work at its door is held back; PostgreSQL shows the wait in
    // pg_stat_activity. Work that finishes instead was not held back, and the
    // test fails: the interleaving is forced, not left to whichever thread wins.
    void waitUntilHeldBack(const std::atomic<bool> &started, const std::atomic<bool> &finished)
    {
        QDeadlineTimer deadline(60000);
        while (!started && !deadline.hasExpired())
            QThread::msleep(1);
        ASSERT_TRUE(started) << "the other workstation never began";
        if (engine() != db::Engine::PostgreSQL)
            return;
        auto watcher = testDb->open();
        while (!finished && !deadline.hasExpired()) {
            if (watcher->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                "current_database() AND wait_event_type = 'Lock'")
                    .valueOr(0)
                    .toInt()
                > 0)
                return;
            QThread::msleep(5);
        }
        ADD_FAILURE() << (finished ? "the other workstation was not held back"
                                   : "the other workstation neither waited nor finished");
    }
    int orphans()
    {
        return db->scalar("SELECT COUNT(*) FROM DTeslim T WHERE NOT EXISTS (SELECT 1 FROM "
                          "DSparis D WHERE D.RID = T.DS_MRID AND D.MID = T.S_MRID)")
            .value()
            .toInt();
    }
    // "line:quantity:amount" of every delivery of an order, oldest first.
    QStringList deliveryRows(int order)
    {
        QStringList rows;
        const auto found = db->rows("SELECT DS_MRID, MIKTAR, TUTAR FROM DTeslim WHERE S_MRID = ? "
                                    "ORDER BY RID",
                                    {order});
        EXPECT_TRUE(found.ok()) << found.message().toStdString();
        for (const QSqlRecord &r : found.valueOr({}))
            rows << QStringLiteral("%1:%2:%3")
                        .arg(r.value(0).toInt())
                        .arg(Currency::fromDouble(r.value(1).toDouble()).toDecimalText(),
                             Currency::fromDouble(r.value(2).toDouble()).toDecimalText());
        return rows;
    }
};

TEST_P(DeliveryStoreTest, RemainderFollowsDeliveriesRecordedAndDeleted)
{
    addOrder(7, {{70, 100, 2}, {71, 4, 1}});
    addOrder(8, {{80, 100, 2}});
    DeliveryStore store(*db);
    deliver(store, 7, 70, "30");
    deliver(store, 7, 70, "50");
    deliver(store, 8, 80, "99");  // another order's delivery does not count

    EXPECT_EQ(remainingOf(store, 7, 70), cur("20"));
    EXPECT_EQ(remainingOf(store, 7, 71), cur("4")) << "a line without deliveries";
    EXPECT_EQ(store.delivered(7, 70).valueOr({}), cur("80"));

    const auto loaded = store.load(7);
    ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
    ASSERT_TRUE(loaded->found);
    EXPECT_EQ(loaded->order.FIRMA, QStringLiteral("FİRMA 7"));
    EXPECT_EQ(loaded->order.numberText(), QStringLiteral("-1-7 / --")) << "no quotation, no series";
    ASSERT_EQ(loaded->lines.size(), 2);
    EXPECT_EQ(loaded->lines[0].MRID, 70);
    EXPECT_EQ(loaded->lines[1].CINSI, QStringLiteral("ÜRÜN 71"));
    ASSERT_EQ(loaded->remainders.size(), 2);
    ASSERT_EQ(loaded->deliveries.size(), 2);
    const DeliveryRow &first = loaded->deliveries[0];
    EXPECT_EQ(first.quantity, cur("30"));
    EXPECT_EQ(first.amount, cur("60"));
    EXPECT_EQ(first.date, QDate(2026, 12, 1));
    EXPECT_EQ(first.CINSI, QStringLiteral("ÜRÜN 70"));
    EXPECT_EQ(first.BIRIM, QStringLiteral("ADET"));

    const auto removed = store.remove(first.rid);
    ASSERT_TRUE(removed.ok()) << removed.message().toStdString();
    EXPECT_EQ(removed.value(), 1);
    EXPECT_EQ(remainingOf(store, 7, 70), cur("50")) << "deleting 30 raises the remainder by 30";
    EXPECT_EQ(store.remove(first.rid).valueOr(-1), 0) << "already gone";
}

TEST_P(DeliveryStoreTest, OrderNumberShowsItsQuotationAndSeries)
{
    addOrder(5, {}, 12, QStringLiteral("B"));
    DeliveryStore store(*db);
    const auto loaded = store.load(5);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded->order.numberText(), QStringLiteral("12-5 / B"));
    EXPECT_FALSE(store.load(6).value().found);
}

TEST_P(DeliveryStoreTest, DeliverAllWritesEachPositiveRemainderAtItsNetPrice)
{
    addOrder(3, {{30, 10, 2}, {31, 5, 3}, {32, 8, 1.5}, {33, 2.5, 4}});
    DeliveryStore store(*db);
    deliver(store, 3, 30, "10");  // fully delivered
    deliver(store, 3, 31, "7");   // over-delivered
    deliver(store, 3, 32, "3");   // partly delivered; 33 not at all
    const QStringList before = deliveryRows(3);

    const auto written = store.deliverAll(3, QDate(2026, 12, 13));
    ASSERT_TRUE(written.ok()) << written.message().toStdString();
    EXPECT_EQ(written.value(), 2);
    EXPECT_EQ(deliveryRows(3), before + QStringList({"32:5:7.5", "33:2.5:10"}));
    const auto dates = db->rows("SELECT TARIH FROM DTeslim WHERE RID > (SELECT MAX(RID) - 2 FROM DTeslim)");
    ASSERT_TRUE(dates.ok());
    for (const QSqlRecord &r : dates.value())
        EXPECT_EQ(dateFromDb(r.value(0)), QDate(2026, 12, 13)) << r.value(0).toString().toStdString();
    EXPECT_EQ(remainingOf(store, 3, 31), cur("-2")) << "over-delivery stays as it was";

    EXPECT_EQ(store.deliverAll(3, QDate(2026, 12, 14)).valueOr(-1), 0) << "nothing left to deliver";
    EXPECT_EQ(store.deliverAll(99, QDate(2026, 12, 14)).valueOr(-1), 0) << "an order that is gone";
}

TEST_P(DeliveryStoreTest, DeliverAllReadsAnOrderOfManyLinesAtOnce)
{
    QList<Line> many;
    for (int i = 0; i < 300; ++i)
        many.append({1000 + i, 2, 1});
    addOrder(1, {{10, 2, 1}});
    addOrder(2, many);
    DeliveryStore store(*db);
    // Statements other than the inserts themselves (which the engine may batch).
    int others = 0;
    db->injectFailure([&others](const QString &sql) {
        if (!sql.startsWith(QLatin1String("INSERT")))
            ++others;
        return false;
    });
    ASSERT_EQ(store.deliverAll(1, QDate(2026, 12, 13)).valueOr(-1), 1);
    const int forOne = others;
    ASSERT_EQ(store.deliverAll(2, QDate(2026, 12, 13)).valueOr(-1), 300);
    EXPECT_EQ(others - forOne, forOne);
    others = 0;
    EXPECT_EQ(store.load(2).value().remainders.size(), 300);
    EXPECT_LE(others, 4) << "header, lines, remainders and deliveries";
    db->injectFailure({});
}

TEST_P(DeliveryStoreTest, AFailedWriteLeavesNothingBehind)
{
    addOrder(4, {{40, 3, 1}, {41, 6, 2}});
    addOrder(5, {{50, 3, 1}});
    DeliveryStore store(*db);
    deliver(store, 4, 40, "1");
    const QStringList before = deliveryRows(4);

    db->injectFailure([](const QString &sql) { return test::insertsInto(sql, "DTeslim"); });
    const auto all = store.deliverAll(4, QDate(2026, 12, 13));
    EXPECT_FALSE(all.ok());
    const auto one = store.record({4, 41, QDate(2026, 12, 13), cur("1"), cur("2"), cur("2")});
    EXPECT_FALSE(one.ok());
    db->injectFailure({});
    EXPECT_EQ(deliveryRows(4), before);

    // A line deleted from the order meanwhile is not delivered, nor a line of
    // another order that exists.
    ASSERT_TRUE(db->exec("DELETE FROM DSparis WHERE RID = 41").ok());
    for (const auto &[order, line] : {std::pair{4, 41}, std::pair{5, 40}, std::pair{4, 50}}) {
        const auto gone = store.record({order, line, QDate(2026, 12, 13), cur("1"), cur("2"), cur("2")});
        ASSERT_TRUE(gone.ok()) << gone.message().toStdString();
        EXPECT_EQ(gone->outcome, RecordOutcome::LineGone) << order << "/" << line;
    }
    EXPECT_EQ(deliveryRows(4), before);
    EXPECT_EQ(deliveryRows(5), QStringList());
}

// A delivery recorded on another workstation while this one deletes the
// order waits for the deletion and is then refused: no delivery is left
// without its order.
TEST_P(DeliveryStoreTest, DeliveryDuringTheOrdersDeletionWaitsAndIsRefused)
{
    addOrder(9, {{90, 10, 2}});
    DocumentStore documents(*db);
    const DocumentHeader order = documents.loadHeader(DocumentKind::Order, 9).value().value();
    db::Transaction deleting(*db);
    ASSERT_EQ(documents.deleteDocument(DocumentKind::Order, order, 0, "t").outcome, SaveOutcome::Saved);

    std::atomic<bool> started = false, finished = false;
    db::Result<RecordResult> recorded = RecordResult{};
    std::thread elsewhere([&] {
        {
            auto other = announcing(*testDb, started);
            recorded = DeliveryStore(*other).record(
                {9, 90, QDate(2026, 12, 1), cur("1"), cur("2"), cur("2")});
        }
        finished = true;
    });
    waitUntilHeldBack(started, finished);
    ASSERT_TRUE(deleting.commit().ok());
    elsewhere.join();
    ASSERT_TRUE(recorded.ok()) << recorded.message().toStdString();
    EXPECT_EQ(recorded->outcome, RecordOutcome::LineGone);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM DTeslim").value().toInt(), 0);
}

// Another desk delivers the same line while this one's question is open: a
// quantity weighed against the old remainder that now exceeds it is not
// written, and the remainder as it is now comes back, to ask again.
TEST_P(DeliveryStoreTest, ARemainderChangedMeanwhileAsksAgain)
{
    addOrder(6, {{60, 10, 2}, {61, 10, 2}});
    DeliveryStore here(*db);
    auto other = testDb->open();
    DeliveryStore there(*other);
    const Currency seen = remainingOf(here, 6, 60);
    deliver(there, 6, 60, "4");
    deliver(there, 6, 61, "4");

    const DeliveryEntry entry{6, 60, QDate(2026, 12, 1), cur("10"), cur("2"), cur("20")};
    const auto refused = here.record(entry, seen);
    ASSERT_TRUE(refused.ok()) << refused.message().toStdString();
    EXPECT_EQ(refused->outcome, RecordOutcome::OverDelivery);
    EXPECT_EQ(refused->remaining, cur("6"));
    EXPECT_EQ(deliveryRows(6), QStringList({"60:4:8", "61:4:8"})) << "nothing written";
    // Asked again, and confirmed.
    EXPECT_EQ(here.record(entry, refused->remaining).value().outcome, RecordOutcome::Recorded);

    // What is left now still covers the quantity: no question needed.
    const DeliveryEntry within{6, 61, QDate(2026, 12, 1), cur("6"), cur("2"), cur("12")};
    EXPECT_EQ(here.record(within, seen).value().outcome, RecordOutcome::Recorded);
    EXPECT_EQ(remainingOf(here, 6, 61), cur("0"));
}

// Another workstation deletes a line right after this one's delivery found
// it: the delete waits for the delivery, then sees it and keeps the line. No
// delivery is left without its line.
TEST_P(DeliveryStoreTest, ALineDeletedWhileItIsDeliveredLeavesNoOrphan)
{
    addOrder(2, {{20, 5, 1}, {21, 5, 1}});
    const DocumentHeader order =
        DocumentStore(*db).loadHeader(DocumentKind::Order, 2).value().value();
    std::atomic<bool> started = false, finished = false;
    SaveResult deleted;
    std::optional<std::thread> elsewhere;
    db->observeStatements([&](const QString &sql) {
        if (elsewhere || !sql.startsWith(QLatin1String("SELECT D.MIKTAR")))
            return;
        elsewhere.emplace([&] {
            {
                auto other = announcing(*testDb, started);
                deleted = DocumentStore(*other).deleteLine(DocumentKind::Order, order, 20, 0, "t");
            }
            finished = true;
        });
        waitUntilHeldBack(started, finished);
    });
    const auto recorded =
        DeliveryStore(*db).record({2, 20, QDate(2026, 12, 1), cur("5"), cur("1"), cur("5")});
    db->observeStatements({});
    ASSERT_TRUE(elsewhere.has_value()) << "the delivery read its line";
    elsewhere->join();
    ASSERT_TRUE(recorded.ok()) << recorded.message().toStdString();
    EXPECT_EQ(recorded->outcome, RecordOutcome::Recorded);
    EXPECT_EQ(deleted.outcome, SaveOutcome::Refused) << deleted.error.message.toStdString();
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(deliveryRows(2), QStringList({"20:5:5"}));
}

// The database itself refuses a delivery whose line is gone or belongs to
// another order, and a line or order deleted under its deliveries.
TEST_P(DeliveryStoreTest, TheDatabaseKeepsDeliveriesWithTheirLines)
{
    addOrder(1, {{10, 5, 1}});
    addOrder(2, {{20, 5, 1}});
    const QString insert = QStringLiteral("INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR, "
                                          "NET_FIYAT, TUTAR) VALUES (?, ?, ?, 1, 1, 1)");
    ASSERT_TRUE(db->exec(insert, {1, 10, QDate(2026, 12, 1)}).ok());
    const QList<std::pair<const char *, std::function<db::Status()>>> refused = {
        {"a line that does not exist", [&] { return db->exec(insert, {1, 99, QDate(2026, 12, 1)}).status(); }},
        {"a line of another order", [&] { return db->exec(insert, {1, 20, QDate(2026, 12, 1)}).status(); }},
        {"the line of a delivery", [&] { return db->exec("DELETE FROM DSparis WHERE RID = 10").status(); }},
        {"the order of a delivery", [&] { return db->exec("DELETE FROM MSparis WHERE RID = 1").status(); }},
        {"the order of a line", [&] { return db->exec("DELETE FROM MSparis WHERE RID = 2").status(); }},
        {"a quotation line without its quotation",
         [&] { return db->exec("INSERT INTO DTeklif (RID, MID) VALUES (1, 77)").status(); }},
    };
    for (const auto &[what, act] : refused) {
        SCOPED_TRACE(what);
        // Checked at the latest when the transaction ends.
        EXPECT_FALSE(db->transaction(act).ok());
    }
    EXPECT_EQ(orphans(), 0);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM DSparis").value().toInt(), 2);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM DTeklif").value().toInt(), 0);
}

OSTRIVO_INSTANTIATE_ENGINES(DeliveryStoreTest);

} // namespace
