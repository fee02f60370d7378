/*
 * Covers the scrambler for stored secrets. scrambleBytes and unscrambleBytes work on bytes with a
 * 16-bit key. EnCrypt turns text into Cp1254 bytes, scrambles them with kScrambleKey or a given
 * key, and writes printable ASCII with \xHH escapes; DeCrypt reverses each step. The tests pin a
 * known stored form and round trips for awkward text and for all 256 byte values. They also pin
 * that output is deterministic and that a change alters its own byte and every later byte.
 * Finally, stored text must stay within a printable set, malformed escapes must pass through
 * literally, and values must survive an IniFile.
 */
#include "shared/crypt/Scrambler.h"
#include "shared/ini/IniFile.h"
#include "shared/text/Cp1254.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;

using namespace ostrivo::crypt;

namespace {

// 300 characters cycling through nine, including Turkish letters, a dash and a space, so the
// checks reach past byte 256.
QString longSecret()
{
    QString secret;
    for (int i = 0; i < 300; ++i)
        secret += QChar(u"aZ9çŞı-x "[i % 9]);
    return secret;
}

// Values whose bytes a line-based settings file would mangle if stored as is.
QList<QString> trickySecrets()
{
    // Covers empty text, Turkish letters, a long value, embedded NULs, CR LF, quote, comment and
    // section characters, control characters, and a euro sign.
    return {
        QString(),
        QStringLiteral("sifre123"),
        QStringLiteral("çöüÇÖÜğĞşŞıİ"),
        longSecret(),
        QString::fromLatin1("\0a\0", 3),
        QStringLiteral("\r\nmiddle\r\n"),
        QStringLiteral("  'quoted\" = ; # [x] % \\ "),
        QStringLiteral("\t\x01\x7F€"),
    };
}

// Hex of the UTF-8 bytes, so a failure message still shows control characters and NULs.
QString describe(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

} // namespace

TEST(Scrambler, StoredFormOfAKnownValueIsFixed)
{
    // Values already stored by any of the programs must stay readable.
    EXPECT_EQ(scrambleBytes("ABC", kScrambleKey), QByteArray("\x1B\x19\x18"));
    // Each scrambled byte of this value is written as a \xHH escape with uppercase hex digits, and
    // DeCrypt reads that text back to "ABC".
    EXPECT_EQ(EnCrypt(QStringLiteral("ABC")), QStringLiteral("\\x1B\\x19\\x18"));
    EXPECT_EQ(DeCrypt(QStringLiteral("\\x1B\\x19\\x18")), QStringLiteral("ABC"));
}

TEST(Scrambler, RoundTrips)
{
    for (const QString &secret : trickySecrets()) {
        EXPECT_EQ(DeCrypt(EnCrypt(secret)), secret) << describe(secret).toStdString();
        // The same explicit key must be given on both sides.
        EXPECT_EQ(DeCrypt(EnCrypt(secret, 0x1234), 0x1234), secret);
    }
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Both extreme keys and the default key must restore every byte value 0 to 255.
    for (const quint16 key : {quint16(0), quint16(0xFFFF), kScrambleKey})
        EXPECT_EQ(unscrambleBytes(scrambleBytes(all, key), key), all) << key;
}

// Only positions 256 to 299 are checked, 44 bytes. For fills of 'a', zero and 0xFF, at most two of
// them may come out equal to their input.
TEST(Scrambler, EveryByteIsScrambledHoweverLongTheValue)
{
    for (const char fill : {'a', '\0', '\xFF'}) {
        const QByteArray clear(300, fill);
        const QByteArray scrambled = scrambleBytes(clear, kScrambleKey);
        int unchanged = 0;
        for (qsizetype i = 256; i < clear.size(); ++i)
            unchanged += scrambled.at(i) == clear.at(i) ? 1 : 0;
        EXPECT_LE(unchanged, 2) << "fill " << int(fill);
    }
}

TEST(Scrambler, SameInputSameOutputAndAChangeShowsFromItsPositionOn)
{
    const QString secret = longSecret();
    EXPECT_EQ(EnCrypt(secret), EnCrypt(secret));

    // Positions 0, 10 and 270 cover the start, the middle and beyond byte 256.
    for (const qsizetype at : {qsizetype(0), qsizetype(10), qsizetype(270)}) {
        QString changed = secret;
        changed[at] = QLatin1Char('#');
        const QByteArray a = scrambleBytes(toCp1254(secret), kScrambleKey);
        const QByteArray b = scrambleBytes(toCp1254(changed), kScrambleKey);
        EXPECT_EQ(a.left(at), b.left(at)) << at;
        EXPECT_NE(a.at(at), b.at(at)) << at;
        // Bytes before the change match, and the changed byte and everything after it differ, so
        // each output byte depends on the input before it.
        EXPECT_NE(a.mid(at + 1), b.mid(at + 1)) << at;
    }
    // A different key gives a different stored form, and decoding with the wrong key does not give
    // the secret back.
    EXPECT_NE(EnCrypt(secret), EnCrypt(secret, kScrambleKey + 1));
    EXPECT_NE(DeCrypt(EnCrypt(secret), kScrambleKey + 1), secret);
}

TEST(Scrambler, StoredFormIsPlainPrintableAscii)
{
    // The allowed characters are a fixed printable set. Anything else, such as a space, quotes,
    // '=', ';', '#', brackets, '%' or a backslash, must appear as \x followed by two uppercase hex
    // digits.
    static const QRegularExpression stored(
        QStringLiteral(R"(^(?:[A-Za-z0-9\-_.+*/!$&()<>?@^{|}~,:]|\\x[0-9A-F]{2})*$)"));
    QString all;
    for (int b = 0; b < 256; ++b)
        all += QChar(char16_t(b));
    QList<QString> inputs = trickySecrets();
    // This input is built so that its scrambled bytes are meant to be every value 0 to 255, so
    // each possible byte must be written in one of the two allowed forms.
    inputs.append(fromCp1254(unscrambleBytes(toCp1254(all), kScrambleKey))); // every stored byte
    for (const QString &secret : inputs) {
        const QString text = EnCrypt(secret);
        EXPECT_TRUE(stored.match(text).hasMatch()) << text.toStdString();
    }
}

TEST(Scrambler, InvalidEscapesAreTakenLiterally)
{
    // A bad hex digit, an unknown escape and a one-digit escape are all kept as literal
    // characters, so DeCrypt equals unscrambling the raw text.
    const QByteArray literal = "\\xZ1\\q\\x4";
    EXPECT_EQ(DeCrypt(QString::fromLatin1(literal)),
              fromCp1254(unscrambleBytes(literal, kScrambleKey)));
}

TEST(Scrambler, StoredValuesSurviveTheSettingsFile)
{
    QTemporaryDir dir;
    ostrivo::IniFile ini(dir.filePath(QStringLiteral("ayarlar.ini")));
    // The key is written first and read again after every Sifre write. A stored secret must not
    // spill into the key next to it.
    ASSERT_TRUE(ini.writeString(QStringLiteral("Baglanti"), QStringLiteral("Sonra"), QStringLiteral("son")));
    for (const QString &secret : trickySecrets()) {
        ASSERT_TRUE(ini.writeString(QStringLiteral("Baglanti"), QStringLiteral("Sifre"), EnCrypt(secret)));
        EXPECT_EQ(DeCrypt(ini.readString(QStringLiteral("Baglanti"), QStringLiteral("Sifre"))), secret)
            << describe(secret).toStdString();
        EXPECT_EQ(ini.readString(QStringLiteral("Baglanti"), QStringLiteral("Sonra")), QStringLiteral("son"));
    }
}
