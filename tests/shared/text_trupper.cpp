/*
 * Tests TrUpperCase. i becomes İ, ı becomes I, and the Turkish and ASCII letters take their
 * capitals. Circumflexed vowels, ß and other accented letters stay as they are. Each character
 * maps to exactly one, so the length never changes.
 */
#include "shared/text/TrText.h"

#include <gtest/gtest.h>

using namespace ostrivo;

TEST(TrUpperCase, FollowsTurkishRulesOneCharacterAtATime)
{
    const struct
    {
        const char16_t *text;
        const char16_t *upper;
    } cases[] = {
        {u"iı", u"İI"},
        {u"ışık", u"IŞIK"},
        {u"çğöşü", u"ÇĞÖŞÜ"},
        {u"ÇĞÖŞÜİI", u"ÇĞÖŞÜİI"},
        {u"âîû", u"âîû"},
        {u"istanbul 34", u"İSTANBUL 34"},
        {u"abcdefghjklmnopqrstuvwxyz", u"ABCDEFGHJKLMNOPQRSTUVWXYZ"},
        {u"ß-é_ñ.", u"ß-é_ñ."},
        {u"", u""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString upper = TrUpperCase(text);
        EXPECT_EQ(upper, QString::fromUtf16(c.upper)) << text.toStdString();
        EXPECT_EQ(upper.size(), text.size());
    }
}
