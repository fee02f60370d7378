// The delivery window on a large order: loading it (customer, lines, remaining
// quantities, deliveries) and delivering every remainder in one transaction.
// Prints time and statements per engine; every result is checked.
#include "bench/DeliveryStoreBench.h"

#include "bench/BenchDatabase.h"

#include "main/deliveries/DeliveryStore.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"

#include <QElapsedTimer>

namespace ostrivo::bench {

namespace {

// Each order holds this many lines, and the load check below expects exactly this many lines and
// remainders. Line ids are rid * kLines + i, so different orders never share an id: order 1 gets
// 5000 to 9999, and order 4 gets 20000 to 24999.
constexpr int kLines = 5000;
// Order 1 is loaded and delivered like the rest but left out of the sums, so the printed times are
// averages over kOrders - 1 = 3 orders.
constexpr int kOrders = 4;  // one untimed, the rest timed

// Order `rid` with kLines lines of 10; every second line has 4 delivered.
void makeOrder(db::Database &database, int rid)
{
    // The header, all lines and all deliveries are written inside one transaction. Each step
    // returns its failing status at once, and the transaction's result is checked after it.
    const db::Status made = database.transaction([&]() -> db::Status {
        if (auto done = database.exec(QStringLiteral("INSERT INTO MSparis (RID, FIRMA, FDRUMU) "
                                                     "VALUES (?, ?, 1)"),
                                      {rid, QStringLiteral("ŞİŞLİ YAPI")});
            !done)
            return done.status();
        QList<QVariantList> lines, deliveries;
        for (int i = 0; i < kLines; ++i) {
            const int line = rid * kLines + i;
            lines << QVariantList{line, rid, QStringLiteral("ÜRÜN %1").arg(i), 10.0, 2.5};
            // Only even i get a delivery, of 4 of the 10 ordered. That makes 2,500 deliveries,
            // which is why load must return kLines / 2 of them, and every line still has something
            // left to deliver.
            if (i % 2 == 0)
                deliveries << QVariantList{rid, line, QDate(2026, 12, 1), 4.0, 2.5, 10.0};
        }
        if (auto done = db::insertRows(database, QStringLiteral("DSparis"),
                                       {"RID", "MID", "CINSI", "MIKTAR", "NET_FIY"}, lines);
            !done)
            return done;
        return db::insertRows(database, QStringLiteral("DTeslim"),
                              {"S_MRID", "DS_MRID", "TARIH", "MIKTAR", "NET_FIYAT", "TUTAR"},
                              deliveries);
    });
    // Setup errors go through fail with the engine's message, so no timing ever runs on a
    // half-made order.
    if (!made)
        fail(QStringLiteral("delivery bench order: %1").arg(made.message()));
}

} // namespace

void runDeliveryStoreBenchmark(QTextStream &out)
{
    out << "\nDelivery window: an order of " << kLines
        << " lines, half partly delivered: load, then deliver every remainder\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("engine"), -11)
               .arg(QStringLiteral("load ms"), 9)
               .arg(QStringLiteral("statements"), 11)
               .arg(QStringLiteral("deliver ms"), 11)
               .arg(QStringLiteral("statements"), 11);
    forEachEngine(out, [&](db::Database &database, const BenchDatabase &) {
        for (int order = 1; order <= kOrders; ++order)
            makeOrder(database, order);
        // All kOrders orders exist before the store is made and before any timer starts.
        DeliveryStore store(database);
        double loadMs = 0, deliverMs = 0;
        qint64 loadStatements = 0, deliverStatements = 0;
        QElapsedTimer timer;
        for (int order = 1; order <= kOrders; ++order) {
            // Three statement counts are taken: before load, between load and delivery, and after
            // delivery. Their differences give each step's statement figure.
            const qint64 before = database.statementCount();
            timer.start();
            const auto loaded = store.load(order);
            const double ms = timer.nsecsElapsed() / 1e6;
            // A successful load is not enough. Any wrong count of lines, remainders or deliveries
            // fails the run as well.
            if (!loaded || loaded->lines.size() != kLines || loaded->remainders.size() != kLines
                || loaded->deliveries.size() != kLines / 2)
                fail(QStringLiteral("delivery bench load: %1").arg(loaded.message()));
            const qint64 between = database.statementCount();
            timer.start();
            const auto delivered = store.deliverAll(order, QDate(2026, 12, 13));
            const double deliverTime = timer.nsecsElapsed() / 1e6;
            // deliverAll reports how many lines it delivered. Every line had a remainder, so it
            // must equal kLines.
            if (!delivered || delivered.value() != kLines)
                fail(QStringLiteral("delivery bench deliver all: %1").arg(delivered.message()));
            if (order == 1)
                continue;  // warming up
            loadMs += ms;
            deliverMs += deliverTime;
            // Statement counts are overwritten, not summed, so the printed figure is the last
            // order's count. Times, by contrast, are averaged.
            loadStatements = between - before;
            deliverStatements = database.statementCount() - between;
        }
        // The field widths match the heading printed above: -11 left-aligns the engine name, and
        // the other columns are right-aligned.
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(db::engineName(database.engine()), -11)
                   .arg(loadMs / (kOrders - 1), 9, 'f', 2)
                   .arg(loadStatements, 11)
                   .arg(deliverMs / (kOrders - 1), 11, 'f', 2)
                   .arg(deliverStatements, 11);
        out.flush();
    });
}

} // namespace ostrivo::bench
