// The document lists' first page on both engines as the tables grow: the
// figures should not grow with the number of documents. Each case builds the
// list model and reads its first page; the median of several runs is printed.
#include "bench/DocumentListBench.h"

#include "bench/BenchDatabase.h"

#include "main/lists/DocumentListModel.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"

#include <QElapsedTimer>

#include <algorithm>
#include <map>
#include <random>

namespace ostrivo::bench {

namespace {

constexpr int kRuns = 7;
const int kSizes[] = {20000, 200000};  // quotations; orders are a quarter of it
const QDate kFirstDay(2020, 1, 1);
constexpr int kDays = 5 * 365;

const QStringList kNames = {
    QStringLiteral("AKDENİZ"), QStringLiteral("BOĞAZİÇİ"), QStringLiteral("ÇAĞDAŞ"),
    QStringLiteral("DOĞU"),    QStringLiteral("EGE"),      QStringLiteral("FIRAT"),
    QStringLiteral("GÜNEY"),   QStringLiteral("HALİÇ"),    QStringLiteral("ILGAZ"),
    QStringLiteral("İZMİR"),   QStringLiteral("KARADENİZ"), QStringLiteral("LİMAN"),
    QStringLiteral("MARMARA"), QStringLiteral("NİLÜFER"),  QStringLiteral("ORMAN"),
    QStringLiteral("ÖZGÜR"),   QStringLiteral("PINAR"),    QStringLiteral("SAKARYA"),
    QStringLiteral("ŞAFAK"),   QStringLiteral("TOROS"),    QStringLiteral("ULUDAĞ"),
    QStringLiteral("ÜNAL"),    QStringLiteral("VADİ"),     QStringLiteral("YILDIZ"),
    QStringLiteral("ZİRVE")};
const QStringList kTrades = {QStringLiteral("YAPI"), QStringLiteral("ELEKTRİK"),
                             QStringLiteral("İNŞAAT"), QStringLiteral("ENERJİ"),
                             QStringLiteral("TİCARET"), QStringLiteral("MAKİNA"),
                             QStringLiteral("KABLO"), QStringLiteral("OTOMASYON")};

// Headers numbered 1..count, dated in number order over five years, for
// companies drawn from 25 × 8 names with a branch number.
QList<QVariantList> headers(int count, std::mt19937 &random)
{
    QList<QVariantList> rows;
    rows.reserve(count);
    for (int rid = 1; rid <= count; ++rid) {
        const QString company = QStringLiteral("%1 %2 %3")
                                    .arg(kNames[int(random() % kNames.size())],
                                         kTrades[int(random() % kTrades.size())])
                                    .arg(random() % 20 + 1);
        const QDate date = kFirstDay.addDays(qint64(rid) * kDays / count);
        rows << QVariantList{rid,  company, QStringLiteral("YETKİLİ %1").arg(rid % 500),
                             int(random() % 3) + 1, date, date.addDays(30), 30, 1.0,
                             date.addDays(45), QString(), 1, QStringLiteral("30 GÜN"), QString()};
    }
    return rows;
}

const QStringList kHeaderColumns = {
    QStringLiteral("RID"),           QStringLiteral("FIRMA"),        QStringLiteral("ILGILI"),
    QStringLiteral("FDRUMU"),        QStringLiteral("KAYIT_TARIHI"), QStringLiteral("BITIS_TARIHI"),
    QStringLiteral("OPSIYON_GUN"),   QStringLiteral("LISTE"),        QStringLiteral("TARMIN_TARIHI"),
    QStringLiteral("TOLERANS"),      QStringLiteral("NAKLIYE_BEDELI"), QStringLiteral("VADE"),
    QStringLiteral("FSERI")};

void insert(db::Database &database, const QString &table, const QStringList &columns,
            const QList<QVariantList> &rows)
{
    if (db::Status done = db::insertRows(database, table, columns, rows); !done)
        fail(QStringLiteral("%1: %2").arg(table, done.message()));
}

// Quotations and orders; two lines per order, every line delivered but those
// of every tenth order, so the open-deliveries list holds a tenth of the orders.
void fill(db::Database &database, int quotations)
{
    std::mt19937 random(20240501);
    const int orders = quotations / 4;
    const db::Status filled = database.transaction([&]() -> db::Status {
        insert(database, QStringLiteral("MTeklif"), kHeaderColumns, headers(quotations, random));
        insert(database, QStringLiteral("MSparis"), kHeaderColumns, headers(orders, random));
        QList<QVariantList> lines, deliveries;
        for (int order = 1; order <= orders; ++order) {
            for (int i = 0; i < 2; ++i) {
                const int line = 2 * order - 1 + i;
                lines << QVariantList{line, order, QStringLiteral("KABLO %1").arg(i), 10.0};
                if (order % 10 != 0)
                    deliveries << QVariantList{order, line, kFirstDay, 10.0};
            }
        }
        insert(database, QStringLiteral("DSparis"),
               {QStringLiteral("RID"), QStringLiteral("MID"), QStringLiteral("CINSI"),
                QStringLiteral("MIKTAR")},
               lines);
        insert(database, QStringLiteral("DTeslim"),
               {QStringLiteral("S_MRID"), QStringLiteral("DS_MRID"), QStringLiteral("TARIH"),
                QStringLiteral("MIKTAR")},
               deliveries);
        return {};
    });
    if (!filled)
        fail(QStringLiteral("filling the lists: %1").arg(filled.message()));
    // A PostgreSQL database in use has the statistics its autovacuum gathers;
    // SQLite keeps none unless asked, and none is asked for.
    if (database.engine() == db::Engine::PostgreSQL) {
        const QString analyse = QStringLiteral("ANALYZE MTeklif, MSparis, DSparis, DTeslim");
        if (auto analysed = database.exec(analyse); !analysed)
            fail(QStringLiteral("%1: %2").arg(analyse, analysed.message()));
    }
}

struct Criterion {
    QString name;
    ListCriteria criteria;
    ListSort sort;  // a clicked column title, or none
};

QList<Criterion> criteria()
{
    ListCriteria company;
    company.company = QStringLiteral("MARMARA K");  // one name and trade of 200
    company.match = MatchKind::StartsWith;
    ListCriteria dates;
    dates.recordDate = DateRange{QDate(2022, 3, 1), QDate(2022, 3, 31)};  // one month of 60
    return {{QStringLiteral("no criterion"), {}, {}},
            {QStringLiteral("company starts with"), company, {}},
            {QStringLiteral("record date range"), dates, {}},
            {QStringLiteral("sorted by company"), {}, {DocumentListModel::Company, true}},
            {QStringLiteral("company, descending"), {}, {DocumentListModel::Company, false}},
            {QStringLiteral("sorted by end date"), {}, {DocumentListModel::EndDate, true}}};
}

const std::pair<SavedList, QString> kLists[] = {{SavedList::Quotations, QStringLiteral("quotations")},
                                                {SavedList::Orders, QStringLiteral("orders")},
                                                {SavedList::OpenDeliveries, QStringLiteral("deliveries")}};

// Median milliseconds until a new model has the first page of `list`.
double firstPageMs(db::Database &database, SavedList list, const Criterion &criterion)
{
    const FilterOutcome outcome = buildFilter(list, normalised(criterion.criteria));
    if (!outcome.filter)
        fail(QStringLiteral("criteria refused"));
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        DocumentListModel model(database, list);
        model.sort(criterion.sort.column,
                   criterion.sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        const db::Status opened = model.open(*outcome.filter);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (!opened)
            fail(QStringLiteral("first page: %1").arg(opened.message()));
        if (model.rowCount() == 0)
            fail(QStringLiteral("first page is empty"));
        runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

void runDocumentListBenchmark(QTextStream &out)
{
    // figures[list, criterion][engine, size]
    std::map<std::pair<int, int>, std::map<std::pair<int, int>, double>> figures;
    QList<db::Engine> engines;
    const QList<Criterion> cases = criteria();
    for (int size : kSizes) {
        forEachEngine(out, [&](db::Database &database, const BenchDatabase &) {
            if (!engines.contains(database.engine()))
                engines << database.engine();
            fill(database, size);
            for (int l = 0; l < 3; ++l)
                for (int c = 0; c < cases.size(); ++c)
                    figures[{l, c}][{int(database.engine()), size}] =
                        firstPageMs(database, kLists[l].first, cases[c]);
        });
    }

    out << "\nDocument lists: first page (" << DocumentListModel::kPageSize
        << " rows), median of " << kRuns << " runs, ms; N quotations and N/4 orders\n";
    out << QStringLiteral("%1 %2").arg(QStringLiteral("list"), -11).arg(QStringLiteral("criterion"), -20);
    for (db::Engine engine : engines)
        for (int size : kSizes)
            out << QStringLiteral(" %1").arg(QStringLiteral("%1 %2k").arg(db::engineName(engine)).arg(size / 1000), 16);
    out << '\n';
    for (int l = 0; l < 3; ++l) {
        for (int c = 0; c < cases.size(); ++c) {
            out << QStringLiteral("%1 %2").arg(kLists[l].second, -11).arg(cases[c].name, -20);
            for (db::Engine engine : engines)
                for (int size : kSizes)
                    out << QStringLiteral(" %1").arg(figures[{l, c}][{int(engine), size}], 16, 'f', 2);
            out << '\n';
        }
    }
    out << "goal: SQLite under 100 ms, PostgreSQL under 200 ms, not growing with N\n";
    out.flush();
}

} // namespace ostrivo::bench
