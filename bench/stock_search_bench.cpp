// The stock picker's search over 50,000 items on both engines, with the
// indexes of the creation scripts: the time until the first page (what the
// user waits for at each search, and after a pause in typing with the
// real-time option) and, for comparison, the time to read every match at
// once, which a list without paging would wait for before showing anything. Any error stops the benchmark with a non-zero exit.
#include "bench/StockSearchBench.h"

#include "bench/BenchDatabase.h"

#include "main/documents/StockSearch.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"

#include <QElapsedTimer>
#include <QTextStream>


namespace ostrivo::bench {

namespace {

constexpr int kItems = 50000;
constexpr int kPage = 200;
constexpr int kRepeats = 20;

// Names, colours and cross-sections as a stock list of metal goods has them.
void fillStock(db::Database &database)
{
    static const QStringList kinds = {
        "PROFİL", "BORU", "KUTU PROFİL", "LEVHA", "ÇUBUK", "ŞERİT", "KÖŞEBENT", "SAC", "LAMA",
        "SİLME", "TEL", "ÇİT TELİ", "DİRSEK", "FLANŞ", "MANŞON", "CIVATA", "SOMUN", "PUL",
        "PERÇİN", "MENTEŞE", "KİLİT", "ÖRGÜ", "IZGARA", "GÜNEŞLİK", "HALAT"};
    static const QStringList materials = {"ALÜMİNYUM", "ÇELİK", "PASLANMAZ", "GALVANİZ",
                                          "BAKIR", "PİRİNÇ", "DKP", "SİYAH"};
    static const QStringList colours = {"BEYAZ", "SİYAH", "GRİ", "ELOKSAL", "BRONZ", "KIRMIZI",
                                        "YEŞİL", "MAVİ", "ŞAMPANYA", "ANTRASİT", "DOĞAL", ""};
    QList<QVariantList> rows;
    rows.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(kinds.at(i % kinds.size()),
                                      materials.at((i / kinds.size()) % materials.size()))
                                 .arg(i);
        const QString section =
            QStringLiteral("%1X%2X%3").arg(10 + i % 90).arg(10 + (i / 7) % 90).arg(1 + i % 5);
        const double price = 10.0 + (i % 1000) / 4.0;
        rows << QVariantList{i + 1, name, colours.at(i % colours.size()), section, price,
                             price * 1.1, price * 1.2, double(i % 25)};
    }
    const db::Status filled = database.transaction([&] {
        return db::insertRows(database, QStringLiteral("Stoklar"),
                              {"RID", "CINSI", "RENK", "KESIT", "FIYAT1", "FIYAT2", "FIYAT3",
                               "ISKONTO"},
                              rows);
    });
    if (!filled)
        fail(QStringLiteral("filling Stoklar: ") + filled.message());
    // PostgreSQL's autovacuum keeps statistics; the program never asks SQLite for them.
    if (database.engine() == db::Engine::PostgreSQL)
        if (auto done = database.exec(QStringLiteral("ANALYZE Stoklar")); !done)
            fail(QStringLiteral("analysing: ") + done.message());
}

// Milliseconds of the first page (average of kRepeats) and of reading every
// match at once; the number of matches.
struct Timing {
    double firstMs = 0;
    double allMs = 0;
    int matches = 0;
};

Timing measure(db::Database &database, const StockFilter &filter)
{
    Timing timing;
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < kRepeats; ++r)
        if (auto first = searchStock(database, filter, std::nullopt, kPage); !first)
            fail(QStringLiteral("search %1: %2").arg(filter.text, first.message()));
    timing.firstMs = timer.nsecsElapsed() / 1e6 / kRepeats;

    timer.restart();
    auto all = searchStock(database, filter, std::nullopt, kItems + 1);
    if (!all)
        fail(QStringLiteral("search %1: %2").arg(filter.text, all.message()));
    timing.matches = int(all->items.size());
    timing.allMs = timer.nsecsElapsed() / 1e6;
    return timing;
}

} // namespace

void runStockSearchBenchmark(QTextStream &out)
{
    const struct {
        const char *what;
        StockFilter filter;
    } cases[] = {
        {"every item", {"", false}},
        {"starts with \"pro\"", {"pro", false}},
        {"starts with \"çelik\"", {"çelik", false}},
        {"starts with \"40x\" (cross-section)", {"40x", false}},
        {"starts with \"xyz\" (none)", {"xyz", false}},
        {"contains \"çelik\"", {"çelik", true}},
        {"contains \"4711\"", {"4711", true}},
        {"contains \"xyz\" (none)", {"xyz", true}},
    };
    out << QStringLiteral("\nStock search over %1 items, pages of %2 rows\n").arg(kItems).arg(kPage);
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("engine"), -11)
               .arg(QStringLiteral("search"), -36)
               .arg(QStringLiteral("matches"), 8)
               .arg(QStringLiteral("first page ms"), 14)
               .arg(QStringLiteral("all at once ms"), 15);
    forEachEngine(out, [&](db::Database &database, const BenchDatabase &) {
        fillStock(database);
        for (const auto &c : cases) {
            const Timing timing = measure(database, c.filter);
            out << QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(db::engineName(database.engine()), -11)
                       .arg(QString::fromUtf8(c.what), -36)
                       .arg(timing.matches, 8)
                       .arg(timing.firstMs, 14, 'f', 2)
                       .arg(timing.allMs, 15, 'f', 1);
            out.flush();
        }
    });
}

} // namespace ostrivo::bench
