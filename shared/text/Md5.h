#pragma once
// Password digests: the users table keeps the MD5 (RFC 1321) of the password's
// Windows-1254 bytes as 32 upper-case hex digits, as Turkish workstations have
// always stored them. Qt's QCryptographicHash computes the digest.
#include <QByteArray>
#include <QString>

namespace ostrivo {

// MD5 of the text's Windows-1254 bytes as 32 upper-case hex digits.
QString MD5Hex(const QString &text);
QString MD5Hex(const QByteArray &bytes);
// A literal is text (UTF-8 source), not bytes; this also keeps MD5Hex("...")
// from being ambiguous between the two overloads above.
QString MD5Hex(const char *text);

} // namespace ostrivo
