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

QByteArray sample(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char((i * 37 + 11) % 256));
    return bytes;
}

} // namespace

TEST(Md5, KnownDigests)
{
    EXPECT_EQ(MD5Hex(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(MD5Hex(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(MD5Hex("message digest"), QStringLiteral("F96B697D7CB7938D525A2F31AAF161D0"));
}

TEST(Md5, MatchesReferenceAcrossPaddingBoundaries)
{
    for (const int length : {1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 1000}) {
        const QByteArray bytes = sample(length);
        EXPECT_EQ(MD5Hex(bytes), reference(bytes)) << "length " << length;
    }
}

TEST(Md5, PiecewiseUpdatesGiveTheSameDigest)
{
    const QByteArray bytes = sample(1000);
    for (const int piece : {1, 7, 63, 64, 65, 333}) {
        ostrivo::tmd5 md5;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            md5.update(bytes.mid(at, piece));
        EXPECT_EQ(QString::fromLatin1(md5.finish().toHex().toUpper()), reference(bytes))
            << "piece " << piece;
    }
}

TEST(Md5, TextIsDigestedAsWindows1254Bytes)
{
    const QString password = QStringLiteral("şifre");
    EXPECT_EQ(MD5Hex(password), reference(QByteArray("\xFEifre")));
    EXPECT_NE(MD5Hex(password), reference(password.toUtf8()));
    EXPECT_EQ(MD5Hex(password), MD5Hex(toCp1254(password)));
}
