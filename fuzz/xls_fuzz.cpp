// The .xls reader on any file content, in this process: libgsf's reading of
// the compound document and our own record reader behind it. In the programs
// the reader runs in ostrivo-xls-reader (readXlsInChild), so a fault there
// would end that process only.
#include "fuzz/FuzzTarget.h"
#include "fuzz/SheetChecks.h"

using namespace ostrivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchFile(QStringLiteral("stok.xls"));
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    fuzz::checkSheet(sheet::detail::readXls(path, fuzz::turkish()));
    return 0;
}
