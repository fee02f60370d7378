// The line grid's model: structure checked by Qt's model tester, editing with
// the posting rules and the arithmetic, and the pending row at the end.
#include "main/documents/WorkingSetModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ostrivo;
using M = WorkingSetModel;

namespace {

// Drives WorkingSetModel over a WorkingSet: a pending row is appended, typing into it creates a
// real line, and the model reads the computed columns back from that line.
// QAbstractItemModelTester watches the model's signals and structure throughout, and with Fatal
// mode it stops the test at the first breach. The second test runs decimal quantities and lengths
// through the display format and checks the amount computed from them.
TEST(WorkingSetModel, TypingALineFlagsNormalisesAndComputesIt)
{
    WorkingSet lines;
    // With events live, edits count as posts: the line is flagged New and its texts are trimmed
    // and upper-cased the Turkish way, so " ince vida" becomes "İNCE VİDA".
    lines.setEventsLive(true);
    M model(lines);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &M::linesChanged);

    EXPECT_EQ(model.headerData(M::Ambalaj, Qt::Horizontal).toString(), "Ambalaj\nUzunluğu");
    const int row = model.appendPendingRow();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(lines.size(), 0) << "nothing typed yet: not a line";
    model.setData(model.index(row, M::Cinsi), " ince vida");
    model.setData(model.index(row, M::Miktar), "3");
    model.setData(model.index(row, M::BirimFiyat), "10,5");
    model.setData(model.index(row, M::IskOrani), "10");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).CINSI, "İNCE VİDA");
    EXPECT_EQ(lines.at(0).RSTS, LineFlag(LineFlag::New));
    // 3 × 10,5 = 31,50, less 10 % (3,15), gives 28,35. The net price is 28,35 / 3 = 9,45, shown
    // with four decimals.
    EXPECT_EQ(model.index(row, M::Tutar).data().toString(), "28,35");
    EXPECT_EQ(model.index(row, M::NetFiyat).data().toString(), "9,4500");
    EXPECT_EQ(model.index(row, M::Tutar).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_FALSE(model.flags(model.index(row, M::Tutar)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(row, M::Tutar), "1"));
    // Four accepted edits give four signals; the refused write to the computed Tutar column adds
    // none.
    EXPECT_EQ(changed.count(), 4);

    model.appendPendingRow();
    EXPECT_EQ(model.rowCount(), 2);
    model.discardPendingRow();
    EXPECT_EQ(model.rowCount(), 1);
    model.setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, M::Cinsi)) & Qt::ItemIsEditable);
    model.removeLine(0);
    EXPECT_EQ(model.rowCount(), 0);
}

// Quantities and lengths show their decimals beside the amount computed on them.
TEST(WorkingSetModel, QuantitiesShowTheDecimalsTheAmountIsComputedOn)
{
    const struct {
        const char *typed;
        const char *shown;
        const char *amount;  // at a unit price of 10
    } cases[] = {
        {"3,5", "3,5", "35,00"},     {"0,125", "0,125", "1,25"}, {"1500", "1.500", "15.000,00"},
        {"2,5", "2,5", "25,00"},     {"40", "40", "400,00"},
    };
    // At a unit price of 10, "1500" is shown as 1.500 and its amount as 15.000,00, while "0,125"
    // keeps its three decimals and gives 1,25.
    for (const auto &c : cases) {
        WorkingSet lines;
        M model(lines);
        const int row = model.appendPendingRow();
        model.setData(model.index(row, M::Cinsi), "VİDA");
        model.setData(model.index(row, M::BirimFiyat), "10");
        model.setData(model.index(row, M::Miktar), c.typed);
        model.setData(model.index(row, M::Ambalaj), c.typed);
        EXPECT_EQ(model.index(row, M::Miktar).data().toString(), c.shown) << c.typed;
        EXPECT_EQ(model.index(row, M::Ambalaj).data().toString(), c.shown) << c.typed;
        EXPECT_EQ(model.index(row, M::Tutar).data().toString(), c.amount) << c.typed;
    }
}

} // namespace
