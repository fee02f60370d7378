#include "shared/text/TrOrder.h"

#include <algorithm>
#include <array>

namespace ostrivo {

namespace {

// Places: ASCII punctuation and spaces by their code, then digits, then the
// letters, then every other character by its code.
constexpr char32_t kDigits = 0x100;
constexpr char32_t kLetters = 0x200;
constexpr char32_t kOthers = 0x400;

// The alphabet's letters with Q, W and X where the Latin alphabet has them.
constexpr char16_t kAlphabet[] = u"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ";

constexpr int place(char16_t letter)
{
    for (int i = 0; kAlphabet[i]; ++i)
        if (kAlphabet[i] == letter)
            return i;
    return -1;
}

constexpr char32_t letter(char16_t upper)
{
    return kLetters + char32_t(place(upper));
}

// ASCII through one table: the hot path of upper-cased names.
constexpr std::array<char32_t, 128> asciiWeights()
{
    std::array<char32_t, 128> weights{};
    for (char32_t c = 0; c < 128; ++c)
        weights[c] = c;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        weights[c] = kDigits + (c - u'0');
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        weights[c] = letter(c);
    for (char16_t c = u'a'; c <= u'z'; ++c)
        weights[c] = letter(char16_t(c - u'a' + u'A'));
    weights[u'i'] = letter(u'İ');  // the Turkish rule: i is the small İ
    return weights;
}
constexpr std::array<char32_t, 128> kAscii = asciiWeights();

char32_t weight(char32_t c)
{
    if (c < 128)
        return kAscii[c];
    switch (c) {
    case U'Ç': case U'ç': return letter(u'Ç');
    case U'Ğ': case U'ğ': return letter(u'Ğ');
    case U'İ': return letter(u'İ');
    case U'ı': return letter(u'I');
    case U'Ö': case U'ö': return letter(u'Ö');
    case U'Ş': case U'ş': return letter(u'Ş');
    case U'Ü': case U'ü': return letter(u'Ü');
    // Letters with a mark that Turkish does not count as a letter of its own.
    case U'Â': case U'â': case U'Á': case U'á': case U'À': case U'à': case U'Ä': case U'ä':
        return letter(u'A');
    case U'Ê': case U'ê': case U'É': case U'é': case U'È': case U'è': case U'Ë': case U'ë':
        return letter(u'E');
    case U'Î': case U'î': case U'Í': case U'í': case U'Ì': case U'ì': case U'Ï': case U'ï':
        return letter(u'İ');
    case U'Ô': case U'ô': case U'Ó': case U'ó': case U'Ò': case U'ò':
        return letter(u'O');
    case U'Û': case U'û': case U'Ú': case U'ú': case U'Ù': case U'ù':
        return letter(u'U');
    case U'Ñ': case U'ñ': return letter(u'N');
    default: return kOthers + c;
    }
}

// Reads one character of UTF-8 and moves past it; a stray byte reads as itself.
char32_t nextUtf8(const unsigned char *&p, const unsigned char *end)
{
    const unsigned char lead = *p++;
    if (lead < 0x80)
        return lead;
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = lead & (0x3F >> more);
    for (int i = 0; i < more && p < end && (*p & 0xC0) == 0x80; ++i)
        c = (c << 6) | (*p++ & 0x3F);
    return c;
}

char32_t nextUtf16(const char16_t *&p, const char16_t *end)
{
    const char16_t unit = *p++;
    if (QChar::isHighSurrogate(unit) && p < end && QChar::isLowSurrogate(*p))
        return QChar::surrogateToUcs4(unit, *p++);
    return unit;
}

// A code unit that continues a character rather than starting one.
bool continues(unsigned char unit)
{
    return (unit & 0xC0) == 0x80;
}
bool continues(char16_t unit)
{
    return QChar::isLowSurrogate(unit);
}

template <class Unit, class Next>
int compareBy(const Unit *a, const Unit *aEnd, const Unit *b, const Unit *bEnd, Next next)
{
    // The characters both texts start with decide nothing, in either pass:
    // skip them, from the start of the character where they differ.
    const qsizetype common = std::mismatch(a, aEnd, b, bEnd).first - a;
    qsizetype start = common;
    while (start > 0 && ((a + start < aEnd && continues(a[start]))
                         || (b + start < bEnd && continues(b[start]))))
        --start;
    a += start;
    b += start;
    const Unit *const aStart = a, *const bStart = b;
    while (a < aEnd && b < bEnd) {
        const char32_t wa = weight(next(a, aEnd));
        const char32_t wb = weight(next(b, bEnd));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a < aEnd || b < bEnd)
        return a < aEnd ? 1 : -1;
    // Alike letter by letter: by character code, so that only equal texts tie.
    a = aStart;
    b = bStart;
    while (a < aEnd && b < bEnd) {
        const char32_t ca = next(a, aEnd), cb = next(b, bEnd);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a < aEnd ? 1 : b < bEnd ? -1 : 0;
}

} // namespace

int compareTurkishUtf8(QByteArrayView a, QByteArrayView b)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a.data());
    const auto *pb = reinterpret_cast<const unsigned char *>(b.data());
    return compareBy(pa, pa + a.size(), pb, pb + b.size(), nextUtf8);
}

int compareTurkish(const QString &a, const QString &b)
{
    const auto *pa = reinterpret_cast<const char16_t *>(a.utf16());
    const auto *pb = reinterpret_cast<const char16_t *>(b.utf16());
    return compareBy(pa, pa + a.size(), pb, pb + b.size(), nextUtf16);
}

} // namespace ostrivo
