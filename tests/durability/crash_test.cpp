// A workstation that dies in the middle of a save, a revising save, a
// conversion or a stock transfer (SIGKILL, no chance to roll back) leaves its work whole or not at
// all: the database opens, holds no line without its header and no header
// without all its lines, and the next key drawn is one that no row has.
#include "main/data/Queries.h"
#include "main/data/DocumentStore.h"
#include "main/data/QuotationRevisions.h"
#include "main/masterdata/StockImport.h"
#include "shared/db/Numbering.h"
#include "worker/WorkerDocuments.h"
#include "durability/DocumentChecks.h"
#include "durability/Worker.h"

#include <QSqlRecord>
#include <iostream>

using namespace ostrivo;

namespace {

constexpr int kLines = 2000;

struct KillPoint {
    const char *where;
    int after;        // the statement after which the worker dies
    bool committed;   // whether the command's work must be there afterwards
};

// The points of a command of `total` statements that begins with BEGIN, two
// key draws and the header and ends with COMMIT; its lines lie in between.
QList<KillPoint> documentKillPoints(int total)
{
    return {{"after BEGIN", 1, false},
            {"after the key draws", 3, false},
            {"after the header", 4, false},
            {"amid the lines", 4 + (total - 4) / 2, false},
            {"before COMMIT", total - 1, false},
            {"after COMMIT", total, true}};
}

// The points of a transaction of `total` statements.
QList<KillPoint> transactionKillPoints(int total)
{
    return {{"after BEGIN", 1, false},
            {"amid the writes", total / 2, false},
            {"before COMMIT", total - 1, false},
            {"after COMMIT", total, true}};
}

class CrashTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES ('KASA', 'X')").ok());
        user = db->scalar("SELECT RID FROM Users WHERE USERNAME = 'KASA'").value().toInt();
    }

    QStringList args(const char *command, int value) const
    {
        return {QString::fromLatin1(command), QString::number(value), QString::number(user)};
    }

    // The dry run: the command's statement count, checked to have done its work.
    int statementsOf(const QStringList &command, const QString &result)
    {
        const test::WorkerOutcome run = test::Worker(*testDb, command).finish();
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_GT(run.number(result), 0);
        return run.number(QStringLiteral("statements"));
    }

    // Kills the worker after the given statement and reopens the database.
    void killAt(const QStringList &command, const KillPoint &point)
    {
        const test::WorkerOutcome run = test::Worker(*testDb, command, point.after).finish();
        EXPECT_TRUE(run.killed) << "the worker finished: " << run.errors.toStdString();
        std::cout << "[ killed   ] " << command.first().toStdString() << " " << point.where
                  << " (statement " << point.after << ")\n";
        db = testDb->open();
        ASSERT_TRUE(db->isApplicationOpen());
        if (engine() == db::Engine::SQLite) {
            EXPECT_EQ(value("PRAGMA integrity_check").toString(), "ok");
        }
    }

    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        auto result = db->scalar(sql, params);
        EXPECT_TRUE(result.ok()) << result.message().toStdString();
        return result ? result.value() : QVariant();
    }
    int count(const QString &table) { return value("SELECT COUNT(*) FROM " + table).toInt(); }

    // Every header has all its lines and every line its header.
    void expectWholeDocuments(const QString &headers, const QString &lines, int perDocument)
    {
        EXPECT_EQ(test::linesWithoutHeader(*db, headers, lines), 0) << lines.toStdString();
        EXPECT_EQ(test::headersWithoutAllLines(*db, headers, lines, perDocument), 0)
            << headers.toStdString();
    }

    // The next keys are above every key in use.
    void expectFreshKeys(std::initializer_list<db::KeySeries> series)
    {
        for (const db::KeySeries series : series) {
            const auto key = db::drawKeys(*db, series);
            ASSERT_TRUE(key.ok()) << key.message().toStdString();
            const int highest =
                value("SELECT COALESCE(MAX(RID), 0) FROM " + db::tableOf(series)).toInt();
            EXPECT_GT(key->first, highest) << db::tableOf(series).toStdString();
        }
    }

    // Two stored quotations of kLines lines: one for the dry run, one to kill.
    QList<int> storedQuotations()
    {
        DocumentStore store(*db);
        QList<int> quotations;
        for (const char *firma : {"DENEME", "KESİLEN"}) {
            const SaveResult saved =
                store.saveNew(DocumentKind::Quotation, worker::header(firma),
                              worker::lines(firma, kLines), user, "01.12.2026 09:00:00");
            EXPECT_EQ(saved.outcome, SaveOutcome::Saved) << saved.error.message.toStdString();
            if (saved.outcome == SaveOutcome::Saved)
                quotations << saved.rid;
        }
        return quotations;
    }

    int user = 0;
};

TEST_P(CrashTest, SaveKilledAtAnyPointLeavesTheWholeQuotationOrNone)
{
    const QStringList save = args("save", kLines);
    const int total = statementsOf(save, QStringLiteral("rid"));
    ASSERT_GT(total, 5);
    for (const KillPoint &point : documentKillPoints(total)) {
        SCOPED_TRACE(point.where);
        const int before = count("MTeklif");
        killAt(save, point);
        EXPECT_EQ(count("MTeklif"), before + (point.committed ? 1 : 0));
        expectWholeDocuments("MTeklif", "DTeklif", kLines);
        expectFreshKeys({db::KeySeries::MTeklif, db::KeySeries::DTeklif});
    }
}

TEST_P(CrashTest, ConversionKilledAtAnyPointLeavesTheOrderAndTheMarkTogetherOrNeither)
{
    const QList<int> quotations = storedQuotations();
    ASSERT_EQ(quotations.size(), 2);
    const int total = statementsOf(args("convert", quotations.at(0)), QStringLiteral("order"));
    ASSERT_GT(total, 6);
    const QStringList convert = args("convert", quotations.at(1));
    for (const KillPoint &point : documentKillPoints(total)) {
        SCOPED_TRACE(point.where);
        const int before = count("MSparis");
        killAt(convert, point);
        EXPECT_EQ(count("MSparis"), before + (point.committed ? 1 : 0));
        expectWholeDocuments("MSparis", "DSparis", kLines);
        expectFreshKeys({db::KeySeries::MSparis, db::KeySeries::DSparis});
        // The quotation is marked exactly when its order exists, and the two
        // point at each other.
        const QVariant order = value("SELECT RID FROM MSparis WHERE R_ID = ?", {quotations.at(1)});
        const auto quotation = db->rows("SELECT FDRUMU, R_ID FROM MTeklif WHERE RID = ?",
                                        {quotations.at(1)});
        ASSERT_TRUE(quotation.ok() && quotation->size() == 1);
        EXPECT_EQ(order.isValid(), point.committed);
        EXPECT_EQ(quotation->front().value(0).toInt(), point.committed ? 2 : 1);
        if (point.committed) {
            EXPECT_EQ(quotation->front().value(1).toInt(), order.toInt());
        } else {
            EXPECT_TRUE(quotation->front().value(1).isNull());
        }
    }
}

// A change saved over a printed quotation keeps the printed version first, in
// the same transaction: after a kill the quotation is the old one with its
// mark and no new revision, or the new one with the old one kept whole.
TEST_P(CrashTest, RevisingSaveKilledAtAnyPointKeepsTheRevisionWithTheChangeOrNeither)
{
    // The database is opened anew after every kill.
    auto revisions = [this] { return QuotationRevisions(*db); };
    const QList<int> quotations = storedQuotations();
    ASSERT_EQ(quotations.size(), 2);
    for (const int rid : quotations)
        ASSERT_TRUE(markPrinted(*db, DocumentKind::Quotation, rid).ok());
    const int total = statementsOf(args("revise", quotations.at(0)), QStringLiteral("revision"));
    ASSERT_GT(total, 7);
    const int rid = quotations.at(1);
    const QStringList revise = args("revise", rid);
    const QList<KillPoint> points = {{"after BEGIN", 1, false},
                                     {"after clearing the mark", 2, false},
                                     {"after the revision's header", 4, false},
                                     {"after the revision's lines", 5, false},
                                     {"after the header", 6, false},
                                     {"amid the lines", 6 + (total - 6) / 2, false},
                                     {"before COMMIT", total - 1, false},
                                     {"after COMMIT", total, true}};
    for (const KillPoint &point : points) {
        SCOPED_TRACE(point.where);
        const int before = revisions().latest(DocumentKind::Quotation, rid).value();
        const QString firma = value("SELECT FIRMA FROM MTeklif WHERE RID = ?", {rid}).toString();
        ASSERT_TRUE(markPrinted(*db, DocumentKind::Quotation, rid).ok());
        killAt(revise, point);

        const int after = revisions().latest(DocumentKind::Quotation, rid).value();
        EXPECT_EQ(after, before + (point.committed ? 1 : 0));
        EXPECT_EQ(value("SELECT COUNT(*) FROM TeklifIsaret WHERE RID = ?", {rid}).toInt(),
                  point.committed ? 0 : 1)
            << "the mark goes with the revision it made";
        // The quotation's header and every line are all old or all new.
        const int made = before + 1;
        EXPECT_EQ(value("SELECT FIRMA FROM MTeklif WHERE RID = ?", {rid}).toString(),
                  point.committed ? QStringLiteral("REVİZE %1").arg(made) : firma);
        const Currency price = point.committed ? worker::revisedPrice(made)
                               : before > 0    ? worker::revisedPrice(before)
                                               : Currency::fromDouble(2.5);
        EXPECT_EQ(value("SELECT COUNT(*) FROM DTeklif WHERE MID = ? AND BIRIM_FIY = ?",
                        {rid, CurrToBind(price)})
                      .toInt(),
                  kLines);
        // Every revision kept is whole and says what the quotation said.
        EXPECT_EQ(value("SELECT COUNT(*) FROM MTeklifRev H WHERE (SELECT COUNT(*) FROM DTeklifRev D "
                        "WHERE D.MID = H.RID AND D.REV_NO = H.REV_NO) <> ?",
                        {kLines})
                      .toInt(),
                  0);
        if (point.committed) {
            const LoadedDocument kept = revisions().load(rid, after).value();
            EXPECT_EQ(kept.header.FIRMA, firma);
            EXPECT_EQ(kept.lines.size(), kLines);
        }
    }
}

// The stock transfer adds colours and items and changes the prices of known
// items: after a kill, all of it is there or none.
TEST_P(CrashTest, StockTransferKilledAtAnyPointWritesEveryRowOrNone)
{
    constexpr int kItems = 1000;
    const QString items = QString::number(kItems);
    QList<masterdata::ImportRow> known = worker::stockRows("ESKİ", kItems, 1);
    ASSERT_TRUE(masterdata::StockImport(*db).transfer(known).status.ok());
    const int total = statementsOf({"import", "ESKİ", "DENEME", items, "5"}, QStringLiteral("added"));
    ASSERT_GT(total, 3);
    const QStringList transfer = {"import", "ESKİ", "YENİ", items, "10"};
    for (const KillPoint &point : transactionKillPoints(total)) {
        SCOPED_TRACE(point.where);
        const int stock = count("Stoklar"), colours = count("Renkler");
        killAt(transfer, point);
        EXPECT_EQ(count("Stoklar"), stock + (point.committed ? kItems : 0));
        EXPECT_EQ(count("Renkler"), colours + (point.committed ? 50 : 0));
        EXPECT_EQ(value("SELECT COUNT(*) FROM Stoklar WHERE CINSI LIKE ? AND FIYAT1 = ? AND "
                        "FIYAT3 = ?",
                        {"ESKİ%", point.committed ? 10 : 5, point.committed ? 30 : 15})
                      .toInt(),
                  kItems)
            << "known items with their prices all old or all new";
        expectFreshKeys({db::KeySeries::Stoklar});
    }
}

OSTRIVO_INSTANTIATE_ENGINES(CrashTest);

} // namespace
