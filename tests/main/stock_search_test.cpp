// The stock search on both engines: the text taken literally (apostrophes,
// wildcard characters) in Turkish upper case, at the start or anywhere, every
// item for an empty text; and the list read page after page.
#include "StockItems.h"
#include "main/documents/StockListModel.h"
#include "main/documents/StockSearch.h"
#include "support/TestDatabase.h"

#include <QAbstractItemModelTester>
#include <QSet>

using namespace ostrivo;

namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

QList<int> rids(const QList<StokRecord> &items)
{
    QList<int> list;
    for (const StokRecord &item : items)
        list << item.RID;
    return list;
}

using StockSearchTest = test::EngineTest;

TEST_P(StockSearchTest, SearchTakesTheTextLiterallyInTurkishUpperCase)
{
    test::addSampleStockItems(*db);
    const struct {
        QString text;
        bool anywhere;
        QList<int> found;  // in list order: by name in the alphabet (none first), then key
    } cases[] = {
        {"", false, {7, 3, 8, 1, 6, 2, 4, 5}},  // I before İ, "_" before letters
        {"   ", true, {7, 3, 8, 1, 6, 2, 4, 5}},
        {"bo", false, {7, 8, 1}},       // colour BORDO of the item without a name
        {"boru", false, {1}},
        {"boru", true, {1, 2}},
        {"  gri ", false, {1}},         // the colour, trimmed
        {"20'", false, {}},
        {"20'l", true, {1}},            // the apostrophe is a character like any other
        {"'", true, {1}},
        {"%", false, {3}},              // a per cent sign is no wildcard
        {"%", true, {3}},
        {"profil_", false, {4}},        // nor is an underscore
        {"_", true, {4}},
        {"ince", false, {2}},           // i is İ
        {"inci", false, {6}},           // the colour İNCİ
        {"ışık", false, {6}},           // ı is I: name and cross-section
        {"isik", false, {}},
        {"40x", true, {3}},             // the cross-section
        {"!", true, {}},                // the escape character itself
    };
    for (const auto &c : cases) {
        const auto page = searchStock(*db, {c.text, c.anywhere}, std::nullopt, 50);
        ASSERT_TRUE(page.ok()) << str(page.message());
        EXPECT_EQ(rids(page->items), c.found) << str(c.text) << (c.anywhere ? " anywhere" : "");
        EXPECT_FALSE(page->more);
    }
    const auto one = searchStock(*db, {"", false}, std::nullopt, 1);
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(rids(one->items), QList<int>{7});
    EXPECT_TRUE(one->more);
    const StokRecord &item = searchStock(*db, {"boru 2", false}, std::nullopt, 5)->items.value(0);
    EXPECT_EQ(str(item.CINSI), "BORU 20'LİK");
    EXPECT_EQ(item.FIYAT1, Currency::fromDouble(10.5));
    EXPECT_EQ(item.ISKONTO, Currency::fromInt(10));
}

TEST_P(StockSearchTest, ListReadsPageAfterPageWithoutLosingOrRepeatingItems)
{
    // Names repeat, so that a page may end inside a run of equal names, as in
    // a database made before stock names were unique.
    ASSERT_TRUE(db->exec("DROP INDEX UX_Stoklar_CINSI").ok());
    const int items = 2 * StockListModel::kPageSize + 50;
    ASSERT_TRUE(db->transaction([&]() -> db::Status {
                      for (int i = 1; i <= items; ++i)
                          test::addStockItem(*db, 1000 - i,
                                  i == 7 ? QVariant()
                                         : QVariant(QString("ÜRÜN %1").arg(i / 3, 3, 10, QChar('0'))),
                                  "", "");
                      return {};
                  })
                    .ok());
    StockListModel model(*db);
    const qint64 before = db->statementCount();
    ASSERT_TRUE(model.search({}).ok());
    EXPECT_TRUE(model.isOpen());
    EXPECT_EQ(model.rowCount(), StockListModel::kPageSize);
    // Made after the search: the tester asks for more rows while it checks.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), items);
    EXPECT_EQ(db->statementCount() - before, 3) << "three pages";
    QList<QPair<QString, int>> order;
    QSet<int> seen;
    for (int row = 0; row < model.rowCount(); ++row) {
        order << qMakePair(model.item(row).CINSI, model.item(row).RID);
        seen << model.item(row).RID;
    }
    EXPECT_EQ(seen.size(), items);
    EXPECT_EQ(order.first(), qMakePair(QString(), 1000 - 7)) << "the item without a name first";
    QList<QPair<QString, int>> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);
    model.close();
    EXPECT_FALSE(model.isOpen());
    EXPECT_EQ(model.rowCount(), 0);
}

// The picker lists names in the Turkish alphabet, page after page, with and
// without a search text.
TEST_P(StockSearchTest, ItemsComeInTheOrderOfTheTurkishAlphabet)
{
    const QStringList alphabetical = {"ÇAKIL", "DÜBEL", "IŞIK", "İP", "OK", "ÖRGÜ",
                                      "SAP", "ŞAP", "UÇ", "ÜÇGEN", "ZIMBA"};
    ASSERT_TRUE(db->transaction([&]() -> db::Status {
                      // Keys against the alphabet, so that key order cannot pass for it.
                      for (int i = 0; i < alphabetical.size(); ++i)
                          test::addStockItem(*db, 100 - i, alphabetical.at(i), "MAVİ", "");
                      return {};
                  })
                    .ok());
    for (const QString &text : {QString(), QStringLiteral("mavi")}) {
        QStringList listed;
        std::optional<StockPosition> after;
        for (int page = 0; page < alphabetical.size(); ++page) {
            auto found = searchStock(*db, {text, false}, after, 2);
            ASSERT_TRUE(found.ok()) << str(found.message());
            for (const StokRecord &item : found.value().items)
                listed << item.CINSI;
            after = found.value().last;
            if (!found.value().more)
                break;
        }
        EXPECT_EQ(listed, alphabetical) << "search text \"" << str(text) << '"';
    }
}

OSTRIVO_INSTANTIATE_ENGINES(StockSearchTest);

} // namespace
