// The .xls reader on any file content, in this process: the checks of our own
// code around libfreexl. libfreexl's own faults on damaged files are contained
// in the programs by the process boundary (readXlsInChild runs this reader in
// ostrivo-xls-reader).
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
