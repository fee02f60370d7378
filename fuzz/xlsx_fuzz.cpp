// The .xlsx reader. An input that starts like a zip ("PK") is the whole file;
// any other input is the XML of a workbook's parts, packed into a valid zip so
// that the mutations reach the XML reading rather than the zip's checksums:
// the sheet's rows, then after a NUL byte the shared strings, then after
// another the workbook's <sheet> entries.
#include "fuzz/FuzzTarget.h"
#include "fuzz/SheetChecks.h"
#include "support/MinimalXlsx.h"

#include <QFile>

using namespace ostrivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchFile(QStringLiteral("stok.xlsx"));
    const QByteArray input = fuzz::bytesOf(data, size);
    if (input.startsWith("PK")) {
        fuzz::putFile(path, input);
    } else {
        const QList<QByteArray> parts = input.split('\0');
        const QByteArray sharedStrings = parts.size() > 1 ? parts.at(1) : QByteArray();
        const QByteArray sheets = parts.size() > 2 ? parts.at(2) : test::kOneSheet;
        QFile::remove(path);
        FUZZ_CHECK(test::writeMinimalXlsx(path, parts.at(0), sheets, sharedStrings));
    }
    fuzz::checkSheet(sheet::readFirstSheet(path, fuzz::turkish()));
    return 0;
}
