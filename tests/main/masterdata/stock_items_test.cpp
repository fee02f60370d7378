// The stock items on both engines: the colour question, numbers rounded to four
// decimals, the unique name with its two refusal texts, and the list.
#include "MasterDataTest.h"
#include "main/ModalAnswer.h"
#include "main/masterdata/Tstoklar_.h"
#include "main/masterdata/Tstoklar_x.h"
#include "shared/ui/AmountEdit.h"
#include "support/AmountTyping.h"
#include "shared/db/BulkInsert.h"
#include "shared/text/TrText.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ostrivo;
using namespace ostrivo::test;

namespace {

// The question asked when the typed colour is not in Renkler, compared word for word.
const QString kColourQuestion =
    QStringLiteral("\r\nGirdiğiniz RENK tanımsız. \r\n\r\nTanımlamak ister misiniz?");

// An item as typed into the window. numbers fills the boxes in order, starting with Edit4, and
// boxes left out stay empty.
struct Item {
    QString cinsi{}, renk{}, kesit{};
    QStringList numbers{};  // typed into Edit4 to Edit7
};

// Every test starts with the colour MAVİ in Renkler.
class StockTest : public MasterDataTest {
protected:
    void SetUp() override
    {
        MasterDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(db->exec("INSERT INTO Renkler (RENK) VALUES (?)", {"MAVİ"}).ok());
    }
    // A stored item with FIYAT1 4.25 and the other numbers 0, used as the name a save must collide
    // with.
    void addItem(int rid, const QString &cinsi, const QString &renk)
    {
        ASSERT_TRUE(db->exec("INSERT INTO Stoklar (RID, CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, "
                             "ISKONTO) VALUES (?, ?, ?, '', 4.25, 0, 0, 0)",
                             {rid, cinsi, renk})
                        .ok());
    }
    // Every column but the key, "|"-joined, numbers as the engine gives them.
    QString stored(int rid)
    {
        // The three text columns come as stored. The four numbers are printed as shortest
        // decimals, so 12.3457 shows as stored and 0 shows as "0".
        const auto rows = db->rows("SELECT CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, ISKONTO "
                                   "FROM Stoklar WHERE RID = ?",
                                   {rid});
        // An empty string when no item has this key, so a failed save compares unequal.
        if (!rows || rows->empty())
            return {};
        QStringList fields;
        for (int i = 0; i < 7; ++i)
            fields << (i < 3 ? rows->front().value(i).toString()
                             : QString::number(rows->front().value(i).toDouble(), 'f',
                                               QLocale::FloatingPointShortest));
        return fields.join("|");
    }
    // Sets the mode and key before showing, types each field and presses Button1. It returns true
    // when the window closed, which means the save was taken. It then hides the window so the next
    // call starts from a hidden one.
    bool save(Tstoklar_x &window, int mode, int rid, const Item &item)
    {
        window.setMode(mode);
        window.setRid(rid);
        window.show();
        typeInto(child<QLineEdit>(&window, "Edit1"), item.cinsi);
        typeInto(child<QComboBox>(&window, "Edit2")->lineEdit(), item.renk);
        typeInto(child<QLineEdit>(&window, "Edit3"), item.kesit);
        for (int i = 0; i < item.numbers.size(); ++i)
            typeInto(child<QLineEdit>(&window, QByteArray("Edit" + QByteArray::number(4 + i))),
                     item.numbers[i]);
        QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);
        const bool closed = !window.isVisible();
        window.hide();
        return closed;
    }
};

// Prices and the discount as typed: Turkish notation, a discount from 0 to
// 100; a refused text stays in its box with the focus and is not saved.
TEST_P(StockTest, PricesAndDiscountAreTakenInTurkishNotationOnly)
{
    Tstoklar_x window(*data);
    window.setMode(0);
    window.setRid(0);
    window.show();
    // The window is activated so the typed keys and Tab reach the boxes.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    typeInto(child<QLineEdit>(&window, "Edit1"), "kablo");
    using F = AmountFault;
    const struct {
        const char *box;
        TypedAmount c;
    } cases[] = {
        {"Edit4", {"12.5", std::nullopt, F::Separator, "12.5"}},
        {"Edit4", {"1e308", std::nullopt, F::Characters, "1", true}},
        {"Edit4", {"12,5", 125000, F::None, "12,5"}},
        {"Edit5", {"1.234,5", 12345000, F::None, "1.234,5"}},
        {"Edit7", {"150", std::nullopt, F::Range, "15", true}},
        {"Edit7", {"1.234", std::nullopt, F::Range, "1.2", true}},
        {"Edit7", {"-1", std::nullopt, F::Range, "", true}},
        {"Edit7", {"7,5", 75000, F::None, "7,5"}},
    };
    for (const auto &[name, c] : cases) {
        SCOPED_TRACE(std::string(name) + " " + c.typed);
        auto *box = child<ui::AmountEdit>(&window, name);
        // Tab leaves the box. That is where a refusal of the whole text, such as the wrong
        // separator in "12.5", must appear.
        typeCase(box, c, responder, [box] { QTest::keyClick(box, Qt::Key_Tab); });
    }
    responder.clear();
    QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);
    EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.lastText());
    // The last accepted value of each box is saved. Edit4 holds 12,5, Edit5 1.234,5, Edit6 was
    // never typed into and gives 0, and Edit7 holds 7,5. The name is upper-cased.
    EXPECT_EQ(str(stored(window.savedRid())), "KABLO|||12.5|1234.5|0|7.5");

    // A refused price stops the save where it is typed.
    window.setMode(0);
    window.show();
    typeInto(child<QLineEdit>(&window, "Edit1"), "boru");
    auto *price = child<ui::AmountEdit>(&window, "Edit6");
    price->setFocus();
    responder.clear();
    // "10.50" passes key by key. The separator fault appears when Button1 checks the box, and then
    // the window stays open and BORU is not stored.
    typeKeys(price, "10.50", responder);
    child<QPushButton>(&window, "Button1")->click();
    EXPECT_EQ(responder.texts(), QStringList{amountRefusalText(F::Separator, price->rule())});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Stoklar WHERE CINSI = 'BORU'").value().toInt(), 0);
    window.hide();
}

TEST_P(StockTest, UnknownColourIsAddedOnYesAndTheItemIsSavedEitherWay)
{
    // The stored KABLO makes the last case a duplicate.
    addItem(1, "KABLO", "MAVİ");
    const struct {
        Item item;
        QList<ui::MsgAnswer> answers;
        bool asked;
        QString warning;  // refusal of the item after the question
        QStringList colours;  // Renkler afterwards
    } cases[] = {
        {{"boru", "mavi"}, {}, false, {}, {"MAVİ"}},
        {{"kanal", "gri"}, {ui::MsgAnswer::No}, true, {}, {"MAVİ"}},
        {{"priz", "beyaz"}, {ui::MsgAnswer::Yes}, true, {}, {"MAVİ", "BEYAZ"}},
        {{"sigorta", ""}, {}, false, {}, {"MAVİ", "BEYAZ"}},
        // The colour stays added although the item is refused.
        {{"kablo", "sarı"}, {ui::MsgAnswer::Yes}, true,
         "\r\nCinsi tanımlı. Cinsi bölümünü değiştiriniz.", {"MAVİ", "BEYAZ", "SARI"}},
    };
    Tstoklar_x window(*data);
    for (const auto &c : cases) {
        SCOPED_TRACE(str(c.item.cinsi));
        responder.clear();
        responder.answers = c.answers;
        // The same window is reused across all cases.
        const bool closed = save(window, 0, 0, c.item);
        QList<ui::MessageRequest> rest = responder.messages;
        if (c.asked) {
            ASSERT_FALSE(rest.isEmpty());
            const ui::MessageRequest question = rest.takeFirst();
            EXPECT_EQ(str(question.text), str(kColourQuestion));
            EXPECT_EQ(str(question.caption), "Uyarı");
            EXPECT_EQ(question.icon, ui::MsgIcon::Question);
            EXPECT_EQ(question.defaultAnswer, ui::MsgAnswer::Yes);
        }
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(closed);
            EXPECT_TRUE(rest.isEmpty());
            // The stored name and colour must equal the typed ones upper-cased the Turkish way.
            EXPECT_EQ(str(stored(window.savedRid()).section('|', 0, 1)),
                      str(TrUpperCase(c.item.cinsi) + "|" + TrUpperCase(c.item.renk)));
        } else {
            EXPECT_FALSE(closed);
            ASSERT_EQ(rest.size(), 1);
            EXPECT_EQ(str(rest[0].text), str(c.warning));
        }
        EXPECT_EQ(values("Renkler", "RENK"), c.colours);
    }
    // The colour list is read again at every showing.
    window.setMode(0);
    window.show();
    auto *colours = child<QComboBox>(&window, "Edit2");
    QStringList offered;
    for (int i = 0; i < colours->count(); ++i)
        offered << colours->itemText(i);
    // A new showing rereads Renkler: BEYAZ, MAVİ and SARI in sorted order, with nothing chosen.
    EXPECT_EQ(offered, QStringList({"BEYAZ", "MAVİ", "SARI"}));
    EXPECT_TRUE(colours->currentText().isEmpty());
    window.hide();
    EXPECT_TRUE(responder.errors.isEmpty());
}

TEST_P(StockTest, NumbersAreStoredRoundedToFourDecimals)
{
    Tstoklar_x window(*data);
    // 12,34567 is rounded to 12.3457 when stored. Edit5, left empty, becomes 0.
    ASSERT_TRUE(save(window, 0, 0, {"kablo", "mavi", "3x2,5", {"12,34567", "", "1.234,5", "7,5"}}));
    EXPECT_EQ(str(stored(window.savedRid())), "KABLO|MAVİ|3X2,5|12.3457|0|1234.5|7.5");

    // The change window shows them with the display pattern and keeps them.
    window.setMode(1);
    window.setRid(window.savedRid());
    window.show();
    QStringList shown;
    for (const char *name : {"Edit4", "Edit5", "Edit6", "Edit7"})
        shown << child<ui::AmountEdit>(&window, name)->text();
    // The change window shows the stored numbers in Turkish notation. Pressing Button1 with no
    // edits must store the same values again.
    EXPECT_EQ(shown, QStringList({"12,3457", "0", "1.234,5", "7,5"}));
    QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(str(stored(window.savedRid())), "KABLO|MAVİ|3X2,5|12.3457|0|1234.5|7.5");
    // Ties go to the even last digit.
    ASSERT_TRUE(save(window, 1, window.savedRid(), {"kablo", "mavi", "", {"0,00005", "0,00015"}}));
    EXPECT_EQ(str(stored(window.savedRid()).section('|', 3, 4)), "0|0.0002");
}

TEST_P(StockTest, NameIsUniqueWhateverTheColourWithItsOwnTextForAChange)
{
    addItem(1, "KABLO", "MAVİ");
    addItem(2, "BORU", "MAVİ");
    Tstoklar_x window(*data);
    // The name is trimmed and upper-cased before the uniqueness check, so " kablo " collides with
    // KABLO.
    EXPECT_FALSE(save(window, 0, 0, {" kablo ", "mavi"}));
    expectOnlyWarning("\r\nCinsi tanımlı. Cinsi bölümünü değiştiriniz.");
    responder.clear();
    // Renaming item 2 to a name item 1 holds is refused with the change window's own wording.
    EXPECT_FALSE(save(window, 1, 2, {"kablo", "mavi"}));
    expectOnlyWarning("\r\nCinsi bölümü tanımlı. Cinsi bölümünü değiştiriniz.");
    responder.clear();
    EXPECT_FALSE(save(window, 0, 0, {"  ", "mavi"}));
    expectOnlyWarning("\r\nCinsi bölümü boş geçilemez.");
    responder.clear();
    // Saving item 2 under its own name is no collision. ø16 is stored unchanged.
    EXPECT_TRUE(save(window, 1, 2, {"boru", "mavi", "ø16"}));
    EXPECT_EQ(str(stored(2)), "BORU|MAVİ|ø16|4.25|0|0|0") << "ø has no Turkish capital";
    EXPECT_TRUE(responder.messages.isEmpty());

    window.setMode(1);
    // No item has the key 77, so the change window cannot save.
    window.setRid(77);
    window.show();
    EXPECT_FALSE(child<QPushButton>(&window, "Button1")->isEnabled()) << "the item is gone";
    window.hide();
}

// However long the list, it is read with one statement.
TEST_P(StockTest, ListReadsEveryItemWithOneStatementAndShowsNumbersOnTheRight)
{
    QList<QVariantList> rows;
    // Zero-padded names sort ÜRÜN 0001 first. Odd numbers are MAVİ and even ones GRİ, which gives
    // 300 of each.
    for (int i = 1; i <= 600; ++i)
        rows << QVariantList{i, QStringLiteral("ÜRÜN %1").arg(i, 4, 10, QLatin1Char('0')),
                             i % 2 ? "MAVİ" : "GRİ", "", 38.0, 4.25, 12.3457, 7.5};
    ASSERT_TRUE(db::insertRows(*db, "Stoklar",
                               {"RID", "CINSI", "RENK", "KESIT", "FIYAT1", "FIYAT2", "FIYAT3",
                                "ISKONTO"},
                               rows)
                    .ok());
    Tstoklar_ list(*data, *windows);
    // Only statements run while the list is shown are counted: all 600 rows must come from one.
    const qint64 before = data->database().statementCount();
    list.show();
    EXPECT_EQ(data->database().statementCount() - before, 1);
    auto *grid = child<QTableView>(&list, "wwDBGrid1");
    ASSERT_EQ(grid->model()->rowCount(), 600);
    QStringList titles, first;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        first << grid->model()->index(0, c).data().toString();
    }
    EXPECT_EQ(titles, QStringList({"Cinsi", "Renk", "Kesit/Ayrıntı", "Fiyat 1", "Fiyat 2",
                                   "Fiyat 3", "İskonto %"}));
    // Prices and the discount show in Turkish notation with at least two decimals (38,00) and up
    // to four (12,3457).
    EXPECT_EQ(first, QStringList({"ÜRÜN 0001", "MAVİ", "", "38,00", "4,25", "12,3457", "7,50"}));
    const auto alignment = [&](int column) {
        return Qt::Alignment(grid->model()->index(0, column).data(Qt::TextAlignmentRole).toInt());
    };
    EXPECT_FALSE(alignment(0) & Qt::AlignRight);
    EXPECT_TRUE(alignment(3) & Qt::AlignRight);

    // Filtering on the second filter field by "gri" leaves the 300 items whose colour is GRİ.
    child<QComboBox>(&list, "FilterField_1")->setCurrentIndex(1);
    typeInto(child<QLineEdit>(&list, "go_record"), "gri");
    QTest::keyClick(child<QLineEdit>(&list, "go_record"), Qt::Key_Return);
    EXPECT_EQ(grid->model()->rowCount(), 300);
}

// Runs every test of this fixture once for each database engine.
OSTRIVO_INSTANTIATE_ENGINES(StockTest);

} // namespace
