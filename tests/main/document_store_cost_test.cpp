// The rule the statement counts of a save guard: a save costs a fixed number
// of round trips to the server whatever its number of lines. Keys are drawn in
// one block per series, new lines are written one statement per chunk and
// changed lines updated likewise. SQLite has no round trips to save and writes
// a bound statement per line, but nothing more per line than that. A save that
// came to cost a statement per line on PostgreSQL, or two per line on SQLite,
// fails here.
#include "main/data/DocumentStore.h"
#include "shared/db/Database.h"
#include "support/TestDatabase.h"
#include "worker/WorkerDocuments.h"

using namespace ostrivo;

namespace {

class DocumentStoreCostTest : public test::EngineTest {};

TEST_P(DocumentStoreCostTest, ASaveCostsFixedRoundTripsWhateverItsLines)
{
    // BEGIN, the key draws, the header, the lines, COMMIT, and a little room.
    constexpr qint64 kFixed = 8;
    const qint64 perLine = engine() == db::Engine::SQLite ? 1 : 0;
    DocumentStore store(*db);
    for (const int count : {1, 40}) {
        SCOPED_TRACE(testing::Message() << count << " lines");
        qint64 before = db->statementCount();
        const SaveResult saved = store.saveNew(DocumentKind::Quotation, worker::header("ÖZ"),
                                               worker::lines("YENİ", count), 0, "t0");
        ASSERT_EQ(saved.outcome, SaveOutcome::Saved) << saved.error.message.toStdString();
        EXPECT_LE(db->statementCount() - before, kFixed + perLine * count) << "a new document";

        // Every line changed and as many added.
        LoadedDocument loaded = store.load(DocumentKind::Quotation, saved.rid).value();
        for (DocumentLine &line : loaded.lines) {
            line.RSTS = LineFlag::Changed;
            line.MIKTAR = Currency::fromDouble(2);
            computeLine(line);
        }
        loaded.lines << worker::lines("EK", count);
        before = db->statementCount();
        const SaveResult changed = store.saveChanges(DocumentKind::Quotation, loaded.header,
                                                     loaded.lines, loaded.header, 0, "t1");
        ASSERT_EQ(changed.outcome, SaveOutcome::Saved) << changed.error.message.toStdString();
        EXPECT_LE(db->statementCount() - before, kFixed + perLine * 2 * count) << "a change";
        EXPECT_EQ(changed.lineKeys.size(), 2 * count);
    }
}

OSTRIVO_INSTANTIATE_ENGINES(DocumentStoreCostTest);

} // namespace
