#include "shared/text/TrOrder.h"

#include <gtest/gtest.h>

using namespace ostrivo;

// Each pair in order, checked both ways and on the UTF-8 comparison the
// SQLite collation uses as well as on QString.
TEST(TurkishOrder, FollowsTheAlphabetThenCharacterCodes)
{
    const struct
    {
        const char16_t *before;
        const char16_t *after;
    } cases[] = {
        {u"CEM", u"ÇAĞRI"},      {u"ÇAĞRI", u"DAVUT"},   {u"GÜL", u"ĞA"},
        {u"HASAN", u"IŞIK"},     {u"IŞIK", u"İNCE"},     {u"İNCE", u"JALE"},
        {u"OKAN", u"ÖZ"},        {u"ÖZ", u"PINAR"},      {u"SAVAŞ", u"ŞEN"},
        {u"ŞEN", u"TUNA"},       {u"UĞUR", u"ÜNAL"},     {u"ÜNAL", u"VEDAT"},
        {u"PQ", u"RA"},          {u"VW", u"YA"},         {u"ZEKİ", u"ZEKİ A"},
        {u"ıLIK", u"IŞIK"},      {u"ilk", u"İNCE"},      // the Turkish case rule
        {u"kâr", u"KAT"},        {u"ÂLEM", u"ALİ"},      // â is an a
        {u"A B", u"A1"},         {u"A1", u"AA"},         {u"A-Z", u"A1"},
        {u"ZZZ", u"ß"},          {u"", u"A"},
        {u"ALİ", u"ali"},        {u"ÂLEM", u"ALEN"},     // alike by letter: by code
        {u"ZEKİ\U0001F600", u"ZEKİ\U0001F601"},
    };
    for (const auto &c : cases) {
        const QString before = QString::fromUtf16(c.before), after = QString::fromUtf16(c.after);
        const std::string text = before.toStdString() + " < " + after.toStdString();
        EXPECT_LT(compareTurkish(before, after), 0) << text;
        EXPECT_GT(compareTurkish(after, before), 0) << text;
        EXPECT_LT(compareTurkishUtf8(before.toUtf8(), after.toUtf8()), 0) << text;
        EXPECT_GT(compareTurkishUtf8(after.toUtf8(), before.toUtf8()), 0) << text;
        EXPECT_EQ(compareTurkish(before, before), 0) << text;
        EXPECT_EQ(compareTurkishUtf8(after.toUtf8(), after.toUtf8()), 0) << text;
    }
}
