// The document lists at 200,000 quotations on both engines: open → first
// screen painted by a real table view, every criterion beside the paint floor,
// variant and floor taking turns after a warm-up; then memory and Ctrl+End.
#include "bench/DocumentListBench.h"

#include "bench/BenchDatabase.h"
#include "bench/DocumentListData.h"
#include "bench/Resident.h"
#include "bench/Turns.h"

#include "main/lists/DocumentListModel.h"
#include "shared/db/Database.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPixmap>
#include <QTableView>

#include <malloc.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace ostrivo::bench {

namespace {

// Each variant is timed this many times.
constexpr int kRuns = 7;  // after one warm-up run of each
// A list median above this many times the floor median marks the line OVER; 30 ms against 12 ms
// gives 2.50, which is OVER.
constexpr double kGoal = 2.0;

// The grid as the list window sets it up, tall enough for about 55 rows.
void setUpGrid(QTableView &view, SavedList list)
{
    view.verticalHeader()->hide();
    // Rows are the font height plus 6 pixels; with a font height of 16, rows are 22 pixels and the
    // view is 55 × 22 + 30 = 1240 pixels tall.
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
    view.resize(1400, 55 * (view.fontMetrics().height() + 6) + 30);
    for (int column = 0; column < DocumentListModel::ColumnCount; ++column)
        view.setColumnWidth(column, view.fontMetrics().averageCharWidth()
                                            * DocumentListModel::columnWidthChars(list, column) + 12);
}

// The floor: the same texts already in memory.
class ShownRows : public QAbstractTableModel {
public:
    ShownRows(QList<QStringList> rows, QStringList titles)
        : m_rows(std::move(rows)), m_titles(std::move(titles))
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A valid parent gets 0 rows and 0 columns, so the model is a flat table.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_titles.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_rows.at(index.row()).at(index.column()))
                                       : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // value() gives an empty title for a section out of range.
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(m_titles.value(section))
                                                                        : QVariant();
    }

private:
    QList<QStringList> m_rows;
    QStringList m_titles;
};

ListFilter filterOf(const Criterion &criterion)
{
    // Criteria are normalised before the filter is built; a result without a filter means the
    // criteria were refused.
    const FilterOutcome outcome = buildFilter(criterion.list, normalised(criterion.criteria));
    if (!outcome.filter)
        fail(QStringLiteral("%1: criteria refused").arg(criterion.name));
    return *outcome.filter;
}

// Sorts `model` as the criterion says and opens it on `filter`; `view`, when
// given, is set up and shows the model from before it opens, as in the list window.
void openSorted(DocumentListModel &model, const Criterion &criterion, const ListFilter &filter,
                QTableView *view = nullptr)
{
    // The sort is set before open, so the first page read is already in the criterion's order.
    model.sort(criterion.sort.column, criterion.sort.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (view) {
        setUpGrid(*view, criterion.list);
        view->setModel(&model);
    }
    if (db::Status opened = model.open(filter); !opened)
        fail(QStringLiteral("%1: %2").arg(criterion.name, opened.message()));
}

// A painted grid and its model, kept past the timed run: taking them down is
// not part of the figure.
struct Grid {
    std::unique_ptr<QAbstractItemModel> model;
    std::unique_ptr<QTableView> view;

    void takeDown()
    {
        // The view goes first, because it still points at the model.
        view.reset();
        model.reset();
    }
};

// Open → painted: a new model and grid, the first page, the grid painted.
void listRun(Grid &grid, db::Database &database, const Criterion &criterion, const ListFilter &filter)
{
    // A new model each run means no pages read in an earlier run carry over.
    auto model = std::make_unique<DocumentListModel>(database, criterion.list);
    grid.view = std::make_unique<QTableView>();
    openSorted(*model, criterion, filter, grid.view.get());
    grid.model = std::move(model);
    // grab() renders the view into a pixmap, forcing the first screen to be painted inside the
    // timed run.
    if (grid.view->grab().isNull())
        fail(QStringLiteral("%1: nothing painted").arg(criterion.name));
}

void floorRun(Grid &grid, const QList<QStringList> &rows, const QStringList &titles, SavedList list)
{
    // The texts are copied into a new model each run, so the floor builds a model just as the list
    // does.
    grid.model = std::make_unique<ShownRows>(rows, titles);
    grid.view = std::make_unique<QTableView>();
    setUpGrid(*grid.view, list);
    grid.view->setModel(grid.model.get());
    if (grid.view->grab().isNull())
        fail(QStringLiteral("floor: nothing painted"));
}

// The texts of the first page, for the floor.
QList<QStringList> firstPageTexts(db::Database &database, const Criterion &criterion,
                                  const ListFilter &filter, QStringList &titles)
{
    DocumentListModel model(database, criterion.list);
    openSorted(model, criterion, filter);
    titles.clear();
    for (int c = 0; c < model.columnCount(); ++c)
        titles << model.headerData(c, Qt::Horizontal).toString();
    QList<QStringList> rows;
    // rowCount after open covers only the rows read so far, which is the first page the list would
    // show.
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

// The median time of counting the rows found, on a list opened beforehand.
double countMs(db::Database &database, SavedList list, const ListFilter &filter)
{
    // The second callable opens a fresh model for each count, so the count is not timed together
    // with opening.
    std::optional<DocumentListModel> model;
    const QList<Timings> counted = takeTurns(
        {{QStringLiteral("count"),
          [&] {
              if (!model->countRows())
                  fail(QStringLiteral("count failed"));
          },
          [&] {
              model.emplace(database, list);
              if (!model->open(filter))
                  fail(QStringLiteral("count: open failed"));
          }}},
        kRuns);
    // takeTurns is given a single variant, so the first entry is the count.
    return counted.first().median;
}

QString line(const QString &name, const Timings &list, const Timings &floor, double ratio, double count)
{
    // The negative width left-aligns the name in 34 characters. Times are 7 wide with one decimal,
    // and the ratio is 6 wide with two.
    return QStringLiteral("  %1 %2 %3 %4 %5 %6 %7  %8\n")
        .arg(name, -34)
        .arg(list.min, 7, 'f', 1)
        .arg(list.median, 7, 'f', 1)
        .arg(list.max, 7, 'f', 1)
        .arg(floor.median, 7, 'f', 1)
        .arg(ratio, 6, 'f', 2)
        .arg(count, 7, 'f', 1)
        .arg(ratio <= kGoal ? QStringLiteral("ok") : QStringLiteral("OVER"));
}

void press(QTableView &view, Qt::Key key)
{
    // The Control modifier turns End and Home into Ctrl+End and Ctrl+Home. Processing events
    // afterwards lets the fetches and repaints the key causes happen before the next press.
    QKeyEvent down(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(&view, &down);
    QApplication::processEvents();
}

// Ctrl+End from the top until the oldest document is current, then Ctrl+Home;
// memory with the whole list read through, and after the list closes.
void scrollFigures(QTextStream &out, db::Database &database, int documents)
{
    // What filling the tables left on the heap goes back first, so that the
    // figures are the list's.
    malloc_trim(0);
    // malloc_trim(0) hands free heap back to the system first, so the RSS baseline does not count
    // what filling the tables left behind.
    const qint64 before = residentKb(getpid());
    auto model = std::make_unique<DocumentListModel>(database, SavedList::Quotations);
    auto view = std::make_unique<QTableView>();
    setUpGrid(*view, SavedList::Quotations);
    view->setModel(model.get());
    view->show();
    if (!model->open(initialFilter(SavedList::Quotations)) || !model->countRows())
        fail(QStringLiteral("opening the whole list failed"));
    QApplication::processEvents();
    view->setCurrentIndex(model->index(0, 0));

    QElapsedTimer timer;
    timer.start();
    qint64 statements = database.statementCount();
    int presses = 0;
    // Judging by the checks, the list opens with document `documents` at the top and document 1 at
    // the bottom.
    auto current = [&] { return model->number(view->currentIndex().row()); };
    // The cap of 5000 presses ends the loop if document 1 is never reached, and the line then
    // reads NOT REACHED.
    while (current() != 1 && presses < 5000) {
        press(*view, Qt::Key_End);
        ++presses;
    }
    const double endMs = timer.nsecsElapsed() / 1e6;
    const bool end = current() == 1;
    // The difference in statementCount gives the statements that the scrolling issued.
    const qint64 endReads = database.statementCount() - statements;
    const qint64 atEnd = residentKb(getpid());

    timer.restart();
    statements = database.statementCount();
    press(*view, Qt::Key_Home);
    const double homeMs = timer.nsecsElapsed() / 1e6;
    const bool home = current() == documents;
    const qint64 homeReads = database.statementCount() - statements;

    // Every row read once, as a user dragging the scroll bar down the list would.
    for (int row = 0; row < model->rowCount() || model->canFetchMore({}); ++row) {
        if (row >= model->rowCount())
            model->fetchMore({});
        if (row < model->rowCount())
            (void)model->index(row, DocumentListModel::Company).data();
    }
    const qint64 readThrough = residentKb(getpid());
    // The view is destroyed before the model closes, since the view points at it.
    view.reset();
    model->close();
    model.reset();
    // Processing events lets deferred clean-up run before the last RSS reading.
    QApplication::processEvents();
    const qint64 closed = residentKb(getpid());

    out << QStringLiteral("  Ctrl+End to document 1: %1 presses, %2 ms, %3 statements%4\n")
               .arg(presses).arg(endMs, 0, 'f', 1).arg(endReads)
               .arg(end ? QString() : QStringLiteral(" (NOT REACHED)"));
    out << QStringLiteral("  Ctrl+Home to document %1: %2 ms, %3 statements%4\n")
               .arg(documents).arg(homeMs, 0, 'f', 1).arg(homeReads)
               .arg(home ? QString() : QStringLiteral(" (NOT REACHED)"));
    // Kilobytes are divided by 1024 to give megabytes; 61440 KB prints as 60.0 MB.
    out << QStringLiteral("  RSS: %1 MB before opening, %2 MB after Ctrl+End, %3 MB with every "
                          "row read, %4 MB after closing (goal: at most 60 MB)\n")
               .arg(before / 1024.0, 0, 'f', 1).arg(atEnd / 1024.0, 0, 'f', 1)
               .arg(readThrough / 1024.0, 0, 'f', 1).arg(closed / 1024.0, 0, 'f', 1);
}

} // namespace

void runDocumentListBenchmark(QTextStream &out)
{
    out << "\nDocument lists at " << kDocuments << " quotations (" << kDocuments / 4
        << " orders): open → first screen painted, ms; " << kRuns
        << " runs after a warm-up, list and floor taking turns\n";
    forEachEngine(out, [&](db::Database &database, const BenchDatabase &) {
        // Each engine's database is filled with kDocuments quotations before anything is timed.
        fillLists(database, kDocuments);
        out << db::engineName(database.engine()) << '\n'
            << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7\n")
                   .arg(QStringLiteral("criterion"), -34)
                   .arg(QStringLiteral("min"), 7).arg(QStringLiteral("median"), 7)
                   .arg(QStringLiteral("max"), 7).arg(QStringLiteral("floor"), 7)
                   .arg(QStringLiteral("ratio"), 6).arg(QStringLiteral("+count"), 7);
        QString worst;
        double worstRatio = 0;
        for (const Criterion &criterion : benchCriteria()) {
            const ListFilter filter = filterOf(criterion);
            QStringList titles;
            // The first page's texts are read once, outside the timing, so the floor paints the
            // same content.
            const QList<QStringList> rows = firstPageTexts(database, criterion, filter, titles);
            Grid grid;
            const auto takeDown = [&] { grid.takeDown(); };
            const QList<Timings> taken = takeTurns(
                {{QStringLiteral("list"), [&] { listRun(grid, database, criterion, filter); }, takeDown},
                 {QStringLiteral("floor"), [&] { floorRun(grid, rows, titles, criterion.list); }, takeDown}},
                kRuns);
            // takeTurns returns one entry per variant in the order given, so first is the list and
            // last is the floor.
            const double ratio = taken.first().median / taken.last().median;
            out << line(criterion.name, taken.first(), taken.last(), ratio,
                        countMs(database, criterion.list, filter));
            out.flush();
            // The strict comparison keeps the earliest criterion when two ratios are equal.
            if (ratio > worstRatio) {
                worstRatio = ratio;
                worst = criterion.name;
            }
        }
        out << QStringLiteral("  worst: %1, %2× the floor (goal: at most %3×)\n")
                   .arg(worst).arg(worstRatio, 0, 'f', 2).arg(kGoal, 0, 'f', 0);
        // The scroll and memory figures run after the criteria, on the same filled database.
        scrollFigures(out, database, kDocuments);
        out.flush();
    });
    out << "+count: the count of the rows found (\"Bulunan kayıt sayısı\"), read after the "
           "first screen is painted, median ms\n";
    out.flush();
}

} // namespace ostrivo::bench
