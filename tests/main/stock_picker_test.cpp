// The stock picker on both engines: the keys of the search box and the
// options, the line built from an item for each price choice with and without
// the brand-and-quantity question, and the options read from ayarlar.ini.
#include "DataModuleTest.h"
#include "ModalAnswer.h"
#include "StockItems.h"
#include "main/data/TDATALAR.h"
#include "main/documents/StockListModel.h"
#include "main/documents/StockPicker.h"
#include "main/documents/Tmarka_miktar.h"
#include "main/ui/WindowRegistry.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace ostrivo;

namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

class StockPickerTest : public test::DataModuleTest {
protected:
    void SetUp() override
    {
        test::DataModuleTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The picker is parented to this editor widget, and the editor is shown and made active so
        // that the key clicks and focus checks below reach the picker's widgets.
        editor = std::make_unique<QWidget>();
        editor->resize(911, 644);
        picker = new StockPicker(*data, *windows, editor.get());
        QObject::connect(picker, &StockPicker::lineChosen,
                         [this](const DocumentLine &line) { chosen << line; });
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }
    void TearDown() override
    {
        // The editor is reset first, so the picker it parents is destroyed before the base fixture
        // tears down the data and windows the picker was built from.
        editor.reset();
        test::DataModuleTest::TearDown();
    }
    QList<int> shownRids() const
    {
        QList<int> list;
        // Rows are read in model order, so comparing against a list checks the order of the
        // results as well as which items they hold.
        for (int row = 0; row < picker->model()->rowCount(); ++row)
            list << picker->model()->item(row).RID;
        return list;
    }
    template <typename T>
    T *child(const char *name) const
    {
        // EXPECT is used rather than ASSERT because gtest's ASSERT can only return from a void
        // function; streaming the name shows which child was not found.
        T *found = picker->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *searchBox() const { return child<QLineEdit>("edtSearch"); }
    int currentRow() const { return child<QTableView>("wwDBGrid2")->currentIndex().row(); }
    void selectRid(int rid)
    {
        const int row = shownRids().indexOf(rid);
        // ASSERT here ends only selectRid, and the rid that is not in the list is printed.
        ASSERT_GE(row, 0) << rid;
        auto *grid = child<QTableView>("wwDBGrid2");
        // Setting the grid's current index makes this row the one that F1 adds.
        grid->setCurrentIndex(grid->model()->index(row, 0));
    }

    test::TestProgramFolder home;  // set before SetUp makes the data module, which takes it once
    test::RecordingResponder responder;
    std::unique_ptr<QWidget> editor;
    StockPicker *picker = nullptr;
    QList<DocumentLine> chosen;
};

TEST_P(StockPickerTest, SearchBoxKeysAndOptionsDriveTheList)
{
    test::addSampleStockItems(*db);
    QStringList events;
    QObject::connect(picker, &StockPicker::opened, [&] { events << "opened"; });
    QObject::connect(picker, &StockPicker::closed, [&] { events << "closed"; });
    EXPECT_TRUE(picker->options().searchAsTyped) << "on before any settings are read";
    // Every option is off and price 1 is chosen, so typing alone must not search; search-as-typed
    // is turned back on by Real_ further down.
    picker->setOptions({false, false, false, 1});
    picker->openPicker();
    EXPECT_TRUE(picker->isPickerOpen());
    // Its stated size, wider where its columns need it: every column in view.
    EXPECT_EQ(picker->height(), 441);
    EXPECT_GE(picker->width(), 457);
    const auto *grid = child<QTableView>("wwDBGrid2");
    // A header no longer than the viewport means every column fits without horizontal scrolling.
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
    EXPECT_EQ(shownRids().size(), 8);
    EXPECT_EQ(QApplication::focusWidget(), searchBox());
    EXPECT_EQ(searchBox()->toolTip(), "Enter : Sorgu Çalıştır\nEsc : Yeni Sorgu");

    // The statement count taken before typing is compared afterwards to prove that no query ran.
    const qint64 beforeTyping = data->database().statementCount();
    test::typeText(searchBox(), "bo");
    // A pause twice the typing pause, timed from after the typing: timers fire in
    // the order they fall due, so a search the typing had started runs before
    // this one ends, however slow the machine.
    QTimer pause;
    pause.setTimerType(Qt::PreciseTimer);
    pause.setSingleShot(true);
    QSignalSpy paused(&pause, &QTimer::timeout);
    pause.start(StockPicker::kTypingPauseMs * 2);
    ASSERT_TRUE(paused.wait(10000));
    EXPECT_EQ(data->database().statementCount() - beforeTyping, 0)
        << "without Real_ typing alone does not search";
    EXPECT_EQ(shownRids().size(), 8);
    // With search-anywhere off, Enter runs a search on "bo", which finds items 7, 8 and 1 in this
    // order and makes the first row current.
    QTest::keyClick(searchBox(), Qt::Key_Return);
    EXPECT_EQ(shownRids(), QList<int>({7, 8, 1}));
    EXPECT_EQ(currentRow(), 0);
    // Three Downs from row 0 end on row 2, the last of three rows, so moving past the end stays
    // there; one Up then gives row 1.
    QTest::keyClick(searchBox(), Qt::Key_Down);
    QTest::keyClick(searchBox(), Qt::Key_Down);
    QTest::keyClick(searchBox(), Qt::Key_Down);
    EXPECT_EQ(currentRow(), 2);
    QTest::keyClick(searchBox(), Qt::Key_Up);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), searchBox());
    // Escape clears the search box and brings back the full list of 8.
    QTest::keyClick(searchBox(), Qt::Key_Escape);
    EXPECT_TRUE(searchBox()->text().isEmpty());
    EXPECT_EQ(shownRids().size(), 8);

    // Like_ and Real_ from the options menu: the search runs after a pause in typing.
    child<QAction>("Like_")->trigger();
    child<QAction>("Real_")->trigger();
    EXPECT_TRUE(picker->options().searchAnywhere);
    EXPECT_TRUE(picker->options().searchAsTyped);
    // "oru" is matched anywhere in the name, giving items 1 and 2; exactly one statement shows
    // that the three keystrokes led to a single search after the pause.
    const qint64 before = data->database().statementCount();
    test::typeText(searchBox(), "oru");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownRids() == QList<int>({1, 2}); }, 2000));
    EXPECT_EQ(data->database().statementCount() - before, 1) << "one search for the word typed";

    // A failing search is reported and leaves the list as it was.
    data->database().injectFailure([](const QString &sql) { return sql.contains("FROM Stoklar"); });
    QTest::keyClick(searchBox(), Qt::Key_Return);
    data->database().injectFailure({});
    ASSERT_EQ(responder.errors.size(), 1);
    EXPECT_EQ(str(responder.errors[0].tag), "SQL_STOCK");
    EXPECT_EQ(shownRids(), QList<int>({1, 2}));

    // F12 reports that it handled the key and closes the picker, which clears the search box and
    // closes the model; a second F12 on the closed picker returns false.
    EXPECT_TRUE(picker->handleWindowKey(Qt::Key_F12));
    EXPECT_FALSE(picker->isPickerOpen());
    EXPECT_TRUE(searchBox()->text().isEmpty());
    EXPECT_FALSE(picker->model()->isOpen());
    // opened and closed are each signalled once, in this order.
    EXPECT_EQ(events, QStringList({"opened", "closed"}));
    EXPECT_FALSE(picker->handleWindowKey(Qt::Key_F12));
    // Adding from a closed picker only shows a message and emits no line.
    picker->addCurrentItem();
    EXPECT_EQ(str(responder.lastText()), "\r\nStok tablosu kapalı !");
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_P(StockPickerTest, AddedLineTakesTheChosenPriceAndTheAnswersOfTheQuestion)
{
    test::addSampleStockItems(*db);  // item 1: prices 10.5, 11, 12; discount 10 %
    picker->setBrandSuggestions({"ACME", "BETA"});
    // Each case gives the options and the answers typed into the brand-and-quantity question,
    // along with the line fields expected for item 1.
    struct Case {
        const char *what;
        int price;
        bool ask;
        QString brand, quantity;  // typed into the question; quantity empty: cancelled
        // expected: MARKA, MIKTAR, BIRIM_FIY, ISK_TUT, NET_FIY, TUTAR
        QString marka;
        double miktar, birimFiy, iskTut, netFiy, tutar;
    };
    // Worked case for price 1 with a quantity of 3: 3 × 10.5 = 31.5; 10 % of that is the discount
    // 3.15; the net price is 10.5 − 1.05 = 9.45; the amount is 31.5 − 3.15 = 28.35. "1.000" reads
    // as 1000, so price 2 gives a discount of 1100 and an amount of 9900. Without the question the
    // quantity is 0, so only the unit price is filled in.
    const Case cases[] = {
        {"(kullanma), not asked", 0, false, "", "", "", 0, 0, 0, 0, 0},
        {"price 1, not asked", 1, false, "", "", "", 0, 10.5, 0, 0, 0},
        // A brand typed as a suggestion begins is completed to it.
        {"price 1, asked", 1, true, "acm", "3", "ACME", 3, 10.5, 3.15, 9.45, 28.35},
        {"price 2, asked", 2, true, "yeni marka", "1.000", "yeni marka", 1000, 11, 1100, 9.9, 9900},
        {"price 3, asked, decimal comma", 3, true, "", "2,5", "", 2.5, 12, 3, 10.8, 27},
        {"(kullanma), asked", 0, true, "beta", "5", "BETA", 5, 0, 0, 0, 0},
        {"cancelled", 1, true, "acme", "", "", 0, 0, 0, 0, 0},
    };
    // The picker is opened once, and every case checks that adding a line leaves it open.
    picker->openPicker();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        chosen.clear();
        picker->setOptions({c.ask, false, false, c.price});
        selectRid(1);
        // A question answer is set up only in the cases that ask; the callback receives the modal
        // question widget.
        std::optional<test::ModalAnswer> answer;
        if (c.ask)
            answer.emplace([&](QWidget *modal) {
                EXPECT_EQ(modal->windowTitle(), "Marka & Miktar");
                auto *brand = modal->findChild<QComboBox *>("xmarka_");
                auto *quantity = modal->findChild<QLineEdit *>("xMiktar_");
                EXPECT_EQ(str(modal->findChild<QLineEdit *>("edtCinsi")->text()), "BORU 20'LİK");
                EXPECT_TRUE(brand->currentText().isEmpty());
                EXPECT_EQ(brand->count(), 2);
                EXPECT_EQ(brand->maxVisibleItems(), 25);
                EXPECT_EQ(str(quantity->text()), "0");
                modal->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
                EXPECT_TRUE(brand->hasFocus());
                test::typeText(modal->focusWidget(), c.brand);
                // Enter in the brand box moves focus to the quantity box.
                QTest::keyClick(modal->focusWidget(), Qt::Key_Return);  // Enter moves on
                EXPECT_TRUE(quantity->hasFocus());
                if (c.quantity.isEmpty()) {
                    // F12 in the quantity box cancels the question, so no line is emitted.
                    QTest::keyClick(modal->focusWidget(), Qt::Key_F12);
                    return;
                }
                // The quantity box starts at "0", so its text is selected first and replaced by
                // the typed value.
                quantity->selectAll();
                test::typeText(quantity, c.quantity);
                // F1 confirms the question, and the line is then built from these answers.
                QTest::keyClick(quantity, Qt::Key_F1);
            });
        EXPECT_TRUE(picker->handleWindowKey(Qt::Key_F1));
        if (answer) {
            EXPECT_FALSE(answer->leftOpen);
        }
        EXPECT_TRUE(picker->isPickerOpen()) << "stays open for further items";
        if (c.ask && c.quantity.isEmpty()) {
            EXPECT_TRUE(chosen.isEmpty());
            EXPECT_FALSE(windows->find<Tmarka_miktar>()->confirmed());
            continue;
        }
        ASSERT_EQ(chosen.size(), 1);
        const DocumentLine &line = chosen[0];
        EXPECT_EQ(str(line.CINSI), "BORU 20'LİK");
        EXPECT_EQ(str(line.RENK), "GRİ");
        EXPECT_EQ(str(line.MARKA), str(c.marka));
        EXPECT_TRUE(line.BIRIM.isEmpty());
        EXPECT_EQ(line.AMB_UZUNLUGU, Currency());
        EXPECT_EQ(line.MRID, -1);
        EXPECT_EQ(line.RSTS, LineFlag::New);
        // The 10 % discount rate comes from the item, whatever price is chosen or quantity typed.
        EXPECT_EQ(line.ISK_OR, Currency::fromInt(10));
        EXPECT_EQ(line.MIKTAR, Currency::fromDouble(c.miktar));
        EXPECT_EQ(line.BIRIM_FIY, Currency::fromDouble(c.birimFiy));
        EXPECT_EQ(line.ISK_TUT, Currency::fromDouble(c.iskTut));
        EXPECT_EQ(line.NET_FIY, Currency::fromDouble(c.netFiy));
        EXPECT_EQ(line.TUTAR, Currency::fromDouble(c.tutar));
    }
    EXPECT_TRUE(responder.messages.isEmpty());
    // Double-click adds the item under the mouse as F1 does.
    chosen.clear();
    picker->setOptions({false, false, false, 2});
    auto *grid = child<QTableView>("wwDBGrid2");
    const QModelIndex door = grid->model()->index(shownRids().indexOf(8), 0);
    // Scrolling first makes visualRect a point inside the viewport; a single click comes before
    // the double-click, as it would with a real mouse.
    grid->scrollTo(door);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(door).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(door).center());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(str(chosen[0].CINSI), "BORDO KAPI");
}

TEST_P(StockPickerTest, OptionsAreReadOnlyFromAnExistingFileAndWrittenBack)
{
    const StockPickerOptions own{};  // without ayarlar.ini
    // With no settings file, reading leaves the picker's own defaults and the "Fiyat 1" price
    // choice.
    picker->readOptions();
    EXPECT_EQ(picker->options(), own);
    EXPECT_FALSE(picker->options().askBrandAndQuantity);
    EXPECT_EQ(child<QComboBox>("Price_")->currentText(), "Fiyat 1");

    QFile file(data->settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[SQLConf]\ncsts=1\n");
    file.close();
    // Once the file exists, reading it gives these options even though the file sets only one key.
    picker->readOptions();
    EXPECT_EQ(picker->options(), (StockPickerOptions{true, false, true, 1}));

    picker->setOptions({false, true, true, 0});
    ASSERT_TRUE(picker->writeOptions());
    // A second picker on the same data reads what the first one wrote, including price 0, which
    // shows as "(kullanma)".
    StockPicker other(*data, *windows, editor.get());
    other.readOptions();
    EXPECT_EQ(other.options(), (StockPickerOptions{false, true, true, 0}));
    EXPECT_EQ(other.findChild<QComboBox *>("Price_")->currentText(), "(kullanma)");
}

// Every test in this fixture runs once for each database engine.
OSTRIVO_INSTANTIATE_ENGINES(StockPickerTest);

} // namespace
