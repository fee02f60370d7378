// The editor's saves through the document store beside their floors, the same
// rows written straight through the engine's C API on a connection of its own:
// a new quotation of 2,000 lines, changes to 500 of 2,000 lines, and on
// PostgreSQL a quotation of 10,000 lines. SQLite's floor runs prepared
// statements; PostgreSQL's writes the lines with COPY and changes them with one
// UPDATE … FROM (VALUES …). Store and floor take turns (bench/Turns.h).
#include "bench/DocumentStoreBench.h"

#include "bench/BenchDatabase.h"
#include "bench/CApiFloor.h"
#include "bench/SaveRows.h"
#include "bench/Turns.h"

#include "main/data/DocumentStore.h"
#include "shared/db/Database.h"

namespace ostrivo::bench {

namespace {

constexpr int kLines = 2000;
constexpr int kChanged = 500;
constexpr int kLargeLines = 10000;
// This is the goal printFigure sets beside the ratio of the first variant's median to the last
// one's.
constexpr double kGoal = 1.5;

// Each line is built from lineValues(0, 0, i), so the store saves the same values the floor
// writes. Indexes 2, 3, 4, 6, 7 and 8 pick brand, kind, colour, quantity, unit and unit price. The
// line is marked New, given a discount of 5, and computeLine derives its totals.
QList<DocumentLine> documentLines(int count)
{
    QList<DocumentLine> lines;
    for (int i = 0; i < count; ++i) {
        const QVariantList v = lineValues(0, 0, i);  // the floor's values
        DocumentLine l;
        l.RSTS = LineFlag::New;
        l.MARKA = v.at(2).toString();
        l.CINSI = v.at(3).toString();
        l.RENK = v.at(4).toString();
        l.MIKTAR = Currency::fromDouble(v.at(6).toDouble());
        l.BIRIM = v.at(7).toString();
        l.BIRIM_FIY = Currency::fromDouble(v.at(8).toDouble());
        l.ISK_OR = Currency::fromInt(5);
        computeLine(l);
        lines << l;
    }
    return lines;
}

DocumentHeader header()
{
    DocumentHeader h;
    h.FIRMA = QStringLiteral("ŞİŞLİ YAPI");
    h.KDV_OR = 18;
    return h;
}

int saveThroughStore(DocumentStore &store, const QList<DocumentLine> &lines)
{
    // Every store save is a new quotation with the same header. Anything but Saved fails, and the
    // returned rid lets the change figure load the document again.
    const SaveResult saved = store.saveNew(DocumentKind::Quotation, header(), lines, 1, "t");
    if (saved.outcome != SaveOutcome::Saved)
        fail(QStringLiteral("document store save: %1").arg(saved.error.message));
    return saved.rid;
}

} // namespace

void runDocumentStoreBenchmark(QTextStream &out)
{
    out << "\nDocument store beside the C API floor (store and floor take turns; "
           "1 warm-up round, 7 timed)\n";
    printFigureHeading(out);
    const QList<DocumentLine> lines = documentLines(kLines);
    forEachEngine(out, [&](db::Database &database, const BenchDatabase &target) {
        const bool postgres = database.engine() == db::Engine::PostgreSQL;
        const QString engine = db::engineName(database.engine());
        auto floor = openCApiFloor(target.settings());
        // The floor is prepared for kLines rows before its first timed save.
        floor->prepare(kLines);
        DocumentStore store(database);

        const QString floorName = postgres ? QStringLiteral("libpq COPY") : QStringLiteral("C API prepared INSERTs");
        // The order of variants matters. printFigure sets the first variant's median against the
        // last one's, so the store comes first and the named floor last. On PostgreSQL the
        // multi-row INSERT variant sits between them as a middle reference.
        QList<Variant> save = {{QStringLiteral("document store"), [&] { saveThroughStore(store, lines); }}};
        if (postgres)
            save << Variant{QStringLiteral("libpq multi-row INSERTs"), [&] { floor->save(kLines); }};
        save << Variant{floorName, [&] { postgres ? floor->saveByCopy(kLines) : floor->save(kLines); }};
        printFigure(out, QStringLiteral("save %1 lines").arg(kLines), engine, save, takeTurns(save), kGoal);

        // Changes: the store's to one document, the floor's to another, the same rows.
        const int ours = saveThroughStore(store, lines), theirs = saveThroughStore(store, lines);
        auto loaded = store.load(DocumentKind::Quotation, ours);
        auto other = store.load(DocumentKind::Quotation, theirs);
        if (!loaded || loaded->lines.size() != kLines || !other)
            fail(QStringLiteral("document store load"));
        DocumentHeader stamp = loaded->header;
        QList<DocumentLine> changed = loaded->lines;
        QList<int> floorKeys;
        for (int i = 0; i < kChanged; ++i)
            floorKeys << other->lines.at(i * 4).MRID;
        int round = 0, floorRound = 0;
        const QList<Variant> change = {
            {QStringLiteral("document store"),
             [&] {
                 // Each round writes a new quantity, round + 2, to the same 500 lines; for
                 // example, round 3 writes 5. The floor gets its own ++floorRound, so every timed
                 // save really changes values.
                 ++round;
                 for (int i = 0; i < kChanged; ++i) {
                     DocumentLine &l = changed[i * 4];
                     l.RSTS = LineFlag::Changed;
                     l.MIKTAR = Currency::fromInt(round + 2);
                     computeLine(l);
                 }
                 const SaveResult saved = store.saveChanges(DocumentKind::Quotation, stamp, changed, stamp,
                                                            1, QStringLiteral("t%1").arg(round));
                 if (saved.outcome != SaveOutcome::Saved)
                     fail(QStringLiteral("document store change: %1").arg(saved.error.message));
                 // After each save the header stamp takes the saving user and savedAt. The next
                 // round's saveChanges then carries the header as it was last saved.
                 stamp.UPDT_USER = 1;
                 stamp.UPDT_DATE = saved.savedAt;
             }},
            {postgres ? QStringLiteral("libpq UPDATE FROM VALUES") : QStringLiteral("C API prepared UPDATEs"),
             [&] { floor->change(theirs, floorKeys, ++floorRound); }}};
        printFigure(out, QStringLiteral("change %1 of %2 lines").arg(kChanged).arg(kLines), engine, change,
                    takeTurns(change), kGoal);

        // The 10,000-line save runs only on PostgreSQL, with the floor prepared anew for that size
        // and 5 timed rounds instead of 7.
        if (postgres) {
            const QList<DocumentLine> large = documentLines(kLargeLines);
            floor->prepare(kLargeLines);
            const QList<Variant> big = {
                {QStringLiteral("document store"), [&] { saveThroughStore(store, large); }},
                {QStringLiteral("libpq COPY"), [&] { floor->saveByCopy(kLargeLines); }}};
            printFigure(out, QStringLiteral("save %1 lines").arg(kLargeLines), engine, big,
                        takeTurns(big, 5), kGoal);
        }
    });
}

} // namespace ostrivo::bench
