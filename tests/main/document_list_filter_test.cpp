// The document lists' condition and paging on both engines: a table of
// criteria checked against rows each must and must not find, pages that arrive
// in order without repeats, a list that cannot be read left closed, and the
// update scripts that give an older database the indexes the pages are read by.
#include "main/lists/DocumentListFilter.h"
#include "main/lists/DocumentListModel.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"
#include "support/TestDatabase.h"

#include <QAbstractItemModelTester>
#include <QSqlRecord>

#include <functional>
#include <map>
#include <numeric>
#include <set>

using namespace ostrivo;

namespace {

using Numbers = std::set<int>;

// Each test runs on a fresh database of one engine; the helpers add quotation headers and read a
// whole list.
class DocumentListFilterTest : public test::EngineTest {
protected:
    // Arguments left unset bind as null QVariants, so such rows have no date, price list or option
    // days; the series defaults to an empty string.
    void addQuotation(int rid, const QString &firma, int state, const QVariant &date = {},
                      const QVariant &liste = {}, const QVariant &days = {},
                      const QString &series = {})
    {
        const auto done = db->exec(
            "INSERT INTO MTeklif (RID, FIRMA, ILGILI, FDRUMU, KAYIT_TARIHI, LISTE, OPSIYON_GUN, FSERI) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {rid, firma, "İLGİLİ " + QString::number(rid), state, date, liste, days, series});
        // An ASSERT in a void helper returns only from the helper, so the test goes on after a
        // failed insert, but the database's message is reported.
        ASSERT_TRUE(done.ok()) << done.message().toStdString();
    }
    // Every number the list shows, reading page after page.
    std::vector<int> readAll(DocumentListModel &model)
    {
        // fetchMore with the root index loads one page at a time until canFetchMore reports that
        // the filter's rows are exhausted; only then does rowCount cover every row.
        while (model.canFetchMore({}))
            model.fetchMore({});
        std::vector<int> numbers;
        for (int row = 0; row < model.rowCount(); ++row)
            numbers.push_back(model.number(row));
        return numbers;
    }
};

TEST_P(DocumentListFilterTest, EachCriterionFindsItsRowsAndNoOthers)
{
    const QDate d(2024, 3, 10);
    // Row 1 has price list 0.0 and rows 4 onward have none, so the "0" case finds row 1 alone, and
    // "2,5", read with a decimal comma, finds row 2.
    addQuotation(1, "AB YAPI", 1, d, 0.0, 30, "A");
    addQuotation(2, "YAPI AB", 1, d.addDays(1), 2.5);
    addQuotation(3, "KAB LTD", 1, d.addDays(-1), 1.0);
    addQuotation(4, "AB", 1);
    // Row 5 has row 1's name but state 2, so it drops out of every state-1 case.
    addQuotation(5, "AB YAPI", 2);
    addQuotation(6, "O'NEIL AB", 1);
    addQuotation(7, "100% PAMUK", 1);
    addQuotation(8, "1000 PAMUK", 1);
    addQuotation(9, "A_B TİC", 1);
    addQuotation(10, "AXB TİC", 1);
    // Row 11's date is text with a time of day; the one-day range must still find it.
    addQuotation(11, "ŞİŞLİ AB", 1, QStringLiteral("2024-03-10 15:30:00"));
    // Tolerance compared as typed; an empty one on a document of its own.
    for (const QVariantList &values : {QVariantList{"5", 2, 1}, {"", 1, 2}, {"5 ", 2, 3}})
        ASSERT_TRUE(db->exec("UPDATE MTeklif SET TOLERANS = ?, NAKLIYE_BEDELI = ? WHERE RID = ?", values).ok());

    // named sets state, company and match kind; with starts from defaults and applies the given
    // lambda.
    auto named = [](int state, const QString &company, MatchKind match) {
        ListCriteria c;
        c.state = state;
        c.company = company;
        c.match = match;
        return c;
    };
    auto with = [](auto set) {
        ListCriteria c;
        set(c);
        return c;
    };
    // Worked name cases: "ab" equals finds only 4; starts adds 1, while 5 has state 2; ends finds
    // 2, 4, 6 and 11; contains adds 3 for KAB LTD. If % or _ acted as wildcards, "100%" would also
    // find 8 and "a_b" would also find 10, AXB TİC.
    const struct Case {
        const char *what;
        ListCriteria criteria;
        CriteriaError error;
        Numbers found;
    } cases[] = {
        {"state 1, ab equals", named(1, "ab", MatchKind::Equals), CriteriaError::None, {4}},
        {"state 1, ab starts", named(1, "ab", MatchKind::StartsWith), CriteriaError::None, {1, 4}},
        {"state 1, ab ends", named(1, "ab", MatchKind::EndsWith), CriteriaError::None, {2, 4, 6, 11}},
        {"state 1, ab contains", named(1, "ab", MatchKind::Contains), CriteriaError::None,
         {1, 2, 3, 4, 6, 11}},
        {"apostrophe kept", named(0, "o'n", MatchKind::StartsWith), CriteriaError::None, {6}},
        {"% is a letter", named(0, "100%", MatchKind::StartsWith), CriteriaError::None, {7}},
        {"_ is a letter", named(0, "a_b", MatchKind::Contains), CriteriaError::None, {9}},
        {"Turkish upper case", named(0, " şişli", MatchKind::StartsWith), CriteriaError::None, {11}},
        {"number", with([](ListCriteria &c) { c.number = " 3 "; }), CriteriaError::None, {3}},
        {"number not whole", with([](ListCriteria &c) { c.number = "1,5"; }), CriteriaError::Number, {}},
        {"number -999999", with([](ListCriteria &c) { c.number = "-999999"; }), CriteriaError::Number, {}},
        {"option days", with([](ListCriteria &c) { c.optionDays = "30"; }), CriteriaError::None, {1}},
        {"option days text", with([](ListCriteria &c) { c.optionDays = "otuz"; }),
         CriteriaError::OptionDays, {}},
        {"price list item 0", with([](ListCriteria &c) { c.priceList = "0"; }), CriteriaError::None, {1}},
        {"price list 2,5", with([](ListCriteria &c) { c.priceList = "2,5"; }), CriteriaError::None, {2}},
        {"series", with([](ListCriteria &c) { c.series = "a"; }), CriteriaError::None, {1}},
        {"series none has", with([](ListCriteria &c) { c.series = "b"; }), CriteriaError::None, {}},
        {"tolerance", with([](ListCriteria &c) { c.tolerance = "5"; }), CriteriaError::None, {1}},
        {"freight", with([](ListCriteria &c) { c.freight = 2; }), CriteriaError::None, {1, 3}},
        {"record date on one day, time of day included",
         with([&](ListCriteria &c) { c.recordDate = DateRange{d, d}; }), CriteriaError::None, {1, 11}},
        {"record date over three days with a name",
         with([&](ListCriteria &c) {
             // Rows 1 to 3 fall in the three days. "yapı" upper-cases by the Turkish rule to YAPI,
             // which rows 1 and 2 contain and row 3, KAB LTD, does not.
             c.recordDate = DateRange{d.addDays(-1), d.addDays(1)};
             c.company = "yapı";
             c.match = MatchKind::Contains;
         }),
         CriteriaError::None, {1, 2}},
    };
    // One model serves all the cases; each open replaces the previous case's rows.
    DocumentListModel model(*db, SavedList::Quotations);
    for (const Case &c : cases) {
        // Each case passes through normalised and then buildFilter. Between them " 3 " finds row
        // 3, "a" finds series A, and " şişli" finds ŞİŞLİ AB.
        const FilterOutcome outcome = buildFilter(SavedList::Quotations, normalised(c.criteria));
        EXPECT_EQ(outcome.error, c.error) << c.what;
        // A rejected criterion must come with no filter at all, so a list can never be opened on
        // it.
        if (c.error != CriteriaError::None) {
            EXPECT_FALSE(outcome.filter.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(outcome.filter.has_value()) << c.what;
        const db::Status opened = model.open(*outcome.filter);
        ASSERT_TRUE(opened.ok()) << c.what << ": " << opened.message().toStdString();
        const std::vector<int> numbers = readAll(model);
        EXPECT_EQ(Numbers(numbers.begin(), numbers.end()), c.found) << c.what;
    }
    // The text shown to the user for the Number error.
    EXPECT_EQ(criteriaErrorText(CriteriaError::Number), "Geçerli bir Teklif Numarası giriniz !");
}

// More rows than a page: every row once, newest first, or by date and number
// when a date range is asked for (many rows share a date across page ends).
TEST_P(DocumentListFilterTest, PagesArriveInOrderWithoutRepeats)
{
    // Two full pages and 57 rows more, so reading everything takes three page reads, the last one
    // short.
    const int count = 2 * DocumentListModel::kPageSize + 57;
    const QDate first(2024, 1, 1);
    QList<QVariantList> rows;
    for (int rid = 1; rid <= count; ++rid)
        rows << QVariantList{rid, QStringLiteral("FİRMA %1").arg(rid % 13), 1, first.addDays(rid % 7)};
    ASSERT_TRUE(db::insertRows(*db, "MTeklif", {"RID", "FIRMA", "FDRUMU", "KAYIT_TARIHI"}, rows).ok());

    DocumentListModel model(*db, SavedList::Quotations);
    // The tester checks every signal and row count as pages arrive, and it aborts the test on any
    // breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(model.open(initialFilter(SavedList::Quotations)).ok());
    EXPECT_EQ(model.rowCount(), DocumentListModel::kPageSize) << "one page read on opening";
    EXPECT_TRUE(model.canFetchMore({}));
    // The default filter lists by RID descending: count, count − 1, and so on down to 1.
    std::vector<int> newestFirst(count);
    for (int i = 0; i < count; ++i)
        newestFirst[i] = count - i;
    EXPECT_EQ(readAll(model), newestFirst);

    ListCriteria criteria;
    criteria.recordDate = DateRange{first, first.addDays(6)};
    ASSERT_TRUE(model.open(*buildFilter(SavedList::Quotations, criteria).filter).ok());
    std::vector<int> byDate = newestFirst;
    // Expected order: newest date first, then RID descending within a date, since the stable sort
    // keeps newestFirst's order among ties. For example, 13 and 6 both have the latest date, and
    // 13 comes first.
    std::stable_sort(byDate.begin(), byDate.end(), [](int a, int b) { return a % 7 > b % 7; });
    EXPECT_EQ(readAll(model), byDate);

    // A name that starts alike: by name ("FİRMA 1" < "FİRMA 10" < "FİRMA 2"),
    // newest first within a name.
    criteria = {};
    // "firma" is a prefix of every name here, so all rows are found.
    criteria.company = "firma";
    ASSERT_TRUE(model.open(*buildFilter(SavedList::Quotations, normalised(criteria)).filter).ok());
    std::vector<int> byName = newestFirst;
    const auto name = [](int rid) { return QByteArray::number(rid % 13); };
    // Names differ only in their digits, compared as bytes: "1" < "10" < "2".
    std::stable_sort(byName.begin(), byName.end(), [&](int a, int b) { return name(a) < name(b); });
    EXPECT_EQ(readAll(model), byName);

    // A list that cannot be read is closed, not left with another filter's rows.
    db->injectFailure([](const QString &sql) { return sql.contains("MTeklif"); });
    EXPECT_FALSE(model.open(initialFilter(SavedList::Quotations)).ok());
    db->injectFailure({});
    // The failed open leaves the model closed and empty instead of keeping the previous filter's
    // rows.
    EXPECT_FALSE(model.isOpen());
    EXPECT_EQ(model.rowCount(), 0);
}

// Sorted by a column either way over several pages: every row once, in the
// order of (column, number) in one direction, empty values as the smallest;
// the count of what the filter finds is one number whatever the order.
TEST_P(DocumentListFilterTest, SortedPagesKeepTheirOrderAcrossPageSeams)
{
    // Few distinct values, so that ties span the page seams; every ninth empty.
    const int count = 2 * DocumentListModel::kPageSize + 31;
    const QDate first(2024, 1, 1);
    QList<QVariantList> rows;
    for (int rid = 1; rid <= count; ++rid) {
        // Every ninth RID gets a null company, date and price list. The state cycles through 1 to
        // 3, and the price list through 0, 1.5, 3 and 4.5.
        const bool empty = rid % 9 == 0;
        rows << QVariantList{rid,
                             empty ? QVariant() : QVariant(QStringLiteral("FİRMA %1").arg(rid % 11)),
                             rid % 3 + 1,
                             empty ? QVariant() : QVariant(first.addDays(rid % 5)),
                             empty ? QVariant() : QVariant(rid % 4 * 1.5)};
    }
    ASSERT_TRUE(db::insertRows(*db, "MTeklif", {"RID", "FIRMA", "FDRUMU", "KAYIT_TARIHI", "LISTE"},
                               rows).ok());
    // A row's sort value as a comparable text: empty values sort first.
    const std::map<int, std::function<QByteArray(int)>> sortValue = {
        {DocumentListModel::Company,
         [](int rid) { return rid % 9 == 0 ? QByteArray() : "~" + QStringLiteral("FİRMA %1").arg(rid % 11).toUtf8(); }},
        {DocumentListModel::RecordDate,
         [](int rid) { return rid % 9 == 0 ? QByteArray() : "~" + QByteArray::number(rid % 5); }},
        {DocumentListModel::PriceList,
         [](int rid) { return rid % 9 == 0 ? QByteArray() : "~" + QByteArray::number(rid % 4); }},
        {DocumentListModel::Number, [](int rid) { return QByteArray::number(rid).rightJustified(4, '0'); }},
    };

    DocumentListModel model(*db, SavedList::Quotations);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(model.open(initialFilter(SavedList::Quotations)).ok());
    for (const auto &[column, value] : sortValue) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // sort reopens the list on its current filter; only the first page is read again, and
            // the list must stay open.
            model.sort(column, order);
            ASSERT_TRUE(model.isOpen());
            EXPECT_EQ(model.rowCount(), DocumentListModel::kPageSize) << "the first page only";
            std::vector<int> expected(count);
            std::iota(expected.begin(), expected.end(), 1);
            std::sort(expected.begin(), expected.end(), [&](int a, int b) {
                // The key pairs the sort value with the RID, so ties break by number in the same
                // direction; in descending order the empty values come last.
                const auto ka = std::make_pair(value(a), a), kb = std::make_pair(value(b), b);
                return order == Qt::AscendingOrder ? ka < kb : kb < ka;
            });
            EXPECT_EQ(readAll(model), expected) << "column " << column << " order " << order;
        }
    }
    // countRows counts every row the filter finds, not just the loaded ones, and the sort does not
    // change it.
    const auto all = model.countRows();
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all.value(), count);

    // Sorted with a filter: only its rows, and its count.
    ListCriteria criteria;
    // A prefix match: FİRMA 1 and FİRMA 10 qualify, and every ninth RID drops out because its
    // company is null.
    criteria.company = "firma 1";  // FİRMA 1 and FİRMA 10
    // The sort is set before opening, and open keeps it.
    model.sort(DocumentListModel::Company, Qt::DescendingOrder);
    ASSERT_TRUE(model.open(*buildFilter(SavedList::Quotations, normalised(criteria)).filter).ok());
    std::vector<int> matching;  // FİRMA 10 before FİRMA 1, newest first within each
    for (const int name : {10, 1})
        for (int rid = count; rid >= 1; --rid)
            if (rid % 9 != 0 && rid % 11 == name)
                matching.push_back(rid);
    EXPECT_EQ(readAll(model), matching);
    const auto found = model.countRows();
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value(), int(matching.size()));

    // The filter's own order again.
    model.sort(-1);
    std::vector<int> newestFirst(count);
    for (int i = 0; i < count; ++i)
        newestFirst[i] = count - i;
    ASSERT_TRUE(model.open(initialFilter(SavedList::Quotations)).ok());
    EXPECT_EQ(readAll(model), newestFirst);
}

// Index names of the three list tables, read from the engine's own catalogue, lower-cased and
// sorted so that two readings compare as lists.
QStringList listIndexes(db::Database &db)
{
    const QString sql = db.engine() == db::Engine::SQLite
                            ? "SELECT lower(name) FROM sqlite_master WHERE type = 'index' "
                              "AND tbl_name IN ('MTeklif', 'MSparis', 'Stoklar') ORDER BY 1"
                            : "SELECT lower(indexname) FROM pg_indexes "
                              "WHERE tablename IN ('mteklif', 'msparis', 'stoklar') ORDER BY 1";
    const auto rows = db.rows(sql);
    QStringList names;
    for (const QSqlRecord &row : rows.value())
        names << row.value(0).toString();
    return names;
}

TEST_P(DocumentListFilterTest, UpdateScriptsGiveAnOlderDatabaseTheListIndexes)
{
    // The index set the creation scripts produced; after the update scripts the database must
    // match it again.
    const QStringList created = listIndexes(*db);
    // The indexes as the creation scripts made them before the lists were built.
    QString older;
    for (const char *table : {"MTeklif", "MSparis"}) {
        // The two engines' older layouts differ. On PostgreSQL several names carry a _RID suffix
        // and some indexes exist that SQLite never had.
        const bool sqlite = engine() == db::Engine::SQLite;
        for (const char *index : {"FIRMA_RID", "ILGILI_RID"})
            older += QStringLiteral("DROP INDEX IX_%1_%2;\n").arg(table, index);
        for (const char *date : {"KAYIT_TARIHI", "BITIS_TARIHI", "TARMIN_TARIHI"})
            if (!sqlite || QLatin1String(date) != QLatin1String("KAYIT_TARIHI"))
                older += QStringLiteral("DROP INDEX IX_%1_%2%3;\n").arg(table, date, sqlite ? "" : "_RID");
        for (const char *index : {"FIRMA_TR", "KAYIT_TARIHI_SORT", "BITIS_TARIHI_SORT", "TARMIN_TARIHI_SORT"})
            if (!sqlite || QLatin1String(index) == QLatin1String("FIRMA_TR"))
                older += QStringLiteral("DROP INDEX IX_%1_%2;\n").arg(table, index);
        older += QStringLiteral("CREATE INDEX IX_%1_FIRMA ON %1 (FIRMA%2);\n")
                     .arg(table, sqlite ? "" : " varchar_pattern_ops");
        // The company sort by character code, before the Turkish order.
        older += QStringLiteral("CREATE INDEX IX_%1_FIRMA_SORT ON %1 (FIRMA%2);\n")
                     .arg(table, sqlite ? "" : " varchar_pattern_ops NULLS FIRST, RID");
        if (!sqlite)
            older += QStringLiteral("CREATE INDEX IX_%1_KAYIT_TARIHI ON %1 (KAYIT_TARIHI);\n").arg(table);
    }
    older += "DROP INDEX IX_Stoklar_CINSI_TR;\n";
    // PostgreSQL also gets Stoklar's older index back and loses the turkce collation, which the
    // update must create again.
    if (engine() == db::Engine::PostgreSQL)
        older += "CREATE INDEX IX_Stoklar_CINSI_RID ON Stoklar (CINSI NULLS FIRST, RID);\n"
                 "DROP COLLATION turkce;\n";
    ASSERT_TRUE(db::runScript(*db, older).ok());
    // Makes sure the older script changed the index set, so the comparison after the update proves
    // something.
    ASSERT_NE(listIndexes(*db), created);

    // The list indexes, then the Turkish order of the sorted lists.
    QString update;
    for (const char *script : {"list_indexes.sql", "turkish_order.sql"}) {
        // Each script is read from the source tree, from the folder the engine's dialect names.
        auto text = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/%1/%2")
                                           .arg(db::makeDialect(engine())->scriptFolder(), script));
        ASSERT_TRUE(text.ok()) << script;
        update += text.value() + u'\n';
    }
    // The second run must succeed on an already updated database and leave the same set, so the
    // scripts can be run again.
    for (int run = 0; run < 2; ++run) {
        const db::Status updated = db::runScript(*db, update);
        ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
        EXPECT_EQ(listIndexes(*db), created) << "run " << run + 1;
    }
    // Reconnected, the lists sort by the collation the script made: Ç before D.
    ASSERT_TRUE(db->openApplication().ok());
    addQuotation(1, "DAVUT", 1);
    addQuotation(2, "ÇAĞRI", 1);
    DocumentListModel model(*db, SavedList::Quotations);
    model.sort(DocumentListModel::Company);
    ASSERT_TRUE(model.open(initialFilter(SavedList::Quotations)).ok());
    // Ascending by company, ÇAĞRI (2) comes before DAVUT (1). In UTF-8 byte order Ç's lead byte
    // sorts above D, so a byte comparison would give 1, 2.
    EXPECT_EQ(readAll(model), std::vector<int>({2, 1}));
}

// The series, tolerance and freight criteria are read through their indexes
// (a value no document has reads nothing else), in a new database and through
// the update script in one made before them.
TEST_P(DocumentListFilterTest, CriteriaIndexesServeTheirCriteriaAndUpdateAnOlderDatabase)
{
    QList<QVariantList> rows;
    // 400 rows: series "A" on every fourth, tolerance "5" where rid % 4 is 1 and freight rid % 3;
    // all other values are empty.
    for (int rid = 1; rid <= 400; ++rid)
        rows << QVariantList{rid, rid % 4 == 0 ? "A" : "", rid % 4 == 1 ? "5" : "", rid % 3};
    ASSERT_TRUE(db::insertRows(*db, "MTeklif", {"RID", "FSERI", "TOLERANS", "NAKLIYE_BEDELI"}, rows).ok());
    const bool sqlite = engine() == db::Engine::SQLite;
    if (!sqlite) {
        // ANALYZE gives the planner statistics for the rows just inserted in bulk.
        ASSERT_TRUE(db->exec("ANALYZE MTeklif").ok());
    }
    const struct Case {
        const char *index;
        ListCriteria criteria;
    } cases[] = {
        {"IX_MTeklif_FSERI", [] { ListCriteria c; c.series = "B"; return c; }()},
        {"IX_MTeklif_TOLERANS", [] { ListCriteria c; c.tolerance = "7"; return c; }()},
        {"IX_MTeklif_NAKLIYE_BEDELI", [] { ListCriteria c; c.freight = 9; return c; }()},
    };
    // Whether the first page's statement reads the index: SQLite says so in its
    // plan; PostgreSQL (which explains no statement with bound values) counts
    // the index's scans in the running transaction.
    auto servedBy = [&](const Case &c) {
        const ListFilter filter = *buildFilter(SavedList::Quotations, c.criteria).filter;
        // An empty PageSpan and an empty last argument give the first page in the filter's own
        // order.
        const PageQuery page = pageQuery(db->dialect(), SavedList::Quotations, filter, PageSpan{}, {});
        if (sqlite) {
            const auto plan = db->rows("EXPLAIN QUERY PLAN " + page.sql, page.values);
            QString text;
            for (const QSqlRecord &row : plan.value())
                text += row.value("detail").toString();
            // The trailing space stops the name from matching a longer index name that begins with
            // it.
            return text.contains(QLatin1String(c.index) + u' ');
        }
        // PostgreSQL's index names are lower-case and carry the _rid suffix.
        const QString index = QString::fromLatin1(c.index).toLower() + QStringLiteral("_rid");
        const QString scans = QStringLiteral("SELECT pg_stat_get_xact_numscans(CAST(? AS regclass))");
        qint64 read = -1;
        // The counter counts scans within the running transaction, so both readings and the page's
        // query share one transaction, and their difference is the query's own scans.
        const db::Status done = db->transaction([&]() -> db::Status {
            const auto before = db->scalar(scans, {index});
            const auto rows = db->rows(page.sql, page.values);
            const auto after = db->scalar(scans, {index});
            // If any of the three reads fails, the index counts as not used.
            if (!before || !rows || !after)
                return db::DbError{QStringLiteral("reading the scans failed"), index};
            read = after.value().toLongLong() - before.value().toLongLong();
            return {};
        });
        return done.ok() && read > 0;
    };
    // PostgreSQL: the names' finer statistics, by which their searches choose
    // the trigram indexes when the matches are few.
    auto schema = [&] {
        QStringList names = listIndexes(*db);
        if (sqlite)
            return names;
        const auto targets =
            db->rows("SELECT c.relname || '.' || a.attname || ' ' || a.attstattarget FROM pg_attribute a "
                     "JOIN pg_class c ON c.oid = a.attrelid WHERE c.relname IN ('mteklif', 'msparis') "
                     "AND a.attname IN ('firma', 'ilgili') ORDER BY 1");
        for (const QSqlRecord &row : targets.value())
            names << row.value(0).toString();
        return names;
    };
    const QStringList created = schema();
    if (!sqlite) {
        // A new database sets the target to 1000.
        EXPECT_TRUE(created.contains("mteklif.ilgili 1000")) << created.join(", ").toStdString();
    }
    for (const Case &c : cases)
        EXPECT_TRUE(servedBy(c)) << c.index;

    QString older;
    for (const char *table : {"MTeklif", "MSparis"}) {
        for (const char *column : {"FSERI", "TOLERANS", "NAKLIYE_BEDELI"})
            older += QStringLiteral("DROP INDEX IX_%1_%2%3;\n").arg(table, column, sqlite ? "" : "_RID");
        for (const char *column : {"FIRMA", "ILGILI"})
            if (!sqlite)
                older += QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET STATISTICS -1;\n").arg(table, column);
    }
    ASSERT_TRUE(db::runScript(*db, older).ok());
    // Makes sure the older script changed the schema.
    ASSERT_NE(schema(), created);
    auto update = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/%1/list_criteria.sql")
                                         .arg(db::makeDialect(engine())->scriptFolder()));
    ASSERT_TRUE(update.ok());
    // The second run must leave the same schema as the first.
    for (int run = 1; run <= 2; ++run) {
        const db::Status updated = db::runScript(*db, update.value());
        ASSERT_TRUE(updated.ok()) << run << ": " << updated.message().toStdString();
        EXPECT_EQ(schema(), created) << "run " << run;
    }
    // The restored indexes must serve their criteria again.
    for (const Case &c : cases)
        EXPECT_TRUE(servedBy(c)) << c.index << " after the update";
}

// Runs each TEST_P above once for every database engine.
OSTRIVO_INSTANTIATE_ENGINES(DocumentListFilterTest);

} // namespace
