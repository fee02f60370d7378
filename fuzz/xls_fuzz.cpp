// The .xls reader on any file content.
#include "fuzz/FuzzTarget.h"
#include "fuzz/SheetChecks.h"

using namespace ostrivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchFile(QStringLiteral("stok.xls"));
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    fuzz::checkSheet(sheet::readFirstSheet(path, fuzz::turkish()));
    return 0;
}
