// The scheme is this system's own (no library has it): values scrambled on any
// workstation must read back on every other.
#include "shared/crypt/Scrambler.h"

#include "shared/text/Cp1254.h"

namespace ostrivo::crypt {

namespace {

enum class Direction { Scramble, Unscramble };

// For each byte, the output is the input XORed with the high byte of the key, and the key then
// moves on by the scrambled byte plus kScrambleAddend, wrapping at 16 bits. With key 0x5AC3 and
// input byte 0x41, the output is 0x41 ^ 0x5A = 0x1B and the next key is 0x5AC3 + 0x1B + 0x47 =
// 0x5B25.
QByteArray run(const QByteArray &input, quint16 key, Direction direction)
{
    QByteArray out(input.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < input.size(); ++i) {
        const auto in = quint8(input.at(i));
        const auto result = quint8(in ^ (key >> 8));
        out[i] = char(result);
        // The key always advances by the scrambled byte.
        const quint8 scrambled = direction == Direction::Scramble ? result : in;
        key = quint16(key + scrambled + kScrambleAddend);
    }
    return out;
}

// The byte is compared as a signed char, so bytes of 0x80 and above match nothing here and are
// always escaped.
bool keptAsIs(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    static constexpr char kSafe[] = "-_.+*/!$&()<>?@^{|}~,:";
    for (const char s : kSafe)
        if (s != '\0' && s == c)
            return true;
    return false;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray scrambleBytes(const QByteArray &clear, quint16 key)
{
    return run(clear, key, Direction::Scramble);
}

QByteArray unscrambleBytes(const QByteArray &scrambled, quint16 key)
{
    return run(scrambled, key, Direction::Unscramble);
}

} // namespace ostrivo::crypt

namespace ostrivo {

QString EnCrypt(const QString &clear, quint16 key)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray scrambled = ostrivo::crypt::scrambleBytes(toCp1254(clear), key);
    QByteArray stored;
    // Each byte takes at most four characters, as \xHH.
    stored.reserve(scrambled.size() * 4);
    for (const char c : scrambled) {
        // Backslash is not in the kept set, so a literal backslash in the output always starts an
        // escape written here.
        if (ostrivo::crypt::keptAsIs(c)) {
            stored.append(c);
        } else {
            const auto b = quint8(c);
            stored.append("\\x").append(kHex[b >> 4]).append(kHex[b & 0x0F]);
        }
    }
    // Every appended character is ASCII, so reading the bytes as Latin-1 adds no conversion.
    return QString::fromLatin1(stored);
}

QString DeCrypt(const QString &stored, quint16 key)
{
    using ostrivo::crypt::hexValue;
    const QByteArray escaped = toCp1254(stored);
    QByteArray scrambled;
    scrambled.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        // Decoding needs a backslash, an 'x' and two more characters; a shorter or non-hex tail is
        // copied byte by byte.
        if (escaped.at(i) == '\\' && i + 3 < escaped.size() && escaped.at(i + 1) == 'x') {
            const int high = hexValue(escaped.at(i + 2));
            const int low = hexValue(escaped.at(i + 3));
            if (high >= 0 && low >= 0) {
                scrambled.append(char(high << 4 | low));
                i += 3;
                continue;
            }
        }
        scrambled.append(escaped.at(i));
    }
    return fromCp1254(ostrivo::crypt::unscrambleBytes(scrambled, key));
}

} // namespace ostrivo
