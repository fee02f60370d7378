#pragma once
// The workbook of a stock list as it is typed: a title row, then 20,000 rows of
// an item name and a colour in lower case, a cross-section, three prices and a
// discount. Written with libxlsxwriter; LibreOffice, when installed, converts it.
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <iterator>

#include <xlsxwriter.h>

namespace ostrivo::bench {

constexpr int kStockRows = 20000;
constexpr int kStockColours = 50;
inline constexpr const char *kStockTitles[] = {"Stok Adı", "Renk",    "Kesit",    "Fiyat 1",
                                               "Fiyat 2",  "Fiyat 3", "İskonto %"};
constexpr int kStockColumns = int(std::size(kStockTitles));

// Item `i` and its colour as the stock tables hold them (upper case).
inline QString stockItemName(int i)
{
    return QStringLiteral("KUTU PROFİL %1X%2 NO %3").arg(20 + i % 60).arg(20 + i % 40).arg(i);
}

inline QString stockColourName(int i)
{
    return QStringLiteral("RENK %1").arg(i % kStockColours);
}

// Items 0 … kStockRows - 1 as an .xlsx at `path`; false when it is not written.
inline bool writeStockWorkbook(const QString &path)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);  // İ -> i, I -> ı
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    for (int c = 0; c < kStockColumns; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), kStockTitles[c], nullptr);
    for (int i = 0; i < kStockRows; ++i) {
        const lxw_row_t row = lxw_row_t(i + 1);
        worksheet_write_string(sheet, row, 0, turkish.toLower(stockItemName(i)).toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, row, 1, turkish.toLower(stockColourName(i)).toUtf8().constData(),
                               nullptr);
        worksheet_write_string(sheet, row, 2, "40x40x2", nullptr);
        for (int c = 3; c < 6; ++c)
            worksheet_write_number(sheet, row, lxw_col_t(c), 20.25 + i % 100 + c, nullptr);
        worksheet_write_number(sheet, row, 6, i % 20, nullptr);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

// LibreOffice converting `file` headless to `format` (xls, csv …) into
// `outDir`, with a profile of its own in `profile`: the milliseconds it took,
// or -1 when it is not installed or fails.
inline double officeConvertMs(const QString &file, const QString &format, const QString &outDir,
                              const QString &profile)
{
    QProcess office;
    office.setProgram(QStringLiteral("soffice"));
    office.setArguments({QStringLiteral("--headless"),
                         QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                         QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outDir, file});
    QElapsedTimer timer;
    timer.start();
    office.start();
    if (!office.waitForFinished(300'000) || office.exitStatus() != QProcess::NormalExit
        || office.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace ostrivo::bench
