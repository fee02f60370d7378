// Many rows in few statements: whole chunks, the shorter last chunk, and
// nothing written when any row is refused.
#include "support/TestDatabase.h"

#include "shared/db/BulkInsert.h"
#include "shared/db/Dialect.h"

using namespace ostrivo;

namespace {

using BulkInsertTest = test::EngineTest;

const QStringList kColumns = {"RID", "MID", "CINSI", "MIKTAR"};

QList<QVariantList> lines(int count, int mid)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{i, mid, QStringLiteral("ÜRÜN %1").arg(i), i * 0.5};
    return rows;
}

TEST_P(BulkInsertTest, WritesEveryRowAcrossChunks)
{
    const int count = 2500;  // more than one chunk on every engine, with a shorter last one
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MSparis (RID) VALUES (7)")).ok());
    const qint64 before = db->statementCount();
    ASSERT_TRUE(db::insertRows(*db, QStringLiteral("DSparis"), kColumns, lines(count, 7)).ok());
    // PostgreSQL pays a round trip per statement: 2000 rows of four values go in
    // one INSERT. SQLite runs one prepared INSERT per row. Both add BEGIN and COMMIT.
    const qint64 expected = engine() == db::Engine::PostgreSQL ? 2 + 2 : count + 2;
    EXPECT_EQ(db->statementCount() - before, expected);
    auto summary = db->rows(QStringLiteral("SELECT COUNT(*), SUM(MIKTAR), MAX(CINSI) FROM DSparis WHERE MID = ?"), {7});
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(summary->at(0).value(0).toInt(), count);
    EXPECT_DOUBLE_EQ(summary->at(0).value(1).toDouble(), 0.5 * count * (count + 1) / 2);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CINSI FROM DSparis WHERE RID = ?"), {count}).value().toString(),
              QStringLiteral("ÜRÜN %1").arg(count));
}

TEST_P(BulkInsertTest, OneRefusedRowWritesNothing)
{
    QList<QVariantList> rows = lines(1200, 8);
    rows.last()[2] = QString(71, QLatin1Char('X'));  // CINSI holds 70 characters
    EXPECT_FALSE(db::insertRows(*db, QStringLiteral("DSparis"), kColumns, rows).ok());

    QList<QVariantList> shortRow = lines(3, 8);
    shortRow[1].removeLast();
    db::Status refused = db::insertRows(*db, QStringLiteral("DSparis"), kColumns, shortRow);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM DSparis")).value().toInt(), 0);
}

TEST_P(BulkInsertTest, UpdatesManyRowsByKeyInFewStatementsWhereRoundTripsCost)
{
    const int count = 2500;
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MSparis (RID) VALUES (7)")).ok());
    ASSERT_TRUE(db::insertRows(*db, QStringLiteral("DSparis"), kColumns, lines(count, 7)).ok());
    QList<QVariantList> changes;
    for (int rid = 1; rid <= count; rid += 2)
        changes << QVariantList{rid, QStringLiteral("YENİ %1").arg(rid), rid * 2.0};
    const qint64 before = db->statementCount();
    const auto updated = db->dialect().updateRows(*db, QStringLiteral("DSparis"), QStringLiteral("RID"),
                                                  {QStringLiteral("CINSI"), QStringLiteral("MIKTAR")}, changes);
    ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
    EXPECT_EQ(updated.value(), changes.size());
    // PostgreSQL: the column types, then 1,250 rows in one statement.
    EXPECT_EQ(db->statementCount() - before, engine() == db::Engine::PostgreSQL ? 2 : changes.size());
    auto rows = db->rows(QStringLiteral("SELECT CINSI, MIKTAR FROM DSparis WHERE RID IN (?, ?) ORDER BY RID"),
                         {2499, 2500});
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows->at(0).value(0).toString(), QStringLiteral("YENİ 2499"));
    EXPECT_DOUBLE_EQ(rows->at(0).value(1).toDouble(), 4998.0);
    EXPECT_EQ(rows->at(1).value(0).toString(), QStringLiteral("ÜRÜN 2500")) << "untouched";
}

OSTRIVO_INSTANTIATE_ENGINES(BulkInsertTest);

} // namespace
