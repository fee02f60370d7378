// Deliveries against an order's lines on both engines: remaining quantities as
// deliveries are recorded and deleted, delivering every remainder at once (all
// or nothing), and refusals for lines that left the order.
#include "main/deliveries/DeliveryStore.h"
#include "main/documents/DocumentStore.h"
#include "shared/ui/Dates.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>
#include <QThread>
#include <atomic>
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
        ASSERT_TRUE(written.value());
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
        EXPECT_EQ(ui::dateFromDb(r.value(0)), QDate(2026, 12, 13)) << r.value(0).toString().toStdString();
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
    DeliveryStore store(*db);
    deliver(store, 4, 40, "1");
    const QStringList before = deliveryRows(4);

    db->injectFailure([](const QString &sql) { return sql.startsWith("INSERT INTO DTeslim"); });
    const auto all = store.deliverAll(4, QDate(2026, 12, 13));
    EXPECT_FALSE(all.ok());
    const auto one = store.record({4, 41, QDate(2026, 12, 13), cur("1"), cur("2"), cur("2")});
    EXPECT_FALSE(one.ok());
    db->injectFailure({});
    EXPECT_EQ(deliveryRows(4), before);

    // A line deleted from the order meanwhile is not delivered.
    ASSERT_TRUE(db->exec("DELETE FROM DSparis WHERE RID = 41").ok());
    const auto gone = store.record({4, 41, QDate(2026, 12, 13), cur("1"), cur("2"), cur("2")});
    ASSERT_TRUE(gone.ok()) << gone.message().toStdString();
    EXPECT_FALSE(gone.value());
    const auto elsewhere = store.record({5, 40, QDate(2026, 12, 13), cur("1"), cur("2"), cur("2")});
    EXPECT_FALSE(elsewhere.valueOr(true)) << "a line of another order";
    EXPECT_EQ(deliveryRows(4), before);
}

// A delivery recorded on another workstation while this one deletes the
// order waits for the deletion and is then refused: no delivery is left
// without its order.
TEST_P(DeliveryStoreTest, DeliveryDuringTheOrdersDeletionWaitsAndIsRefused)
{
    addOrder(9, {{90, 10, 2}});
    db::Transaction deleting(*db);
    ASSERT_TRUE(DocumentStore(*db).deleteDocument(DocumentKind::Order, 9).ok());

    std::atomic<bool> finished = false;
    db::Result<bool> recorded = false;
    std::thread elsewhere([&] {
        {
            auto other = testDb->open();
            recorded = DeliveryStore(*other).record(
                {9, 90, QDate(2026, 12, 1), cur("1"), cur("2"), cur("2")});
        }
        finished = true;
    });
    // PostgreSQL: the deletion ends once the delivery waits for it (or, were
    // it not held back, has been written). SQLite lets one writer in at a time.
    if (engine() == db::Engine::PostgreSQL) {
        auto watcher = testDb->open();
        for (int i = 0; i < 500 && !finished; ++i) {
            if (watcher->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                "current_database() AND wait_event_type = 'Lock'")
                    .valueOr(0)
                    .toInt()
                > 0)
                break;
            QThread::msleep(10);
        }
    }
    ASSERT_TRUE(deleting.commit().ok());
    elsewhere.join();
    ASSERT_TRUE(recorded.ok()) << recorded.message().toStdString();
    EXPECT_FALSE(recorded.value());
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM DTeslim").value().toInt(), 0);
}

OSTRIVO_INSTANTIATE_ENGINES(DeliveryStoreTest);

} // namespace
