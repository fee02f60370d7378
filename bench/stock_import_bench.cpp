// The stock import of a workbook of 20,000 rows (half of them items Stoklar
// already holds, half new ones, 50 colours of which half are in Renkler) on
// both engines: the time to read the workbook into scratch rows with the
// preview of the stored items (what "Verileri Al" waits for), the time and
// statements of the transfer, and beside them the bulk insert of 20,000 stock
// rows in one transaction on the same database. Every step is checked; any
// error stops the benchmark with a non-zero exit.
#include "bench/StockImportBench.h"

#include "bench/BenchDatabase.h"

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

qint64 count(db::Database &database, const QString &table)
{
    auto rows = database.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    if (!rows)
        fail(rows.message());
    return rows->toLongLong();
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

void runStockImportBenchmark(QTextStream &out)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stok.xlsx"));
    writeWorkbook(path);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    compareReading(out, path, dir);

    out << QStringLiteral("\nStock import of a workbook of %1 rows (half known, half new, %2 colours)\n")
               .arg(kRows)
               .arg(kColours);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("engine"), -11)
               .arg(QStringLiteral("load ms"), 9)
               .arg(QStringLiteral("transfer ms"), 12)
               .arg(QStringLiteral("statements"), 11)
               .arg(QStringLiteral("bulk insert ms"), 15)
               .arg(QStringLiteral("statements"), 11)
               .arg(QStringLiteral("transfer/bulk"), 14);
    forEachEngine(out, [&](db::Database &database, const BenchDatabase &) {
        seed(database);
        masterdata::StockImport import(database);

        QElapsedTimer timer;
        timer.start();
        const sheet::SheetData sheet = sheet::readFirstSheet(path, turkish);
        if (!sheet.ok())
            fail(QStringLiteral("reading the workbook: ") + sheet.error);
        QList<masterdata::ImportRow> rows = masterdata::importRowsFromSheet(sheet.rows, turkish).rows;
        auto stored = import.storedItems();
        if (!stored)
            fail(stored.message());
        const masterdata::ImportCounts counts = masterdata::countsOf(rows, stored.value());
        const double loadMs = timer.nsecsElapsed() / 1e6;
        if (rows.size() != kRows || counts.newItems != kRows / 2
            || counts.changedPrices + counts.unchanged != kRows / 2)
            fail(QStringLiteral("preview: %1 rows, %2 new").arg(rows.size()).arg(counts.newItems));

        qint64 before = database.statementCount();
        timer.restart();
        const masterdata::TransferOutcome outcome = import.transfer(rows);
        const double transferMs = timer.nsecsElapsed() / 1e6;
        const qint64 transferStatements = database.statementCount() - before;
        if (!outcome.status)
            fail(QStringLiteral("transfer: ") + outcome.status.message());
        if (outcome.added != kRows / 2 || outcome.updated != kRows / 2
            || count(database, "Stoklar") != kRows || count(database, "Renkler") != kColours)
            fail(QStringLiteral("transfer wrote %1 new, %2 updated").arg(outcome.added).arg(outcome.updated));

        // The bulk insert of as many stock rows, into the same table emptied.
        if (auto emptied = database.exec("DELETE FROM Stoklar"); !emptied)
            fail(emptied.message());
        const QList<QVariantList> bulk = stockRows(0, kRows);
        before = database.statementCount();
        timer.restart();
        const db::Status inserted = database.transaction(
            [&] { return db::insertRows(database, "Stoklar", kColumns, bulk); });
        const double bulkMs = timer.nsecsElapsed() / 1e6;
        const qint64 bulkStatements = database.statementCount() - before;
        if (!inserted || count(database, "Stoklar") != kRows)
            fail(QStringLiteral("bulk insert: ") + inserted.message());

        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(db::engineName(database.engine()), -11)
                   .arg(loadMs, 9, 'f', 0)
                   .arg(transferMs, 12, 'f', 0)
                   .arg(transferStatements, 11)
                   .arg(bulkMs, 15, 'f', 0)
                   .arg(bulkStatements, 11)
                   .arg(transferMs / bulkMs, 14, 'f', 2);
        out.flush();
    });
}

} // namespace ostrivo::bench
