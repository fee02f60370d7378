// Remaining quantities of an order and the delivery state of the order list.
#include "support/TestDatabase.h"

#include "shared/db/Maintenance.h"

using namespace ostrivo;

namespace {

// Helpers write an order header, its lines and its deliveries, and read the order's delivery state
// from Deneme3. A failing ASSERT in a helper ends only the helper, not the test.
class DeliveryViewsTest : public test::EngineTest {
protected:
    // Writes a header with FDRUMU 1 and firm "FİRMA rid", then one DSparis line per (line RID,
    // quantity) pair, named "ÜRÜN lineRid".
    void addOrder(int rid, const QList<QPair<int, double>> &lines)
    {
        ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MSparis (RID, FIRMA, FDRUMU) VALUES (?, ?, 1)"),
                             {rid, QStringLiteral("FİRMA %1").arg(rid)}).ok());
        for (const auto &[lineRid, quantity] : lines)
            ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO DSparis (RID, MID, CINSI, MIKTAR) "
                                                "VALUES (?, ?, ?, ?)"),
                                 {lineRid, rid, QStringLiteral("ÜRÜN %1").arg(lineRid), quantity}).ok());
    }
    void deliver(int order, int line, double quantity)
    {
        // One delivery row tying order S_MRID to line DS_MRID, on a fixed date with zero price and
        // amount.
        ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR, "
                                            "NET_FIYAT, TUTAR) VALUES (?, ?, ?, ?, 0, 0)"),
                             {order, line, QDateTime(QDate(2026, 12, 1), QTime(0, 0)), quantity}).ok());
    }
    // Gives -1 when the query fails, after marking the failure.
    int deliveryState(int order)
    {
        auto state = db->scalar(QStringLiteral("SELECT xTESDRM FROM Deneme3 WHERE xMRID = ?"), {order});
        EXPECT_TRUE(state.ok()) << state.message().toStdString();
        return state.ok() ? state.value().toInt() : -1;
    }
};

TEST_P(DeliveryViewsTest, RemainingQuantitiesFollowPartialDeliveries)
{
    addOrder(1, {{10, 5}, {11, 2.5}});
    addOrder(2, {{20, 1}});
    deliver(1, 10, 2);
    deliver(1, 10, 1.25);
    deliver(2, 20, 1);  // another order's delivery must not count

    auto lines = db::remainingQuantities(*db, 1);
    ASSERT_TRUE(lines.ok()) << lines.message().toStdString();
    ASSERT_EQ(lines->size(), 2u);
    const db::RemainingLine &a = lines->at(0), &b = lines->at(1);
    EXPECT_EQ(a.orderRid, 1);
    EXPECT_EQ(a.lineRid, 10);
    EXPECT_EQ(a.itemName, QStringLiteral("ÜRÜN 10"));
    EXPECT_DOUBLE_EQ(a.ordered, 5);
    EXPECT_DOUBLE_EQ(a.delivered, 3.25);
    EXPECT_DOUBLE_EQ(a.remaining, 1.75);
    EXPECT_EQ(b.lineRid, 11);
    EXPECT_DOUBLE_EQ(b.delivered, 0) << "a line without deliveries has delivered 0";
    EXPECT_DOUBLE_EQ(b.remaining, 2.5);
}

TEST_P(DeliveryViewsTest, OrderStateTurnsDeliveredWhenEveryLineIs)
{
    addOrder(1, {{10, 3}, {11, 1}});
    EXPECT_EQ(deliveryState(1), 0);
    deliver(1, 10, 3);
    EXPECT_EQ(deliveryState(1), 0) << "one line still open";
    deliver(1, 11, 0.5);
    deliver(1, 11, 0.5);
    EXPECT_EQ(deliveryState(1), 1);

    // With every line delivered, no order is listed as open.
    auto open = db->rows(QStringLiteral("Select * From Deneme3 Where xTESDRM = 0"));
    ASSERT_TRUE(open.ok());
    EXPECT_TRUE(open->empty());
}

OSTRIVO_INSTANTIATE_ENGINES(DeliveryViewsTest);

} // namespace
