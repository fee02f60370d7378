// The catalogs (brands, colours, price lists) on both
// engines: Turkish upper-casing, uniqueness, price-list numbers, the search of
// the list windows and delete.
#include "MasterDataTest.h"
#include "main/ModalAnswer.h"
#include "support/AmountTyping.h"
#include "main/masterdata/CatalogWindows.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ostrivo;
using namespace ostrivo::test;
using masterdata::CatalogEdit;
using masterdata::CatalogKind;

namespace {

// Parameterised fixture on the data module's database. add inserts one row with the value bound as
// a parameter, so 1.0 stays a number. ridOf finds a row's RID by value.
class CatalogTest : public MasterDataTest {
protected:
    void add(const QString &table, const QString &column, const QVariant &value)
    {
        ASSERT_TRUE(db->exec("INSERT INTO " + table + " (" + column + ") VALUES (?)", {value}).ok());
    }
    int ridOf(const QString &table, const QString &column, const QVariant &value)
    {
        // When no value comes back, valueOr gives an empty QVariant and the result is 0, the same
        // as savedRid after a refused save.
        return db->scalar("SELECT RID FROM " + table + " WHERE " + column + " = ?", {value})
            .valueOr({})
            .toInt();
    }
    // Types into Edit1 of the edit window and saves; true when it closed.
    bool saveTyped(CatalogEdit &window, int mode, int rid, const QString &typed)
    {
        // Mode 0 with RID 0 adds a row; mode 1 with a RID changes that row, as the tests use them.
        window.setMode(mode);
        window.setRid(rid);
        window.show();
        auto *edit = child<QLineEdit>(&window, "Edit1");
        edit->clear();
        // A key refused as it is typed ends the typing; nothing is saved then.
        if (typeKeys(edit, typed, responder) == typed.size())
            QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);
        // The window hides only on a successful save; it is then hidden anyway, so the next call
        // starts again from show().
        const bool closed = !window.isVisible();
        window.hide();
        return closed;
    }
};

struct NewValueCase {
    CatalogKind kind;
    QString typed;
    QString refusal;  // empty: stored
    QString stored;   // the value stored, as text
};

// A saved value closes the window with no message, appends one row with the stored text and sets
// savedRid to that row. A refused value gives one warning, leaves the table unchanged and keeps
// savedRid at 0. Trace: "ipek" becomes "İPEK", a duplicate, while "  ıpek  " becomes "IPEK", a new
// brand. "1.250" is read as 1250, but "2.5" is refused for its separator.
TEST_P(CatalogTest, NewValuesAreTrimmedUpperCasedByTheTurkishRuleAndUnique)
{
    add("Markalar", "MARKA", "ABC");
    add("Markalar", "MARKA", "İPEK");
    add("Renkler", "RENK", "IŞIK");
    add("Liste", "LST", 1.0);
    const auto &brand = masterdata::catalogMember(CatalogKind::Brands);
    const auto &colour = masterdata::catalogMember(CatalogKind::Colours);
    const auto &list = masterdata::catalogMember(CatalogKind::PriceLists);
    const AmountRule rule = masterdata::priceListRule();
    const QList<NewValueCase> cases = {
        {CatalogKind::Brands, "abc", brand.duplicateText, {}},
        {CatalogKind::Brands, "ipek", brand.duplicateText, {}},  // i is İ
        {CatalogKind::Brands, "   ", brand.emptyText, {}},
        {CatalogKind::Brands, "  ıpek  ", {}, "IPEK"},  // ı is I: another brand
        {CatalogKind::Colours, "ışık", colour.duplicateText, {}},
        {CatalogKind::Colours, "işik", {}, "İŞİK"},
        {CatalogKind::PriceLists, "-99", amountRefusalText(AmountFault::Range, rule), {}},
        {CatalogKind::PriceLists, "liste", amountRefusalText(AmountFault::Characters, rule), {}},
        {CatalogKind::PriceLists, "2.5", amountRefusalText(AmountFault::Separator, rule), {}},
        {CatalogKind::PriceLists, "1.250", {}, "1250"},
        {CatalogKind::PriceLists, "", list.emptyText, {}},
        {CatalogKind::PriceLists, "1,0", list.duplicateText, {}},
        {CatalogKind::PriceLists, "12,5", {}, "12.5"},
    };
    Tmark_x brands(*data);
    Tcolor_x colours(*data);
    Tlist_x lists(*data);
    for (const NewValueCase &c : cases) {
        SCOPED_TRACE(str(c.typed));
        responder.clear();
        const auto &member = masterdata::catalogMember(c.kind);
        // The same three windows serve every case, so each save relies on setMode, setRid and show
        // to reset them.
        CatalogEdit &window = c.kind == CatalogKind::Brands    ? static_cast<CatalogEdit &>(brands)
                              : c.kind == CatalogKind::Colours ? static_cast<CatalogEdit &>(colours)
                                                               : static_cast<CatalogEdit &>(lists);
        const QStringList before = values(member.table, member.column);
        const bool closed = saveTyped(window, 0, 0, c.typed);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(closed);
            EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.lastText());
            EXPECT_EQ(values(member.table, member.column), before + QStringList{c.stored});
            // For numeric columns the stored text is converted to a double, so the RID lookup
            // compares numbers (for example, "1250" becomes 1250.0).
            EXPECT_EQ(window.savedRid(), ridOf(member.table, member.column,
                                               member.numeric ? QVariant(c.stored.toDouble())
                                                              : QVariant(c.stored)));
        } else {
            EXPECT_FALSE(closed);
            expectOnlyWarning(c.refusal);
            EXPECT_EQ(values(member.table, member.column), before);
            EXPECT_EQ(window.savedRid(), 0);
        }
    }
    EXPECT_TRUE(responder.errors.isEmpty());
}

// Saving a row's own value, even with different spacing or case, is allowed; another row's value
// is refused. Changes keep the row's place, since values orders by RID: ABC becomes ABÇ ahead of
// DEF, and list 2 becomes 3.25 ahead of 2024.1.
TEST_P(CatalogTest, ChangeKeepsItsOwnValueAndRefusesAnotherRowsValue)
{
    add("Markalar", "MARKA", "ABC");
    add("Markalar", "MARKA", "DEF");
    add("Liste", "LST", 2.0);
    add("Liste", "LST", 2024.1);
    const int abc = ridOf("Markalar", "MARKA", "ABC");
    const int list2 = ridOf("Liste", "LST", 2.0);
    const auto &brand = masterdata::catalogMember(CatalogKind::Brands);
    const auto &list = masterdata::catalogMember(CatalogKind::PriceLists);
    Tmark_x brands(*data);
    Tlist_x lists(*data);

    EXPECT_TRUE(saveTyped(brands, 1, abc, " abc "));
    EXPECT_FALSE(saveTyped(brands, 1, abc, "def"));
    expectOnlyWarning(brand.duplicateText);
    responder.clear();
    EXPECT_TRUE(saveTyped(brands, 1, abc, "abç"));
    EXPECT_EQ(values("Markalar", "MARKA"), QStringList({"ABÇ", "DEF"}));

    EXPECT_FALSE(saveTyped(lists, 1, list2, "2024,1"));
    expectOnlyWarning(list.duplicateText);
    responder.clear();
    EXPECT_TRUE(saveTyped(lists, 1, list2, "2,0"));
    EXPECT_TRUE(saveTyped(lists, 1, list2, "3,25"));
    EXPECT_EQ(values("Liste", "LST"), QStringList({"3.25", "2024.1"}));
    EXPECT_TRUE(responder.messages.isEmpty());
}

// Decimals past the fourth are rounded half to even as typed; the rounded
// number is the one compared and stored.
TEST_P(CatalogTest, PriceListNumbersAreRoundedToFourDecimalsAsTyped)
{
    // Trace: 7,50004 rounds to 7.5 and so duplicates this row. 1,23455 lies halfway between 1.2345
    // and 1.2346, and the even last digit gives 1.2346.
    add("Liste", "LST", 7.5);
    Tlist_x lists(*data);
    EXPECT_FALSE(saveTyped(lists, 0, 0, "7,50004"));
    expectOnlyWarning(masterdata::catalogMember(CatalogKind::PriceLists).duplicateText);
    responder.clear();
    EXPECT_TRUE(saveTyped(lists, 0, 0, "1,23455"));
    EXPECT_EQ(values("Liste", "LST"), QStringList({"7.5", "1.2346"}));
    // Refused, because it equals the rounded value stored just before.
    EXPECT_FALSE(saveTyped(lists, 0, 0, "1,2346"));
}

// The current row moves only when the typed text, upper-cased, equals a whole value. "ab" and
// "mav" leave it where it was, "mavi" reaches MAVİ, and "x" changes nothing. btn_edit hands the
// current value to the editor and keeps the edited row current; btn_new appends a row and makes it
// current.
TEST_P(CatalogTest, ListSearchMovesOnlyToAWholeValueAndHandsTheRowToTheEditWindow)
{
    add("Renkler", "RENK", "SİYAH");
    add("Renkler", "RENK", "ABC");
    add("Renkler", "RENK", "MAVİ");
    Tcolors_ list(*data, *windows);
    list.show();
    auto *grid = child<QTableView>(&list, "wwDBGrid1");
    EXPECT_EQ(columnTexts(grid, 0), QStringList({"SİYAH", "ABC", "MAVİ"}));
    EXPECT_EQ(str(grid->model()->headerData(0, Qt::Horizontal).toString()), "Renk");
    auto *search = child<QLineEdit>(&list, "go_record");
    const struct {
        QString typed;
        QString current;
    } steps[] = {{"ab", "SİYAH"}, {"abc", "ABC"}, {"mav", "ABC"}, {"mavi", "MAVİ"}, {"x", "MAVİ"}};
    for (const auto &step : steps) {
        typeInto(search, step.typed);
        EXPECT_EQ(str(grid->currentIndex().data().toString()), str(step.current)) << str(step.typed);
    }

    // The registry's single editor, which the list also opens, so the callback reads the window
    // the click showed.
    auto &editor = windows->single<Tcolor_x>(*data);
    QString handed;
    ModalAnswer answer([&](QWidget *) {
        handed = child<QLineEdit>(&editor, "Edit1")->text();
        typeInto(child<QLineEdit>(&editor, "Edit1"), "lacivert");
        QTest::mouseClick(child<QPushButton>(&editor, "Button1"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(&list, "btn_edit"), Qt::LeftButton);
    EXPECT_EQ(str(handed), "MAVİ");
    EXPECT_FALSE(answer.leftOpen);
    EXPECT_EQ(columnTexts(grid, 0), QStringList({"SİYAH", "ABC", "LACİVERT"}));
    EXPECT_EQ(str(grid->currentIndex().data().toString()), "LACİVERT");

    ModalAnswer added([&](QWidget *) {
        typeInto(child<QLineEdit>(&editor, "Edit1"), "yeşil");
        QTest::mouseClick(child<QPushButton>(&editor, "Button1"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(&list, "btn_new"), Qt::LeftButton);
    EXPECT_EQ(columnTexts(grid, 0).last(), "YEŞİL");
    EXPECT_EQ(str(grid->currentIndex().data().toString()), "YEŞİL") << "the new row is current";
}

// Numbers are shown with a decimal comma (2024.1 appears as "2024,1"), and F3 opens Tlist_x
// holding the current value.
TEST_P(CatalogTest, PriceListWindowHasNoSearchAndShowsNumbersWithTheDecimalComma)
{
    add("Liste", "LST", 2024.1);
    Tlist_ list(*data, *windows);
    list.show();
    EXPECT_EQ(list.findChild<QLineEdit *>("go_record"), nullptr);
    auto *grid = child<QTableView>(&list, "wwDBGrid1");
    EXPECT_EQ(columnTexts(grid, 0), QStringList({"2024,1"}));
    auto &editor = windows->single<Tlist_x>(*data);
    QString handed;
    ModalAnswer answer([&](QWidget *) { handed = child<QLineEdit>(&editor, "Edit1")->text(); });
    // The window's keys work wherever the focus is, as the window system sends them.
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QTest::keyClick(list.windowHandle(), Qt::Key_F3);
    EXPECT_EQ(str(handed), "2024,1");
    EXPECT_EQ(str(answer.seen), "ostrivo::Tlist_x");
}

// The search makes DEF current. The first delete is answered No and removes nothing; the second is
// answered Yes and deletes DEF. Both times the question defaults to No.
TEST_P(CatalogTest, DeleteAsksWithNoAsDefaultAndDeletesTheCurrentRow)
{
    add("Markalar", "MARKA", "ABC");
    add("Markalar", "MARKA", "DEF");
    Tmark_list list(*data, *windows);
    list.show();
    typeInto(child<QLineEdit>(&list, "go_record"), "def");
    for (const ui::MsgAnswer answer : {ui::MsgAnswer::No, ui::MsgAnswer::Yes}) {
        responder.clear();
        responder.answers = {answer};
        QTest::mouseClick(child<QToolButton>(&list, "btn_delete"), Qt::LeftButton);
        ASSERT_EQ(responder.messages.size(), 1);
        const ui::MessageRequest &m = responder.messages[0];
        EXPECT_EQ(str(m.text), str(masterdata::catalogMember(CatalogKind::Brands).deleteQuestion));
        EXPECT_EQ(str(m.caption), "Dikkat");
        EXPECT_EQ(m.icon, ui::MsgIcon::Warning);
        EXPECT_EQ(m.defaultAnswer, ui::MsgAnswer::No);
    }
    EXPECT_EQ(values("Markalar", "MARKA"), QStringList({"ABC"}));
    EXPECT_EQ(columnTexts(child<QTableView>(&list, "wwDBGrid1"), 0), QStringList({"ABC"}));
}

// The duplicate test cannot be made: nothing is written and the failure is
// shown under the helper's name.
TEST_P(CatalogTest, FailedDuplicateTestNeverWrites)
{
    // Any SQL that starts with the brand count query fails, so the save must stop before its
    // INSERT.
    data->database().injectFailure(
        [](const QString &sql) { return sql.startsWith("SELECT COUNT(*) AS RECC FROM Markalar"); });
    Tmark_x brands(*data);
    EXPECT_FALSE(saveTyped(brands, 0, 0, "yeni"));
    // Removed so the later reads run normally.
    data->database().injectFailure({});
    ASSERT_EQ(responder.errors.size(), 1);
    EXPECT_EQ(str(responder.errors[0].tag), "SQLFILTER");
    EXPECT_TRUE(values("Markalar", "MARKA").isEmpty());
}

// Runs each CatalogTest test once for every parameter the macro supplies.
OSTRIVO_INSTANTIATE_ENGINES(CatalogTest);

} // namespace
