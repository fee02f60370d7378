// Reading the first sheet of a workbook of 20,000 rows (texts and numbers, as
// a stock list is typed) from .xlsx beside the same rows from .xls, through
// readFirstSheet as the stock import reads them: the .xls through its reader
// program, the .xlsx in the program itself. The .xls is LibreOffice's save of
// the .xlsx; without LibreOffice the comparison is left out. The two take
// turns after a warm-up; both must give the same rows.
#include "bench/Spread.h"
#include "shared/sheet/Workbook.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <xlsxwriter.h>

using namespace ostrivo;

namespace {

constexpr int kRows = 20000;
constexpr int kRepeats = 7;

[[noreturn]] void fail(QTextStream &out, const QString &why)
{
    out << "sheet_read_bench: " << why << Qt::endl;
    std::exit(1);
}

bool writeWorkbook(const QString &path)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    const char *titles[] = {"Stok Adı", "Renk", "Kesit", "Fiyat 1", "Fiyat 2", "Fiyat 3", "İskonto %"};
    for (int c = 0; c < 7; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);
    for (int i = 0; i < kRows; ++i) {
        const lxw_row_t row = lxw_row_t(i + 1);
        const QByteArray name =
            QStringLiteral("kutu profil %1x%2 no %3").arg(20 + i % 60).arg(20 + i % 40).arg(i).toUtf8();
        worksheet_write_string(sheet, row, 0, name.constData(), nullptr);
        worksheet_write_string(sheet, row, 1, QStringLiteral("renk %1").arg(i % 50).toUtf8().constData(),
                               nullptr);
        worksheet_write_string(sheet, row, 2, "40x40x2", nullptr);
        for (int c = 3; c < 6; ++c)
            worksheet_write_number(sheet, row, lxw_col_t(c), 20.25 + i % 100 + c, nullptr);
        worksheet_write_number(sheet, row, 6, i % 20, nullptr);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

// LibreOffice's .xls of the workbook, beside it; false when it cannot be made.
bool convertToXls(const QString &xlsx, const QTemporaryDir &dir)
{
    QProcess office;
    office.setProgram(QStringLiteral("soffice"));
    office.setArguments({QStringLiteral("--headless"),
                         QStringLiteral("-env:UserInstallation=")
                             + QUrl::fromLocalFile(dir.filePath(QStringLiteral("office"))).toString(),
                         QStringLiteral("--convert-to"), QStringLiteral("xls"), QStringLiteral("--outdir"),
                         dir.path(), xlsx});
    office.start();
    return office.waitForFinished(300'000) && office.exitStatus() == QProcess::NormalExit
           && office.exitCode() == 0;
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
    if (!writeWorkbook(xlsx))
        fail(out, QStringLiteral("workbook not written"));

    out << QStringLiteral("\nReading a sheet of %1 rows × 7 columns (readFirstSheet), taking turns, "
                          "min / median / max of %2 after a warm-up\n")
               .arg(kRows)
               .arg(kRepeats);
    if (!convertToXls(xlsx, dir) || !QFile::exists(xls)) {
        out << "  (no LibreOffice to save the .xls: left out)\n";
        return 0;
    }
    sheet::SheetData fromXlsx, fromXls;
    const auto read = [&](const QString &path, sheet::SheetData &into) {
        into = sheet::readFirstSheet(path, turkish);
        if (!into.ok() || into.rows.size() != kRows + 1)
            fail(out, QStringLiteral("reading %1: %2").arg(path, into.error));
    };
    read(xlsx, fromXlsx);
    read(xls, fromXls);
    if (fromXlsx.rows != fromXls.rows)
        fail(out, QStringLiteral("the .xls and the .xlsx give different cells"));

    std::vector<double> xlsxMs, xlsMs;
    for (int i = 0; i < kRepeats; ++i) {
        xlsxMs.push_back(bench::elapsedMs([&] { read(xlsx, fromXlsx); }));
        xlsMs.push_back(bench::elapsedMs([&] { read(xls, fromXls); }));
    }
    bench::printAgainstFloor(out, QStringLiteral(".xlsx (floor: the same rows from .xls)"),
                             bench::spreadOf(xlsxMs), bench::spreadOf(xlsMs), 1.0);
    return 0;
}
