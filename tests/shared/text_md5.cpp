/*
 * Tests MD5Hex, which digests text as its Windows-1254 bytes and returns upper-case hexadecimal.
 * reference computes that same form with QCryptographicHash from bytes given directly.
 */
#include "shared/text/Cp1254.h"
#include "shared/text/Md5.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

QString reference(const QByteArray &bytes)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

TEST(Md5, KnownDigests)
{
    EXPECT_EQ(MD5Hex(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(MD5Hex(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(MD5Hex("message digest"), QStringLiteral("F96B697D7CB7938D525A2F31AAF161D0"));
}

TEST(Md5, TextIsDigestedAsWindows1254Bytes)
{
    const QString password = QStringLiteral("şifre");
    // 'ş' is byte 0xFE in Windows-1254. The digest therefore matches those bytes and the toCp1254
    // conversion, not the UTF-8 form.
    EXPECT_EQ(MD5Hex(password), reference(QByteArray("\xFEifre")));
    EXPECT_NE(MD5Hex(password), reference(password.toUtf8()));
    EXPECT_EQ(MD5Hex(password), MD5Hex(toCp1254(password)));
}
