#include "shared/text/Cp1254.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace ostrivo;

TEST(Cp1254, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromCp1254(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1254(text), all);
}

// The table must give what Qt's ICU converter gives (digests made with it
// stay valid), byte for byte, both ways.
TEST(Cp1254, EveryByteAsTheIcuConverterHasIt)
{
    QStringDecoder decoder("windows-1254");
    QStringEncoder encoder("windows-1254");
    if (!decoder.isValid() || !encoder.isValid())
        GTEST_SKIP() << "Qt without ICU";
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString character = decoder.decode(byte);
        EXPECT_EQ(fromCp1254(byte), character) << "byte " << b;
        EXPECT_EQ(toCp1254(character), encoder.encode(character)) << "byte " << b;
    }
}

TEST(Cp1254, BytesAndCharactersMatchBothWays)
{
    const struct
    {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0x41, u'A'},    {0x7F, 0x007F},  {0x80, u'€'},    {0x82, u'‚'},   {0x8A, u'Š'},
        {0x8C, u'Œ'},    {0x91, u'‘'},    {0x96, u'–'},    {0x99, u'™'},   {0x9F, u'Ÿ'},
        {0x81, 0x0081},  {0x8D, 0x008D},  {0x90, 0x0090},  {0x9E, 0x009E}, {0xA0, 0x00A0},
        {0xC7, u'Ç'},    {0xD0, u'Ğ'},    {0xD6, u'Ö'},    {0xDC, u'Ü'},   {0xDD, u'İ'},
        {0xDE, u'Ş'},    {0xE7, u'ç'},    {0xF0, u'ğ'},    {0xF6, u'ö'},   {0xFC, u'ü'},
        {0xFD, u'ı'},    {0xFE, u'ş'},    {0xFF, u'ÿ'},
    };
    for (const auto &c : cases) {
        const QByteArray byte(1, char(c.byte));
        const QString character(QChar(c.character));
        EXPECT_EQ(fromCp1254(byte), character) << "byte " << int(c.byte);
        EXPECT_EQ(toCp1254(character), byte) << "byte " << int(c.byte);
    }
}

TEST(Cp1254, CharactersWithoutAByteBecomeQuestionMarks)
{
    // Latin-1 letters whose places hold Turkish ones, a control character whose
    // byte belongs to '€', a CJK character, one outside the BMP, a zero-width
    // space and a lone surrogate.
    const QString text = QStringLiteral("a\u00D0\u00DD\u00DE\u00F0\u00FD\u00FE\u0080\u4E2D\U0001F600\u200B")
                         + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(toCp1254(text), QByteArray("a???????????b"));
}

TEST(Cp1254, TurkishText)
{
    const QString text = QStringLiteral("Şişli Çiğdem Ağaoğlu");
    const QByteArray bytes = toCp1254(text);
    EXPECT_EQ(bytes, QByteArray("\xDEi\xFEli \xC7i\xF0" "dem A\xF0" "ao\xF0lu"));
    EXPECT_EQ(fromCp1254(bytes), text);
}
