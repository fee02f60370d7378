// The stock import of a workbook of 20,000 rows (half of them items Stoklar
// already holds, half new ones, 50 colours of which half are in Renkler) on
// both engines, from an .xlsx (libxlsxwriter) and an .xls (written record by
// record, no office program needed): the time to read the workbook into
// scratch rows with the preview of the stored items (what "Verileri Al" waits
// for), and the transfer with the re-read of the stored items that follows it,
// beside the floor: 20,000 stock rows written through the engine's C API (COPY
// on PostgreSQL, prepared INSERTs on SQLite) and read back the same way. Tables
// are emptied with TRUNCATE on PostgreSQL before every run; transfer and floor
// take turns (bench/Turns.h). Every step is checked; any error stops the
// benchmark with a non-zero exit.
#include "bench/StockImportBench.h"

#include "bench/BenchDatabase.h"
#include "bench/CApiFloor.h"
#include "bench/StockWorkbook.h"
#include "bench/Turns.h"
#include "tests/support/MinimalXls.h"

#include "main/masterdata/StockImport.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/sheet/Workbook.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace ostrivo::bench {

namespace {

constexpr int kRows = kStockRows;
constexpr int kColours = kStockColours;

const QStringList kColumns = {"RID", "CINSI", "RENK", "KESIT", "FIYAT1", "FIYAT2", "FIYAT3", "ISKONTO"};

QList<QVariantList> stockRows(int first, int count)
{
    QList<QVariantList> rows;
    rows.reserve(count);
    for (int i = first; i < first + count; ++i)
        rows << QVariantList{i + 1, stockItemName(i), stockColourName(i), QStringLiteral("40X40X2"),
                             10.0 + i % 100, 11.0 + i % 100, 12.0 + i % 100, double(i % 20)};
    return rows;
}

// The workbook holds items 0 … kRows - 1 typed in lower case; the first half
// of them is stored (seed), the second half is new.
void writeWorkbook(const QString &path)
{
    if (!writeStockWorkbook(path))
        fail(QStringLiteral("workbook not written: ") + path);
}

// The same rows as an .xls, written record by record: texts as LABEL records.
void writeRecordXls(const QString &path)
{
    using namespace test::biff;
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QByteArray cells;
    for (int c = 0; c < kStockColumns; ++c)
        cells += record(0x0204, cellHead(0, c) + text16(QString::fromUtf8(kStockTitles[c])));
    for (int i = 0; i < kRows; ++i) {
        cells += record(0x0204, cellHead(i + 1, 0) + text16(turkish.toLower(stockItemName(i))));
        cells += record(0x0204, cellHead(i + 1, 1) + text16(turkish.toLower(stockColourName(i))));
        cells += record(0x0204, cellHead(i + 1, 2) + text16(QStringLiteral("40x40x2")));
        for (int c = 3; c < 6; ++c)
            cells += number(i + 1, c, 20.25 + i % 100 + c);
        cells += number(i + 1, 6, i % 20);
    }
    if (!writeXls(path, workbook(kBiff8, {}, cells)))
        fail(QStringLiteral("workbook not written: ") + path);
}

// Empties the stock tables: TRUNCATE on PostgreSQL (no dead rows left for
// the next run to step over); SQLite's DELETE without WHERE drops the pages.
void empty(db::Database &database)
{
    const QString sql = database.engine() == db::Engine::PostgreSQL
                            ? QStringLiteral("TRUNCATE Stoklar, Renkler")
                            : QStringLiteral("DELETE FROM Stoklar; DELETE FROM Renkler");
    for (const QString &statement : sql.split(QStringLiteral("; ")))
        if (auto done = database.exec(statement); !done)
            fail(statement + QStringLiteral(": ") + done.message());
}

void seed(db::Database &database)
{
    QList<QVariantList> colours;
    for (int i = 0; i < kColours / 2; ++i)
        colours << QVariantList{stockColourName(i)};
    const db::Status seeded = database.transaction([&]() -> db::Status {
        if (auto done = db::insertRows(database, "Renkler", {"RENK"}, colours); !done)
            return done;
        return db::insertRows(database, "Stoklar", kColumns, stockRows(0, kRows / 2));
    });
    if (!seeded)
        fail(QStringLiteral("seeding: ") + seeded.message());
}

// Reading the sheet of 20,000 rows (readFirstSheet, the .xls through its
// reader program) beside LibreOffice converting the same file to CSV. The
// .xls is LibreOffice's own save of the .xlsx.
void compareReading(QTextStream &out, const QString &xlsx, const QTemporaryDir &dir)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QString profile = dir.filePath(QStringLiteral("office"));
    out << QStringLiteral("\nReading %1 rows: readFirstSheet beside LibreOffice converting to CSV\n")
               .arg(kRows);
    out << QStringLiteral("%1 %2 %3\n")
               .arg(QStringLiteral("file"), -6)
               .arg(QStringLiteral("read ms"), 9)
               .arg(QStringLiteral("LibreOffice ms"), 15);
    const QString xls = dir.filePath(QStringLiteral("stok.xls"));
    if (officeConvertMs(xlsx, QStringLiteral("xls"), dir.path(), profile) < 0)
        out << QStringLiteral("(no LibreOffice: the .xls and the comparison are left out)\n");
    for (const QString &path : {xlsx, xls}) {
        if (!QFile::exists(path))
            continue;
        QElapsedTimer timer;
        timer.start();
        const sheet::SheetData sheet = sheet::readFirstSheet(path, turkish);
        const double readMs = timer.nsecsElapsed() / 1e6;
        if (!sheet.ok() || sheet.rows.size() != kRows + 1)
            fail(QStringLiteral("reading %1: %2").arg(path, sheet.error));
        const double officeMs =
            officeConvertMs(path, QStringLiteral("csv"), dir.filePath(QStringLiteral("csv")), profile);
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(QFileInfo(path).suffix(), -6)
                   .arg(readMs, 9, 'f', 0)
                   .arg(officeMs < 0 ? QStringLiteral("-") : QString::number(officeMs, 'f', 0), 15);
        out.flush();
    }
}

} // namespace

void runSheetReadingComparison(QTextStream &out)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stok.xlsx"));
    writeWorkbook(path);
    compareReading(out, path, dir);
}

void runStockImportBenchmark(QTextStream &out)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stok.xlsx"));
    writeWorkbook(path);
    const QString xls = dir.filePath(QStringLiteral("stok-kayit.xls"));
    writeRecordXls(xls);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

    out << QStringLiteral("\nStock import of a workbook of %1 rows (half known, half new, %2 colours): "
                          "reading with the preview, then the transfer with the re-read after it\n")
               .arg(kRows)
               .arg(kColours);
    printFigureHeading(out);
    forEachEngine(out, [&](db::Database &database, const BenchDatabase &target) {
        const QString engine = db::engineName(database.engine());
        auto floor = openCApiFloor(target.settings());
        masterdata::StockImport import(database);
        const QList<QVariantList> floorRows = stockRows(0, kRows);
        const QString reread = QStringLiteral("SELECT RID, CINSI, FIYAT1, FIYAT2, FIYAT3 FROM Stoklar ORDER BY RID");

        for (const QString &file : {path, xls}) {
            const QString format = QFileInfo(file).suffix();
            QList<masterdata::ImportRow> read;
            const QList<Variant> load = {{QStringLiteral("read + preview"), [&] {
                const sheet::SheetData sheet = sheet::readFirstSheet(file, turkish);
                if (!sheet.ok())
                    fail(QStringLiteral("reading the workbook: ") + sheet.error);
                read = masterdata::importRowsFromSheet(sheet.rows, turkish).rows;
                auto stored = import.storedItems();
                if (!stored)
                    fail(stored.message());
                const masterdata::ImportCounts counts = masterdata::countsOf(read, stored.value());
                if (read.size() != kRows || counts.newItems != kRows / 2)
                    fail(QStringLiteral("preview: %1 rows, %2 new").arg(read.size()).arg(counts.newItems));
             }, [&] { empty(database); seed(database); }}};
            const QList<Timings> loaded = takeTurns(load, 5);
            out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(QStringLiteral("load %1 rows (.%2)").arg(kRows).arg(format), -34)
                       .arg(engine, -11)
                       .arg(load.first().name, -26)
                       .arg(loaded.first().min, 9, 'f', 1)
                       .arg(loaded.first().median, 10, 'f', 1)
                       .arg(loaded.first().max, 9, 'f', 1);

            QList<masterdata::ImportRow> rows;
            const QList<Variant> transfer = {
                {QStringLiteral("transfer + re-read"),
                 [&] {
                     const masterdata::TransferOutcome outcome = import.transfer(rows);
                     if (!outcome.status)
                         fail(QStringLiteral("transfer: ") + outcome.status.message());
                     auto stored = import.storedItems();
                     if (!stored || stored->size() != kRows || outcome.added != kRows / 2
                         || outcome.updated != kRows / 2)
                         fail(QStringLiteral("transfer wrote %1 new, %2 updated").arg(outcome.added).arg(outcome.updated));
                 },
                 [&] {
                     empty(database);
                     seed(database);
                     rows = read;
                 }},
                {database.engine() == db::Engine::PostgreSQL ? QStringLiteral("libpq COPY + read")
                                                             : QStringLiteral("C API INSERTs + read"),
                 [&] {
                     floor->insertAll(QStringLiteral("Stoklar"), kColumns, floorRows);
                     if (floor->readAll(reread) != kRows)
                         fail(QStringLiteral("floor: Stoklar does not hold %1 rows").arg(kRows));
                 },
                 [&] { empty(database); }}};
            printFigure(out, QStringLiteral("import transfer %1 rows (.%2)").arg(kRows).arg(format), engine,
                        transfer, takeTurns(transfer, 5), 1.5);
        }
    });
}

} // namespace ostrivo::bench
