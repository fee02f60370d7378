// The line grid's model: structure checked by Qt's model tester, editing with
// the posting rules and the arithmetic, and the pending row at the end.
#include "main/documents/WorkingSetModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ostrivo;
using M = WorkingSetModel;

namespace {

TEST(WorkingSetModel, TypingALineFlagsNormalisesAndComputesIt)
{
    WorkingSet lines;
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
    EXPECT_EQ(model.index(row, M::Tutar).data().toString(), "28,35");
    EXPECT_EQ(model.index(row, M::NetFiyat).data().toString(), "9,4500");
    EXPECT_EQ(model.index(row, M::Tutar).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_FALSE(model.flags(model.index(row, M::Tutar)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(row, M::Tutar), "1"));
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

} // namespace
