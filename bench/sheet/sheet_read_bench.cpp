// Reading the first sheet of a workbook of 20,000 rows (texts and numbers, as
// a stock list is typed) from .xlsx beside the same rows from .xls, through
// readFirstSheet as the stock import reads them: the .xls through its reader
// program, the .xlsx in the program itself. The .xls is LibreOffice's save of
// the .xlsx; without LibreOffice the comparison is left out. The two take
// turns after a warm-up; both must give the same rows.
#include "bench/StockWorkbook.h"
#include "bench/Turns.h"
#include "shared/sheet/Workbook.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using namespace ostrivo;

namespace {

constexpr int kRepeats = 7;

[[noreturn]] void fail(QTextStream &out, const QString &why)
{
    out << "sheet_read_bench: " << why << Qt::endl;
    std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("stok.xlsx"));
    const QString xls = dir.filePath(QStringLiteral("stok.xls"));
    if (!bench::writeStockWorkbook(xlsx))
        fail(out, QStringLiteral("workbook not written"));

    out << QStringLiteral("\nReading a sheet of %1 rows × 7 columns (readFirstSheet), taking turns, "
                          "min / median / max of %2 after a warm-up\n")
               .arg(bench::kStockRows)
               .arg(kRepeats);
    if (bench::officeConvertMs(xlsx, QStringLiteral("xls"), dir.path(), dir.filePath(QStringLiteral("office"))) < 0
        || !QFile::exists(xls)) {
        out << "  (no LibreOffice to save the .xls: left out)\n";
        return 0;
    }
    sheet::SheetData fromXlsx, fromXls;
    const auto read = [&](const QString &path, sheet::SheetData &into) {
        into = sheet::readFirstSheet(path, turkish);
        if (!into.ok() || into.rows.size() != bench::kStockRows + 1)
            fail(out, QStringLiteral("reading %1: %2").arg(path, into.error));
    };
    const QList<bench::Timings> taken = bench::takeTurns(
        {{QStringLiteral(".xlsx"), [&] { read(xlsx, fromXlsx); }},
         {QStringLiteral(".xls"), [&] { read(xls, fromXls); }}},
        kRepeats);
    if (fromXlsx.rows != fromXls.rows)
        fail(out, QStringLiteral("the .xls and the .xlsx give different cells"));
    bench::printAgainstFloor(out, QStringLiteral(".xlsx (floor: the same rows from .xls)"), taken.first(),
                             taken.last(), 1.0);
    return 0;
}
