// The working set of the document editor: line arithmetic, change flags,
// normalisation and the totals block as displayed.
#include "main/documents/WorkingSet.h"
#include "shared/text/DisplayFormat.h"

#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

Currency c(double value)
{
    return Currency::fromDouble(value);
}

DocumentLine line(double quantity, double price, double percent)
{
    DocumentLine l;
    l.MIKTAR = c(quantity);
    l.BIRIM_FIY = c(price);
    l.ISK_OR = c(percent);
    computeLine(l);
    return l;
}

TEST(LineArithmetic, GrossDiscountAmountAndNetPrice)
{
    const struct {
        double quantity, price, percent;
        double discount, amount, netPrice;
    } cases[] = {
        {3, 10.5, 10, 3.15, 28.35, 9.45},
        {2, 7.25, 100, 14.5, 0, 0},          // everything discounted
        {0, 12, 10, 0, 0, 0},                // quantity 0: net price 0, not a division by zero
        {3, 1, 0, 0, 3, 1},
        {7, 0.3333, 5, 0.1167, 2.2164, 0.3166},  // every step rounded to four decimals
        {1.5, 2.25, 12.5, 0.4219, 2.9531, 1.9687},  // 0.421875 and 1.96873… round to even/nearest
    };
    for (const auto &k : cases) {
        const DocumentLine l = line(k.quantity, k.price, k.percent);
        EXPECT_EQ(l.ISK_TUT, c(k.discount)) << k.quantity << " × " << k.price;
        EXPECT_EQ(l.TUTAR, c(k.amount)) << k.quantity << " × " << k.price;
        EXPECT_EQ(l.NET_FIY, c(k.netPrice)) << k.quantity << " × " << k.price;
    }
}

TEST(WorkingSetFlags, PostingFlagsAndNormalisesOnlyWhileEventsAreLive)
{
    WorkingSet set;
    DocumentLine typed;
    typed.CINSI = QStringLiteral("  vida ");
    typed.MARKA = QStringLiteral("ışık");
    typed.RENK = QStringLiteral("siyah");
    DocumentLine stored = typed;
    stored.MRID = 40;
    set.load({stored});  // as stored: flag 0, texts untouched
    EXPECT_EQ(set.at(0).RSTS, LineFlag(LineFlag::Stored));
    EXPECT_EQ(set.at(0).CINSI, QStringLiteral("  vida "));
    EXPECT_FALSE(set.anyChanged());

    set.setEventsLive(true);
    set.update(0, set.at(0));
    EXPECT_EQ(set.at(0).RSTS, LineFlag(LineFlag::Changed));
    EXPECT_EQ(set.at(0).CINSI, QStringLiteral("VİDA"));
    EXPECT_EQ(set.at(0).MARKA, QStringLiteral("IŞIK"));
    EXPECT_EQ(set.at(0).RENK, QStringLiteral("SİYAH"));

    const int added = set.append(typed);
    set.update(added, set.at(added));
    set.update(added, set.at(added));
    EXPECT_EQ(set.at(added).RSTS, LineFlag(LineFlag::New)) << "a new line is never marked changed";
    EXPECT_LT(set.at(0).RID, set.at(added).RID) << "entry order";

    set.markStored(added, 77);
    EXPECT_EQ(set.at(added).MRID, 77);
    EXPECT_EQ(set.at(added).RSTS, LineFlag(LineFlag::Stored));
    set.markAllNew();
    for (const DocumentLine &l : set.lines()) {
        EXPECT_EQ(l.RSTS, LineFlag(LineFlag::New));
        EXPECT_EQ(l.MRID, -1);
    }

    set.setEventsLive(false);
    set.markStored(0, 5);
    set.update(0, typed);
    EXPECT_EQ(set.at(0).RSTS, LineFlag(LineFlag::Stored)) << "the program's own writes are not posts";
}

TEST(DocumentTotals, EachTotalIsBuiltFromTheDisplayedOnes)
{
    // Two lines: 3 × 10.5 at 10 % (28.35, discount 3.15) and 1 × 0.005 (0.005).
    const QList<DocumentLine> lines = {line(3, 10.5, 10), line(1, 0.005, 0)};
    const struct {
        int vat;
        double payment;
        const char *gross, *discount, *vatAmount, *net, *grand, *balance;
    } cases[] = {
        // 28.355 shows as 28,36; VAT 18 % of 28.355 = 5.1039 shows as 5,10; 5,10 + 28,36.
        {18, 0, "31,51", "3,15", "5,10", "28,36", "33,46", "33,46"},
        {8, 40.005, "31,51", "3,15", "2,27", "28,36", "30,63", "-9,38"},
        {0, 0, "31,51", "3,15", "0,00", "28,36", "28,36", "28,36"},
    };
    const QString pattern = QStringLiteral(",0.00;-,0.00");
    for (const auto &k : cases) {
        const DocumentTotals t = computeTotals(lines, k.vat, c(k.payment));
        EXPECT_EQ(FormatDisplay(pattern, t.gross), k.gross) << k.vat;
        EXPECT_EQ(FormatDisplay(pattern, t.discount), k.discount) << k.vat;
        EXPECT_EQ(FormatDisplay(pattern, t.vat), k.vatAmount) << k.vat;
        EXPECT_EQ(FormatDisplay(pattern, t.net), k.net) << k.vat;
        EXPECT_EQ(FormatDisplay(pattern, t.grand), k.grand) << k.vat;
        EXPECT_EQ(FormatDisplay(pattern, t.balance), k.balance) << k.vat;
    }
    const DocumentTotals empty = computeTotals({}, 18, c(12.5));
    EXPECT_EQ(empty.grand, Currency());
    EXPECT_EQ(empty.balance, c(-12.5)) << "minus the payment received";
}

// Totals far beyond any document stay right or stop at the ends of the money
// range; none turns negative.
TEST(DocumentTotals, HugeNetsNeverOverflowTheVat)
{
    const struct {
        double quantity, price;
        int vat;
        Currency vatAmount, grand;
    } cases[] = {
        // 46 trillion at 20 %: net × 20 does not fit in 64 bits, the VAT does.
        {1, 46e12, 20, Currency::fromInt(9200000000000), Currency::fromInt(55200000000000)},
        {1, 46e12, 18, Currency::fromInt(8280000000000), Currency::fromInt(54280000000000)},
        // The net stops at the top (922.337.203.685.477,58 shown); 18 % of it is
        // 166.020.696.663.385,96; the grand total stops at the top.
        {1e10, 1e10, 18, Currency::fromRaw(1660206966633859600), Currency::highest()},
    };
    for (const auto &k : cases) {
        const DocumentTotals t = computeTotals({line(k.quantity, k.price, 0)}, k.vat, Currency());
        EXPECT_EQ(t.vat, k.vatAmount) << k.price << " at " << k.vat;
        EXPECT_EQ(t.grand, k.grand) << k.price << " at " << k.vat;
        EXPECT_GE(t.vat, Currency());
    }
}

} // namespace
