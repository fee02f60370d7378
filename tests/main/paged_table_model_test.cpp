// The paging every list model shares: pages continue where the last one
// ended, and a page that cannot be read leaves the rows shown as they were.
#include "main/ui/PagedTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>

using namespace ostrivo;

namespace {

// The numbers 1..count, a page at a time; the cursor is the last number read.
class NumberModel : public ui::PagedTableModel<int, int> {
public:
    int count = 0;
    bool failing = false;
    mutable int reads = 0;

    db::Status open() { return openFirstPage(); }
    void showAll() { showAllRows(count); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int *held = index.isValid() && role == Qt::DisplayRole ? rowAt(index.row()) : nullptr;
        return held ? QVariant(*held) : QVariant();
    }

private:
    db::Result<Page> readPage(const std::optional<int> &after) const override
    {
        ++reads;
        if (failing)
            return db::DbError{QStringLiteral("bağlantı koptu"), QStringLiteral("SELECT")};
        Page page;
        for (int n = after.value_or(0) + 1; n <= count && page.rows.size() < kPageSize; ++n)
            page.rows << n;
        if (!page.rows.isEmpty()) {
            page.first = page.rows.first();
            page.last = page.rows.last();
        }
        page.more = page.rows.size() == kPageSize && page.last < count;
        return page;
    }
    // Backwards and by place, numbers are their own cursors too.
    db::Result<Page> readPageBefore(const std::optional<int> &before, int rows) const override
    {
        const int end = before.value_or(count + 1);
        return readPage(std::max(0, end - rows - 1));
    }
    db::Result<Page> readPageAt(int offset) const override { return readPage(offset); }
};

std::vector<int> shown(const NumberModel &model)
{
    std::vector<int> numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers.push_back(model.index(row, 0).data().toInt());
    return numbers;
}

std::vector<int> upTo(int count)
{
    std::vector<int> numbers(count);
    for (int i = 0; i < count; ++i)
        numbers[i] = i + 1;
    return numbers;
}

TEST(PagedTableModel, ReadsPageAfterPageAndStopsAtTheEnd)
{
    const int k = NumberModel::kPageSize;
    const struct {
        int count;
        int reads;  // first page and every later one
    } cases[] = {{0, 1}, {1, 1}, {k, 1}, {k + 1, 2}, {2 * k + 5, 3}};
    for (const auto &c : cases) {
        NumberModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.count = c.count;
        EXPECT_FALSE(model.isOpen());
        ASSERT_TRUE(model.open().ok());
        EXPECT_TRUE(model.isOpen());
        EXPECT_EQ(model.rowCount(), std::min(c.count, k)) << c.count;
        while (model.canFetchMore({}))
            model.fetchMore({});
        EXPECT_EQ(shown(model), upTo(c.count)) << c.count;
        EXPECT_EQ(model.reads, c.reads) << c.count;
        model.close();
        EXPECT_FALSE(model.isOpen());
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_FALSE(model.canFetchMore({}));
    }
}

TEST(PagedTableModel, AFailedPageKeepsTheRowsShown)
{
    const int k = NumberModel::kPageSize;
    NumberModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy failed(&model, &ui::PagedModelSignals::fetchFailed);
    model.count = 3 * k;
    ASSERT_TRUE(model.open().ok());

    model.failing = true;
    const int reads = model.reads;
    model.fetchMore({});
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).value<db::DbError>().message, "bağlantı koptu");
    EXPECT_EQ(shown(model), upTo(k)) << "the first page stays";
    EXPECT_FALSE(model.canFetchMore({})) << "not asked again at once";
    model.fetchMore({});
    EXPECT_EQ(model.reads, reads + 1);

    const db::Status reopened = model.open();
    EXPECT_FALSE(reopened.ok());
    EXPECT_TRUE(model.isOpen());
    EXPECT_EQ(shown(model), upTo(k)) << "a failed first page changes nothing";
    EXPECT_EQ(failed.size(), 1) << "a failed opening is the caller's to report";

    model.failing = false;
    ASSERT_TRUE(model.open().ok());
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(shown(model), upTo(3 * k));
}

// Once every row is there, a view that scrolls down, jumps to the end, goes
// back up or lands in the middle gets the right numbers, with a read only for
// a page not held; pages far from where it looks are dropped.
TEST(PagedTableModel, DropsPagesFarFromTheViewAndReadsThemAgain)
{
    const int k = NumberModel::kPageSize;
    NumberModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.count = (NumberModel::kHeldPages + 5) * k + 17;
    ASSERT_TRUE(model.open().ok());
    model.showAll();
    EXPECT_EQ(model.rowCount(), model.count);
    EXPECT_FALSE(model.canFetchMore({}));

    const struct {
        const char *what;
        int row;
        int reads;  // for that row
    } steps[] = {{"the last row: one read from the end", model.count - 1, 1},
                 {"the row before it: held", model.count - 2, 0},
                 {"a page earlier: read before the held one", model.count - 1 - k, 1},
                 {"the middle, no neighbour held: by place", 8 * k + 3, 1},
                 {"the first row: still held", 0, 0}};
    for (const auto &step : steps) {
        const int reads = model.reads;
        EXPECT_EQ(model.index(step.row, 0).data().toInt(), step.row + 1) << step.what;
        EXPECT_EQ(model.reads - reads, step.reads) << step.what;
    }
    EXPECT_EQ(shown(model), upTo(model.count)) << "read down";
    EXPECT_LE(model.heldPages(), NumberModel::kHeldPages);
    std::vector<int> up;
    for (int row = model.count - 1; row >= 0; --row)
        up.push_back(model.index(row, 0).data().toInt());
    std::reverse(up.begin(), up.end());
    EXPECT_EQ(up, upTo(model.count)) << "read up";

    // A dropped page that cannot be read again: empty cells, said once, and
    // no further reads until the list opens again.
    QSignalSpy failed(&model, &ui::PagedModelSignals::fetchFailed);
    model.failing = true;
    const int reads = model.reads;
    EXPECT_FALSE(model.index(model.count - 1, 0).data().isValid());
    EXPECT_FALSE(model.index(model.count - 1 - 5 * k, 0).data().isValid());
    EXPECT_EQ(model.reads, reads + 1);
    EXPECT_TRUE(failed.wait(1000));
    EXPECT_EQ(failed.size(), 1);
    model.failing = false;
    ASSERT_TRUE(model.open().ok());
    EXPECT_EQ(model.rowCount(), k) << "a new opening grows page by page until counted";
}

} // namespace
