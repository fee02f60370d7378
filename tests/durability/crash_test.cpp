// A workstation that dies in the middle of a save, a conversion or a stock
// transfer (SIGKILL, no chance to roll back) leaves its work whole or not at
// all: the database opens, holds no line without its header and no header
// without all its lines, and the next key drawn is one that no row has.
#include "main/data/DocumentStore.h"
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
    DocumentStore store(*db);
    QList<int> quotations;
    for (const char *firma : {"DENEME", "KESİLEN"}) {
        const SaveResult saved = store.saveNew(DocumentKind::Quotation, worker::header(firma),
                                               worker::lines(firma, kLines), user, "01.12.2026 09:00:00");
        ASSERT_EQ(saved.outcome, SaveOutcome::Saved) << saved.error.message.toStdString();
        quotations << saved.rid;
    }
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
