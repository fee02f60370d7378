// Saving a document of 10, 200 and 2,000 lines on both engines through the
// database layer (one transaction, keys drawn in one block per table), with the
// lines through db::insertRows ("bulk": COPY on PostgreSQL, one INSERT prepared
// once on SQLite) and with one INSERT per line through Qt ("row"), beside the
// floor: the same save straight through the engine's C API (prepared INSERTs on
// SQLite, COPY on PostgreSQL). All write the same rows with the same
// durability, taking turns (bench/Turns.h). Prints the durability the figures
// include; every save and the row counts are checked, and any error stops the
// benchmark with a non-zero exit.
#include "bench/BenchDatabase.h"
#include "bench/CApiFloor.h"
#include "bench/DeliveryStoreBench.h"
#include "bench/DocumentStoreBench.h"
#include "bench/StockImportBench.h"
#include "bench/StockSearchBench.h"
#include "bench/SaveRows.h"
#include "bench/Turns.h"

#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/Numbering.h"

#include <QStringList>
#include <QTextStream>

#include <functional>

using namespace ostrivo;
using bench::fail;

namespace {

constexpr int kRounds = 7;

// Saves one document through Database: the lines through db::insertRows
// (bulk = true) or one INSERT per line (bulk = false).
void saveThroughLayer(db::Database &database, int lines, bool bulk)
{
    db::Status saved = database.transaction([&]() -> db::Status {
        auto header = db::drawKeys(database, db::KeySeries::MTeklif, 1);
        auto keys = db::drawKeys(database, db::KeySeries::DTeklif, lines);
        if (!header || !keys)
            return header ? keys.status() : header.status();
        const int mid = header->first;
        if (auto done = database.exec(bench::headerInsertSql(), bench::headerValues(mid)); !done)
            return done.status();
        if (bulk) {
            QList<QVariantList> rows;
            for (int i = 0; i < lines; ++i)
                rows << bench::lineValues(keys->at(i), mid, i);
            return db::insertRows(database, bench::lineTable(), bench::lineColumns(), rows);
        }
        db::Statement insertLine(database, bench::lineInsertSql(1));
        for (int i = 0; i < lines; ++i)
            if (auto done = insertLine.exec(bench::lineValues(keys->at(i), mid, i)); !done)
                return done.status();
        return {};
    });
    if (!saved)
        fail(QStringLiteral("save through the layer: %1 [%2]")
                 .arg(saved.message(), saved.error().statement));
}

// The settings that decide whether a commit waits for the disk, as name=value,
// read through `scalar`; `flushed` tells whether every commit is on disk.
QStringList durability(db::Engine engine, const std::function<QString(const QString &)> &scalar,
                       bool *flushed)
{
    QStringList settings;
    if (engine == db::Engine::SQLite) {
        static const QStringList levels = {QStringLiteral("OFF"), QStringLiteral("NORMAL"),
                                           QStringLiteral("FULL"), QStringLiteral("EXTRA")};
        const QString mode = scalar(QStringLiteral("PRAGMA journal_mode"));
        const int level = scalar(QStringLiteral("PRAGMA synchronous")).toInt();
        const QString sync = levels.value(level, QString::number(level));
        settings << QStringLiteral("journal_mode=") + mode << QStringLiteral("synchronous=") + sync;
        *flushed = level >= 2;  // FULL or EXTRA: the WAL is synced at every commit
    } else {
        const QString fsync = scalar(QStringLiteral("SHOW fsync"));
        const QString commit = scalar(QStringLiteral("SHOW synchronous_commit"));
        settings << QStringLiteral("fsync=") + fsync << QStringLiteral("synchronous_commit=") + commit;
        *flushed = fsync == QLatin1String("on") && commit != QLatin1String("off");
    }
    return settings;
}

// Reads the durability of both connections, stops when they differ, and
// returns the line to print.
QString durabilityLine(db::Database &database, bench::CApiFloor &floor)
{
    bool layerFlushed = false, floorFlushed = false;
    const QStringList layer = durability(
        database.engine(),
        [&](const QString &sql) {
            auto value = database.scalar(sql);
            if (!value)
                fail(QStringLiteral("%1: %2").arg(sql, value.message()));
            return value->toString();
        },
        &layerFlushed);
    const QStringList api = durability(
        database.engine(), [&](const QString &sql) { return floor.scalar(sql); }, &floorFlushed);
    if (layer != api)
        fail(QStringLiteral("%1: the layer runs with %2 but the C API connection with %3")
                 .arg(db::engineName(database.engine()), layer.join(QLatin1Char(' ')),
                      api.join(QLatin1Char(' '))));
    return QStringLiteral("%1 durability: %2 (%3)\n")
        .arg(db::engineName(database.engine()), layer.join(QLatin1Char(' ')),
             layerFlushed ? QStringLiteral("every commit waits for the disk")
                          : QStringLiteral("NOT durable: commits do not wait for the disk"));
}

void expectRows(db::Database &database, const QString &table, qint64 expected)
{
    auto count = database.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    if (!count)
        fail(QStringLiteral("counting %1: %2").arg(table, count.message()));
    if (count->toLongLong() != expected)
        fail(QStringLiteral("%1 holds %2 rows, %3 were written")
                 .arg(table)
                 .arg(count->toLongLong())
                 .arg(expected));
}

void runBenchmark(QTextStream &out)
{
    out << "Saving a document through the layer beside the C API floor (1 warm-up round, "
        << kRounds << " timed)\n";
    bench::forEachEngine(out, [&](db::Database &database, const bench::BenchDatabase &target) {
        const db::Engine engine = database.engine();
        auto floor = bench::openCApiFloor(target.settings());
        out << durabilityLine(database, *floor);
        bench::printFigureHeading(out);
        out.flush();

        qint64 headers = 0, lineRows = 0;  // rows the three ways have written so far
        for (int lines : {10, 200, 2000}) {
            floor->prepare(lines);
            const QList<bench::Variant> variants = {
                {QStringLiteral("layer, bulk"), [&] { saveThroughLayer(database, lines, true); }},
                {QStringLiteral("layer, one INSERT a line"), [&] { saveThroughLayer(database, lines, false); }},
                {engine == db::Engine::PostgreSQL ? QStringLiteral("libpq COPY")
                                                  : QStringLiteral("C API prepared INSERTs"),
                 [&] {
                     if (engine == db::Engine::PostgreSQL)
                         floor->saveByCopy(lines);
                     else
                         floor->save(lines);
                 }}};
            bench::printFigure(out, QStringLiteral("save %1 lines").arg(lines), db::engineName(engine),
                               variants, bench::takeTurns(variants, kRounds), lines == 2000 ? 1.5 : 0);
            headers += 3 * (kRounds + 1);
            lineRows += 3 * (kRounds + 1) * lines;
            expectRows(database, bench::headerTable(), headers);
            expectRows(database, bench::lineTable(), lineRows);
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Named figures only when names are given (`ostrivo_bench import`): save,
    // store, search, delivery, reading, import.
    static QStringList chosen;
    for (int i = 1; i < argc; ++i)
        chosen << QString::fromLocal8Bit(argv[i]);
    return bench::benchMain(argc, argv, "ostrivo_bench", [](QTextStream &out) {
        const auto wanted = [](const char *name) {
            return chosen.isEmpty() || chosen.contains(QLatin1String(name));
        };
        if (wanted("save"))
            runBenchmark(out);
        if (wanted("store"))
            bench::runDocumentStoreBenchmark(out);
        if (wanted("search"))
            bench::runStockSearchBenchmark(out);
        if (wanted("delivery"))
            bench::runDeliveryStoreBenchmark(out);
        if (wanted("reading"))
            bench::runSheetReadingComparison(out);
        if (wanted("import"))
            bench::runStockImportBenchmark(out);
    });
}
