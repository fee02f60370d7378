/*
 * Hashes bytes with MD5 into upper-case hex; text goes through Windows-1254 first, and a C string
 * is read as UTF-8 text.
 */
#include "shared/text/Md5.h"

#include "shared/text/Cp1254.h"

#include <QCryptographicHash>

namespace ostrivo {

QString MD5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex())
        .toUpper();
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
