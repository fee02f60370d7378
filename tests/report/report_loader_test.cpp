// The document loader on both engines: letterheads of both layouts, logos,
// a header that no longer exists, the lines and the long-document flag.
#include "ReportFixture.h"

#include "report/ReportLoader.h"

#include <QDir>

using namespace ostrivo;
using report::LayoutChoice;

namespace {

// Parameterised through OSTRIVO_INSTANTIATE_ENGINES at the end of the file, so every TEST_P here
// runs once for each engine that macro instantiates, each time with the folder, settings and
// database of ReportFolderTest.
class ReportLoaderTest : public test::ReportFolderTest {
protected:
    // Fills only ts, mrid, tid and v0. The other fields keep their ReportRequest defaults, so the
    // revision test sets rev itself. The tests show that v0 = 1, the default, gives layout One,
    // while 2 or 0 gives Two.
    ReportRequest requestFor(int ts, int mrid, int tid, int v0 = 1)
    {
        ReportRequest request;
        request.ts = ts;
        request.mrid = mrid;
        request.tid = tid;
        request.v0 = v0;
        return request;
    }
    // A failed load is recorded as a non-fatal expectation carrying the loader's message. A
    // default ReportDocument is then returned so the test goes on, and its field checks fail
    // instead. Tests that expect a failure call report::loadReport directly for this reason.
    report::ReportDocument load(const ReportRequest &request)
    {
        auto loaded = report::loadReport(*db, request);
        EXPECT_TRUE(loaded.ok()) << loaded.message().toStdString();
        return loaded.ok() ? loaded.value() : report::ReportDocument();
    }
};

// With v0 = 2 and tid 0 no letterhead is named. A is the first Titles row in key order and B is
// the second, and when only one row exists both A and B are filled from it.
TEST_P(ReportLoaderTest, SecondLayoutUsesTheFirstTwoLetterheadsOrOneTwice)
{
    insertHeader(QStringLiteral("MTeklif"), {});
    // The creation script's letterhead is the only one.
    report::ReportDocument one = load(requestFor(1, 1, 0, 2));
    EXPECT_EQ(one.layout, LayoutChoice::Two);
    // Equal line lists show that B repeats A while the creation script's row is the only
    // letterhead.
    EXPECT_EQ(one.letterheadA.lines, one.letterheadB.lines);
    EXPECT_EQ(one.letterheadA.lines[0], QStringLiteral("FİRMA ADI"));

    // These become the second and third Titles rows. The third has no web address, and it is the
    // row that tid 3 selects further down.
    insertTitle(QStringLiteral("İKİNCİ ŞUBE"), QStringLiteral("www.iki.example"),
                QStringLiteral("iki@example.com"));
    insertTitle(QStringLiteral("ÜÇÜNCÜ ŞUBE"), QString(), QStringLiteral("uc@example.com"));
    // A change to the first row must not move it behind the others.
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE Titles SET EMAIL = ? WHERE RID = 1"),
                         {QStringLiteral("bir@example.com")})
                    .ok());
    // Row 1 was just updated yet is still A, and row 2 is B, so rows are taken in key order and
    // not by when they last changed.
    report::ReportDocument three = load(requestFor(1, 1, 0, 2));
    EXPECT_EQ(three.letterheadA.lines[0], QStringLiteral("FİRMA ADI"));
    EXPECT_EQ(three.letterheadB.lines[0], QStringLiteral("İKİNCİ ŞUBE"));
    // The second letterhead line is the row's address and the fourth is its contact line, in the
    // same form contactLine gives: "web: " and "e-mail: " separated by four spaces.
    EXPECT_EQ(three.letterheadB.lines[1], QStringLiteral("İKİNCİ ŞUBE adres 1"));
    EXPECT_EQ(three.letterheadB.lines[3],
              QStringLiteral("web: www.iki.example    e-mail: iki@example.com"));

    // Layout 1 prints the chosen one; any v0 but 1 means two letterheads.
    report::ReportDocument chosen = load(requestFor(1, 1, 3, 1));
    EXPECT_EQ(chosen.layout, LayoutChoice::One);
    EXPECT_EQ(chosen.letterheadA.lines[0], QStringLiteral("ÜÇÜNCÜ ŞUBE"));
    // A v0 of 65537 must still give layout One and a v0 of 0 must give Two, so these two values
    // pin what the loader accepts besides 1 and 2.
    EXPECT_EQ(load(requestFor(1, 1, 3, 65537)).layout, LayoutChoice::One);
    EXPECT_EQ(load(requestFor(1, 1, 3, 0)).layout, LayoutChoice::Two);
}

// The logo path stored in a Titles row is resolved against the program folder. A path that exists
// and decodes gives the image; a path that is missing gives a null image and the load still
// succeeds; a file that exists but is no picture fails the whole load, naming the file.
TEST_P(ReportLoaderTest, LogoIsLoadedFromTheProgramFolderWhenItExists)
{
    insertHeader(QStringLiteral("MTeklif"), {});
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("resim")));
    ASSERT_TRUE(picture.save(file(QStringLiteral("resim/logo.png"))));
    // The stored path uses a backslash while the file was saved with a forward slash, and the
    // first load below must still find it at 40x20.
    const int withLogo = insertTitle(QStringLiteral("A"), {}, {}, QStringLiteral("resim\\logo.png"));
    const int missing = insertTitle(QStringLiteral("B"), {}, {}, QStringLiteral("yok.png"));
    const int broken = insertTitle(QStringLiteral("C"), {}, {}, QStringLiteral("bozuk.png"));
    // The bytes exist on disk but are no image, which separates this case from the missing file
    // above.
    QFile junk(file(QStringLiteral("bozuk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();

    EXPECT_EQ(load(requestFor(1, 1, withLogo)).letterheadA.logo.size(), QSize(40, 20));
    EXPECT_TRUE(load(requestFor(1, 1, missing)).letterheadA.logo.isNull());
    // Called directly and not through load(), which would record this expected failure as a test
    // error.
    auto failed = report::loadReport(*db, requestFor(1, 1, broken));
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.message().contains(QLatin1String("bozuk.png")));
}

// ts 1 reads MTeklif and ts 2 reads MSparis. The quotation prints its own rid even though rId is
// set, a midnight deadline prints as the date alone, a liste of 1 prints without decimals, and
// null dates on the order print as "--".
TEST_P(ReportLoaderTest, DocumentNumberDatesAndListFollowTheHeader)
{
    test::ReportFolderTest::Header quotation;
    quotation.rid = 40;
    quotation.rId = 12;  // a converted quotation still prints its own number
    quotation.tarminTarihi = QDateTime(QDate(2026, 11, 20), QTime(0, 0));
    quotation.liste = 1;
    insertHeader(QStringLiteral("MTeklif"), quotation);
    report::ReportDocument q = load(requestFor(1, 40, 1));
    EXPECT_EQ(q.documentNumber, QStringLiteral("40"));
    EXPECT_EQ(q.deadline, QStringLiteral("20.11.2026"));
    EXPECT_EQ(q.liste, QStringLiteral("1"));
    EXPECT_EQ(q.documentCaption, QStringLiteral("Teklif Fişi"));

    test::ReportFolderTest::Header order;
    order.rid = 41;
    // Both stored dates are null in this row, so the record date and the deadline print as "--".
    order.kayitTarihi = QVariant();
    order.tarminTarihi = QVariant();
    insertHeader(QStringLiteral("MSparis"), order);
    report::ReportDocument o = load(requestFor(2, 41, 1));
    EXPECT_EQ(o.documentNumber, QStringLiteral("41"));
    EXPECT_EQ(o.recordDate, QStringLiteral("--"));
    EXPECT_EQ(o.deadline, QStringLiteral("--"));
}

// A kept revision prints as it was kept, its number marked; the quotation
// itself and an order (which has no revisions) print as they are.
TEST_P(ReportLoaderTest, KeptRevisionPrintsItsOwnHeaderAndLines)
{
    // Quotation 40 gets two lines and is copied into MTeklifRev and DTeklifRev as revision 2. The
    // live header is then renamed and one live line deleted, so the kept and live documents differ
    // in firma and in line count.
    test::ReportFolderTest::Header quotation;
    quotation.rid = 40;
    insertHeader(QStringLiteral("MTeklif"), quotation);
    insertLines(QStringLiteral("DTeklif"), 40, 2);
    // Only RID, REV_NO and FIRMA are copied into the kept header. The firma check below depends on
    // this copy having been made before the rename.
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MTeklifRev (RID, REV_NO, FIRMA) "
                                        "SELECT RID, 2, FIRMA FROM MTeklif WHERE RID = ?"),
                         {40})
                    .ok());
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO DTeklifRev (RID, MID, REV_NO, MARKA, MIKTAR) "
                                        "SELECT RID, MID, 2, MARKA, MIKTAR FROM DTeklif WHERE MID = ?"),
                         {40})
                    .ok());
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE MTeklif SET FIRMA = 'YENİ' WHERE RID = 40")).ok());
    ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM DTeklif WHERE RID = 2")).ok());

    ReportRequest request = requestFor(1, 40, 1);
    // rev selects the kept revision. The last part of this test shows that an order ignores it.
    request.rev = 2;
    const report::ReportDocument kept = load(request);
    EXPECT_EQ(kept.documentNumber, QStringLiteral("40 Rev. 2"));
    EXPECT_EQ(kept.firma, quotation.firma);
    EXPECT_EQ(kept.lines.size(), 2u);
    // documentTitle joins "Teklif", the number with its revision suffix, an en dash and the firma.
    EXPECT_EQ(report::documentTitle(kept), QStringLiteral("Teklif 40 Rev. 2 – ") + quotation.firma);

    // The same request without rev reads the live tables, and so sees the rename and the deleted
    // line.
    const report::ReportDocument now = load(requestFor(1, 40, 1));
    EXPECT_EQ(now.documentNumber, QStringLiteral("40"));
    EXPECT_EQ(now.firma, QStringLiteral("YENİ"));
    EXPECT_EQ(now.lines.size(), 1u);

    // A revision number that is not in the Rev tables gives an empty document and no failure,
    // because load() would otherwise have flagged it.
    request.rev = 3;
    EXPECT_TRUE(load(request).lines.empty()) << "no such revision: an empty document";

    test::ReportFolderTest::Header order;
    order.rid = 40;
    // An MSparis header with the same rid. Orders have no revisions, so rev 2 adds no suffix to
    // the number.
    insertHeader(QStringLiteral("MSparis"), order);
    ReportRequest orderRequest = requestFor(2, 40, 1);
    orderRequest.rev = 2;
    EXPECT_EQ(load(orderRequest).documentNumber, QStringLiteral("40"));
}

// No header row is inserted, so rid 77 does not exist. The load still succeeds and returns
// defaults: an empty firma, "--" for both dates, "0" for the null number as in the values test,
// and no lines.
TEST_P(ReportLoaderTest, HeaderThatNoLongerExistsPrintsAnEmptyDocument)
{
    report::ReportDocument d = load(requestFor(2, 77, 1));
    EXPECT_EQ(d.firma, QString());
    EXPECT_EQ(d.recordDate, QStringLiteral("--"));
    EXPECT_EQ(d.deadline, QStringLiteral("--"));
    EXPECT_EQ(d.documentNumber, QStringLiteral("0"));
    EXPECT_TRUE(d.lines.empty());
}

// Of 26 lines, the first has its MARKA edited but keeps rrnb 1, so rrnb follows key order. Layout
// One flags 26 lines as long but not 25. Layout Two (v0 = 2) flags 25, so two letterheads leave
// less room.
TEST_P(ReportLoaderTest, LinesAreNumberedInKeyOrderAndLongDocumentsAreFlagged)
{
    insertHeader(QStringLiteral("MTeklif"), {});
    insertLines(QStringLiteral("DTeklif"), 1, 26);
    // An edited line keeps its place.
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE DTeklif SET MARKA = 'YENİ' WHERE RID = 1")).ok());
    report::ReportDocument d = load(requestFor(1, 1, 1));
    ASSERT_EQ(d.lines.size(), 26u);
    EXPECT_EQ(d.lines.front().marka, QStringLiteral("YENİ"));
    EXPECT_EQ(d.lines.front().rrnb, 1);
    EXPECT_EQ(d.lines.back().rrnb, 26);
    EXPECT_TRUE(d.longDocument);

    // Leaves 25 lines, one under the count that was flagged as long for layout One.
    ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM DTeklif WHERE RID = 26")).ok());
    EXPECT_FALSE(load(requestFor(1, 1, 1)).longDocument);
    EXPECT_TRUE(load(requestFor(1, 1, 1, 2)).longDocument);
}

// Loading 30 lines takes exactly three statements, so the line count does not add statements. An
// unknown ts, a delivery note with no date and an injected SQL failure each end in a failed result
// with a message.
TEST_P(ReportLoaderTest, ReadsWithThreeStatementsAndReportsFailures)
{
    insertHeader(QStringLiteral("MTeklif"), {});
    insertLines(QStringLiteral("DTeklif"), 1, 30);
    const qint64 before = db->statementCount();
    load(requestFor(1, 1, 1));
    EXPECT_EQ(db->statementCount() - before, 3);

    // A document kind the main program never writes.
    auto unknown = report::loadReport(*db, requestFor(4, 1, 1));
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.message(), QStringLiteral("Belge türü tanınmadı: 4"));
    // A delivery note without its day.
    auto undated = report::loadReport(*db, requestFor(ReportRequest::kDeliveryNote, 1, 1));
    ASSERT_FALSE(undated.ok());
    EXPECT_EQ(undated.message(), QStringLiteral("Teslimat tarihi okunamadı: "));

    // From here on every statement whose SQL text mentions DTeklif fails, so the load fails once
    // it reaches such a statement.
    db->injectFailure([](const QString &sql) { return sql.contains(QLatin1String("DTeklif")); });
    auto failed = report::loadReport(*db, requestFor(1, 1, 1));
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.message().isEmpty());
}

// Creates one instance of ReportLoaderTest per engine that the macro covers.
OSTRIVO_INSTANTIATE_ENGINES(ReportLoaderTest);

} // namespace
