// Many rows in few statements (COPY on PostgreSQL, one prepared statement on
// SQLite): every value back exactly as given, nothing written when any row is
// refused, and the refusal told as for a single INSERT.
#include "support/TestDatabase.h"

#include "shared/db/BulkInsert.h"
#include "shared/db/Dialect.h"
#include "shared/db/Refusal.h"

using namespace ostrivo;

namespace {

using BulkInsertTest = test::EngineTest;

// Column order of every row given to insertRows here: one value per name, in this order.
const QStringList kColumns = {"RID", "MID", "CINSI", "MIKTAR"};

// Builds count line rows numbered 1..count under order mid: RID i, CINSI "ÜRÜN i", MIKTAR i * 0.5.
// For example, lines(2, 7) gives {1, 7, "ÜRÜN 1", 0.5} and {2, 7, "ÜRÜN 2", 1.0}. A count below 1
// gives an empty list.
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
    // Written before the count is taken, so only the bulk insert's statements are counted.
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MSparis (RID) VALUES (7)")).ok());
    const qint64 before = db->statementCount();
    ASSERT_TRUE(db::insertRows(*db, QStringLiteral("DSparis"), kColumns, lines(count, 7)).ok());
    // BEGIN, one COPY (PostgreSQL) or one run of a prepared INSERT (SQLite), COMMIT.
    EXPECT_EQ(db->statementCount() - before, 3);
    auto summary = db->rows(QStringLiteral("SELECT COUNT(*), SUM(MIKTAR), MAX(CINSI) FROM DSparis WHERE MID = ?"), {7});
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(summary->at(0).value(0).toInt(), count);
    // MIKTAR totals 0.5 * (1 + 2 + ... + n) = 0.5 * n(n + 1) / 2, which for n = 2500 is 1,563,125.
    // Every value is a multiple of 0.5, so the sum is exact in a double.
    EXPECT_DOUBLE_EQ(summary->at(0).value(1).toDouble(), 0.5 * count * (count + 1) / 2);
    // The last row given must come back with its full text, Turkish letters included.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CINSI FROM DSparis WHERE RID = ?"), {count}).value().toString(),
              QStringLiteral("ÜRÜN %1").arg(count));
}

TEST_P(BulkInsertTest, OneRefusedRowWritesNothing)
{
    QList<QVariantList> rows = lines(1200, 8);
    // Only the last of 1,200 rows is refused, so none of the 1,199 rows before it may remain.
    rows.last()[2] = QString(71, QLatin1Char('X'));  // CINSI holds 70 characters
    EXPECT_FALSE(db::insertRows(*db, QStringLiteral("DSparis"), kColumns, rows).ok());

    QList<QVariantList> shortRow = lines(3, 8);
    // The second row loses its MIKTAR and has three values for four columns.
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
    // Each change is the key first, then one value per updated column in the order of the column
    // list: RID, CINSI, MIKTAR. Odd RIDs from 1 to 2499 give 1,250 changes.
    QList<QVariantList> changes;
    for (int rid = 1; rid <= count; rid += 2)
        changes << QVariantList{rid, QStringLiteral("YENİ %1").arg(rid), rid * 2.0};
    const qint64 before = db->statementCount();
    const auto updated = db->dialect().updateRows(*db, QStringLiteral("DSparis"), QStringLiteral("RID"),
                                                  {QStringLiteral("CINSI"), QStringLiteral("MIKTAR")}, changes);
    ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
    EXPECT_EQ(updated.value(), changes.size());
    // PostgreSQL: the column types, then 1,250 rows in one statement; SQLite:
    // one prepared UPDATE run per row through its own API.
    EXPECT_EQ(db->statementCount() - before, engine() == db::Engine::PostgreSQL ? 2 : 1);
    // A second update on the same connection, with another column list, must not read the column
    // types again: one statement on both engines.
    const qint64 again = db->statementCount();
    ASSERT_TRUE(db->dialect().updateRows(*db, QStringLiteral("DSparis"), QStringLiteral("RID"),
                                         {QStringLiteral("MIKTAR")}, {{1, 9.0}}).ok());
    EXPECT_EQ(db->statementCount() - again, 1) << "the column types are read once per connection";
    // RID 2499 is odd and so was updated to "YENİ 2499" with MIKTAR 2499 * 2.0 = 4998. RID 2500 is
    // even and keeps its inserted text.
    auto rows = db->rows(QStringLiteral("SELECT CINSI, MIKTAR FROM DSparis WHERE RID IN (?, ?) ORDER BY RID"),
                         {2499, 2500});
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows->at(0).value(0).toString(), QStringLiteral("YENİ 2499"));
    EXPECT_DOUBLE_EQ(rows->at(0).value(1).toDouble(), 4998.0);
    EXPECT_EQ(rows->at(1).value(0).toString(), QStringLiteral("ÜRÜN 2500")) << "untouched";
}

// Texts that COPY's text format must escape, and the edges of a text column.
struct TextCase {
    const char *name;
    QVariant value;
};

// Built once as a static, so the inserting test and the trace labels in expectStored see the same
// cases in the same order. "longest allowed" is 70 Ş, which is at the CINSI limit in characters
// but twice as many bytes in UTF-8.
const QList<TextCase> &textCases()
{
    static const QList<TextCase> cases = {
        {"tab", QStringLiteral("A\tB")},
        {"newline", QStringLiteral("A\nB")},
        {"carriage return", QStringLiteral("A\r\nB\r")},
        {"backslashes", QStringLiteral("C:\\yol\\n\\t\\")},
        {"backslash N", QStringLiteral("\\N")},
        {"end of data mark", QStringLiteral("\\.")},
        {"Turkish letters", QStringLiteral("ŞİŞLİ ığüşöç ĞÜŞİÖÇ")},
        {"quotes", QStringLiteral("O'NEIL \"A\"; --")},
        {"empty", QStringLiteral("")},
        {"NULL", QVariant()},
        {"longest allowed", QString(70, QChar(0x015E))},
        {"spaces only", QStringLiteral("  ")},
    };
    return cases;
}

// The rows as read through the driver and as read whole (readAll).
void expectStored(db::Database &database, const QList<QVariant> &expected, const char *step)
{
    const QString sql = QStringLiteral("SELECT RID, CINSI, MIKTAR FROM DSparis ORDER BY RID");
    auto stored = database.rows(sql);
    ASSERT_TRUE(stored.ok()) << stored.message().toStdString();
    auto whole = database.dialect().readAll(database, sql);
    ASSERT_TRUE(whole.ok()) << whole.message().toStdString();
    ASSERT_EQ(int(stored->size()), expected.size()) << step;
    ASSERT_EQ(whole->rowCount(), expected.size()) << step;
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(std::string(step) + ": " + textCases().at(i % textCases().size()).name);
        for (const QVariant &got : {stored->at(i).value(1), whole->value(i, 1)}) {
            // Nullness is compared apart from text, because a null and an empty string both read
            // as an empty QString.
            EXPECT_EQ(got.isNull(), expected.at(i).isNull());
            EXPECT_EQ(got.toString(), expected.at(i).toString());
        }
        // Exact equality on purpose: MIKTAR was inserted as 0.1 * (i + 1), the same double
        // computed here, so any rounding on the way in or out fails.
        EXPECT_EQ(stored->at(i).value(2).toDouble(), 0.1 * (i + 1)) << "numbers are stored exactly";
        EXPECT_EQ(whole->value(i, 2).toDouble(), 0.1 * (i + 1));
    }
}

TEST_P(BulkInsertTest, ReadingAWholeResultGivesWhatTheDriverGives)
{
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MSparis (RID) VALUES (7)")).ok());
    // 1e300 is near the largest double and 4.9e-324 is the smallest positive subnormal one, so any
    // text conversion that rounds would change them.
    const double numbers[] = {0.1, -2.5, 1e300, 4.9e-324, 123456789.0001, 0};
    QList<QVariantList> rows;
    for (const double number : numbers)
        rows << QVariantList{int(rows.size()) + 1, 7, QStringLiteral("ÇİT %1").arg(rows.size()), number};
    rows << QVariantList{int(rows.size()) + 1, 7, QVariant(), QVariant()};
    ASSERT_TRUE(db::insertRows(*db, QStringLiteral("DSparis"), kColumns, rows).ok());

    // The fifth column is computed by the engine, so its type comes from the expression, not from
    // a table column.
    const QString sql = QStringLiteral("SELECT RID, MID, CINSI, MIKTAR, RID > 3 FROM DSparis ORDER BY RID");
    auto expected = db->rows(sql);
    ASSERT_TRUE(expected.ok());
    auto whole = db->dialect().readAll(*db, sql);
    ASSERT_TRUE(whole.ok()) << whole.message().toStdString();
    ASSERT_EQ(whole->columnCount(), 5);
    ASSERT_EQ(whole->rowCount(), int(expected->size()));
    for (int r = 0; r < whole->rowCount(); ++r)
        for (int c = 0; c < whole->columnCount(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
            const QVariant want = expected->at(r).value(c), got = whole->value(r, c);
            EXPECT_EQ(got.isNull(), want.isNull());
            EXPECT_EQ(got.toString(), want.toString());
            EXPECT_EQ(got.toDouble(), want.toDouble());
        }

    auto empty = db->dialect().readAll(*db, QStringLiteral("SELECT RID, CINSI FROM DSparis WHERE RID < 0"));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty->rowCount(), 0);
    EXPECT_EQ(empty->columnCount(), 2);
    EXPECT_FALSE(db->dialect().readAll(*db, QStringLiteral("SELECT NOSUCH FROM DSparis")).ok());
}

TEST_P(BulkInsertTest, NastyTextsComeBackExactlyFromInsertsAndUpdates)
{
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MSparis (RID) VALUES (7)")).ok());
    QList<QVariantList> rows;
    QList<QVariant> expected;
    for (const TextCase &c : textCases()) {
        // rows.size() is still i here, so row i gets RID i + 1 and MIKTAR 0.1 * (i + 1), which
        // expectStored checks.
        rows << QVariantList{int(rows.size()) + 1, 7, c.value, 0.1 * (rows.size() + 1)};
        expected << c.value;
    }
    const db::Status inserted = db::insertRows(*db, QStringLiteral("DSparis"), kColumns, rows);
    ASSERT_TRUE(inserted.ok()) << inserted.message().toStdString();
    expectStored(*db, expected, "inserted");

    // Every row takes the text of the next one.
    QList<QVariantList> changes;
    // RID i + 1 takes case (i + 1) % n. With 12 cases, RID 1 takes "newline" and RID 12 wraps
    // round to "tab".
    for (int i = 0; i < rows.size(); ++i) {
        changes << QVariantList{i + 1, expected.at((i + 1) % expected.size())};
    }
    // Moving the first value to the end rotates expected the same way, so expected[i] is again
    // what RID i + 1 holds.
    expected.append(expected.takeFirst());
    const auto updated = db->dialect().updateRows(*db, QStringLiteral("DSparis"), QStringLiteral("RID"),
                                                  {QStringLiteral("CINSI")}, changes);
    ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
    EXPECT_EQ(updated.value(), rows.size());
    expectStored(*db, expected, "updated");
}

// A refusal inside a batch of 1,200 rows must carry an error code, the refused row's own values
// and the sentence a single INSERT would give, and it must leave nothing written.
TEST_P(BulkInsertTest, ARefusedRowIsToldAsForOneInsert)
{
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MSparis (RID) VALUES (8)")).ok());
    struct Case {
        const char *name;
        int row;           // the refused row
        QVariant value;    // its CINSI
        int rid;           // its key
        QString expected;  // the sentence the window shows
    };
    // Case one puts 71 Ş into row 700. Case two gives row 900 the key 3, which row 3 of the same
    // batch already has.
    const QList<Case> cases = {
        {"a text too long", 700, QString(71, QChar(0x015E)), 700,
         QStringLiteral("Cinsi alanına en çok 70 karakter yazılabilir.")},
        {"a key given twice", 900, QStringLiteral("X"), 3,
         QStringLiteral("değer başka bir kayıtta var")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QVariantList> rows = lines(1200, 8);
        rows[c.row - 1][0] = c.rid;
        rows[c.row - 1][2] = c.value;
        const db::Status refused = db::insertRows(*db, QStringLiteral("DSparis"), kColumns, rows);
        ASSERT_FALSE(refused.ok());
        EXPECT_FALSE(refused.error().code.isEmpty());
        // Compared with the row after its changes, so the error names exactly which row of the
        // batch was refused.
        EXPECT_EQ(refused.error().values, rows.at(c.row - 1)) << "the refused row's values";
        EXPECT_TRUE(db::refusalText(refused.error()).contains(c.expected))
            << db::refusalText(refused.error()).toStdString();
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM DSparis")).value().toInt(), 0);
    }
}

OSTRIVO_INSTANTIATE_ENGINES(BulkInsertTest);

} // namespace
