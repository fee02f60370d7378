#pragma once
// MD5 message digest (RFC 1321). Password digests in the users table are the
// MD5 of the Windows-1254 bytes of the password, in upper-case hex.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace ostrivo {

// Incremental digest state: init(), any number of update() calls, finish().
class tmd5
{
public:
    tmd5() { init(); }

    void init();
    void update(const char *data, qsizetype length);
    void update(const QByteArray &data) { update(data.constData(), data.size()); }
    // Pads, processes the last block(s) and returns the 16-byte digest. The
    // state must be init()-ed again before it is reused.
    QByteArray finish();

private:
    void processBlock();

    quint32 m_state[4];
    quint64 m_bitCount;
    quint8 m_block[64];
    int m_fill; // bytes waiting in m_block
};


// MD5 of the text's Windows-1254 bytes as 32 upper-case hex digits.
QString MD5Hex(const QString &text);
QString MD5Hex(const QByteArray &bytes);
// A literal is text (UTF-8 source), not bytes; this also keeps MD5Hex("...")
// from being ambiguous between the two overloads above.
QString MD5Hex(const char *text);

} // namespace ostrivo
