// A document list sorted by "Firma" follows the Turkish alphabet on both
// engines, in the first screen and across the seams of small keyset pages,
// forwards and backwards: every row once, in order.
#include "main/lists/DocumentListFilter.h"
#include "main/lists/DocumentListModel.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <algorithm>

using namespace ostrivo;

namespace {

// The names in the order of the alphabet; RID is the place in this table, so
// rows of one name are in RID order too. An empty name sorts first.
const QList<QVariant> kAlphabetical = {
    QVariant(),   "ABC",   "CEM",  "ÇAĞRI", "ÇAĞRI", "IŞIK",  "İNCE",  "OKAN",  "ÖZ",
    "ÖZ",         "ÖZ",    "SAVAŞ", "ŞEN",  "UĞUR",  "ÜNAL",  "ZEKİ",  "ZEKİ A"};

class DocumentListTurkishOrderTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Inserted out of order, so that no engine finds them sorted by chance.
        QList<QVariantList> rows;
        for (int i = kAlphabetical.size() - 1; i >= 0; i -= 2)
            rows << QVariantList{i + 1, kAlphabetical.at(i), 1};
        for (int i = kAlphabetical.size() - 2; i >= 0; i -= 2)
            rows << QVariantList{i + 1, kAlphabetical.at(i), 1};
        ASSERT_TRUE(db::insertRows(*db, "MTeklif", {"RID", "FIRMA", "FDRUMU"}, rows).ok());
    }

    // Every RID, reading pages of `size` rows sorted by "Firma".
    std::vector<int> readPages(bool ascending, bool backward, int size)
    {
        const ListFilter filter = initialFilter(SavedList::Quotations);
        const ListSort sort{DocumentListModel::Company, ascending};
        PageSpan span;
        span.size = size;
        span.backward = backward;
        std::vector<int> numbers;
        for (int page = 0; page <= kAlphabetical.size(); ++page) {
            const PageQuery query = pageQuery(db->dialect(), SavedList::Quotations, filter, span, sort);
            const auto rows = db->rows(query.sql, query.values);
            EXPECT_TRUE(rows.ok()) << rows.message().toStdString();
            if (!rows.ok() || rows.value().empty())
                break;
            for (const QSqlRecord &row : rows.value())
                numbers.push_back(row.value("RID").toInt());
            const QSqlRecord &last = rows.value().back();
            span.after = PageKey{last.value("FIRMA"), last.value("RID").toInt()};
        }
        if (backward)
            std::reverse(numbers.begin(), numbers.end());
        return numbers;
    }
};

std::vector<int> alphabetical(bool ascending)
{
    std::vector<int> numbers(kAlphabetical.size());
    for (int i = 0; i < kAlphabetical.size(); ++i)
        numbers[i] = i + 1;
    if (!ascending)
        std::reverse(numbers.begin(), numbers.end());
    return numbers;
}

TEST_P(DocumentListTurkishOrderTest, CompanySortFollowsTheAlphabetAcrossPageSeams)
{
    for (const bool ascending : {true, false}) {
        DocumentListModel model(*db, SavedList::Quotations);
        model.sort(DocumentListModel::Company, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        ASSERT_TRUE(model.open(initialFilter(SavedList::Quotations)).ok());
        std::vector<int> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.push_back(model.number(row));
        EXPECT_EQ(shown, alphabetical(ascending)) << "first screen, ascending " << ascending;

        for (const int size : {1, 2, 3, 5}) {
            EXPECT_EQ(readPages(ascending, false, size), alphabetical(ascending))
                << "forwards, pages of " << size << ", ascending " << ascending;
            // Backwards from the end, as the grid reads when it scrolls up from there.
            EXPECT_EQ(readPages(ascending, true, size), alphabetical(ascending))
                << "backwards, pages of " << size << ", ascending " << ascending;
        }
    }
}

// A database made before the Turkish order: SQLite's collation is the
// program's own, so only the index is missing; a PostgreSQL database without
// the collation turkce sorts by character code, as before, rather than fail.
TEST_P(DocumentListTurkishOrderTest, DatabaseWithoutTheCollationStillSorts)
{
    QString older = "DROP INDEX IX_MTeklif_FIRMA_TR;\nDROP INDEX IX_MSparis_FIRMA_TR;\n"
                    "DROP INDEX IX_Stoklar_CINSI_TR;\n";
    if (engine() == db::Engine::PostgreSQL)
        older += "DROP COLLATION turkce;\n";
    ASSERT_TRUE(db::runScript(*db, older).ok());
    ASSERT_TRUE(db->openApplication().ok());

    std::vector<int> expected = alphabetical(true);
    if (engine() == db::Engine::PostgreSQL) {
        std::stable_sort(expected.begin(), expected.end(), [](int a, int b) {
            return kAlphabetical.at(a - 1).toString() < kAlphabetical.at(b - 1).toString();
        });
        ASSERT_NE(expected, alphabetical(true));
    }
    for (const int size : {2, 5}) {
        EXPECT_EQ(readPages(true, false, size), expected) << "pages of " << size;
        std::vector<int> descending = expected;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(readPages(false, false, size), descending) << "pages of " << size;
    }
}

OSTRIVO_INSTANTIATE_ENGINES(DocumentListTurkishOrderTest);

} // namespace
