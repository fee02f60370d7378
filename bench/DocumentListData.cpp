/*
 * Fills the quotation, order, order-line and delivery tables that the list benchmark reads, and
 * builds the criteria it times. fillLists writes all four tables in one transaction. The headers
 * go in chunks, drawn from one seeded generator that both header tables share. On PostgreSQL it
 * then gathers statistics. Header values are chosen so that each criterion of benchCriteria
 * matches every row, a known share of them, or none.
 */
#include "bench/DocumentListData.h"

#include "bench/BenchDatabase.h"

#include "main/lists/DocumentListModel.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"

#include <random>

namespace ostrivo::bench {

namespace {

// Header dates are spread over kDays from this day, so the last quotation falls about five years
// after the first.
const QDate kFirstDay(2020, 1, 1);
constexpr int kDays = 5 * 365;
constexpr int kChunk = 20000;  // rows built and written at a time

// A company is one of these 25 names, one of the 8 trades below and a branch 1..20. A given name
// and trade pair therefore holds about 1 row in 200, and a given trade about 1 in 8; the criteria
// called seldom and often rest on these shares.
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

// The order of the values in every header row built in insertHeaders; those values must follow it
// one for one.
const QStringList kHeaderColumns = {
    QStringLiteral("RID"),           QStringLiteral("FIRMA"),        QStringLiteral("ILGILI"),
    QStringLiteral("FDRUMU"),        QStringLiteral("KAYIT_TARIHI"), QStringLiteral("BITIS_TARIHI"),
    QStringLiteral("OPSIYON_GUN"),   QStringLiteral("LISTE"),        QStringLiteral("TARMIN_TARIHI"),
    QStringLiteral("TOLERANS"),      QStringLiteral("NAKLIYE_BEDELI"), QStringLiteral("VADE"),
    QStringLiteral("FSERI")};

// Writes the rows through insertRows and reports a failure through fail with the table name, so
// callers hold no status of their own.
void insert(db::Database &database, const QString &table, const QStringList &columns,
            const QList<QVariantList> &rows)
{
    if (db::Status done = db::insertRows(database, table, columns, rows); !done)
        fail(QStringLiteral("%1: %2").arg(table, done.message()));
}

void insertHeaders(db::Database &database, const QString &table, int count, std::mt19937 &random)
{
    // For count 200,000, from takes 1, 20001, …, 180001, so there are ten insert calls; std::min
    // bounds the last chunk when count is not a multiple of kChunk.
    for (int from = 1; from <= count; from += kChunk) {
        QList<QVariantList> rows;
        for (int rid = from; rid <= std::min(count, from + kChunk - 1); ++rid) {
            const QString company = QStringLiteral("%1 %2 %3")
                                        .arg(kNames[int(random() % kNames.size())],
                                             kTrades[int(random() % kTrades.size())])
                                        .arg(random() % 20 + 1);
            // Dates rise with the number, computed as rid × kDays / count in 64 bits. Rid 100,000
            // of 200,000 gives 912.5, truncated to day 912 after kFirstDay.
            const QDate date = kFirstDay.addDays(qint64(rid) * kDays / count);
            // Contacts repeat every 500 numbers and the state is 1..3. Option days, price list,
            // freight and term are the same on every row, while tolerance and series are empty, so
            // criteria on those fields find every row or none.
            rows << QVariantList{rid,  company, QStringLiteral("YETKİLİ %1").arg(rid % 500),
                                 int(random() % 3) + 1, date, date.addDays(30), 30, 1.0,
                                 date.addDays(45), QString(), 1, QStringLiteral("30 GÜN"), QString()};
        }
        insert(database, table, kHeaderColumns, rows);
    }
}

} // namespace

void fillLists(db::Database &database, int quotations)
{
    // A constant seed; the same generator runs on into the order headers, which continue from the
    // quotations' draws.
    std::mt19937 random(20240501);
    const int orders = quotations / 4;
    // A failing insert goes through fail rather than through the status this callback returns.
    const db::Status filled = database.transaction([&]() -> db::Status {
        insertHeaders(database, QStringLiteral("MTeklif"), quotations, random);
        insertHeaders(database, QStringLiteral("MSparis"), orders, random);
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
        // PostgreSQL will not run VACUUM inside a transaction block, so this comes after the
        // transaction above has ended.
        const QString analyse = QStringLiteral("VACUUM ANALYZE MTeklif, MSparis, DSparis, DTeslim");
        if (auto analysed = database.exec(analyse); !analysed)
            fail(QStringLiteral("%1: %2").arg(analyse, analysed.message()));
    }
}

QList<Criterion> benchCriteria()
{
    // with starts from default criteria and applies a lambda that sets only the fields one case
    // needs; company sets the text and how it is matched.
    auto with = [](auto set) {
        ListCriteria c;
        set(c);
        return c;
    };
    auto company = [&](MatchKind match, const QString &text) {
        return with([&](ListCriteria &c) { c.company = text; c.match = match; });
    };
    const DateRange month{QDate(2022, 3, 1), QDate(2022, 3, 31)};  // one month of 60
    using M = MatchKind;
    using C = DocumentListModel::Column;
    const SavedList q = SavedList::Quotations;
    // Each entry pairs a list with criteria and a sort, where {} means no clicked column. As text,
    // ÜNAL KABLO is one pair of 200, ENERJİ one trade of 8, and Lİ 42 occurs in contacts 42 and
    // 420..429.
    return {
        {QStringLiteral("no criterion"), q, {}, {}},
        {QStringLiteral("state"), q, with([](ListCriteria &c) { c.state = 2; }), {}},
        {QStringLiteral("number"), q, with([](ListCriteria &c) { c.number = QStringLiteral("123456"); }), {}},
        {QStringLiteral("series (none has it)"), q, with([](ListCriteria &c) { c.series = QStringLiteral("B"); }), {}},
        {QStringLiteral("company equals"), q, company(M::Equals, QStringLiteral("MARMARA KABLO 7")), {}},
        {QStringLiteral("company starts with"), q, company(M::StartsWith, QStringLiteral("MARMARA K")), {}},
        {QStringLiteral("company ends with"), q, company(M::EndsWith, QStringLiteral("KABLO 7")), {}},
        {QStringLiteral("company contains, seldom"), q, company(M::Contains, QStringLiteral("ÜNAL KABLO")), {}},
        {QStringLiteral("company contains, often"), q, company(M::Contains, QStringLiteral("ENERJİ")), {}},
        {QStringLiteral("company contains, never"), q, company(M::Contains, QStringLiteral("YOK ŞİRKET")), {}},
        {QStringLiteral("company contains 2 letters"), q, company(M::Contains, QStringLiteral("İZ")), {}},
        {QStringLiteral("company ends with 2 letters"), q, company(M::EndsWith, QStringLiteral(" 7")), {}},
        {QStringLiteral("contact contains"), q, with([](ListCriteria &c) { c.contact = QStringLiteral("Lİ 42"); c.match = MatchKind::Contains; }), {}},
        {QStringLiteral("contact ends with"), q, with([](ListCriteria &c) { c.contact = QStringLiteral("Lİ 77"); c.match = MatchKind::EndsWith; }), {}},
        {QStringLiteral("record date range"), q, with([&](ListCriteria &c) { c.recordDate = month; }), {}},
        {QStringLiteral("end date range"), q, with([&](ListCriteria &c) { c.endDate = month; }), {}},
        {QStringLiteral("deadline range"), q, with([&](ListCriteria &c) { c.deadline = month; }), {}},
        {QStringLiteral("option days"), q, with([](ListCriteria &c) { c.optionDays = QStringLiteral("30"); }), {}},
        {QStringLiteral("price list"), q, with([](ListCriteria &c) { c.priceList = QStringLiteral("1"); }), {}},
        {QStringLiteral("tolerance (none has it)"), q, with([](ListCriteria &c) { c.tolerance = QStringLiteral("5"); }), {}},
        {QStringLiteral("freight (none has it)"), q, with([](ListCriteria &c) { c.freight = 2; }), {}},
        {QStringLiteral("term"), q, with([](ListCriteria &c) { c.term = QStringLiteral("30 GÜN"); }), {}},
        {QStringLiteral("sorted by Firma"), q, {}, {C::Company, true}},
        {QStringLiteral("sorted by Firma, descending"), q, {}, {C::Company, false}},
        {QStringLiteral("contains, sorted by Firma"), q, company(M::Contains, QStringLiteral("ÜNAL KABLO")), {C::Company, true}},
        {QStringLiteral("deliveries: no criterion"), SavedList::OpenDeliveries, {}, {}},
        {QStringLiteral("deliveries: company contains"), SavedList::OpenDeliveries, company(M::Contains, QStringLiteral("ÜNAL KABLO")), {}},
    };
}

} // namespace ostrivo::bench
