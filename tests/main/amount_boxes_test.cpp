// Typed numbers through the real boxes of the main program: a dialog box
// ("Marka & Miktar"), the editor's header boxes and its line grid's cells.
// Turkish notation only; refused texts leave nothing behind.
#include "DocumentEditorTest.h"
#include "main/deliveries/Tteslim_miktar.h"
#include "main/documents/Tmarka_miktar.h"
#include "support/AmountTyping.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace ostrivo;
using test::TypedAmount;
using F = AmountFault;

namespace {

// A quantity as every amount box takes it.
const TypedAmount kQuantityCases[] = {
    {"2,5", 25000, F::None, "2,5"},
    {"1.500", 15000000, F::None, "1.500"},
    {"12.345,50", 123455000, F::None, "12.345,5"},
    {"1,23456", 12346, F::None, "1,2346"},  // rounded, not cut
    {"1,23455", 12346, F::None, "1,2346"},  // a tie to the even digit
    {"2.5", std::nullopt, F::Separator, "2.5"},
    {"10.50", std::nullopt, F::Separator, "10.50"},
    {"abc", std::nullopt, F::Characters, "", true},
    {"1e300", std::nullopt, F::Characters, "1", true},
    {"1e308", std::nullopt, F::Characters, "1", true},
    {"2.5,0", std::nullopt, F::Separator, "2.5", true},
    {"999.999.999.999.999", std::nullopt, F::Range, "999.999.999.999.99", true},
};

// Shows the window and waits until it is active, so QTest key clicks reach it; an ASSERT inside
// this void helper ends only the helper, not the calling test.
void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST(AmountBoxes, MarkaMiktarTakesTheQuantityOnlyInTurkishNotation)
{
    test::RecordingResponder responder;
    for (const TypedAmount &c : kQuantityCases) {
        SCOPED_TRACE(c.typed);
        // A new window for each case, so a value taken in one case cannot carry into the next.
        Tmarka_miktar window;
        activate(&window);
        auto *quantity = window.findChild<ui::AmountEdit *>("xMiktar_");
        ASSERT_NE(quantity, nullptr);
        // typeCase types the case into the box, leaving it with Tab, and reports whether the box
        // took the value; that result decides what Tamam must do.
        const bool taken = test::typeCase(quantity, c, responder,
                                          [&] { QTest::keyClick(quantity, Qt::Key_Tab); });
        window.findChild<QPushButton *>("Button1")->click();
        // Tamam confirms only a taken value: "2,5" gives raw 25000 and confirms, while "2.5" is
        // refused with a separator fault and leaves the window unconfirmed.
        EXPECT_EQ(window.confirmed(), taken) << "Tamam takes nothing refused";
        if (taken) {
            EXPECT_EQ(window.quantity().raw(), *c.raw);
        }
    }
}

TEST(AmountBoxes, TheKeypadDecimalKeyTypesAComma)
{
    test::RecordingResponder responder;
    Tmarka_miktar window;
    activate(&window);
    auto *quantity = window.findChild<ui::AmountEdit *>("xMiktar_");
    quantity->setFocus();
    quantity->selectAll();
    QTest::keyClick(quantity, Qt::Key_2);
    // Key_Period with KeypadModifier is the numeric keypad's decimal key; the box turns it into a
    // comma, so 2, keypad point, 5 reads "2,5" and Tamam takes raw 25000 without a message.
    QTest::keyClick(quantity, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(quantity, Qt::Key_5);
    EXPECT_EQ(quantity->text(), "2,5");
    window.findChild<QPushButton *>("Button1")->click();
    EXPECT_TRUE(responder.messages.isEmpty());
    EXPECT_EQ(window.quantity(), Currency::fromRaw(25000));
}

TEST(AmountBoxes, DeliveryQuantityRefusesAPoint)
{
    test::RecordingResponder responder;
    Tteslim_miktar window(QStringLiteral("ÜRÜN"), Currency::fromInt(2), Currency::fromInt(3),
                          QDate(2026, 12, 13));
    activate(&window);
    auto *quantity = window.findChild<ui::AmountEdit *>("CurrencyEdit4");
    const auto tamam = [&] { window.findChild<QPushButton *>("Button1")->click(); };
    // Both tries use the same window: the refused "2.5" must leave it unaccepted, so the accepted
    // "2,5" afterwards shows that a refusal does not close it.
    EXPECT_FALSE(test::typeCase(quantity, {"2.5", std::nullopt, F::Separator, "2.5"}, responder, tamam));
    EXPECT_FALSE(window.isAccepted());
    EXPECT_TRUE(test::typeCase(quantity, {"2,5", 25000, F::None, "2,5"}, responder, tamam));
    EXPECT_TRUE(window.isAccepted());
    // The expected amount of 5 agrees with the taken 2,5 times the first value passed in, 2.
    EXPECT_EQ(window.values().amount, Currency::fromInt(5));
}

// Each engine gets an editor opened as new, whose header RID stays -1 until a save, together with
// its line grid and the grid's working-set model.
class AmountBoxesTest : public test::DocumentEditorTest {
protected:
    void SetUp() override
    {
        test::DocumentEditorTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        editor = open(EditorMode::New, -1);
        grid = editor->findChild<QTableView *>("wwDBGrid1");
        model = static_cast<WorkingSetModel *>(grid->model());
    }
    ui::AmountEdit *box(const char *name) { return editor->findChild<ui::AmountEdit *>(name); }

    Tyeni_teklif_2 *editor = nullptr;
    QTableView *grid = nullptr;
    WorkingSetModel *model = nullptr;
};

// "1,005" is a tie between two cents and goes to the even one, 1,00 (raw 10000), while "1.234,567"
// rounds up to 1.234,57.
TEST_P(AmountBoxesTest, HeaderBoxesTakeWholeDaysAWholeVatRateAndThePaymentInCents)
{
    const struct {
        const char *box;
        TypedAmount c;
    } cases[] = {
        {"CurrentEditx", {"99999999999", std::nullopt, F::Range, "999999999", true}},
        {"CurrentEditx", {"2.5", std::nullopt, F::Separator, "2.5"}},
        {"CurrentEditx", {"-5", std::nullopt, F::Range, "", true}},
        {"CurrentEditx", {"30", 300000, F::None, "30"}},
        {"CurrentEditx", {"1.000", 10000000, F::None, "1.000"}},
        {"Edit11", {"18,5", std::nullopt, F::NotWhole, "18", true}},
        {"Edit11", {"150", std::nullopt, F::Range, "15", true}},
        {"Edit11", {"abc", std::nullopt, F::Characters, "", true}},
        {"Edit11", {"18", 180000, F::None, "18"}},
        {"CurrencyEdit3", {"250.75", std::nullopt, F::Separator, "250.75"}},
        {"CurrencyEdit3", {"1,005", 10000, F::None, "1,00"}},
        {"CurrencyEdit3", {"1.234,567", 12345700, F::None, "1.234,57"}},
    };
    // All cases run in order on one editor, so what is saved is the last value each box took:
    // 1.000 days, a VAT rate of 18 and a payment of 1.234,57.
    for (const auto &[name, c] : cases) {
        SCOPED_TRACE(std::string(name) + " " + c.typed);
        ui::AmountEdit *edit = box(name);
        ASSERT_NE(edit, nullptr);
        test::typeCase(edit, c, responder, [&] { QTest::keyClick(edit, Qt::Key_Tab); });
    }
    // Saved: the last value taken in each box.
    responder.clear();
    QTest::keyClick(editor, Qt::Key_F5);
    ASSERT_TRUE(responder.messages.isEmpty()) << responder.lastText().toStdString();
    const auto stored = db->rows("SELECT OPSIYON_GUN, KDV_OR, ALINAN_ODEME FROM MTeklif WHERE RID = ?",
                                 {editor->headerRid()});
    ASSERT_TRUE(stored && stored->size() == 1);
    // 1000 comes from "1.000", where the point groups thousands and does not mark decimals.
    EXPECT_EQ(stored->front().value(0).toInt(), 1000);
    EXPECT_EQ(stored->front().value(1).toInt(), 18);
    EXPECT_EQ(stored->front().value(2).toDouble(), 1234.57);
}

// A refused header number stops the save where it is typed.
TEST_P(AmountBoxesTest, ARefusedHeaderNumberStopsTheSave)
{
    ui::AmountEdit *payment = box("CurrencyEdit3");
    payment->setFocus();
    payment->clear();
    // All six keys are taken while typing; the point is judged only when the value is used, so the
    // refusal comes with F5.
    EXPECT_EQ(test::typeKeys(payment, QStringLiteral("250.75"), responder), 6);
    QTest::keyClick(editor, Qt::Key_F5);
    // Exactly one message, the separator refusal under this box's rule; a header RID still at -1
    // and an empty MTeklif show that the save stopped before writing.
    EXPECT_EQ(responder.texts(), QStringList{amountRefusalText(F::Separator, payment->rule())});
    EXPECT_EQ(editor->headerRid(), -1);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM MTeklif").value().toInt(), 0);
}

TEST_P(AmountBoxesTest, GridCellsTakeTheQuantityAndADiscountUpToAHundred)
{
    std::vector<std::pair<WorkingSetModel::Column, TypedAmount>> all = {
        {WorkingSetModel::IskOrani, {"150", std::nullopt, F::Range, "15", true}},
        {WorkingSetModel::IskOrani, {"1.234", std::nullopt, F::Range, "1.2", true}},
        {WorkingSetModel::IskOrani, {"12,5", 125000, F::None, "12,5"}},
        {WorkingSetModel::BirimFiyat, {"12.5", std::nullopt, F::Separator, "12.5"}},
        {WorkingSetModel::BirimFiyat, {"12.345,6789", 123456789, F::None, "12345,6789"}},
    };
    for (const TypedAmount &c : kQuantityCases)
        all.emplace_back(WorkingSetModel::Miktar, c);
    for (const auto &[column, c] : all) {
        SCOPED_TRACE(std::to_string(column) + " " + c.typed);
        // A pending row for each case, discarded at the end, so one case never sees another case's
        // lines.
        const int row = model->appendPendingRow();
        const QModelIndex cell = model->index(row, column);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // edit() opens the cell's editor, which takes focus, so the focused widget is the
        // AmountEdit for this cell.
        auto *edit = qobject_cast<ui::AmountEdit *>(QApplication::focusWidget());
        ASSERT_NE(edit, nullptr);
        // The editor's line count before typing, which tells whether the value got stored.
        const int lines = editor->lines().size();
        responder.clear();
        edit->selectAll();
        // Selecting all and deleting empties the box, so it holds only the typed text.
        QTest::keyClick(edit, Qt::Key_Delete);
        const QString text = QString::fromUtf8(c.typed);
        // An atKey case is refused partway through typing; for example, "150" in the discount
        // column stops at "15" because 150 is over a hundred. Every other case takes all its keys
        // and is judged on Tab.
        EXPECT_EQ(test::typeKeys(edit, text, responder) < text.size(), c.atKey);
        if (!c.atKey)
            QTest::keyClick(edit, Qt::Key_Tab);
        if (c.raw) {
            // A taken value raises no message, adds exactly one line, and reads back from the
            // model as the edit text of its raw value.
            EXPECT_TRUE(responder.messages.isEmpty()) << responder.lastText().toStdString();
            ASSERT_EQ(editor->lines().size(), lines + 1);
            EXPECT_EQ(model->index(row, column).data(Qt::EditRole).toString(),
                      amountEditText(Currency::fromRaw(*c.raw)));
        } else {
            // A refusal gives only this message, keeps focus in the cell and leaves the text typed
            // up to the refusal in the box.
            EXPECT_EQ(responder.texts(), QStringList{amountRefusalText(c.fault, edit->rule())});
            EXPECT_EQ(QApplication::focusWidget(), edit) << "the cell stays open";
            EXPECT_EQ(edit->text().toStdString(), std::string(c.shown));
            QTest::keyClick(edit, Qt::Key_Escape);
        // After Esc the refusal must still be the only message.
        EXPECT_EQ(responder.messages.size(), 1) << "Esc abandons the cell quietly";
            EXPECT_EQ(editor->lines().size(), lines) << "nothing stored";
        }
        // Drops this case's pending row before the next case appends its own.
        model->discardPendingRow();
    }
}

// Instantiates the TEST_P cases above over the engines; gtest runs no parameterised test that is
// never instantiated.
OSTRIVO_INSTANTIATE_ENGINES(AmountBoxesTest);

} // namespace
