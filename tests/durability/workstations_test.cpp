// Two workstations on one database at once, each in its own process, signed in
// as the same user (one login often serves several desks). Each saves new
// quotations, converts the other's while deleting some of its own, delivers
// the oldest open order (both the same one), races the other on the newest
// order's last line (one delivers it, the other deletes it), deletes the
// newest order again, and both edit and convert a set of shared quotations,
// converting them as loaded a while before. Afterwards no key is used twice,
// no line is lost, every conversion made exactly one order that says what its
// quotation says, a deleted order's quotation waits again, no delivery is
// without its line, no line was delivered twice, and every edit either was
// saved on top of the version it was loaded from or was refused: none
// overwrote another's.
#include "main/data/DocumentStore.h"
#include "worker/WorkerDocuments.h"
#include "durability/DocumentChecks.h"
#include "durability/Worker.h"

#include <QSet>
#include <QSqlRecord>
#include <iostream>

using namespace ostrivo;

namespace {

constexpr int kQuotations = 300;
constexpr int kLines = 20;
constexpr int kShared = 20;

const QStringList kCounts = {"saved",          "save_failed",  "convert_tried", "converted",
                             "convert_refused", "convert_failed", "edit_tried",  "edit_saved",
                             "edit_refused",   "edit_failed",  "delete_tried",  "deleted",
                             "delete_refused", "deliver_tried", "delivered", "deliver_found_done",
                             "deliver_failed", "delivered_lines", "convert_changed",
                             "line_deliver_tried", "line_delivered", "line_gone", "line_over",
                             "line_delete_tried", "line_deleted", "line_delete_refused",
                             "line_failed", "order_delete_tried", "order_deleted",
                             "order_delete_refused", "order_delete_failed"};

class WorkstationsTest : public test::EngineTest {
protected:
    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        auto result = db->scalar(sql, params);
        EXPECT_TRUE(result.ok()) << result.message().toStdString();
        return result ? result.value() : QVariant();
    }
};

TEST_P(WorkstationsTest, WorkingAtOnceLosesAndOverwritesNothing)
{
    ASSERT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES ('KASA', 'X')").ok());
    const QString user = value("SELECT RID FROM Users WHERE USERNAME = 'KASA'").toString();
    DocumentStore store(*db);
    QStringList shared;
    for (int i = 0; i < kShared; ++i) {
        const QString firma = QStringLiteral("ORTAK-%1").arg(i);
        const SaveResult saved = store.saveNew(DocumentKind::Quotation, worker::header(firma),
                                               worker::lines(firma, kLines), user.toInt(),
                                               "01.12.2026 09:00:00");
        ASSERT_EQ(saved.outcome, SaveOutcome::Saved) << saved.error.message.toStdString();
        shared << QString::number(saved.rid);
    }

    const QString count = QString::number(kQuotations), lines = QString::number(kLines);
    test::Worker a(*testDb, QStringList{"workstation", "A", "B", count, lines, user} + shared);
    test::Worker b(*testDb, QStringList{"workstation", "B", "A", count, lines, user} + shared);
    const QList<test::WorkerOutcome> runs = {a.finish(), b.finish()};

    // The figures of each workstation, and their sums.
    QMap<QString, int> total;
    for (int w = 0; w < 2; ++w) {
        const test::WorkerOutcome &run = runs.at(w);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        std::cout << "[ figures  ] workstation " << (w == 0 ? "A" : "B") << ":";
        for (const QString &name : kCounts) {
            total[name] += run.number(name);
            std::cout << " " << name.toStdString() << "=" << run.number(name);
        }
        std::cout << "\n";
        for (const QString &error : run.values.values(QStringLiteral("error")))
            ADD_FAILURE() << "workstation " << w << ": " << error.toStdString();
    }
    EXPECT_EQ(total["saved"], 2 * kQuotations);
    EXPECT_EQ(total["save_failed"] + total["convert_failed"] + total["edit_failed"]
                  + total["delete_failed"] + total["deliver_failed"] + total["line_failed"]
                  + total["order_delete_failed"],
              0);
    EXPECT_EQ(total["line_delivered"] + total["line_gone"] + total["line_over"],
              total["line_deliver_tried"]);
    EXPECT_EQ(total["line_deleted"] + total["line_delete_refused"], total["line_delete_tried"]);
    EXPECT_EQ(total["order_deleted"] + total["order_delete_refused"], total["order_delete_tried"]);
    // What the workers reported, by order.
    QSet<QString> deletedOrders, shortenedOrders, touchedOrders;
    QMap<QString, int> deliveriesOf;
    for (const test::WorkerOutcome &run : runs) {
        for (const QString &rid : run.values.values(QStringLiteral("deleted_order")))
            deletedOrders << rid;
        for (const QString &rid : run.values.values(QStringLiteral("line_deleted_from")))
            shortenedOrders << rid;
        for (const QString &rid : run.values.values(QStringLiteral("touched")))
            touchedOrders << rid;
        for (const QString &delivery : run.values.values(QStringLiteral("delivery")))
            deliveriesOf[delivery.section(u' ', 0, 0)] += delivery.section(u' ', 1, 1).toInt();
    }
    auto orderExists = [&](const QString &rid) {
        return value("SELECT COUNT(*) FROM MSparis WHERE RID = ?", {rid}).toInt() == 1;
    };
    EXPECT_EQ(total["converted"] + total["convert_refused"], total["convert_tried"]);
    EXPECT_EQ(total["edit_saved"] + total["edit_refused"], total["edit_tried"]);
    EXPECT_EQ(total["deleted"] + total["delete_refused"], total["delete_tried"]);
    EXPECT_EQ(total["delivered"] + total["deliver_found_done"], total["deliver_tried"]);

    // No key twice; every document with all its lines, and its lines of one version.
    for (const char *table : {"MTeklif", "DTeklif", "MSparis", "DSparis"})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT RID) FROM %1").arg(table))
                      .toInt(),
                  0)
            << table;
    EXPECT_EQ(value("SELECT COUNT(*) FROM MTeklif").toInt(),
              2 * kQuotations + kShared - total["deleted"]);
    // Only the orders whose last line was deleted lack lines.
    int shortened = 0;
    for (const QString &rid : shortenedOrders)
        shortened += orderExists(rid) ? 1 : 0;
    for (const auto &[headers, lineTable] : {std::pair{"MTeklif", "DTeklif"},
                                             std::pair{"MSparis", "DSparis"}}) {
        EXPECT_EQ(test::headersWithoutAllLines(*db, headers, lineTable, kLines),
                  QLatin1String(headers) == QLatin1String("MSparis") ? shortened : 0)
            << headers << " without all their lines";
        EXPECT_EQ(test::linesWithoutHeader(*db, headers, lineTable), 0)
            << lineTable << " lines without their header";
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM (SELECT MID FROM %1 GROUP BY MID "
                                       "HAVING COUNT(DISTINCT MARKA) > 1) AS MIXED")
                            .arg(lineTable))
                      .toInt(),
                  0)
            << lineTable << " documents with lines of two versions";
    }

    // Each conversion made one order, linked both ways, and nothing else did;
    // a deleted order's quotation waits again, unlinked.
    const int orders = total["converted"] - total["order_deleted"];
    EXPECT_EQ(value("SELECT COUNT(*) FROM MSparis").toInt(), orders);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT R_ID) FROM MSparis").toInt(), orders);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MTeklif WHERE FDRUMU = 2").toInt(), orders);
    EXPECT_EQ(value("SELECT COUNT(*) FROM MTeklif Q WHERE (Q.FDRUMU = 2 AND NOT EXISTS (SELECT 1 "
                    "FROM MSparis O WHERE O.RID = Q.R_ID AND O.R_ID = Q.RID)) OR (Q.FDRUMU = 1 "
                    "AND Q.R_ID IS NOT NULL)")
                  .toInt(),
              0)
        << "quotations stranded by a deleted order";
    // An order says what its quotation said when it was converted (and says
    // still, as a converted quotation is locked).
    EXPECT_EQ(value("SELECT COUNT(*) FROM MSparis O JOIN MTeklif Q ON Q.RID = O.R_ID "
                    "WHERE O.ACIKLAMA <> Q.ACIKLAMA OR EXISTS (SELECT 1 FROM DSparis D "
                    "WHERE D.MID = O.RID AND NOT EXISTS (SELECT 1 FROM DTeklif L WHERE "
                    "L.MID = Q.RID AND L.MARKA = D.MARKA AND L.CINSI = D.CINSI))")
                  .toInt(),
              0)
        << "orders made from a version their quotation no longer had";
    EXPECT_EQ(value("SELECT COUNT(*) FROM MSparis WHERE R_ID NOT IN (SELECT RID FROM MTeklif)")
                  .toInt(),
              0)
        << "orders whose quotation was deleted";
    for (const test::WorkerOutcome &run : runs)
        for (const QString &conversion : run.values.values(QStringLiteral("conversion"))) {
            const QStringList keys = conversion.split(u' ');
            if (deletedOrders.contains(keys.at(1)))
                continue;
            EXPECT_EQ(value("SELECT R_ID FROM MSparis WHERE RID = ?", {keys.at(1)}).toString(),
                      keys.at(0));
            EXPECT_EQ(value("SELECT R_ID FROM MTeklif WHERE RID = ? AND FDRUMU = 2", {keys.at(0)})
                          .toString(),
                      keys.at(1));
        }

    // Every delivery written is there, on a line of its order; an order
    // delivered at once from both workstations is delivered once.
    const QString deliveredOfLine =
        QStringLiteral("(SELECT COALESCE(SUM(T.MIKTAR), 0) FROM DTeslim T WHERE T.DS_MRID = D.RID)");
    int delivered = 0;
    for (const auto &[rid, rows] : deliveriesOf.asKeyValueRange())
        delivered += orderExists(rid) ? rows : 0;
    EXPECT_EQ(value("SELECT COUNT(*) FROM DTeslim").toInt(), delivered);
    EXPECT_EQ(value("SELECT COUNT(*) FROM DTeslim T WHERE NOT EXISTS (SELECT 1 FROM DSparis D "
                    "WHERE D.RID = T.DS_MRID AND D.MID = T.S_MRID)")
                  .toInt(),
              0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM DSparis D WHERE " + deliveredOfLine + " > D.MIKTAR").toInt(),
              0)
        << "lines delivered twice";
    // Orders delivered at once are delivered whole; only those whose last line
    // was delivered or deleted alone may be delivered in part.
    const auto partly = db->rows("SELECT DISTINCT D.MID FROM DSparis D WHERE D.MID IN (SELECT "
                                 "S_MRID FROM DTeslim) AND " + deliveredOfLine + " <> D.MIKTAR");
    ASSERT_TRUE(partly.ok()) << partly.message().toStdString();
    for (const QSqlRecord &row : partly.value())
        EXPECT_TRUE(touchedOrders.contains(row.value(0).toString()))
            << "order " << row.value(0).toString().toStdString() << " delivered in part";

    // The saved edits of each shared quotation form one chain from the first
    // version: no two were made from the same version, and the stored one is
    // the chain's last, header and lines alike.
    QMap<QString, QMap<QString, QString>> next;  // rid -> base version -> new version
    for (const test::WorkerOutcome &run : runs)
        for (const QString &edit : run.values.values(QStringLiteral("edit"))) {
            const QStringList parts = edit.split(u' ');
            EXPECT_FALSE(next[parts.at(0)].contains(parts.at(1)))
                << "quotation " << parts.at(0).toStdString() << ": two saves made from version "
                << parts.at(1).toStdString() << ", one overwrote the other";
            next[parts.at(0)].insert(parts.at(1), parts.at(2));
        }
    for (const QString &rid : shared) {
        QString version = QStringLiteral("0");
        int steps = 0;
        while (next[rid].contains(version) && steps++ <= next[rid].size())
            version = next[rid].value(version);
        EXPECT_EQ(steps, next[rid].size()) << "quotation " << rid.toStdString();
        EXPECT_EQ(value("SELECT ACIKLAMA FROM MTeklif WHERE RID = ?", {rid}).toString(), version)
            << "quotation " << rid.toStdString();
        if (steps > 0) {
            EXPECT_EQ(value("SELECT COUNT(*) FROM DTeklif WHERE MID = ? AND MARKA = ?", {rid, version})
                          .toInt(),
                      kLines)
                << "quotation " << rid.toStdString();
        }
    }
}

OSTRIVO_INSTANTIATE_ENGINES(WorkstationsTest);

} // namespace
