// The document lists' "contains" and "ends with" searches, served by the
// engines' indexes of name pieces, give what a plain scan gives (short texts,
// Turkish letters, LIKE's own characters, names written in other cases) after
// documents are added, renamed and deleted; the update script gives an older
// database the indexes; a long list drops pages it no longer shows, reads them
// back in either direction, and Ctrl+End / Ctrl+Home reach its ends in one read.
#include "main/lists/DocumentListFilter.h"
#include "main/lists/DocumentListModel.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"
#include "support/TestDatabase.h"

#include <QKeyEvent>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest/QTest>

#include <algorithm>
#include <map>

using namespace ostrivo;

namespace {

class DocumentListSearchTest : public test::EngineTest {
protected:
    // number → company, contact: what the tables hold, kept beside them.
    std::map<int, std::pair<QVariant, QVariant>> quotations, orders;

    void add(const char *table, int rid, const QVariant &company, const QVariant &contact)
    {
        const auto done = db->exec(QStringLiteral("INSERT INTO %1 (RID, FIRMA, ILGILI, FDRUMU) "
                                                  "VALUES (?, ?, ?, 1)").arg(table),
                                   {rid, company, contact});
        ASSERT_TRUE(done.ok()) << done.message().toStdString();
        held(table)[rid] = {company, contact};
    }
    std::map<int, std::pair<QVariant, QVariant>> &held(const char *table)
    {
        return QLatin1String(table) == QLatin1String("MTeklif") ? quotations : orders;
    }

    // What a scan of the held names finds, newest first: the text upper-cased
    // by the Turkish rule, matched character for character.
    static std::vector<int> scan(const std::map<int, std::pair<QVariant, QVariant>> &rows,
                                 const ListCriteria &criteria)
    {
        const ListCriteria c = normalised(criteria);
        auto matches = [&](const QVariant &name, const QString &text) {
            if (text.isEmpty())
                return true;
            if (name.isNull())
                return false;
            const QString s = name.toString();
            switch (c.match) {
            case MatchKind::Equals:
                return s == text;
            case MatchKind::StartsWith:
                return s.startsWith(text);
            case MatchKind::EndsWith:
                return s.endsWith(text);
            case MatchKind::Contains:
                return s.contains(text);
            }
            return false;
        };
        std::vector<int> found;
        for (const auto &[rid, names] : rows)
            if (matches(names.first, c.company) && matches(names.second, c.contact))
                found.push_back(rid);
        std::sort(found.begin(), found.end(), std::greater<>());
        return found;
    }

    // Every number the list shows, counted first so that the whole list is there.
    static std::vector<int> listed(DocumentListModel &model, const ListFilter &filter, int *count)
    {
        EXPECT_TRUE(model.open(filter).ok());
        const auto counted = model.countRows();
        EXPECT_TRUE(counted.ok());
        *count = counted.ok() ? counted.value() : -1;
        std::vector<int> numbers;
        for (int row = 0; row < model.rowCount(); ++row)
            numbers.push_back(model.number(row));
        return numbers;
    }

    // Each criterion of the table on each list, against the scan.
    void expectLikeAScan(const char *when)
    {
        struct Case {
            MatchKind match;
            const char *company;
            const char *contact;
        };
        const Case cases[] = {
            {MatchKind::Contains, "izm", ""},      // upper-cased: İZM
            {MatchKind::Contains, "İZ", ""},       // two letters: no index, a scan
            {MatchKind::Contains, "ı", ""},        // one letter: I
            {MatchKind::Contains, "i", ""},        // İ, not I
            {MatchKind::Contains, "ŞUBE", ""},
            {MatchKind::Contains, "şişli", ""},    // ŞİŞLİ; "şişli" as stored is not found
            {MatchKind::Contains, "IŞIK", ""},
            {MatchKind::Contains, "%50", ""},      // LIKE's characters, literally
            {MatchKind::Contains, "A_B", ""},
            {MatchKind::Contains, "\"Q\"", ""},
            {MatchKind::Contains, "\\X", ""},
            {MatchKind::Contains, "YOK BÖYLE", ""},
            {MatchKind::Contains, "", "ğü"},       // the contact: ĞÜ
            {MatchKind::Contains, "Ş", "MÜDÜR"},   // both names
            {MatchKind::EndsWith, "ŞUBE", ""},
            {MatchKind::EndsWith, "BE", ""},
            {MatchKind::EndsWith, "İR", ""},
            {MatchKind::EndsWith, "", "MÜDÜRÜ"},
            {MatchKind::StartsWith, "İZ", ""},
            {MatchKind::StartsWith, "ÇAĞ", ""},
            {MatchKind::Equals, "IŞIK", ""},
        };
        const std::pair<SavedList, const char *> lists[] = {
            {SavedList::Quotations, "MTeklif"}, {SavedList::Orders, "MSparis"},
            {SavedList::OpenDeliveries, "MSparis"}};
        for (const auto &[list, table] : lists) {
            DocumentListModel model(*db, list);
            for (const Case &c : cases) {
                ListCriteria criteria;
                criteria.match = c.match;
                criteria.company = QString::fromUtf8(c.company);
                criteria.contact = QString::fromUtf8(c.contact);
                criteria.deliveryState = 1;  // orders without lines count as delivered
                const auto filter = buildFilter(list, normalised(criteria)).filter;
                ASSERT_TRUE(filter);
                int count = 0;
                const std::vector<int> expected = scan(held(table), criteria);
                EXPECT_EQ(listed(model, *filter, &count), expected)
                    << when << ", " << table << ", match " << int(c.match) << " '" << c.company
                    << "' '" << c.contact << "'";
                EXPECT_EQ(count, int(expected.size())) << when << ", " << c.company;
            }
        }
    }
};

TEST_P(DocumentListSearchTest, SearchesFindWhatAScanFindsAsDocumentsChange)
{
    const std::pair<const char *, const char *> names[] = {
        {"İZMİR ŞUBE", "AHMET MÜDÜR"},   {"izmir şube", "ağü"},          {"ŞİŞLİ İNŞAAT", "ĞÜLER"},
        {"şişli inşaat", "SATIŞ MÜDÜRÜ"}, {"IŞIK YAPI", "İLGİLİ"},        {"ışık yapı", nullptr},
        {"ÇAĞDAŞ İZOLASYON", "DOĞAN"},    {"%50 İNDİRİM", "A_B"},         {"A_B TİCARET", "AXB"},
        {"AXB TİCARET", "\"Q\""},         {"\"Q\" LTD", "ÖZGÜR ĞÜ"},      {"TEST\\X", ""},
        {"IŞIK", "MÜDÜR"},                {nullptr, "MÜDÜR"},             {"", "GENEL MÜDÜRÜ"},
        {"BEŞİKTAŞ ŞUBE", "ŞEF"},         {"KIRIKKALE", "İZMİRLİ"},      {"DİYARBAKIR", "İR"}};
    int rid = 1;
    for (const auto &[company, contact] : names) {
        const QVariant c = company ? QVariant(QString::fromUtf8(company)) : QVariant();
        const QVariant p = contact ? QVariant(QString::fromUtf8(contact)) : QVariant();
        add("MTeklif", rid, c, p);
        add("MSparis", 100 + rid, p, c);  // the other way round
        ++rid;
    }
    expectLikeAScan("added");

    // Renamed, deleted, and a number changed: the index follows.
    for (const char *table : {"MTeklif", "MSparis"}) {
        const int base = QLatin1String(table) == QLatin1String("MTeklif") ? 0 : 100;
        auto &rows = held(table);
        ASSERT_TRUE(db->exec(QStringLiteral("UPDATE %1 SET FIRMA = ? WHERE RID = ?").arg(table),
                             {QStringLiteral("YENİ İZMİR ŞUBE"), base + 5}).ok());
        rows[base + 5].first = QStringLiteral("YENİ İZMİR ŞUBE");
        ASSERT_TRUE(db->exec(QStringLiteral("UPDATE %1 SET ILGILI = NULL WHERE RID = ?").arg(table),
                             {base + 1}).ok());
        rows[base + 1].second = QVariant();
        ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM %1 WHERE RID IN (?, ?)").arg(table),
                             {base + 3, base + 16}).ok());
        rows.erase(base + 3);
        rows.erase(base + 16);
        ASSERT_TRUE(db->exec(QStringLiteral("UPDATE %1 SET RID = ? WHERE RID = ?").arg(table),
                             {base + 50, base + 7}).ok());
        rows[base + 50] = rows[base + 7];
        rows.erase(base + 7);
    }
    expectLikeAScan("changed");
}

// The indexes of name pieces as an older database lacks them.
QString withoutSearchIndexes(db::Engine engine)
{
    if (engine == db::Engine::PostgreSQL)
        return QStringLiteral("DROP EXTENSION pg_trgm CASCADE;");
    QString sql;
    for (const char *table : {"MTeklif", "MSparis"})
        sql += QStringLiteral("DROP TRIGGER %1_ara_ekle; DROP TRIGGER %1_ara_sil; "
                              "DROP TRIGGER %1_ara_degistir; DROP TABLE %1_ara;\n").arg(table);
    return sql;
}

QStringList searchIndexes(db::Database &db)
{
    const QString sql = db.engine() == db::Engine::SQLite
                            ? "SELECT lower(name) FROM sqlite_master WHERE (type = 'trigger' AND name LIKE "
                              "'%!_ara!_%' ESCAPE '!') OR name LIKE '%!_ara' ESCAPE '!' ORDER BY 1"
                            : "SELECT lower(indexname) FROM pg_indexes WHERE indexname LIKE '%trgm' ORDER BY 1";
    const auto rows = db.rows(sql);
    QStringList names;
    for (const QSqlRecord &row : rows.value())
        names << row.value(0).toString();
    return names;
}

TEST_P(DocumentListSearchTest, UpdateScriptIndexesTheDocumentsOfAnOlderDatabase)
{
    const QStringList created = searchIndexes(*db);
    ASSERT_EQ(created.size(), engine() == db::Engine::SQLite ? 8 : 4);
    ASSERT_TRUE(db::runScript(*db, withoutSearchIndexes(engine())).ok());
    ASSERT_TRUE(searchIndexes(*db).isEmpty());
    add("MTeklif", 1, QStringLiteral("İZMİR ŞUBE"), QStringLiteral("AHMET"));
    add("MTeklif", 2, QStringLiteral("ANKARA ŞUBE"), QStringLiteral("MEHMET"));
    add("MSparis", 3, QStringLiteral("İZMİR MERKEZ"), QStringLiteral("AHMET"));

    auto update = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/%1/list_search.sql")
                                         .arg(db::makeDialect(engine())->scriptFolder()));
    ASSERT_TRUE(update.ok());
    for (int run = 0; run < 2; ++run) {
        const db::Status updated = db::runScript(*db, update.value());
        ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
        EXPECT_EQ(searchIndexes(*db), created) << "run " << run + 1;
    }
    add("MTeklif", 4, QStringLiteral("YENİ İZMİR"), QStringLiteral("AHMET"));
    expectLikeAScan("updated");
}

// A list of some pages more than a model holds at once.
class LongListTest : public DocumentListSearchTest {
protected:
    static constexpr int kCount = (DocumentListModel::kHeldPages + 3) * DocumentListModel::kPageSize + 37;

    void SetUp() override
    {
        DocumentListSearchTest::SetUp();
        if (!db)
            return;
        QList<QVariantList> rows;
        for (int rid = 1; rid <= kCount; ++rid)
            rows << QVariantList{rid, QStringLiteral("FİRMA %1").arg(rid % 17),
                                 rid % 13 == 0 ? QVariant() : QVariant(QDate(2024, 1, 1).addDays(rid % 40))};
        ASSERT_TRUE(db::insertRows(*db, "MTeklif", {"RID", "FIRMA", "KAYIT_TARIHI"}, rows).ok());
    }
    // The numbers from the first row to the last, and from the last to the first.
    static std::pair<std::vector<int>, std::vector<int>> bothWays(DocumentListModel &model)
    {
        std::vector<int> down, up;
        for (int row = 0; row < model.rowCount(); ++row)
            down.push_back(model.number(row));
        for (int row = model.rowCount() - 1; row >= 0; --row)
            up.push_back(model.number(row));
        std::reverse(up.begin(), up.end());
        return {down, up};
    }
};

// Read down and then up, the pages of each order come back the same, and no
// more of them are held than the model keeps.
TEST_P(LongListTest, DroppedPagesReadBackTheSameInEitherDirection)
{
    struct Case {
        const char *name;
        ListCriteria criteria;
        ListSort sort;
    };
    ListCriteria startsWith;  // by name, newest first within a name
    startsWith.company = QStringLiteral("FİRMA 1");
    ListCriteria dates;  // by date, newest first within a date
    dates.recordDate = DateRange{QDate(2024, 1, 5), QDate(2024, 2, 5)};
    ListCriteria contains;
    contains.company = QStringLiteral("MA 1");
    contains.match = MatchKind::Contains;
    const Case cases[] = {
        {"newest first", {}, {}},
        {"starts with", startsWith, {}},
        {"date range", dates, {}},
        {"contains", contains, {}},
        {"sorted by company", {}, {DocumentListModel::Company, true}},
        {"sorted by date, descending", {}, {DocumentListModel::RecordDate, false}},
        {"contains, sorted by company descending", contains, {DocumentListModel::Company, false}},
    };
    for (const Case &c : cases) {
        DocumentListModel model(*db, SavedList::Quotations);
        model.sort(c.sort.column, c.sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        const auto filter = buildFilter(SavedList::Quotations, normalised(c.criteria)).filter;
        ASSERT_TRUE(filter);
        // Growing page after page, as before a count.
        ASSERT_TRUE(model.open(*filter).ok());
        std::vector<int> grown;
        for (int row = 0; row < model.rowCount() || model.canFetchMore({}); ++row) {
            if (row >= model.rowCount())
                model.fetchMore({});
            grown.push_back(model.number(row));
        }
        ASSERT_TRUE(model.countRows().ok());
        EXPECT_EQ(model.rowCount(), int(grown.size())) << c.name;
        const auto [down, up] = bothWays(model);
        EXPECT_EQ(down, grown) << c.name;
        EXPECT_LE(model.heldPages(), DocumentListModel::kHeldPages) << c.name;

        // Counted before scrolling: the last page first, then backwards page by page.
        ASSERT_TRUE(model.open(*filter).ok());
        ASSERT_TRUE(model.countRows().ok());
        const auto [down2, up2] = bothWays(model);
        EXPECT_EQ(up2, grown) << c.name << ", read from the end";
        EXPECT_EQ(down2, grown) << c.name;
        // A page in the middle, neither of whose neighbours is held.
        ASSERT_TRUE(model.open(*filter).ok());
        ASSERT_TRUE(model.countRows().ok());
        const int middle = model.rowCount() / 2;
        EXPECT_EQ(model.number(middle), grown.at(middle)) << c.name << ", the middle";
    }
}

TEST_P(LongListTest, CtrlEndAndCtrlHomeReachTheEndsInOneRead)
{
    DocumentListModel model(*db, SavedList::Quotations);
    QTableView view;
    view.resize(800, 600);
    view.setModel(&model);
    view.show();
    ASSERT_TRUE(model.open(initialFilter(SavedList::Quotations)).ok());
    ASSERT_TRUE(model.countRows().ok());
    view.setCurrentIndex(model.index(0, 0));
    QCoreApplication::processEvents();

    auto ctrl = [&](Qt::Key key) {
        const qint64 before = db->statementCount();
        QTest::keyClick(&view, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return db->statementCount() - before;
    };
    EXPECT_EQ(ctrl(Qt::Key_End), 1) << "one read for the last page";
    EXPECT_EQ(view.currentIndex().row(), kCount - 1);
    EXPECT_EQ(model.number(view.currentIndex().row()), 1) << "the oldest document";
    EXPECT_EQ(model.index(kCount - 2, DocumentListModel::Number).data().toInt(), 2);
    EXPECT_LE(ctrl(Qt::Key_Home), 1);
    EXPECT_EQ(model.number(view.currentIndex().row()), kCount) << "the newest document";

    // Sorted by company, descending: the end holds the smallest name.
    model.sort(DocumentListModel::Company, Qt::DescendingOrder);
    view.setCurrentIndex(model.index(0, 0));
    EXPECT_EQ(model.rowCount(), kCount) << "still counted";
    EXPECT_EQ(ctrl(Qt::Key_End), 1);
    EXPECT_EQ(model.index(kCount - 1, DocumentListModel::Company).data().toString(),
              QStringLiteral("FİRMA 0"));
    EXPECT_EQ(model.number(kCount - 1), 17) << "the smallest number of the smallest name";
}

OSTRIVO_INSTANTIATE_ENGINES(DocumentListSearchTest);
OSTRIVO_INSTANTIATE_ENGINES(LongListTest);

} // namespace
