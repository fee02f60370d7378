// Quotation revisions on both engines: a printed or sent quotation keeps its
// stored version when a change is saved over it, once per print; the revision
// goes and comes with the change; deleting the quotation takes its revisions.
#include "main/data/DocumentStore.h"
#include "main/data/QuotationRevisions.h"
#include "main/documents/WorkingSet.h"
#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"
#include "support/TestDatabase.h"

#include <functional>
#include <utility>

using namespace ostrivo;

namespace {

// Every test works on the one quotation SetUp saves; the order kind appears only where conversion
// and marking of another kind are checked.
constexpr DocumentKind kQuotation = DocumentKind::Quotation;

// Builds a line flagged New so a save inserts it; computeLine runs after quantity and price are
// set so the line's derived amounts follow them, which is why change() calls it again after
// editing MIKTAR.
DocumentLine newLine(const QString &name, double quantity, double price)
{
    DocumentLine l;
    l.RSTS = LineFlag::New;
    l.CINSI = name;
    l.MARKA = QStringLiteral("MARKA");
    l.MIKTAR = Currency::fromDouble(quantity);
    l.BIRIM_FIY = Currency::fromDouble(price);
    l.BIRIM = QStringLiteral("AD");
    computeLine(l);
    return l;
}

// Runs each test once per engine named by the instantiation at the end, on the database the base
// fixture prepares.
class QuotationRevisionsTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        // The base may skip the engine or fail to prepare it; the inserts below need its database,
        // so SetUp stops there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // ALİ's RID is the user passed to every save, so the revisions later report ALİ as the one
        // who kept them and who inserted the quotation.
        ASSERT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)",
                             {QStringLiteral("ALİ"), "X"})
                        .ok());
        ali = db->scalar("SELECT RID FROM Users WHERE USERNAME = ?", {"ALİ"}).value().toInt();
        store = std::make_unique<DocumentStore>(*db);
        revisions = std::make_unique<QuotationRevisions>(*db);
        DocumentHeader h;
        h.FIRMA = QStringLiteral("O'NEIL İNŞAAT");
        h.KAYIT_TARIHI = QDate(2007, 12, 25);
        h.KDV_OR = 18;
        // A quotation with two lines at a fixed time; rid names it in every test, and each
        // change() adds one more line to it.
        const SaveResult saved = store->saveNew(
            kQuotation, h, {newLine("ÇİVİ", 2, 10), newLine("VİDA", 3, 5)}, ali, "01.01.2024 10:00:00");
        ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
        rid = saved.rid;
    }
    // Reloads from the store on every call, so each use sees what was last saved; value() expects
    // the load to succeed.
    LoadedDocument current() { return store->load(kQuotation, rid).value(); }
    // Changes the first line's quantity and the company, and adds a line.
    SaveResult change(double quantity, const QString &time)
    {
        LoadedDocument shown = current();
        shown.header.FIRMA = QStringLiteral("FİRMA ") + time;
        shown.lines[0].MIKTAR = Currency::fromDouble(quantity);
        computeLine(shown.lines[0]);
        shown.lines[0].RSTS = LineFlag::Changed;
        shown.lines << newLine("PUL", 1, 1);
        // The last header is a second fresh load, so the store sees the edit as made on the stored
        // version and saves it; a header older than the stored one is what gives Conflict in the
        // next test.
        return store->saveChanges(kQuotation, shown.header, shown.lines, current().header, ali, time);
    }
    // value() expects the listing to succeed; the count is the number of revisions kept for rid.
    int revisionCount() { return revisions->list(rid).value().size(); }
    // Table names come only from the tests' fixed strings and are joined into the SQL as they are.
    int count(const QString &table)
    {
        return db->scalar("SELECT COUNT(*) FROM " + table).value().toInt();
    }

    // Zero until SetUp stores the inserted user's RID.
    int ali = 0;
    // -1 until SetUp saves the quotation.
    int rid = -1;
    std::unique_ptr<DocumentStore> store;
    std::unique_ptr<QuotationRevisions> revisions;
};

TEST_P(QuotationRevisionsTest, APrintedVersionIsKeptOncePerPrint)
{
    const LoadedDocument original = current();
    // The total before any change, with KDV 18 as in the header; the kept revision must not carry
    // it, since what gets printed is the version after the first change.
    const Currency originalGrand = computeTotals(original.lines, 18, Currency()).grand;

    ASSERT_EQ(change(4, "01.01.2024 11:00:00").outcome, SaveOutcome::Saved);
    EXPECT_EQ(revisionCount(), 0) << "never printed: nothing kept";

    // The version the print refers to: what the next save must keep as revision 1.
    const LoadedDocument printed = current();
    ASSERT_TRUE(markPrinted(*db, kQuotation, rid).ok());
    ASSERT_TRUE(markPrinted(*db, kQuotation, rid).ok()) << "printing twice marks once";
    // The 12:00 save replaces a printed version and keeps it; the 13:00 save follows no new print,
    // so it keeps nothing and the latest number stays 1.
    ASSERT_EQ(change(6, "01.01.2024 12:00:00").outcome, SaveOutcome::Saved);
    ASSERT_EQ(change(7, "01.01.2024 13:00:00").outcome, SaveOutcome::Saved);
    EXPECT_EQ(revisions->latest(kQuotation, rid).value(), 1) << "the second save was not printed";

    // Revision 1 holds the quotation's RID and the printed header and lines: three lines because
    // the 11:00 change added PUL, with quantity 4 from that change.
    const LoadedDocument first = revisions->load(rid, 1).value();
    EXPECT_EQ(first.header.RID, rid);
    EXPECT_EQ(first.header.FIRMA, printed.header.FIRMA);
    EXPECT_EQ(first.header.UPDT_DATE, printed.header.UPDT_DATE);
    ASSERT_EQ(first.lines.size(), 3);
    EXPECT_EQ(first.lines[0].MIKTAR, Currency::fromDouble(4));
    EXPECT_EQ(first.lines[0].TUTAR, printed.lines[0].TUTAR);
    EXPECT_EQ(first.insUserName, "ALİ");
    EXPECT_EQ(current().lines[0].MIKTAR, Currency::fromDouble(7)) << "the quotation is the new one";

    // Sending counts like printing: the 14:00 save keeps the 13:00 version as revision 2, with
    // quantity 7.
    ASSERT_TRUE(markSent(*db, kQuotation, rid).ok());
    ASSERT_EQ(change(8, "01.01.2024 14:00:00").outcome, SaveOutcome::Saved);
    const QList<RevisionEntry> entries = revisions->list(rid).value();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].number, 1);
    // keptAt is the time of the save that replaced the printed version, not the time of the print.
    EXPECT_EQ(entries[0].keptAt, "01.01.2024 12:00:00");
    EXPECT_EQ(entries[0].keptBy, "ALİ");
    EXPECT_EQ(entries[0].grandTotal, computeTotals(printed.lines, 18, Currency()).grand);
    EXPECT_EQ(entries[1].number, 2);
    EXPECT_EQ(revisions->load(rid, 2)->lines[0].MIKTAR, Currency::fromDouble(7));
    EXPECT_NE(entries[0].grandTotal, originalGrand);
    // Asking for a revision that was never kept still returns a document, with RID -1.
    EXPECT_EQ(revisions->load(rid, 3)->header.RID, -1) << "no such revision";
    // Labels number revisions from 1; 0 gives no label at all.
    EXPECT_EQ(revisionLabel(2), "Rev. 2");
    EXPECT_EQ(revisionLabel(0), "");
}

// A change that is not saved keeps no revision, and the mark waits for the
// next one: a refused save, a failure anywhere in it, an order.
TEST_P(QuotationRevisionsTest, AChangeNotSavedKeepsNothingAndLeavesTheMark)
{
    // The mark set here must outlast every unsaved change below and be used by the t4 save.
    ASSERT_TRUE(markPrinted(*db, kQuotation, rid).ok());
    // stale holds the header from before the state change, so saving its lines afterwards is
    // refused.
    const LoadedDocument stale = current();
    ASSERT_EQ(store->setState(kQuotation, stale.header, DocumentState::Cancelled, ali, "t1").outcome,
              SaveOutcome::Saved)
        << "a state change keeps no revision: the document says the same";
    EXPECT_EQ(revisionCount(), 0);
    // The Cancelled state stored a newer header than stale's, so this save is refused as a
    // conflict and keeps nothing.
    EXPECT_EQ(store->saveChanges(kQuotation, stale.header, stale.lines, stale.header, ali, "t2").outcome,
              SaveOutcome::Conflict);
    EXPECT_EQ(revisionCount(), 0);

    // The revision's lines, the quotation's new lines (a COPY on PostgreSQL), its header.
    const std::pair<const char *, std::function<bool(const QString &)>> failures[] = {
        {"revision lines", [](const QString &sql) { return test::insertsInto(sql, "DTeklifRev"); }},
        {"new lines", [](const QString &sql) { return test::insertsInto(sql, "DTeklif"); }},
        {"header", [](const QString &sql) { return sql.startsWith("UPDATE MTeklif"); }},
    };
    // Each round fails one statement of the save; afterwards no revision rows exist and the
    // quotation still has its two lines, so the whole save was undone, revision included.
    for (const auto &[failing, matches] : failures) {
        SCOPED_TRACE(failing);
        db->injectFailure(matches);
        EXPECT_EQ(change(9, "t3").outcome, SaveOutcome::Failed);
        // An empty function ends the injected failure before the checks read the database.
        db->injectFailure({});
        EXPECT_EQ(count("MTeklifRev") + count("DTeklifRev"), 0);
        EXPECT_EQ(current().lines.size(), 2);
    }
    // The mark outlasted the refused and failed saves, so this first real save keeps the two-line
    // version.
    ASSERT_EQ(change(9, "t4").outcome, SaveOutcome::Saved);
    EXPECT_EQ(revisionCount(), 1);
    EXPECT_EQ(revisions->load(rid, 1)->lines.size(), 2);

    // An order from the quotation's current data, so the mark below is for a document that exists
    // but is not a quotation.
    const SaveResult order =
        store->saveNew(DocumentKind::Order, current().header, current().lines, ali, "t5");
    ASSERT_TRUE(markPrinted(*db, DocumentKind::Order, order.rid).ok());
    // Neither an order nor a missing quotation adds a mark, and the t4 save used up the
    // quotation's own, so the mark table is empty.
    ASSERT_TRUE(markPrinted(*db, kQuotation, 999999).ok()) << "no such quotation: no mark";
    EXPECT_EQ(count("TeklifIsaret"), 0);
}

TEST_P(QuotationRevisionsTest, DeletingALineKeepsARevisionAndDeletingTheQuotationTakesThemAll)
{
    // Deleting a line is a saved change too: it keeps the two-line printed version as revision 1.
    ASSERT_TRUE(markPrinted(*db, kQuotation, rid).ok());
    const LoadedDocument shown = current();
    ASSERT_EQ(store->deleteLine(kQuotation, shown.header, shown.lines[1].MRID, ali, "t1").outcome,
              SaveOutcome::Saved);
    EXPECT_EQ(revisions->load(rid, 1)->lines.size(), 2);
    // A new mark gives the deletion below a mark row to take away.
    ASSERT_TRUE(markPrinted(*db, kQuotation, rid).ok());
    ASSERT_EQ(count("TeklifIsaret"), 1);

    // The match is case-sensitive, so it fails only a statement whose text begins with lower-case
    // delete from DTeklifRev; the failed delete leaves the quotation and its revision in place.
    db->injectFailure([](const QString &sql) { return sql.startsWith("delete from DTeklifRev"); });
    EXPECT_EQ(store->deleteDocument(kQuotation, current().header, ali, "t2").outcome,
              SaveOutcome::Failed);
    db->injectFailure({});
    EXPECT_EQ(current().header.RID, rid) << "nothing deleted";
    EXPECT_EQ(revisionCount(), 1);

    // Counts are over whole tables, which hold only this quotation's rows, so each must reach
    // zero.
    ASSERT_EQ(store->deleteDocument(kQuotation, current().header, ali, "t3").outcome,
              SaveOutcome::Saved);
    for (const char *table : {"MTeklifRev", "DTeklifRev", "TeklifIsaret", "MTeklif"})
        EXPECT_EQ(count(table), 0) << table;
}

TEST_P(QuotationRevisionsTest, ConversionTakesTheCurrentVersion)
{
    // A printed quotation changed once has one revision before it is converted.
    ASSERT_TRUE(markPrinted(*db, kQuotation, rid).ok());
    ASSERT_EQ(change(5, "t1").outcome, SaveOutcome::Saved);
    const LoadedDocument now = current();
    // The order is made from the saved version after the t1 change, so it has three lines and
    // quantity 5.
    const ConvertResult converted = store->convertToOrder(now.header, now.header, now.lines, ali, "t2");
    ASSERT_EQ(converted.outcome, ConvertOutcome::Converted);
    const LoadedDocument order = store->load(DocumentKind::Order, converted.orderRid).value();
    ASSERT_EQ(order.lines.size(), 3);
    EXPECT_EQ(order.lines[0].MIKTAR, Currency::fromDouble(5));
    EXPECT_EQ(order.header.FIRMA, now.header.FIRMA);
    EXPECT_EQ(revisionCount(), 1) << "converting changes nothing the quotation says";
}

// A database made before revisions gets their tables from the update script,
// which can run twice.
TEST_P(QuotationRevisionsTest, UpdateScriptAddsTheTablesToAnOlderDatabase)
{
    // Dropping the three revision tables makes the database look as it did before revisions
    // existed.
    ASSERT_TRUE(db::runScript(*db, QStringLiteral("DROP TABLE TeklifIsaret;\nDROP TABLE DTeklifRev;\n"
                                                  "DROP TABLE MTeklifRev;"))
                    .ok());
    // The script is read from the engine's own folder under sql, named by the dialect.
    auto update = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/%1/quotation_revisions.sql")
                                         .arg(db::makeDialect(engine())->scriptFolder()));
    ASSERT_TRUE(update.ok());
    // Both runs must succeed, so the script has to accept tables it has already made.
    for (int run = 0; run < 2; ++run) {
        const db::Status updated = db::runScript(*db, update.value());
        ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
    }
    // Printing and changing then keep a revision just as on a new database.
    ASSERT_TRUE(markPrinted(*db, kQuotation, rid).ok());
    ASSERT_EQ(change(5, "t1").outcome, SaveOutcome::Saved);
    EXPECT_EQ(revisionCount(), 1);
}

// Makes one copy of each test per engine.
OSTRIVO_INSTANTIATE_ENGINES(QuotationRevisionsTest);

} // namespace
