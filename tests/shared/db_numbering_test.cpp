// Key numbering: blocks of consecutive keys, never one a row has or an earlier
// call received, also with two connections drawing at the same time.
#include "support/TestDatabase.h"

#include "shared/db/Numbering.h"

#include <QSet>
#include <thread>

using namespace ostrivo;
using db::KeySeries;

namespace {

// Fixture for every numbering test in this file; the engine comes from the parameter that
// OSTRIVO_INSTANTIATE_ENGINES supplies.
class NumberingTest : public test::EngineTest {
protected:
    // Configured start of the quotation series, which StartNumbersAndBlocks expects as the first
    // MTeklif key.
    int quotationStart() const override { return 1000; }
};

TEST_P(NumberingTest, StartNumbersAndBlocks)
{
    auto first = db::drawKeys(*db, KeySeries::MTeklif);
    ASSERT_TRUE(first.ok()) << first.message().toStdString();
    EXPECT_EQ(first->first, 1000) << "quotations start at the configured number";
    EXPECT_EQ(db::drawKeys(*db, KeySeries::MSparis)->first, 1) << "start number 0 gives 1";

    // A block of 200 consecutive keys in one call; the next single draw must continue right after
    // the block's last key, so no key inside the block is handed out again.
    auto block = db::drawKeys(*db, KeySeries::DTeklif, 200);
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(block->count, 200);
    EXPECT_EQ(db::drawKeys(*db, KeySeries::DTeklif)->first, block->last() + 1);
}

TEST_P(NumberingTest, SkipsKeysThatRowsAlreadyHave)
{
    // A row that already holds RID 41 without drawing it, so the next Firmalar draw must step past
    // it and give 42.
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO Firmalar (RID, FIRMA) VALUES (?, ?)"),
                         {41, QStringLiteral("ELLE GİRİLMİŞ")}).ok());
    EXPECT_EQ(db::drawKeys(*db, KeySeries::Firmalar)->first, 42);
}

TEST_P(NumberingTest, TwoConnectionsNeverReceiveTheSameKey)
{
    // Draw i takes 1 + i % 3 keys, cycling 1, 2, 3, so each thread receives 20 × 6 = 120 keys over
    // its 60 draws.
    constexpr int kDraws = 60;
    QList<int> keys[2];
    db::Status failures[2];
    auto draw = [&](int who) {
        // Each thread opens its own Database from the same settings, so the two draws compete
        // through the database rather than through one shared connection object.
        db::Database own(testDb->settings());
        if (db::Status opened = own.openApplication(); !opened) {
            failures[who] = opened;
            return;
        }
        for (int i = 0; i < kDraws; ++i) {
            auto block = db::drawKeys(own, KeySeries::DSparis, 1 + i % 3);
            if (!block) {
                failures[who] = block.status();
                return;
            }
            for (int k = 0; k < block->count; ++k)
                keys[who] << block->at(k);
        }
    };
    std::thread a(draw, 0), b(draw, 1);
    a.join();
    b.join();
    // Failures are stored per thread and checked only after both joins.
    for (const auto &f : failures)
        ASSERT_TRUE(f.ok()) << f.message().toStdString();
    QSet<int> all;
    for (const auto &list : keys)
        for (int k : list)
            EXPECT_FALSE(all.contains(k)) << "key " << k << " handed out twice";
    for (const auto &list : keys)
        for (int k : list)
            all.insert(k);
    // The set drops repeats, so any key received by both threads leaves its size below the 240
    // keys in the two lists.
    EXPECT_EQ(all.size(), keys[0].size() + keys[1].size());
}

TEST(NumberingNames, ProcedureNamesMapToSeries)
{
    // Procedure names map to a series regardless of letter case; a name with no series gives an
    // empty optional.
    EXPECT_EQ(db::seriesOfProcedure(QStringLiteral("GetRefMSparis")), KeySeries::MSparis);
    EXPECT_EQ(db::seriesOfProcedure(QStringLiteral("getrefstoklar")), KeySeries::Stoklar);
    EXPECT_FALSE(db::seriesOfProcedure(QStringLiteral("GetRefUsers")).has_value());
}

OSTRIVO_INSTANTIATE_ENGINES(NumberingTest);

} // namespace
