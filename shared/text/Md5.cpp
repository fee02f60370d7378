#include "shared/text/Md5.h"

#include "shared/text/Cp1254.h"

#include <cstring>

namespace ostrivo {

namespace {

// Per-round shift amounts and sine-derived constants of RFC 1321.
constexpr int kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

constexpr quint32 kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a,
    0xa8304613, 0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be,
    0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340,
    0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8,
    0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c,
    0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
    0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92,
    0xffeff47d, 0x85845dd1, 0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
    0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

quint32 rotateLeft(quint32 x, int n)
{
    return (x << n) | (x >> (32 - n));
}

} // namespace

void tmd5::init()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_bitCount = 0;
    std::memset(m_block, 0, sizeof m_block);
    m_fill = 0;
}

void tmd5::update(const char *data, qsizetype length)
{
    m_bitCount += quint64(length) * 8;
    while (length > 0) {
        const int take = int(qMin<qsizetype>(length, 64 - m_fill));
        std::memcpy(m_block + m_fill, data, size_t(take));
        m_fill += take;
        data += take;
        length -= take;
        if (m_fill == 64)
            processBlock();
    }
}

QByteArray tmd5::finish()
{
    // Message length before padding, little-endian, goes into the last 8 bytes.
    const quint64 bits = m_bitCount;
    m_block[m_fill++] = 0x80;
    if (m_fill > 56) {
        m_fill = 64; // rest of this block is already zero
        processBlock();
    }
    for (int i = 0; i < 8; ++i)
        m_block[56 + i] = quint8(bits >> (8 * i));
    processBlock();

    QByteArray digest(16, Qt::Uninitialized);
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 4; ++i)
            digest[w * 4 + i] = char(quint8(m_state[w] >> (8 * i)));
    return digest;
}

void tmd5::processBlock()
{
    quint32 x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = quint32(m_block[i * 4]) | quint32(m_block[i * 4 + 1]) << 8
               | quint32(m_block[i * 4 + 2]) << 16 | quint32(m_block[i * 4 + 3]) << 24;

    quint32 a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i) {
        quint32 f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const quint32 next = b + rotateLeft(a + f + kSine[i] + x[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;

    std::memset(m_block, 0, sizeof m_block);
    m_fill = 0;
}


QString MD5Hex(const QByteArray &bytes)
{
    ostrivo::tmd5 md5;
    md5.update(bytes);
    return QString::fromLatin1(md5.finish().toHex()).toUpper();
}

QString MD5Hex(const QString &text)
{
    return MD5Hex(toCp1254(text));
}

QString MD5Hex(const char *text)
{
    return MD5Hex(QString::fromUtf8(text));
}

} // namespace ostrivo
