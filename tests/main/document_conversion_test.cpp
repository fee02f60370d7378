// Converting a quotation into an order, and deleting documents locked since
// their check, on both engines.
#include "DocumentStoreFixture.h"
#include "main/data/DocumentStore.h"
#include "shared/db/Database.h"

#include <QSqlRecord>

using namespace ostrivo;

namespace {

using test::c;
using test::newLine;

// header(), count(), newLine, ali and veli all come from DocumentStoreTest; nothing is added here.
class ConversionTest : public test::DocumentStoreTest {};

// The order takes the screen's header and lines; both documents point at each
// other; a failure on a line leaves no order; a second conversion makes none.
TEST_P(ConversionTest, QuotationBecomesOneLinkedOrderOrNothing)
{
    DocumentStore store(*db);
    const SaveResult quotation =
        store.saveNew(DocumentKind::Quotation, header(), {newLine("A", 1, 1)}, ali, "t0");
    // The quotation's header as loaded; loaded keeps this copy while screen takes the edit, and
    // both are passed to the conversion.
    DocumentHeader screen = store.load(DocumentKind::Quotation, quotation.rid)->header;
    const QList<DocumentLine> lines = {newLine("A", 1, 1), newLine("B", 2, 3)};

    const DocumentHeader loaded = screen;
    screen.FIRMA = QStringLiteral("EKRANDAKİ");  // not saved into the quotation
    // Inserts into DSparis fail after the order header may already be written, so the counts check
    // that nothing of the order remains.
    db->injectFailure([](const QString &sql) { return test::insertsInto(sql, "DSparis"); });
    EXPECT_EQ(store.convertToOrder(loaded, screen, lines, veli, "t1").outcome,
              ConvertOutcome::Failed);
    db->injectFailure({});
    EXPECT_EQ(count("MSparis") + count("DSparis"), 0);
    // A failed conversion leaves the quotation in state 1.
    EXPECT_EQ(store.load(DocumentKind::Quotation, quotation.rid)->header.FDRUMU, 1);

    const ConvertResult converted = store.convertToOrder(loaded, screen, lines, veli, "t2");
    ASSERT_EQ(converted.outcome, ConvertOutcome::Converted) << converted.error.message.toStdString();
    const LoadedDocument order = store.load(DocumentKind::Order, converted.orderRid).value();
    EXPECT_EQ(order.header.FIRMA, "EKRANDAKİ");
    EXPECT_EQ(order.header.R_ID, quotation.rid);
    EXPECT_EQ(order.header.FDRUMU, 1);
    // The order starts with an empty series, no updating user, and VELİ as the inserting user.
    EXPECT_EQ(order.header.FSERI, "");
    EXPECT_EQ(order.header.UPDT_USER, 0);
    EXPECT_EQ(order.insUserName, "VELİ");
    EXPECT_EQ(order.lines.size(), 2);
    const DocumentHeader marked = store.load(DocumentKind::Quotation, quotation.rid)->header;
    // The quotation is marked 2 and points at the new order through R_ID.
    EXPECT_EQ(marked.FDRUMU, 2);
    EXPECT_EQ(marked.R_ID, converted.orderRid);
    EXPECT_EQ(marked.FIRMA, "O'NEIL İNŞAAT") << "the stored quotation keeps its values";
    EXPECT_EQ(marked.UPDT_DATE, "t2") << "and takes a new stamp";
    EXPECT_EQ(converted.savedAt, "t2");

    // Another workstation still showing the quotation as waiting converts it again.
    EXPECT_EQ(store.convertToOrder(loaded, screen, lines, ali, "t3").outcome,
              ConvertOutcome::AlreadyConverted);
    // Still one order with its two lines.
    EXPECT_EQ(count("MSparis"), 1);
    EXPECT_EQ(count("DSparis"), 2);

    // A quotation deleted elsewhere while this one was on screen is told apart.
    const SaveResult deleted =
        store.saveNew(DocumentKind::Quotation, header(), {newLine("C", 1, 1)}, ali, "t4");
    // The header is taken before the delete, as a window would hold it.
    const DocumentHeader gone = store.load(DocumentKind::Quotation, deleted.rid)->header;
    ASSERT_EQ(store.deleteDocument(DocumentKind::Quotation, gone, ali, "t5").outcome,
              SaveOutcome::Saved);
    // The header has no stored row left, so the conversion reports Vanished and writes no order.
    EXPECT_EQ(store.convertToOrder(gone, gone, lines, ali, "t5").outcome, ConvertOutcome::Vanished);
    EXPECT_EQ(count("MSparis"), 1);

    ASSERT_EQ(store.setState(DocumentKind::Order, order.header, DocumentState::Cancelled, ali, "t6")
                  .outcome,
              SaveOutcome::Saved);
    // Cancelling stores state 3 on the order.
    EXPECT_EQ(store.load(DocumentKind::Order, converted.orderRid)->header.FDRUMU, 3);
    DocumentHeader missing = order.header;
    // No row has this RID, so the state change reports Vanished.
    missing.RID = 999999;
    EXPECT_EQ(store.setState(DocumentKind::Order, missing, DocumentState::Waiting, ali, "t7").outcome,
              SaveOutcome::Vanished);
}

// The delete checks a window made can be stale: a quotation converted or
// linked to an order, or an order finished, since then is not deleted, and
// nothing of it is.
TEST_P(ConversionTest, DeleteRefusesADocumentLockedSinceItsCheck)
{
    DocumentStore store(*db);
    const SaveResult converted =
        store.saveNew(DocumentKind::Quotation, header(), {newLine("A", 1, 1)}, ali, "t0");
    const SaveResult linked =
        store.saveNew(DocumentKind::Quotation, header(), {newLine("A", 1, 1)}, ali, "t0");
    const SaveResult finished =
        store.saveNew(DocumentKind::Order, header(), {newLine("A", 1, 1)}, ali, "t0");
    // Both quotations pass the delete check before anything changes.
    for (const SaveResult &saved : {converted, linked})
        ASSERT_EQ(store.checkDelete(DocumentKind::Quotation,
                                    store.load(DocumentKind::Quotation, saved.rid)->header),
                  DocumentDeleteCheck::Allowed);
    // Meanwhile, elsewhere:
    const LoadedDocument q = store.load(DocumentKind::Quotation, converted.rid).value();
    const DocumentHeader linkedHeader = store.load(DocumentKind::Quotation, linked.rid)->header;
    const DocumentHeader finishedHeader = store.load(DocumentKind::Order, finished.rid)->header;
    ASSERT_EQ(store.convertToOrder(q.header, q.header, q.lines, veli, "t1").outcome,
              ConvertOutcome::Converted);
    // The quotation counts as linked once the order's R_ID points at it.
    ASSERT_TRUE(db->exec("UPDATE MSparis SET R_ID = ? WHERE RID = ?", {linked.rid, finished.rid}).ok());
    ASSERT_EQ(store.setState(DocumentKind::Order, finishedHeader, DocumentState::Completed, veli, "t1")
                  .outcome,
              SaveOutcome::Saved);

    // Rows in every table beforehand, compared at the end so that no refused delete removes
    // anything.
    const int before = count("MTeklif") + count("DTeklif") + count("MSparis") + count("DSparis");
    // The converted quotation gives Conflict, the linked one Refused, the completed order
    // Conflict.
    EXPECT_EQ(store.deleteDocument(DocumentKind::Quotation, q.header, ali, "t2").outcome,
              SaveOutcome::Conflict);
    EXPECT_EQ(store.deleteDocument(DocumentKind::Quotation, linkedHeader, ali, "t2").outcome,
              SaveOutcome::Refused);
    EXPECT_EQ(store.deleteDocument(DocumentKind::Order, finishedHeader, ali, "t2").outcome,
              SaveOutcome::Conflict);
    DocumentHeader missing = finishedHeader;
    missing.RID = 999999;
    EXPECT_EQ(store.deleteDocument(DocumentKind::Order, missing, ali, "t2").outcome,
              SaveOutcome::Vanished)
        << "gone already";
    EXPECT_EQ(count("MTeklif") + count("DTeklif") + count("MSparis") + count("DSparis"), before);
}

OSTRIVO_INSTANTIATE_ENGINES(ConversionTest);

} // namespace
