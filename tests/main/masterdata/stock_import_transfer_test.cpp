// The stock import's transfer as a service on both engines, without its
// window: a transfer of many steps, and known items whose prices stay.
#include "MasterDataTest.h"
#include "main/masterdata/StockImport.h"
#include "shared/db/BulkInsert.h"

#include <QSqlRecord>

using namespace ostrivo;
using namespace ostrivo::test;

namespace {

// A transfer larger than one step: every row lands with its own values and
// the progress climbs step by step to the end.
class StockImportServiceTest : public EngineTest {};

TEST_P(StockImportServiceTest, ALargeTransferWritesEveryRowAndReportsProgress)
{
    constexpr int kStored = 6000, kRows = 12500;
    const auto name = [](int i) { return QStringLiteral("ÜRÜN %1").arg(i); };
    QList<QVariantList> stored;
    for (int i = 0; i < kStored; ++i)
        stored << QVariantList{i + 1, name(i), "", "", 1.0, 1.0, 1.0, 7.0};
    ASSERT_TRUE(db::insertRows(*db, "Stoklar",
                               {"RID", "CINSI", "RENK", "KESIT", "FIYAT1", "FIYAT2", "FIYAT3", "ISKONTO"},
                               stored)
                    .ok());
    QList<masterdata::ImportRow> rows;
    for (int i = 0; i < kRows; ++i)
        rows << masterdata::ImportRow{name(i).toLower(), i % 2 ? "gri" : "", "", i + 0.5, i + 0.25,
                                      double(i), 3.0, {}};

    QList<QPair<int, int>> progress;
    masterdata::StockImport import(*db);
    const masterdata::TransferOutcome outcome =
        import.transfer(rows, [&](int done, int total) { progress << qMakePair(done, total); });
    ASSERT_TRUE(outcome.status.ok()) << str(outcome.status.message());
    EXPECT_EQ(outcome.added, kRows - kStored);
    EXPECT_EQ(outcome.updated, kStored);
    EXPECT_EQ(outcome.coloursAdded, 1);

    auto items = import.storedItems();
    ASSERT_TRUE(items.ok());
    ASSERT_EQ(items->size(), kRows);
    for (int i : {0, kStored - 1, kStored, kRows - 1}) {
        SCOPED_TRACE(i);
        const masterdata::StoredItem item = items->value(name(i));
        EXPECT_EQ(item.FIYAT1, Currency::fromDouble(i + 0.5));
        EXPECT_EQ(item.FIYAT3, Currency::fromDouble(i));
    }
    const auto discounts = db->rows("SELECT ISKONTO FROM Stoklar WHERE CINSI IN (?, ?)",
                                    {name(kStored - 1), name(kStored)});
    ASSERT_TRUE(discounts.ok());
    QStringList kept;
    for (const QSqlRecord &r : discounts.value())
        kept << r.value(0).toString();
    kept.sort();
    EXPECT_EQ(kept, QStringList({"3", "7"})) << "a known item keeps its discount";

    ASSERT_GE(progress.size(), 4);
    EXPECT_EQ(progress.first(), qMakePair(0, kRows));
    EXPECT_EQ(progress.last(), qMakePair(kRows, kRows));
    for (qsizetype i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress.at(i - 1).first, progress.at(i).first) << i;
}

// A known item whose three prices would be written as they are stored needs no
// UPDATE: it is reported as updated all the same, and a price that differs in
// any place is written.
TEST_P(StockImportServiceTest, PricesThatStayAsStoredAreNotWrittenAgain)
{
    const QStringList columns = {"RID", "CINSI", "RENK", "KESIT", "FIYAT1", "FIYAT2", "FIYAT3", "ISKONTO"};
    ASSERT_TRUE(db::insertRows(*db, "Stoklar", columns,
                               {{1, "AYNI", "", "", 1.5, 2.25, 3.0, 0.0},
                                {2, "ÜÇÜNCÜSÜ FARKLI", "", "", 1.5, 2.25, 3.0, 0.0},
                                {3, "BOŞ FİYAT", "", "", QVariant(), 2.25, 3.0, 0.0}})
                    .ok());
    QList<masterdata::ImportRow> rows;
    for (const char *name : {"aynı", "üçüncüsü farklı", "boş fiyat"})
        rows << masterdata::ImportRow{name, "", "", 1.5, 2.25, 3.0, 0.0, {}};
    rows[1].FIYAT3 = 3.0001;

    int updates = 0;
    db->observeStatements([&](const QString &sql) { updates += sql.startsWith("UPDATE Stoklar"); });
    masterdata::StockImport import(*db);
    const masterdata::TransferOutcome outcome = import.transfer(rows);
    db->observeStatements({});
    ASSERT_TRUE(outcome.status.ok()) << str(outcome.status.message());
    EXPECT_EQ(outcome.updated, 3);
    for (const masterdata::ImportRow &row : rows)
        EXPECT_EQ(str(row.DRM), "Fiyat Güncellendi...");
    EXPECT_EQ(updates, 1) << "one UPDATE, for the two items that change";
    auto items = import.storedItems();
    ASSERT_TRUE(items.ok());
    EXPECT_EQ(items->value("ÜÇÜNCÜSÜ FARKLI").FIYAT3, Currency::fromDouble(3.0001));
    EXPECT_EQ(db->scalar("SELECT FIYAT1 FROM Stoklar WHERE RID = 3").value().toDouble(), 1.5)
        << "a price stored as NULL is written";
}

OSTRIVO_INSTANTIATE_ENGINES(StockImportServiceTest);

} // namespace
