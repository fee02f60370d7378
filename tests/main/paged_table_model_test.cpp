// The paging every list model shares: pages continue where the last one
// ended, and a page that cannot be read leaves the rows shown as they were.
#include "main/ui/PagedTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

// The numbers 1..count, a page at a time; the cursor is the last number read.
class NumberModel : public ui::PagedTableModel<int, int> {
public:
    int count = 0;
    bool failing = false;
    mutable int reads = 0;

    db::Status open() { return openFirstPage(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return index.isValid() && role == Qt::DisplayRole ? QVariant(rows().at(index.row()))
                                                          : QVariant();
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
        if (!page.rows.isEmpty())
            page.last = page.rows.last();
        page.more = page.rows.size() == kPageSize && page.last < count;
        return page;
    }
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

} // namespace
