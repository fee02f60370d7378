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
#include "bench/Turns.h"
#include "tests/support/MinimalXls.h"

#include "main/masterdata/StockImport.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/sheet/Workbook.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace ostrivo::bench {

namespace {

constexpr int kRows = 20000;
constexpr int kColours = 50;

QString itemName(int i)
{
    return QStringLiteral("KUTU PROFİL %1X%2 NO %3").arg(20 + i % 60).arg(20 + i % 40).arg(i);
}

QString colourName(int i)
{
    return QStringLiteral("RENK %1").arg(i % kColours);
}

const QStringList kColumns = {"RID", "CINSI", "RENK", "KESIT", "FIYAT1", "FIYAT2", "FIYAT3", "ISKONTO"};

QList<QVariantList> stockRows(int first, int count)
{
    QList<QVariantList> rows;
    rows.reserve(count);
    for (int i = first; i < first + count; ++i)
        rows << QVariantList{i + 1, itemName(i), colourName(i), QStringLiteral("40X40X2"),
                             10.0 + i % 100, 11.0 + i % 100, 12.0 + i % 100, double(i % 20)};
    return rows;
}

// The workbook holds items 0 … kRows - 1 typed in lower case; the first half
// of them is stored (seed), the second half is new.
void writeWorkbook(const QString &path)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);  // İ -> i, I -> ı
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        fail(QStringLiteral("workbook not created: ") + path);
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    const char *titles[] = {"Stok Adı", "Renk", "Kesit", "Fiyat 1", "Fiyat 2", "Fiyat 3", "İskonto %"};
    for (int c = 0; c < 7; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);
    for (int r = 0; r < kRows; ++r) {
        const int i = r;
        worksheet_write_string(sheet, lxw_row_t(r + 1), 0, turkish.toLower(itemName(i)).toUtf8().constData(),
                               nullptr);
        worksheet_write_string(sheet, lxw_row_t(r + 1), 1,
                               turkish.toLower(colourName(i)).toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, lxw_row_t(r + 1), 2, "40x40x2", nullptr);
        for (int c = 3; c < 6; ++c)
            worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), 20.25 + i % 100 + c, nullptr);
        worksheet_write_number(sheet, lxw_row_t(r + 1), 6, i % 20, nullptr);
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        fail(QStringLiteral("workbook not written: ") + path);
}

// The same rows as an .xls, written record by record: texts as LABEL records.
void writeRecordXls(const QString &path)
{
    using namespace test::biff;
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QByteArray cells;
    const char *titles[] = {"Stok Adı", "Renk", "Kesit", "Fiyat 1", "Fiyat 2", "Fiyat 3", "İskonto %"};
    for (int c = 0; c < 7; ++c)
        cells += record(0x0204, cellHead(0, c) + text16(QString::fromUtf8(titles[c])));
    for (int i = 0; i < kRows; ++i) {
        cells += record(0x0204, cellHead(i + 1, 0) + text16(turkish.toLower(itemName(i))));
        cells += record(0x0204, cellHead(i + 1, 1) + text16(turkish.toLower(colourName(i))));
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
        colours << QVariantList{colourName(i)};
    const db::Status seeded = database.transaction([&]() -> db::Status {
        if (auto done = db::insertRows(database, "Renkler", {"RENK"}, colours); !done)
            return done;
        return db::insertRows(database, "Stoklar", kColumns, stockRows(0, kRows / 2));
    });
    if (!seeded)
        fail(QStringLiteral("seeding: ") + seeded.message());
}

// LibreOffice converting a workbook headless (a profile of its own in
// `profile`); -1 when it is not installed or fails.
double libreOfficeMs(const QStringList &arguments, const QString &profile)
{
    QProcess office;
    office.setProgram(QStringLiteral("soffice"));
    office.setArguments(QStringList{QStringLiteral("--headless"),
                                    QStringLiteral("-env:UserInstallation=")
                                        + QUrl::fromLocalFile(profile).toString()}
                        + arguments);
    QElapsedTimer timer;
    timer.start();
    office.start();
    if (!office.waitForFinished(300'000) || office.exitStatus() != QProcess::NormalExit
        || office.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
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
    if (libreOfficeMs({QStringLiteral("--convert-to"), QStringLiteral("xls"), QStringLiteral("--outdir"),
                       dir.path(), xlsx},
                      profile)
        < 0)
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
        const double officeMs = libreOfficeMs(
            {QStringLiteral("--convert-to"), QStringLiteral("csv"), QStringLiteral("--outdir"),
             dir.filePath(QStringLiteral("csv")), path},
            profile);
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
