// Saving, loading and deleting documents on both engines: whole or nothing,
// keys in one block, only flagged lines written, and no silent overwrite of
// another workstation's save.
#include "DocumentStoreFixture.h"
#include "main/data/DocumentStore.h"
#include "shared/db/Database.h"

#include <QSqlRecord>
#include <functional>

using namespace ostrivo;

namespace {

using test::c;
using test::newLine;
using test::DocumentStoreTest;

// The expected header values are those header() in the fixture fills in; each one is read back
// from the store after saveNew and compared field by field.
TEST_P(DocumentStoreTest, SavedDocumentLoadsBackAsWritten)
{
    DocumentStore store(*db);
    // The second line has a fractional quantity, 2.5, so the check on MIKTAR after loading also
    // covers a value with a decimal part.
    const QList<DocumentLine> lines = {newLine("VİDA", 3, 10.5), newLine("SOMUN", 2.5, 1)};
    const SaveResult saved =
        store.saveNew(DocumentKind::Quotation, header(), lines, ali, "25.12.2007 10:00:00");
    ASSERT_EQ(saved.outcome, SaveOutcome::Saved) << saved.error.message.toStdString();
    ASSERT_EQ(saved.lineKeys.size(), 2);
    // A save takes its line keys as one consecutive block: if the first line gets key 41, the
    // second must get 42, and the keys come back in the order the lines were given.
    EXPECT_EQ(saved.lineKeys[1], saved.lineKeys[0] + 1) << "one block of line keys";

    // load returns a result that has ok() and message(), and gives the document through value() or
    // ->.
    const auto loaded = store.load(DocumentKind::Quotation, saved.rid);
    ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
    const DocumentHeader &h = loaded->header;
    EXPECT_EQ(h.RID, saved.rid);
    EXPECT_EQ(h.FIRMA, "O'NEIL İNŞAAT") << "stored as typed, apostrophe kept";
    EXPECT_EQ(h.ACIKLAMA, "Açıklama 'tırnak'");
    EXPECT_EQ(h.FDRUMU, 1);
    EXPECT_EQ(h.KAYIT_TARIHI, QDate(2007, 12, 25));
    // An invalid QDate is how an empty date comes back, so a date that was never set must not be
    // loaded as some default date.
    EXPECT_FALSE(h.BITIS_TARIHI.isValid()) << "no date stays NULL";
    EXPECT_EQ(h.TARMIN_TARIHI, QDate(2008, 1, 5));
    EXPECT_EQ(h.LISTE, c(2.5));
    EXPECT_EQ(h.NAKLIYE_BEDELI, 2);
    EXPECT_EQ(h.ALINAN_ODEME, c(100.25));
    // R_ID of -1 means the quotation is not linked to any order; a new quotation starts that way.
    EXPECT_EQ(h.R_ID, -1);
    EXPECT_EQ(h.INS_DATE, "25.12.2007 10:00:00");
    EXPECT_EQ(loaded->insUserName, "ALİ");
    // No change has been saved yet, so there is no user name for the last change.
    EXPECT_EQ(loaded->updtUserName, "");
    ASSERT_EQ(loaded->lines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const DocumentLine &l = loaded->lines[i];
        // Each loaded line carries the key the save reported for it at the same position, which
        // shows lines are loaded in key order.
        EXPECT_EQ(l.MRID, saved.lineKeys[i]);
        EXPECT_EQ(l.CINSI, lines[i].CINSI);
        EXPECT_EQ(l.MIKTAR, lines[i].MIKTAR);
        EXPECT_EQ(l.TUTAR, lines[i].TUTAR);
        EXPECT_EQ(l.NET_FIY, lines[i].NET_FIY);
    }
}

// A failing statement inside saveNew or saveChanges must undo every statement before it in the
// same save.
TEST_P(DocumentStoreTest, FailureAnywhereInASaveLeavesNothingBehind)
{
    DocumentStore store(*db);
    // The predicate makes every insert into DTeklif, the line table, fail; the header goes into
    // MTeklif, so a count of zero for both tables shows the header row was undone too.
    db->injectFailure([](const QString &sql) { return test::insertsInto(sql, "DTeklif"); });
    const SaveResult failed = store.saveNew(DocumentKind::Quotation, header(),
                                            {newLine("VİDA", 1, 1)}, ali, "01.01.2008 00:00:00");
    // An empty function turns the injected failure off again, so the second save below runs
    // normally.
    db->injectFailure({});
    EXPECT_EQ(failed.outcome, SaveOutcome::Failed);
    EXPECT_EQ(count("MTeklif") + count("DTeklif"), 0);

    const SaveResult saved = store.saveNew(DocumentKind::Quotation, header(),
                                           {newLine("VİDA", 1, 1)}, ali, "01.01.2008 00:00:00");
    ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
    auto loaded = store.load(DocumentKind::Quotation, saved.rid).value();
    QList<DocumentLine> lines = loaded.lines;
    // This changed save touches three things: the header (FIRMA), a flagged existing line and a
    // new line. Only the new line's insert fails, so the header update and the line update must
    // both be rolled back.
    lines[0].RSTS = LineFlag::Changed;
    lines[0].CINSI = QStringLiteral("DEĞİŞTİ");
    lines << newLine("YENİ", 1, 1);
    DocumentHeader changed = loaded.header;
    changed.FIRMA = QStringLiteral("YENİ FİRMA");
    db->injectFailure([](const QString &sql) { return test::insertsInto(sql, "DTeklif"); });
    const SaveResult refused = store.saveChanges(DocumentKind::Quotation, changed, lines,
                                                 loaded.header, ali, "02.01.2008 00:00:00");
    db->injectFailure({});
    EXPECT_EQ(refused.outcome, SaveOutcome::Failed);
    const LoadedDocument after = store.load(DocumentKind::Quotation, saved.rid).value();
    EXPECT_EQ(after.header.FIRMA, "O'NEIL İNŞAAT");
    // An empty UPDT_DATE shows the change stamp did not move, so the failed save left nothing that
    // would later look like someone else's change.
    EXPECT_EQ(after.header.UPDT_DATE, "");
    ASSERT_EQ(after.lines.size(), 1);
    EXPECT_EQ(after.lines[0].CINSI, "VİDA");
}

// saveChanges writes a line only when it is flagged, so a change made elsewhere to an unflagged
// line must not be overwritten with this window's older copy.
TEST_P(DocumentStoreTest, SaveChangesWritesOnlyFlaggedLines)
{
    DocumentStore store(*db);
    const SaveResult saved = store.saveNew(
        DocumentKind::Quotation, header(),
        {newLine("A", 1, 1), newLine("B", 1, 1), newLine("C", 1, 1)}, ali, "t0");
    ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
    LoadedDocument loaded = store.load(DocumentKind::Quotation, saved.rid).value();
    // Changed behind this window's back in an unflagged line: must survive.
    ASSERT_TRUE(db->exec("UPDATE DTeklif SET CINSI = ? WHERE RID = ?", {"C2", saved.lineKeys[2]}).ok());
    QList<DocumentLine> lines = loaded.lines;
    lines[0].RSTS = LineFlag::Changed;
    lines[0].MIKTAR = c(4);
    computeLine(lines[0]);
    lines << newLine("D", 2, 2);
    const SaveResult result =
        store.saveChanges(DocumentKind::Quotation, loaded.header, lines, loaded.header, veli, "t1");
    ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.error.message.toStdString();
    // lineKeys has one entry for every line passed, including the unflagged ones, and not only for
    // the lines that were written.
    ASSERT_EQ(result.lineKeys.size(), 4);
    LoadedDocument again = store.load(DocumentKind::Quotation, saved.rid).value();
    again.lines[1].RSTS = LineFlag::Changed;
    // The statement counter is read just before the second save, so that only that save's
    // statements are counted.
    const qint64 second = db->statementCount();
    const auto twice = store.saveChanges(DocumentKind::Quotation, again.header, again.lines, again.header, veli, "t2");
    ASSERT_EQ(twice.outcome, SaveOutcome::Saved);
    // Only line B is flagged here, so exactly five statements run. Any extra statement, such as a
    // catalogue read, would make the count 6 and fail the test.
    EXPECT_EQ(db->statementCount() - second, 5)
        << "BEGIN, the check for a printed version, header, lines, COMMIT: no catalogue read";
    const LoadedDocument after = store.load(DocumentKind::Quotation, saved.rid).value();
    QStringList names;
    for (const DocumentLine &l : after.lines)
        names << l.CINSI + "=" + l.MIKTAR.toDecimalText();
    // A has the new quantity 4, B was rewritten with its unchanged 1, C2 survived because its line
    // was not flagged, and D is the line added by the first saveChanges.
    EXPECT_EQ(names.join(" "), "A=4 B=1 C2=1 D=2");
    // The added line keeps the key the save reported for it.
    EXPECT_EQ(after.lines[3].MRID, result.lineKeys[3]);
    // The last save stamps the header with its own time and user.
    EXPECT_EQ(after.header.UPDT_DATE, "t2");
    EXPECT_EQ(after.updtUserName, "VELİ");
}

// Two workstations on one database: the later save of a document loaded
// before the other's save is refused and says who changed it and when.
TEST_P(DocumentStoreTest, AnotherWorkstationsSaveIsNeverOverwritten)
{
    // A second connection to the same test database plays the other workstation; each
    // DocumentStore uses its own connection.
    auto second = testDb->open();
    DocumentStore here(*db);
    DocumentStore there(*second);
    const SaveResult saved =
        here.saveNew(DocumentKind::Quotation, header(), {newLine("A", 1, 1)}, ali, "t0");
    const LoadedDocument mine = here.load(DocumentKind::Quotation, saved.rid).value();
    // Both workstations load the same change stamp.
    const LoadedDocument theirs = there.load(DocumentKind::Quotation, saved.rid).value();

    DocumentHeader theirChange = theirs.header;
    theirChange.FIRMA = QStringLiteral("ONLARIN");
    // The other workstation saves first, which moves the stamp to 09:30:00 by VELİ.
    ASSERT_EQ(there.saveChanges(DocumentKind::Quotation, theirChange, theirs.lines, theirs.header,
                                veli, "03.01.2008 09:30:00")
                  .outcome,
              SaveOutcome::Saved);

    DocumentHeader myChange = mine.header;
    myChange.FIRMA = QStringLiteral("BENİM");
    // The fourth argument is the header as this window loaded it; its stamp no longer matches the
    // stored one, so the save is refused.
    const SaveResult refused = here.saveChanges(DocumentKind::Quotation, myChange, mine.lines,
                                                mine.header, ali, "03.01.2008 09:31:00");
    EXPECT_EQ(refused.outcome, SaveOutcome::Conflict);
    EXPECT_EQ(refused.changedBy, "VELİ");
    EXPECT_EQ(refused.changedAt, "03.01.2008 09:30:00");
    // The refused save wrote nothing: the other workstation's FIRMA is still stored.
    EXPECT_EQ(here.load(DocumentKind::Quotation, saved.rid)->header.FIRMA, "ONLARIN");

    // After reloading, the save goes through; a deleted document is reported as such.
    const LoadedDocument reloaded = here.load(DocumentKind::Quotation, saved.rid).value();
    // myChange still carries the old stamp, yet the save goes through. The check goes by the
    // fourth argument, the freshly reloaded header, and not by the changed header.
    EXPECT_EQ(here.saveChanges(DocumentKind::Quotation, myChange, reloaded.lines, reloaded.header,
                               ali, "t2")
                  .outcome,
              SaveOutcome::Saved);
    // The other workstation deletes the document, loading it first so that its own stamp is
    // current.
    ASSERT_EQ(there.deleteDocument(DocumentKind::Quotation,
                                   there.load(DocumentKind::Quotation, saved.rid)->header, veli, "t3")
                  .outcome,
              SaveOutcome::Saved);
    // A document that no longer exists is reported as Vanished and not as Conflict, even though
    // the loaded header is out of date as well.
    EXPECT_EQ(here.saveChanges(DocumentKind::Quotation, myChange, reloaded.lines, reloaded.header,
                               ali, "t3")
                  .outcome,
              SaveOutcome::Vanished);
}

// What another workstation may do between this one's load and save that the
// change stamp alone would not show: a save in the same second by the same
// user (one login at two desks), or a change of state. Each refuses the save,
// and a locked quotation keeps its state.
TEST_P(DocumentStoreTest, SavesWithinOneSecondAndStateChangesAreNotOverwritten)
{
    // Every stamp in these cases is written with this same second, so comparing the stamp text
    // alone could not tell the saves apart.
    const QString second = QStringLiteral("03.01.2008 09:30:00");
    struct Case {
        const char *meanwhile;
        std::function<void(DocumentStore &, const LoadedDocument &)> act;
        int state;  // FDRUMU afterwards
    };
    const QList<Case> cases = {
        {"saved by the same user in the same second",
         [&](DocumentStore &there, const LoadedDocument &doc) {
             DocumentHeader changed = doc.header;
             changed.FIRMA = QStringLiteral("ONLARIN");
             const SaveResult saved = there.saveChanges(DocumentKind::Quotation, changed, doc.lines,
                                                        doc.header, ali, second);
             ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
             // Asked to stamp 09:30:00, which the document already has, the store stamps 09:30:01
             // instead, so the other window's loaded stamp no longer matches.
             EXPECT_EQ(saved.savedAt.toStdString(), "03.01.2008 09:30:01") << "a stamp the document never had";
         },
         1},
        {"cancelled",
         [&](DocumentStore &there, const LoadedDocument &doc) {
             // Cancelling sets FDRUMU to 3 (the state this case expects). Only the state changes
             // here, and the other window must still be refused.
             ASSERT_EQ(there.setState(DocumentKind::Quotation, doc.header,
                                      DocumentState::Cancelled, ali, second)
                           .outcome,
                       SaveOutcome::Saved);
         },
         3},
        {"converted",
         [&](DocumentStore &there, const LoadedDocument &doc) {
             // Converting sets the quotation's FDRUMU to 2, which locks it.
             ASSERT_EQ(there.convertToOrder(doc.header, doc.header, doc.lines, ali, second)
                           .outcome,
                       ConvertOutcome::Converted);
         },
         2},
        {"converted, and its order deleted again",
         [&](DocumentStore &there, const LoadedDocument &doc) {
             const ConvertResult converted =
                 there.convertToOrder(doc.header, doc.header, doc.lines, ali, second);
             ASSERT_EQ(converted.outcome, ConvertOutcome::Converted);
             // The order made by the conversion is loaded so that it can be deleted with its own
             // current header.
             const DocumentHeader order = there.load(DocumentKind::Order, converted.orderRid)->header;
             ASSERT_EQ(there.deleteDocument(DocumentKind::Order, order, ali, second).outcome,
                       SaveOutcome::Saved);
             // After the conversion and the delete of its order, the quotation is back at state 1
             // with a stamp two seconds on from 09:30:00. The stamp, not the state, is what
             // refuses this window's save.
             EXPECT_EQ(there.load(DocumentKind::Quotation, doc.header.RID)->header.UPDT_DATE.toStdString(),
                       "03.01.2008 09:30:02")
                 << "the freed quotation carries a stamp it had before";
         },
         1},
    };
    auto other = testDb->open();
    DocumentStore here(*db);
    DocumentStore there(*other);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        // Each case makes a fresh quotation, so one case's stamps and states cannot affect the
        // next.
        const SaveResult created =
            here.saveNew(DocumentKind::Quotation, header(), {newLine("A", 1, 1)}, ali, "t0");
        // A first change in that second gives both workstations the same stamp to load.
        const LoadedDocument first = here.load(DocumentKind::Quotation, created.rid).value();
        // This first change stamps the quotation with `second`; both workstations then load that
        // same stamp.
        ASSERT_EQ(here.saveChanges(DocumentKind::Quotation, first.header, first.lines,
                                   first.header, ali, second)
                      .outcome,
                  SaveOutcome::Saved);
        const LoadedDocument mine = here.load(DocumentKind::Quotation, created.rid).value();
        // The other workstation acts on its own fresh load, between this window's load and its
        // save.
        c.act(there, there.load(DocumentKind::Quotation, created.rid).value());

        DocumentHeader myChange = mine.header;
        myChange.FIRMA = QStringLiteral("BENİM");
        EXPECT_EQ(here.saveChanges(DocumentKind::Quotation, myChange, mine.lines, mine.header, ali,
                                   second)
                      .outcome,
                  SaveOutcome::Conflict);
        const DocumentHeader stored = here.load(DocumentKind::Quotation, created.rid)->header;
        EXPECT_NE(stored.FIRMA.toStdString(), "BENİM");
        // FDRUMU is 1 where the quotation is still or again waiting, 3 when cancelled and 2 when
        // converted.
        EXPECT_EQ(stored.FDRUMU, c.state);
        // A window still showing the quotation as waiting cannot unlock it.
        if (c.state == DocumentState::Completed) {
            // The header is loaded fresh, so its stamp matches; a refusal here can only come from
            // the locked state.
            const DocumentHeader locked = here.load(DocumentKind::Quotation, created.rid)->header;
            EXPECT_EQ(here.setState(DocumentKind::Quotation, locked, DocumentState::Cancelled, ali,
                                    second)
                          .outcome,
                      SaveOutcome::Refused);
            EXPECT_EQ(here.load(DocumentKind::Quotation, created.rid)->header.FDRUMU, 2);
        }
    }
}

TEST_P(DocumentStoreTest, DeletingKeepsLinkedQuotationsAndDeliveredLines)
{
    DocumentStore store(*db);
    const SaveResult quotation =
        store.saveNew(DocumentKind::Quotation, header(), {newLine("A", 1, 1)}, ali, "t");
    const SaveResult order =
        store.saveNew(DocumentKind::Order, header(), {newLine("A", 5, 1), newLine("B", 1, 1)}, ali, "t");
    // Setting the order's R_ID to the quotation's key links the two directly in the database, as a
    // conversion would.
    ASSERT_TRUE(db->exec("UPDATE MSparis SET R_ID = ? WHERE RID = ?", {quotation.rid, order.rid}).ok());
    // A delivery of quantity 2 is recorded against the order's first line only.
    ASSERT_TRUE(db->exec("INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR, NET_FIYAT, TUTAR) "
                         "VALUES (?, ?, ?, ?, ?, ?)",
                         {order.rid, order.lineKeys[0], QDate(2008, 1, 1), 2, 1, 2})
                    .ok());

    DocumentHeader q = store.load(DocumentKind::Quotation, quotation.rid)->header;
    // The quotation is still waiting but has an order pointing at it, so deleting it is refused as
    // linked.
    EXPECT_EQ(store.checkDelete(DocumentKind::Quotation, q), DocumentDeleteCheck::LinkedToOrder);
    q.FDRUMU = 2;
    // FDRUMU is changed only in memory; checkDelete goes by the header it is given. With state 2
    // and the link both present, the answer is ConvertedQuotation, so the state is checked before
    // the link.
    EXPECT_EQ(store.checkDelete(DocumentKind::Quotation, q), DocumentDeleteCheck::ConvertedQuotation);
    DocumentHeader o = store.load(DocumentKind::Order, order.rid)->header;
    // An order with a delivery may still be deleted while it is unfinished; only FDRUMU 2 stops
    // it.
    EXPECT_EQ(store.checkDelete(DocumentKind::Order, o), DocumentDeleteCheck::Allowed);
    o.FDRUMU = 2;
    EXPECT_EQ(store.checkDelete(DocumentKind::Order, o), DocumentDeleteCheck::FinishedOrder);

    // The order is reloaded to drop the in-memory state change made above.
    o = store.load(DocumentKind::Order, order.rid)->header;
    // The first line has a delivery, so deleting that line is refused; the second line has none
    // and is deleted.
    EXPECT_EQ(store.deleteLine(DocumentKind::Order, o, order.lineKeys[0], ali, "t1").outcome,
              SaveOutcome::Refused);
    EXPECT_EQ(store.deleteLine(DocumentKind::Order, o, order.lineKeys[1], ali, "t1").outcome,
              SaveOutcome::Saved);
    EXPECT_EQ(count("DSparis"), 1);

    o = store.load(DocumentKind::Order, order.rid)->header;
    // Deleting a line moves the header stamp, so the header must be reloaded before
    // deleteDocument, or the delete would meet a stale stamp.
    EXPECT_EQ(o.UPDT_DATE, "t1") << "the line delete left its stamp";
    ASSERT_EQ(store.deleteDocument(DocumentKind::Order, o, ali, "t2").outcome, SaveOutcome::Saved);
    // Deleting the order also removes its lines and its delivery, while the linked quotation
    // stays.
    EXPECT_EQ(count("MSparis") + count("DSparis") + count("DTeslim"), 0);
    EXPECT_EQ(count("MTeklif"), 1);
}

// A change of more lines than one statement carries (PostgreSQL writes them
// in chunks): every chunk's rows count, not only the last one's.
TEST_P(DocumentStoreTest, AChangeOfManyLinesIsSavedWhole)
{
    // 700 lines are more than one statement carries on PostgreSQL, so this save is written in
    // chunks.
    DocumentStore store(*db);
    QList<DocumentLine> many;
    for (int i = 0; i < 700; ++i)
        many << newLine(QStringLiteral("ÜRÜN %1").arg(i), 1, 1);
    const SaveResult saved = store.saveNew(DocumentKind::Order, header(), many, ali, "t0");
    ASSERT_EQ(saved.outcome, SaveOutcome::Saved) << saved.error.message.toStdString();
    LoadedDocument loaded = store.load(DocumentKind::Order, saved.rid).value();
    for (DocumentLine &line : loaded.lines) {
        line.RSTS = LineFlag::Changed;
        line.RENK = QStringLiteral("YEŞİL");
    }
    const SaveResult changed = store.saveChanges(DocumentKind::Order, loaded.header, loaded.lines,
                                                 loaded.header, veli, "t1");
    ASSERT_EQ(changed.outcome, SaveOutcome::Saved) << changed.error.message.toStdString();
    // The save must report Saved and every one of the 700 rows must carry the new colour; a save
    // that counted only the last chunk's rows would fail one of these checks.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM DSparis WHERE RENK = ?", {"YEŞİL"}).value().toInt(), 700);
}

// Whatever another workstation did to a quotation since this one loaded it (a
// price raised and saved, a state change, a line deleted), every write of this
// one is refused and names that user: no order is made from the old version,
// no save, state, line or delete goes through. After a reload the conversion
// takes what the quotation says now.
TEST_P(DocumentStoreTest, EveryWriteRefusesAStaleStamp)
{
    using Meanwhile = std::function<SaveResult(DocumentStore &, const LoadedDocument &)>;
    // Each case is a change the other workstation saves as VELİ at t1, after this window has
    // loaded the quotation.
    const QList<std::pair<const char *, Meanwhile>> cases = {
        {"price raised and saved",
         [&](DocumentStore &there, const LoadedDocument &doc) {
             QList<DocumentLine> lines = doc.lines;
             // The first line's BIRIM_FIY goes to 250; the line is flagged so that saveChanges
             // writes it.
             lines[0].BIRIM_FIY = c(250);
             computeLine(lines[0]);
             lines[0].RSTS = LineFlag::Changed;
             return there.saveChanges(DocumentKind::Quotation, doc.header, lines, doc.header, veli,
                                      "t1");
         }},
        {"cancelled",
         [&](DocumentStore &there, const LoadedDocument &doc) {
             return there.setState(DocumentKind::Quotation, doc.header, DocumentState::Cancelled,
                                   veli, "t1");
         }},
        {"line deleted",
         [&](DocumentStore &there, const LoadedDocument &doc) {
             // The second line, B, is deleted; this also moves the header stamp.
             return there.deleteLine(DocumentKind::Quotation, doc.header, doc.lines[1].MRID, veli,
                                     "t1");
         }},
    };
    auto other = testDb->open();
    DocumentStore here(*db);
    DocumentStore there(*other);
    for (const auto &[what, act] : cases) {
        SCOPED_TRACE(what);
        const SaveResult created = here.saveNew(DocumentKind::Quotation, header(),
                                                {newLine("A", 1, 100), newLine("B", 1, 1)}, ali, "t0");
        const LoadedDocument mine = here.load(DocumentKind::Quotation, created.rid).value();
        ASSERT_EQ(act(there, there.load(DocumentKind::Quotation, created.rid).value()).outcome,
                  SaveOutcome::Saved);
        const LoadedDocument theirs = here.load(DocumentKind::Quotation, created.rid).value();
        EXPECT_EQ(theirs.header.UPDT_DATE, "t1") << "a new stamp";
        EXPECT_EQ(theirs.updtUserName, "VELİ");

        // Converting from this window's stale header makes no order. It reports Changed, along
        // with who made the change and when.
        const ConvertResult converted =
            here.convertToOrder(mine.header, mine.header, mine.lines, ali, "t2");
        EXPECT_EQ(converted.outcome, ConvertOutcome::Changed);
        EXPECT_EQ(converted.changedBy, "VELİ");
        EXPECT_EQ(converted.changedAt, "t1");
        EXPECT_EQ(count("MSparis") + count("DSparis"), 0);
        // Every kind of write is tried with the header as this window loaded it, before the other
        // workstation's change.
        const QList<std::pair<const char *, std::function<SaveResult()>>> writes = {
            {"save", [&] { return here.saveChanges(DocumentKind::Quotation, mine.header, mine.lines,
                                                   mine.header, ali, "t2"); }},
            {"state", [&] { return here.setState(DocumentKind::Quotation, mine.header,
                                                 DocumentState::Waiting, ali, "t2"); }},
            {"line", [&] { return here.deleteLine(DocumentKind::Quotation, mine.header,
                                                  mine.lines[0].MRID, ali, "t2"); }},
            {"delete", [&] { return here.deleteDocument(DocumentKind::Quotation, mine.header, ali,
                                                        "t2"); }},
        };
        for (const auto &[write, run] : writes) {
            const SaveResult refused = run();
            // Each write is refused as a Conflict that names VELİ, whichever kind of change the
            // other workstation made.
            EXPECT_EQ(refused.outcome, SaveOutcome::Conflict) << write;
            EXPECT_EQ(refused.changedBy, "VELİ") << write;
        }
        const LoadedDocument after = here.load(DocumentKind::Quotation, created.rid).value();
        // The refused writes left the other workstation's stamp, state and line count in place.
        EXPECT_EQ(after.header.UPDT_DATE, "t1");
        EXPECT_EQ(after.header.FDRUMU, theirs.header.FDRUMU);
        EXPECT_EQ(after.lines.size(), theirs.lines.size());

        const ConvertResult again =
            here.convertToOrder(after.header, after.header, after.lines, ali, "t3");
        ASSERT_EQ(again.outcome, ConvertOutcome::Converted) << again.error.message.toStdString();
        const LoadedDocument order = here.load(DocumentKind::Order, again.orderRid).value();
        // After the reload, the order takes the current unit price: 250 in the price case, the
        // unchanged value in the others.
        EXPECT_EQ(order.lines[0].BIRIM_FIY, after.lines[0].BIRIM_FIY);
        // The order rows are cleared so that the next case's check for no order rows starts from
        // zero.
        ASSERT_TRUE(db->exec("DELETE FROM DSparis").ok());
        ASSERT_TRUE(db->exec("DELETE FROM MSparis").ok());
    }
}

// Deleting an order takes its own deliveries (found by the order's key, not a
// line's: here the other order's key is this order's line key) and returns
// its quotation to waiting, unlinked, so that it can be converted again; a
// failure on the way keeps all of it.
TEST_P(DocumentStoreTest, DeletingAnOrderTakesItsDeliveriesAndFreesItsQuotation)
{
    DocumentStore store(*db);
    // The quotation has two lines and is converted at t1, so the first order has two lines and the
    // quotation gets state 2.
    const SaveResult created = store.saveNew(DocumentKind::Quotation, header(),
                                             {newLine("A", 1, 1), newLine("B", 1, 1)}, ali, "t0");
    const LoadedDocument quotation = store.load(DocumentKind::Quotation, created.rid).value();
    const ConvertResult converted =
        store.convertToOrder(quotation.header, quotation.header, quotation.lines, ali, "t1");
    ASSERT_EQ(converted.outcome, ConvertOutcome::Converted);
    const SaveResult second =
        store.saveNew(DocumentKind::Order, header(), {newLine("C", 1, 1)}, ali, "t1");
    const LoadedDocument first = store.load(DocumentKind::Order, converted.orderRid).value();
    // Header and line keys come from one counter here, so the new order's key equals the first
    // order's second line key. The test asserts this before relying on it.
    ASSERT_EQ(second.rid, first.lines[1].MRID) << "an order keyed as the other's line";
    // There is one delivery per order. The first order's delivery is on the line whose key equals
    // the second order's key, so a delete that matched deliveries by DS_MRID would take the wrong
    // one.
    for (const auto &[order, line] : {std::pair{first.header.RID, first.lines[1].MRID},
                                      std::pair{second.rid, second.lineKeys[0]}})
        ASSERT_TRUE(db->exec("INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR, NET_FIYAT, "
                             "TUTAR) VALUES (?, ?, ?, 1, 1, 1)",
                             {order, line, QDate(2026, 12, 1)})
                        .ok());

    const DocumentHeader secondHeader = store.load(DocumentKind::Order, second.rid)->header;
    ASSERT_EQ(store.deleteDocument(DocumentKind::Order, secondHeader, veli, "t2").outcome,
              SaveOutcome::Saved);
    // Only the second order's delivery went; the one left belongs to the first order.
    EXPECT_EQ(db->scalar("SELECT S_MRID FROM DTeslim").value().toInt(), first.header.RID);
    EXPECT_EQ(count("DTeslim"), 1);

    // The update of MTeklif is the step that frees the quotation. Making it fail must undo the
    // order delete that comes with it.
    db->injectFailure([](const QString &sql) { return sql.startsWith("UPDATE MTeklif"); });
    EXPECT_EQ(store.deleteDocument(DocumentKind::Order, first.header, veli, "t3").outcome,
              SaveOutcome::Failed);
    db->injectFailure({});
    // Everything stays: 1 order header, 2 lines and 1 delivery, with the quotation still at state
    // 2.
    EXPECT_EQ(count("MSparis") + count("DSparis") + count("DTeslim"), 1 + 2 + 1);
    EXPECT_EQ(store.load(DocumentKind::Quotation, created.rid)->header.FDRUMU, 2);

    ASSERT_EQ(store.deleteDocument(DocumentKind::Order, first.header, veli, "t3").outcome,
              SaveOutcome::Saved);
    EXPECT_EQ(count("MSparis") + count("DSparis") + count("DTeslim"), 0);
    const LoadedDocument freed = store.load(DocumentKind::Quotation, created.rid).value();
    // A freed quotation is waiting again, unlinked (R_ID -1), and stamped by the user who deleted
    // the order.
    EXPECT_EQ(freed.header.FDRUMU, 1);
    EXPECT_EQ(freed.header.R_ID, -1);
    EXPECT_EQ(freed.updtUserName, "VELİ");
    // The freed quotation can be converted again.
    EXPECT_EQ(store.convertToOrder(freed.header, freed.header, freed.lines, ali, "t4").outcome,
              ConvertOutcome::Converted);
}

OSTRIVO_INSTANTIATE_ENGINES(DocumentStoreTest);

} // namespace
