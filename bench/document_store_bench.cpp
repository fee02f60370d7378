// The editor's saves through the document store, beside the plain bulk insert
// of the same rows measured in the same run: time, statements and the ratio.
#include "bench/DocumentStoreBench.h"

#include "bench/BenchDatabase.h"
#include "bench/SaveRows.h"

#include "main/data/DocumentStore.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/Numbering.h"
#include "shared/db/TableLayouts.h"

#include <QElapsedTimer>

namespace ostrivo::bench {

namespace {

constexpr int kLines = 2000;
constexpr int kChanged = 500;
constexpr int kRepeats = 3;

QList<DocumentLine> documentLines()
{
    QList<DocumentLine> lines;
    for (int i = 0; i < kLines; ++i) {
        DocumentLine l;
        l.RSTS = LineFlag::New;
        l.MARKA = QStringLiteral("MARKA");
        l.CINSI = QStringLiteral("ÜRÜN %1").arg(i);
        l.RENK = QStringLiteral("BEYAZ");
        l.MIKTAR = Currency::fromInt(i % 50 + 1);
        l.BIRIM = QStringLiteral("AD");
        l.BIRIM_FIY = Currency::fromDouble(12.5 + i % 7);
        l.ISK_OR = Currency::fromInt(i % 3 * 5);
        computeLine(l);
        lines << l;
    }
    return lines;
}

// The same header and line rows written with key draws and bulk inserts only.
void bulkSave(db::Database &database, const QList<DocumentLine> &lines)
{
    const db::Status saved = database.transaction([&]() -> db::Status {
        auto header = db::drawKeys(database, db::KeySeries::MTeklif, 1);
        auto keys = db::drawKeys(database, db::KeySeries::DTeklif, int(lines.size()));
        if (!header || !keys)
            return header ? keys.status() : header.status();
        if (auto done = database.exec(headerInsertSql(), headerValues(header->first)); !done)
            return done.status();
        QList<QVariantList> rows;
        for (int i = 0; i < lines.size(); ++i)
            rows << DocumentStore::lineValues(lines[i], keys->at(i), header->first);
        return db::insertRows(database, QStringLiteral("DTeklif"),
                              db::tableColumns(QStringLiteral("DTeklif")), rows);
    });
    if (!saved)
        fail(QStringLiteral("bulk save: %1").arg(saved.message()));
}

// One untimed run first, so that neither side pays for warming the server up.
template <typename Work>
double averageMs(Work work)
{
    work();
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < kRepeats; ++r)
        work();
    return timer.nsecsElapsed() / 1e6 / kRepeats;
}

} // namespace

void runDocumentStoreBenchmark(QTextStream &out)
{
    out << "\nDocument store: a new quotation of " << kLines << " lines, then changes to "
        << kChanged << " of them, beside a bulk insert of the same rows\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
               .arg(QStringLiteral("engine"), -11)
               .arg(QStringLiteral("save ms"), 9)
               .arg(QStringLiteral("statements"), 11)
               .arg(QStringLiteral("bulk ms"), 9)
               .arg(QStringLiteral("statements"), 11)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("change ms"), 10)
               .arg(QStringLiteral("statements"), 11);
    const QList<DocumentLine> lines = documentLines();
    forEachEngine(out, [&](db::Database &database, const BenchDatabase &) {
        DocumentStore store(database);
        DocumentHeader header;
        header.FIRMA = QStringLiteral("ŞİŞLİ YAPI");
        header.KDV_OR = 18;

        qint64 saveStatements = 0;
        int rid = 0;
        const double saveMs = averageMs([&] {
            const qint64 before = database.statementCount();
            const SaveResult saved = store.saveNew(DocumentKind::Quotation, header, lines, 1, "t");
            if (saved.outcome != SaveOutcome::Saved)
                fail(QStringLiteral("document store save: %1").arg(saved.error.message));
            saveStatements = database.statementCount() - before;
            rid = saved.rid;
        });
        qint64 bulkStatements = 0;
        const double bulkMs = averageMs([&] {
            const qint64 before = database.statementCount();
            bulkSave(database, lines);
            bulkStatements = database.statementCount() - before;
        });

        auto loaded = store.load(DocumentKind::Quotation, rid);
        if (!loaded || loaded->lines.size() != kLines)
            fail(QStringLiteral("document store load"));
        DocumentHeader stamp = loaded->header;
        QList<DocumentLine> changed = loaded->lines;
        qint64 changeStatements = 0;
        int round = 0;
        const double changeMs = averageMs([&] {
            for (int i = 0; i < kChanged; ++i) {
                changed[i * 4].RSTS = LineFlag::Changed;
                changed[i * 4].MIKTAR = Currency::fromInt(round + 2);
                computeLine(changed[i * 4]);
            }
            const QString time = QStringLiteral("t%1").arg(++round);
            const qint64 before = database.statementCount();
            const SaveResult saved =
                store.saveChanges(DocumentKind::Quotation, stamp, changed, stamp, 1, time);
            if (saved.outcome != SaveOutcome::Saved)
                fail(QStringLiteral("document store change: %1").arg(saved.error.message));
            changeStatements = database.statementCount() - before;
            stamp.UPDT_USER = 1;
            stamp.UPDT_DATE = saved.savedAt;
        });
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(db::engineName(database.engine()), -11)
                   .arg(saveMs, 9, 'f', 2)
                   .arg(saveStatements, 11)
                   .arg(bulkMs, 9, 'f', 2)
                   .arg(bulkStatements, 11)
                   .arg(saveMs / bulkMs, 6, 'f', 2)
                   .arg(changeMs, 10, 'f', 2)
                   .arg(changeStatements, 11);
        out.flush();
    });
}

} // namespace ostrivo::bench
