// Fitting a text into a box on paper: its own size when it fits, else smaller
// on one line down to the floor, then wrapped, and below the floor only when
// nothing else holds it; the result always holds the whole text.
#include "shared/ui/TextFit.h"

#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

// Each case fixes the range the chosen size must fall in. The loop then checks that the text fits
// at that size. Where it was shrunk, a size 0.25 pt larger must overflow.
TEST(TextFit, ShrinksDownToTheFloorThenWrapsNeverCuts)
{
    const QString sentence = QStringLiteral("Organize Sanayi Bölgesi 12. Cadde No: 148/B Kat: 3 "
                                            "Daire: 27 Yenimahalle Ankara Türkiye, Posta 06370");
    const QString longer = sentence + QStringLiteral(" / Çankaya Şubesi Karşısı");
    // Own is the font's 9 pt. The other three say whether the size stays at or above kPrintFloorPt
    // and whether the text wraps.
    enum Expect { Own, OneLineAboveFloor, WrappedAboveFloor, OneLineBelowFloor };
    const struct {
        const char *what;
        QString text;
        QSizeF box;
        bool preferWrap;
        Expect expect;
    } cases[] = {
        {"fits", QStringLiteral("12.345,6789"), {30, 4}, false, Own},
        {"number too wide", QStringLiteral("1.234.567,8912"), {17.5, 3.7}, false, OneLineAboveFloor},
        {"sentence on one line", sentence, {105.9, 5.0}, false, OneLineAboveFloor},
        {"too long for one line, wrapped", longer, {105.9, 5.1}, false, WrappedAboveFloor},
        {"too long for one line, no room to wrap", longer, {105.9, 3.0}, false, OneLineBelowFloor},
        {"caption that prefers wrapping", QStringLiteral("Birim Fiyat YTL"), {17.5, 9.0}, true, Own},
        {"number with no room", QStringLiteral("922.337.203.685.477,5807"), {10, 3.7}, false,
         OneLineBelowFloor},
    };
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(9);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The chosen size is measured on the font printFont gives for it. Box sizes and
        // measurements are in millimetres.
        const TextFit fit = fitText(font, c.text, c.box, kPrintFloorPt, c.preferWrap);
        const QFont chosen = printFont(font, fit.pointSize);
        switch (c.expect) {
        case Own:
            EXPECT_EQ(fit.pointSize, 9);
            break;
        case OneLineAboveFloor:
        case WrappedAboveFloor:
            EXPECT_LT(fit.pointSize, 9);
            EXPECT_GE(fit.pointSize, kPrintFloorPt);
            break;
        case OneLineBelowFloor:
            EXPECT_LT(fit.pointSize, kPrintFloorPt);
            EXPECT_GT(fit.pointSize, 0);
            break;
        }
        // Wrapping is expected only in the wrapped case, and for a caption that prefers wrapping
        // and fits at its own size.
        EXPECT_EQ(fit.wrapped, c.expect == WrappedAboveFloor || (c.preferWrap && c.expect == Own));
        // If a quarter point more still fitted, the fit would have given up size it had room for.
        const QFont larger = printFont(font, fit.pointSize + 0.25);
        if (fit.wrapped) {
            // Wrapped text is judged by its height at the box width, and a single line by its
            // width. The 0.01 allowance absorbs measurement rounding.
            EXPECT_LE(wrappedHeightMm(chosen, c.text, c.box.width()), c.box.height() + 0.01);
            if (c.expect != Own) {
                EXPECT_GT(wrappedHeightMm(larger, c.text, c.box.width()), c.box.height());
            }
        } else {
            EXPECT_LE(textWidthMm(chosen, c.text), c.box.width() + 0.01);
            if (c.expect != Own) {
                EXPECT_GT(textWidthMm(larger, c.text), c.box.width());
            }
        }
    }
}

} // namespace
