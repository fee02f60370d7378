// The credential unscrambler on any stored text, and the scrambler's round
// trip on any value.
#include "fuzz/FuzzTarget.h"

#include "shared/crypt/Scrambler.h"
#include "shared/text/Cp1254.h"

using namespace ostrivo;

namespace {

// EnCrypt's promise: printable ASCII a settings line keeps as it is.
bool lineSafe(const QString &stored)
{
    for (const QChar c : stored) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u >= 0x7F)
            return false;
        if (QStringView(u"\"'=;#[]%").contains(c))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);

    // Whatever a settings file holds is unscrambled without harm, read either
    // as the code page or as UTF-8.
    (void)DeCrypt(fromCp1254(bytes));
    (void)DeCrypt(QString::fromUtf8(bytes));

    // Every code-page text comes back from its stored form.
    const QString clear = fromCp1254(bytes);
    FUZZ_CHECK(toCp1254(clear) == bytes);
    const QString stored = EnCrypt(clear);
    FUZZ_CHECK(lineSafe(stored));
    FUZZ_CHECK(DeCrypt(stored) == clear);

    // The bytes under any key.
    const quint16 key = size >= 2 ? quint16(data[0] << 8 | data[1]) : crypt::kScrambleKey;
    FUZZ_CHECK(crypt::unscrambleBytes(crypt::scrambleBytes(bytes, key), key) == bytes);
    FUZZ_CHECK(DeCrypt(EnCrypt(clear, key), key) == clear);
    return 0;
}
