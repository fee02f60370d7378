// The stock import window on both engines: workbooks (.xls and .xlsx saved by
// a spreadsheet program) loaded into scratch rows with the preview of what
// Stoklar holds, rows corrected and removed, the transfer in one transaction,
// damaged workbooks, and the sample workbook.
#include "MasterDataTest.h"
#include "main/masterdata/StockImportModel.h"
#include "main/masterdata/Tininex.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Numbering.h"
#include "support/AmountTyping.h"
#include "support/MinimalXls.h"
#include "support/MinimalXlsx.h"
#include "support/ProgramFolder.h"

#include <QAbstractItemModelTester>
#include <functional>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrivo;
using namespace ostrivo::test;
using Col = masterdata::StockImportModel;
using ui::MsgAnswer;

namespace {

// OSTRIVO_SOURCE_DIR is a string literal joined at compile time with the folder part. The name is
// appended at run time.
QString fixture(const char *name)
{
    return QStringLiteral(OSTRIVO_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name);
}

// Every test starts with one colour, BEYAZ, and one stored item, RID 1. Its name matches the first
// workbook row once upper-cased in Turkish, so that row counts as known.
class StockImportTest : public MasterDataTest {
protected:
    void SetUp() override
    {
        MasterDataTest::SetUp();
        // If the base setup skipped the test or failed fatally, the inserts below are not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(db->exec("INSERT INTO Renkler (RENK) VALUES ('BEYAZ')").ok());
        // The known item's colour, KESIT and discount differ from the workbook's. Later checks can
        // then show that only its three prices are replaced.
        ASSERT_TRUE(db->exec("INSERT INTO Stoklar (RID, CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, "
                             "ISKONTO) VALUES (1, 'KUTU PROFİL 40X40', 'MAVİ', 'ESKİ', 10, 11, 12, 3)")
                        .ok());
        // A fresh window for each test, shown so that its grid and buttons are live for clicks and
        // editing.
        window = std::make_unique<Tininex>(*data);
        window->show();
        grid = child<QTableView>(window.get(), "wwDBGrid1");
    }
    void TearDown() override
    {
        // The window was built on *data, so it is destroyed before the base teardown runs.
        window.reset();
        MasterDataTest::TearDown();
    }

    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(window.get(), button), Qt::LeftButton);
    }
    // Chooses the file and presses "Verileri Al" with the given answers.
    void load(const QString &path, QList<MsgAnswer> answers)
    {
        // The path is queued before Button2 asks for a file. The answers are set only afterwards,
        // so they go to the questions Button1 asks.
        responder.chosenFiles << path;
        click("Button2");
        responder.answers = answers;
        click("Button1");
    }
    // Types into a cell's editor and stores the row's edits with "Aktif
    // Satır Değişikliklerini Kaydet".
    void typeInto(const QModelIndex &cell, const QString &text)
    {
        // The editor found as the focus widget only gets focus when the window is active, so tests
        // using this helper activate the window first. The text is set in one go, not key by key.
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QMetaObject::invokeMethod(child<QPushButton>(window.get(), "Button4"), "click");
    }
    // The cell texts of one grid column, top to bottom.
    QStringList column(int c) { return columnTexts(grid, c); }
    // The text of the counts label.
    QString counts() { return child<QLabel>(window.get(), "lblCounts")->text(); }
    // Returns the six stored fields joined by "|". It returns "N rows" when the name matches
    // anything but exactly one row, and "-1 rows" when the query failed.
    QString stock(const QString &name)
    {
        const auto row = db->rows("SELECT RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, ISKONTO FROM Stoklar "
                                  "WHERE CINSI = ?",
                                  {name});
        EXPECT_TRUE(row.ok());
        if (!row || row->size() != 1)
            return QStringLiteral("%1 rows").arg(row ? row->size() : -1);
        QStringList values;
        for (int i = 0; i < 6; ++i)
            values << row->front().value(i).toString();
        return values.join('|');
    }

    std::unique_ptr<Tininex> window;
    QTableView *grid = nullptr;
};

TEST_P(StockImportTest, LoadsEitherWorkbookIntoScratchRowsBesideTheStoredItems)
{
    // Fatal mode stops the test at the first broken model rule while the grid is loaded, reset and
    // loaded again.
    QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The same rows in both workbook formats must give the same questions, texts, grid and counts.
    for (const char *name : {"stock_import.xls", "stock_import.xlsx"}) {
        SCOPED_TRACE(name);
        responder.clear();
        window->hide();
        window->show();  // every showing starts empty
        // One Yes answers the start question. The grid is empty after the new showing, so nothing
        // else is asked.
        load(fixture(name), {MsgAnswer::Yes});
        // Worked from the fixture: 3 rows read, 1 skipped for an empty name and 1 whose price is
        // unreadable. The last sentence warns that the unreadable row waits for correction.
        EXPECT_EQ(str(responder.texts().join(" | ")),
                  str("\r\nAktarım işlemi başlatılacak.\r\ndevam edilsin mi? | "
                      "\r\nVERİ ALMA İŞLEMİ TAMAMLANDI.\r\n\r\nOkunan satır: 3\r\n"
                      "Atlanan satır (Stok Adı boş): 1\r\nFiyatı okunamayan satır: 1\r\n\r\n"
                      "\"Fiyat okunamadı\" satırları düzeltilene kadar aktarılmaz."));
        // The row with an empty name is skipped; texts are trimmed, not upper-cased.
        EXPECT_EQ(column(Col::Name), QStringList({"kutu profil 40x40", "şerit çelik", "ığdır boru"}));
        EXPECT_EQ(column(Col::Price1), QStringList({"12,5", "abc", "1.234,5678"}))
            << "a price that is no number shows as it was";
        // Only the first row matches a stored name, so it is Kayıtlı. The other two are Yeni, even
        // the one whose price cannot be read.
        EXPECT_EQ(column(Col::Kind), QStringList({"Kayıtlı", "Yeni", "Yeni"}));
        // The stored FIYAT1 shows only beside the known item, so the user can compare it with
        // 12,5.
        EXPECT_EQ(column(Col::Stored1), QStringList({"10", "", ""}));
        EXPECT_EQ(column(Col::State), QStringList({"", "Fiyat okunamadı", ""}));
        // Two rows are Yeni, but the abc row is counted under "Fiyat okunamadı" and not as a new
        // stock.
        EXPECT_TRUE(counts().contains("Yeni stok: 1")) << str(counts()) << "a marked row is counted apart";
        EXPECT_TRUE(counts().contains("Fiyatı değişecek: 1")) << str(counts());
        EXPECT_TRUE(counts().contains("Fiyat okunamadı: 1")) << str(counts());
        EXPECT_EQ(values("Stoklar", "CINSI"), QStringList({"KUTU PROFİL 40X40"})) << "nothing stored yet";
    }
    // The grid still holds the three rows of the last case.
    responder.clear();
    // No to the start question stops the load, so those three rows stay and nothing is read.
    load(fixture("stock_import.xls"), {MsgAnswer::No});
    EXPECT_EQ(grid->model()->rowCount(), 3) << "No to the first question loads nothing";
}

TEST_P(StockImportTest, TransferAddsNewItemsUpdatesKnownPricesAndAddsEachColourOnce)
{
    load(fixture("stock_import.xls"), {MsgAnswer::Yes});
    // No to "Liste Temizlensin mi?": the rows come again after the first ones.
    load(fixture("stock_import.xlsx"), {MsgAnswer::Yes, MsgAnswer::No});
    ASSERT_EQ(grid->model()->rowCount(), 6);
    responder.clear();
    responder.answers = {MsgAnswer::Yes};
    // Button5 starts the transfer. Its one confirmation is answered Yes.
    click("Button5");

    // Each workbook has one abc row, so 2 rows stay out of the transfer and the rest are written.
    EXPECT_EQ(str(responder.lastText()),
              "\r\nİşlem tamamlandı.\r\n\r\nFiyatı okunamayan 2 satır aktarılmadı.");
    EXPECT_TRUE(responder.errors.isEmpty());
    // Only the three prices of a known item change.
    EXPECT_EQ(str(stock("KUTU PROFİL 40X40")), "MAVİ|ESKİ|12.5|13.75|15|3");
    EXPECT_EQ(str(stock("ŞERİT ÇELİK")), "0 rows") << "its price abc is not a number";
    // The new name is stored upper-cased the Turkish way (ığdır becomes IĞDIR) and 1.234,5678
    // becomes 1234.5678. Its colour YEŞİL comes from the workbook.
    EXPECT_EQ(str(stock("IĞDIR BORU")), "YEŞİL|Ø20|1234.5678|110|120|10");
    // IĞDIR BORU appears in both workbooks. The first is added ("Eklendi...") and the repeat finds
    // it stored and only updates prices. That leaves RID 1 plus one new key.
    EXPECT_EQ(values("Stoklar", "RID").size(), 2) << "a repeated new name is added once";
    // YEŞİL is named by several rows but is inserted into Renkler once.
    EXPECT_EQ(values("Renkler", "RENK"), QStringList({"BEYAZ", "YEŞİL"}));
    // The row states follow the grid order: rows 1–3 from the .xls, rows 4–6 from the .xlsx.
    EXPECT_EQ(column(Col::State),
              QStringList({"Fiyat Güncellendi...", "Fiyat okunamadı", "Eklendi...",
                           "Fiyat Güncellendi...", "Fiyat okunamadı", "Fiyat Güncellendi..."}));
    // After the transfer the known row's name shows as stored, upper-cased, not as typed in the
    // workbook.
    EXPECT_EQ(column(Col::Name).first(), "KUTU PROFİL 40X40") << "the grid shows the stored form";
    // The repeated IĞDIR BORU in row 6 now shows as Kayıtlı, since the transfer stored it from row
    // 3.
    EXPECT_EQ(column(Col::Kind), QStringList({"Kayıtlı", "Yeni", "Kayıtlı", "Kayıtlı", "Yeni", "Kayıtlı"}));

    // The keys of the new items come from the numbering and stay unique.
    const auto next = db::drawKeys(*db, db::KeySeries::Stoklar, 1);
    ASSERT_TRUE(next.ok());
    // The freshly drawn key is compared with every RID now in Stoklar.
    EXPECT_FALSE(values("Stoklar", "RID").contains(QString::number(next->first)));
}

TEST_P(StockImportTest, AFailedTransferWritesNothingAndLeavesTheRowsAsTheyWere)
{
    load(fixture("stock_import.xlsx"), {MsgAnswer::Yes});
    // One fault per kind of write in the transfer: the colour insert, the item insert and the
    // price update. Each must roll back everything.
    const std::function<bool(const QString &)> failing[] = {
        [](const QString &sql) { return test::insertsInto(sql, "Renkler"); },
        [](const QString &sql) { return test::insertsInto(sql, "Stoklar"); },
        [](const QString &sql) { return sql.contains(QLatin1String("UPDATE Stoklar")); }};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        responder.clear();
        // The fault is set only for this click and removed right after it, so the checks' own
        // queries run normally.
        data->database().injectFailure(failing[step]);
        responder.answers = {MsgAnswer::Yes};
        click("Button5");
        data->database().injectFailure({});

        // Two messages: the confirmation, then the error that says nothing was changed.
        ASSERT_EQ(responder.messages.size(), 2);
        EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Error);
        EXPECT_TRUE(responder.lastText().contains("hiçbir kayıt değiştirilmedi"));
        // After the rollback, Stoklar and Renkler hold exactly what SetUp put there, including the
        // known item's old prices 10, 11 and 12.
        EXPECT_EQ(values("Stoklar", "CINSI"), QStringList({"KUTU PROFİL 40X40"}));
        EXPECT_EQ(str(stock("KUTU PROFİL 40X40")), "MAVİ|ESKİ|10|11|12|3");
        EXPECT_EQ(values("Renkler", "RENK"), QStringList({"BEYAZ"}));
        // The grid is left as loaded: no row marked as added or updated, and names still in their
        // workbook case.
        EXPECT_EQ(column(Col::State), QStringList({"", "Fiyat okunamadı", ""}));
        EXPECT_EQ(column(Col::Name).first(), "kutu profil 40x40");
    }
    // The same loaded rows are transferred with no fault. They store one new item next to the
    // known one, since the abc row is still held back.
    responder.answers = {MsgAnswer::Yes};
    click("Button5");
    EXPECT_EQ(values("Stoklar", "CINSI").size(), 2) << "the same rows transfer once the fault is gone";
}

TEST_P(StockImportTest, RowsCanBeCorrectedAndRemovedBeforeTheTransfer)
{
    load(fixture("stock_import.xls"), {MsgAnswer::Yes});
    // The window must be active so the cell editor gets focus in typeInto.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // A price typed into the grid, stored with "Aktif Satır Değişikliklerini
    // Kaydet"; the mark of a price that would change follows it.
    const QModelIndex price = grid->model()->index(0, Col::Price1);
    // The background marks a price that differs from the stored one. Here 12,5 would replace 10.
    EXPECT_TRUE(price.data(Qt::BackgroundRole).isValid()) << "12,5 would replace 10";
    // Typing "10,0" makes the price equal to the stored 10. The grid shows it as 10 and the mark
    // on that cell goes away.
    typeInto(price, "10,0");
    EXPECT_EQ(column(Col::Price1).first(), "10");
    EXPECT_FALSE(price.data(Qt::BackgroundRole).isValid());
    // FIYAT2 still differs from the stored 11, so its cell keeps its mark.
    EXPECT_TRUE(price.siblingAtColumn(Col::Price2).data(Qt::BackgroundRole).isValid());

    // Deleting asks first; No keeps the row.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // Two answers for two presses of Button3 on the second row: No keeps it, Yes deletes şerit
    // çelik.
    responder.answers = {MsgAnswer::No, MsgAnswer::Yes};
    click("Button3");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    click("Button3");
    EXPECT_EQ(column(Col::Name), QStringList({"kutu profil 40x40", "ığdır boru"}));
    EXPECT_EQ(str(responder.lastText()), "\r\nAktif satır silinecek.\r\n\r\nişleme devam edilsin mi?");
}

// A price or discount typed into the grid is taken in Turkish notation or
// refused in its cell, which stays open; the row keeps its number then.
TEST_P(StockImportTest, TypedPricesAndDiscountsAreTakenInTurkishNotationOnly)
{
    load(fixture("stock_import.xls"), {MsgAnswer::Yes});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The cast takes the grid's model to be the StockImportModel itself, not a proxy over it.
    auto *model = static_cast<Col *>(grid->model());
    using F = AmountFault;
    // Each TypedAmount holds the typed text, the expected raw value (1/10000 units: "12,5" gives
    // 125000), the expected fault, what the box shows after a refusal, and whether the refusal
    // came at a keystroke. For example, "1.234,56789" gives 12345679, so 1234.56789 is rounded to
    // four places. "150" in the discount is refused at its last key and leaves "15".
    const struct {
        int column;
        TypedAmount c;
    } cases[] = {
        {Col::Price1, {"12.5", std::nullopt, F::Separator, "12.5"}},
        {Col::Price1, {"abc", std::nullopt, F::Characters, "", true}},
        {Col::Discount, {"150", std::nullopt, F::Range, "15", true}},
        {Col::Price1, {"1.234,56789", 12345679, F::None, ""}},
        {Col::Discount, {"12,5", 125000, F::None, ""}},
    };
    for (const auto &[column, c] : cases) {
        SCOPED_TRACE(c.typed);
        responder.clear();
        // A copy of row 0 before typing, so a refused entry can be shown to have left both numbers
        // untouched.
        const masterdata::ImportRow before = model->rows().at(0);
        const QModelIndex cell = model->index(0, column);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *edit = qobject_cast<ui::AmountEdit *>(QApplication::focusWidget());
        ASSERT_NE(edit, nullptr);
        // The cell's current text is cleared first, so each case types into an empty box.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        const QString text = QString::fromUtf8(c.typed);
        // typeKeys returns how many keys were taken. Fewer than the text's length means a key was
        // refused on the way.
        EXPECT_EQ(typeKeys(edit, text, responder) < text.size(), c.atKey);
        // Texts refused only as a whole, such as "12.5" with the wrong separator, are refused when
        // Button4 tries to store the row.
        if (!c.atKey)  // "Aktif Satır Değişikliklerini Kaydet"
            QMetaObject::invokeMethod(child<QPushButton>(window.get(), "Button4"), "click");
        const masterdata::ImportRow after = model->rows().at(0);
        const double typed = column == Col::Price1 ? after.FIYAT1 : after.ISKONTO;
        if (c.raw) {
            EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.lastText());
            // The stored double must equal the raw value turned back into a number, for example
            // 125000 into 12.5.
            EXPECT_EQ(typed, Currency::fromRaw(*c.raw).toDouble());
            continue;
        }
        // Exactly one message, the refusal text for this fault under the editor's own rule.
        EXPECT_EQ(responder.texts(), QStringList{amountRefusalText(c.fault, edit->rule())});
        EXPECT_EQ(QApplication::focusWidget(), edit) << "the cell stays open";
        EXPECT_EQ(str(edit->text()), c.shown);
        // After the refusal the still-open cell is abandoned with Esc, which must add no second
        // message.
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(responder.messages.size(), 1) << "Esc abandons the cell quietly";
        // The row read after typing still holds the numbers from before it: nothing refused was
        // stored.
        EXPECT_EQ(after.FIYAT1, before.FIYAT1);
        EXPECT_EQ(after.ISKONTO, before.ISKONTO);
    }
}

// A price that is not a number marks its row until it is corrected in the
// grid: a typed text that is no number leaves the mark, a number clears it.
TEST_P(StockImportTest, AMarkedPriceTransfersOnlyOnceCorrected)
{
    load(fixture("stock_import.xls"), {MsgAnswer::Yes});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The second row is şerit çelik, whose abc price marked it on load.
    const QModelIndex price = grid->model()->index(1, Col::Price1);
    ASSERT_EQ(str(price.siblingAtColumn(Col::State).data().toString()), "Fiyat okunamadı");
    EXPECT_TRUE(price.data(Qt::BackgroundRole).isValid());
    // Any text that is no number keeps the mark, whatever its wording.
    typeInto(price, "on iki");
    EXPECT_EQ(str(price.siblingAtColumn(Col::State).data().toString()), "Fiyat okunamadı")
        << "a typed word is no number either";
    // "7,5" is a number in Turkish notation. The state is cleared and the unread count drops to 0.
    typeInto(price, "7,5");
    EXPECT_EQ(str(price.data().toString()), "7,5");
    EXPECT_EQ(str(price.siblingAtColumn(Col::State).data().toString()), "");
    EXPECT_TRUE(counts().contains("Fiyat okunamadı: 0")) << str(counts());
    responder.answers = {MsgAnswer::Yes};
    click("Button5");
    // The corrected row now transfers. Its price is 7.5, and the other values are the workbook
    // row's: YEŞİL, 20X3, 7.25, 8 and discount 0.
    EXPECT_EQ(str(stock("ŞERİT ÇELİK")), "YEŞİL|20X3|7.5|7.25|8|0");
}

// Esc cancels a cell edit and nothing more; closing the window while rows
// wait for their transfer asks first, and No keeps them.
TEST_P(StockImportTest, EscCancelsOnlyACellEditAndClosingAsksWhileRowsWait)
{
    load(fixture("stock_import.xlsx"), {MsgAnswer::Yes});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QModelIndex name = grid->model()->index(0, Col::Name);
    grid->setCurrentIndex(name);
    grid->edit(name);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("değişti");
    // Esc inside the editor throws away "değişti" and keeps the loaded name.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(str(name.data().toString()), "kutu profil 40x40") << "the edit is dropped";
    // A second Esc, on the grid itself, must neither close the window nor drop the rows.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 3);

    responder.clear();
    responder.answers = {MsgAnswer::No};
    // Rows wait for transfer, so closing asks first. No keeps the window open with its three rows.
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(responder.lastText().contains("aktarılmamış satırlar var")) << str(responder.lastText());
    EXPECT_EQ(grid->model()->rowCount(), 3);
    responder.answers = {MsgAnswer::Yes};
    // Yes lets the close go ahead with the rows still untransferred.
    window->close();
    EXPECT_FALSE(window->isVisible());
}

// Workbooks whose prices and names are formulas, in every form a supplier's
// list comes in: LibreOffice's .xls and .xlsx (scripts/make-workbooks), a
// hand-built Excel 95 (BIFF5) file and a prefixed strict .xlsx. The known
// item's three prices become the formulas' results; a text price in either
// decimal form and a percent discount are read; an error or a word marks the
// row, which is not stored.
TEST_P(StockImportTest, FormulaResultsOfEveryWorkbookFormReachStoklar)
{
    using namespace test::biff;
    // A second known item whose name contains a comma. Each workbook form must replace its prices
    // 6.8, 6.55 and 6.3 with the formula results 7.48, 7.205 and 6.93.
    ASSERT_TRUE(db->exec("INSERT INTO Stoklar (RID, CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, "
                         "ISKONTO) VALUES (9000, 'NYA KABLO 2,5 MM2', 'KIRMIZI', '1X2,5', 6.8, 6.55, "
                         "6.3, 5)")
                    .ok());
    QTemporaryDir dir;
    const QString biff5 = dir.filePath("excel95.xls");
    // Builds a text cell record: the cell head, the text's byte length as 16 bits, then the text's
    // code-page-1254 bytes as given.
    const auto label = [](int row, int column, const QByteArray &cp1254) {
        return record(0x0204, cellHead(row, column) + u16(int(cp1254.size())) + cp1254);
    };
    // The hand-built BIFF5 workbook has one known row and one other row. The known row holds a
    // formula with a number result, a formula whose text result "7,205" comes in the record after
    // it, and a plain number 6.93. The other row's formula has an error result, so it reads as 2
    // rows with 1 unread.
    ASSERT_TRUE(writeXls(biff5,
                         workbook(kBiff5, record(0x0042, u16(1254)),
                                  label(0, 0, "Stok Ad\xFD") + label(1, 0, "NYA KABLO 2,5 MM2")
                                      + formula(1, 3, f64(6.8 * 1.1)) + formula(1, 4, textResult())
                                      + record(0x0207, u16(5) + "7,205") + number(1, 5, 6.93)
                                      + label(2, 0, "V\xDD" "DA") + number(2, 3, 1)
                                      + formula(2, 4, errorResult(0x0F))),
                         "Book"));
    const QString strict = dir.filePath("strict.xlsx");
    // The strict workbook uses the x: prefix and covers several forms. The name comes from the
    // shared strings, 7.48 is an inline text in plain notation and 7,205 is a text formula result
    // in Turkish notation. 6.9300000000000006 must still store as 6.93. The #VALUE! cell marks row
    // 3.
    ASSERT_TRUE(test::writePrefixedStrictXlsx(
        strict,
        "<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>Stok Adı</x:t></x:is></x:c></x:row>"
        "<x:row r=\"2\"><x:c r=\"A2\" t=\"s\"><x:v>0</x:v></x:c>"
        "<x:c r=\"D2\" t=\"inlineStr\"><x:is><x:t>7.48</x:t></x:is></x:c>"
        "<x:c r=\"E2\" t=\"str\"><x:f>TEXT(6.55*1.1)</x:f><x:v>7,205</x:v></x:c>"
        "<x:c r=\"F2\"><x:f>6.3*1.1</x:f><x:v>6.9300000000000006</x:v></x:c>"
        "<x:c r=\"G2\" s=\"1\"><x:v>0.05</x:v></x:c></x:row>"
        "<x:row r=\"3\"><x:c r=\"A3\" t=\"inlineStr\"><x:is><x:r><x:t>VİDA</x:t></x:r></x:is></x:c>"
        "<x:c r=\"D3\" t=\"e\"><x:v>#VALUE!</x:v></x:c></x:row>",
        "<x:si><x:t>NYA KABLO 2,5 MM2</x:t></x:si>"));

    // read and unread are the expected summary counts. newItem is the expected stored ŞERİT ÇELİK,
    // or null where the workbook has no new row that can be stored.
    const struct {
        QString path;
        int read, unread;
        const char *newItem;
    } cases[] = {
        {fixture("formulas.xls"), 4, 2, "|20X3|14.25|7.25|8|10"},
        {fixture("formulas.xlsx"), 4, 2, "|20X3|14.25|7.25|8|10"},
        {biff5, 2, 1, nullptr},
        {strict, 2, 1, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(str(QFileInfo(c.path).fileName()));
        // Each case starts from the same two items: rows added by the previous case are removed
        // and RID 9000's prices are put back.
        ASSERT_TRUE(db->exec("DELETE FROM Stoklar WHERE RID <> 1 AND RID <> 9000").ok());
        ASSERT_TRUE(db->exec("UPDATE Stoklar SET FIYAT1 = 6.8, FIYAT2 = 6.55, FIYAT3 = 6.3 "
                             "WHERE RID = 9000")
                        .ok());
        // Hiding and showing again empties the grid, so only this workbook's rows are loaded.
        window->hide();
        window->show();
        responder.clear();
        load(c.path, {MsgAnswer::Yes});
        EXPECT_TRUE(responder.lastText().contains(
            QStringLiteral("Okunan satır: %1\r\nAtlanan satır (Stok Adı boş): 0\r\n"
                           "Fiyatı okunamayan satır: %2")
                .arg(c.read)
                .arg(c.unread)))
            << str(responder.lastText());
        EXPECT_EQ(column(Col::State).count("Fiyat okunamadı"), c.unread);
        responder.answers = {MsgAnswer::Yes};
        click("Button5");
        EXPECT_TRUE(responder.errors.isEmpty());
        EXPECT_EQ(str(stock("NYA KABLO 2,5 MM2")), "KIRMIZI|1X2,5|7.48|7.205|6.93|5");
        if (c.newItem) {
            EXPECT_EQ(str(stock("ŞERİT ÇELİK")), c.newItem);
        }
        // The count is 3 when the new item was stored, otherwise just RID 1 and RID 9000. No
        // marked row ever adds one.
        EXPECT_EQ(values("Stoklar", "RID").size(), c.newItem ? 3 : 2) << "marked rows are not stored";
    }
}

TEST_P(StockImportTest, AnUnreadableWorkbookIsReportedAndLoadsNothing)
{
    QTemporaryDir dir;
    QFile original(fixture("stock_import.xlsx"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QFile damaged(dir.filePath("bozuk.xlsx"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Only the first 900 bytes of a valid .xlsx are kept, which leaves a cut-off archive.
    damaged.write(original.readAll().left(900));
    damaged.close();

    load(damaged.fileName(), {MsgAnswer::Yes});
    ASSERT_FALSE(responder.messages.isEmpty());
    EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Error);
    EXPECT_TRUE(responder.lastText().startsWith("\r\nExcel dosyası okunamadı.")) << str(responder.lastText());
    EXPECT_EQ(grid->model()->rowCount(), 0);
    // After the failure the load button stays usable and the grid stays shown, so another file can
    // be tried.
    EXPECT_TRUE(child<QPushButton>(window.get(), "Button1")->isEnabled());
    EXPECT_TRUE(grid->isVisible());

    responder.clear();
    // A path with no file gives a warning, not an error, and nothing else.
    load(dir.filePath("yok.xls"), {MsgAnswer::Yes});
    expectOnlyWarning("\r\nDosya bulunamadı.");

    // A sheet longer than the import takes is refused with the limit named.
    const QString longSheet = dir.filePath("uzun.xlsx");
    // Only rows 1 and kImportMaxRows + 1 are written. The sheet's extent passes the limit without
    // writing every row.
    ASSERT_TRUE(test::writeMinimalXlsx(
        longSheet, QStringLiteral("<row r=\"1\"><c><v>1</v></c></row><row r=\"%1\"><c><v>1</v></c></row>")
                       .arg(masterdata::kImportMaxRows + 1)
                       .toUtf8()));
    responder.clear();
    load(longSheet, {MsgAnswer::Yes});
    EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Error);
    EXPECT_TRUE(responder.lastText().endsWith(sheet::detail::tooManyRowsText(masterdata::kImportMaxRows)))
        << str(responder.lastText());
    EXPECT_EQ(grid->model()->rowCount(), 0);

    // An .xls whose compound document is damaged: the window reports the
    // file, whether the reader process ended or answered, and keeps the rows
    // it holds.
    load(fixture("stock_import.xls"), {MsgAnswer::Yes});
    const int loaded = grid->model()->rowCount();
    ASSERT_GT(loaded, 0);
    responder.clear();
    // The second answer, No, declines clearing the list. The damaged file's error must then leave
    // the loaded rows as they were.
    load(fixture("damaged_record.xls"), {MsgAnswer::Yes, MsgAnswer::No});
    ASSERT_FALSE(responder.messages.isEmpty());
    EXPECT_EQ(responder.messages.last().icon, ui::MsgIcon::Error);
    EXPECT_TRUE(responder.lastText().startsWith("\r\nExcel dosyası okunamadı.\r\n\r\n"))
        << str(responder.lastText());
    EXPECT_EQ(grid->model()->rowCount(), loaded);
}

OSTRIVO_INSTANTIATE_ENGINES(StockImportTest);

// Runs without a database engine, on its own responder, program folder and data. The sample button
// only opens a file that lies in the program folder.
TEST(StockImportSample, OpensTheSampleWorkbookOfTheProgramFolder)
{
    RecordingResponder responder;
    TestProgramFolder folder;
    TDATALAR data;
    Tininex window(data);
    QPushButton *sample = window.findChild<QPushButton *>("Button6");
    ASSERT_NE(sample, nullptr);

    sample->click();
    // With no sample in the folder there is one message naming the missing file, and nothing is
    // opened.
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(str(responder.lastText()), "\r\nDosya bulunamadı.\r\n\r\nörnek dosya.xls");
    EXPECT_TRUE(responder.openedUrls.isEmpty());

    ASSERT_TRUE(QFile::copy(QStringLiteral(OSTRIVO_SOURCE_DIR "/data/örnek dosya.xls"),
                            folder.filePath("örnek dosya.xls")));
    // Once the sample is copied in, a click opens it once, through a URL that points at that local
    // file.
    sample->click();
    ASSERT_EQ(responder.openedUrls.size(), 1);
    EXPECT_EQ(str(responder.openedUrls.first().toLocalFile()), str(folder.filePath("örnek dosya.xls")));
    EXPECT_EQ(window.findChild<QWidget *>("Button6")->focusPolicy(), Qt::ClickFocus) << "skipped by Tab";
}

} // namespace

namespace {

// One workbook row as a scratch row: texts trimmed and cut to their field
// size, numbers read with the Turkish decimal separator, 0 where none is.
TEST(StockImportRow, CellsBecomeScratchValues)
{
    // The cells are read in the order name, colour, KESIT, FIYAT1, FIYAT2, FIYAT3, discount. The
    // 75-character name is cut to 70 and the 31-character KESIT to 30.
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const masterdata::ImportRow full = masterdata::importRowFromCells(
        {QString(75, QChar(u'Ş')), " mavi ", QString(31, 'x'), "1.234,5", "12,34567", "abc", ""},
        turkish);
    EXPECT_EQ(full.CINSI, QString(70, QChar(u'Ş')));
    EXPECT_EQ(str(full.RENK), "mavi");
    EXPECT_EQ(full.KESIT.size(), 30);
    EXPECT_EQ(full.FIYAT1, 1234.5);
    EXPECT_EQ(full.FIYAT2, 12.34567) << "rounded only when stored";
    EXPECT_EQ(full.FIYAT3, 0.0);
    // The unread text is kept under its number's slot while the number itself stays 0. Any such
    // slot makes hasUnreadNumber true.
    EXPECT_EQ(str(full.unread[int(masterdata::ImportNumber::Price3)]), "abc") << "kept, and marks the row";
    EXPECT_TRUE(full.hasUnreadNumber());
    EXPECT_EQ(full.ISKONTO, 0.0);

    // A row with only four cells. The cells that are absent count as empty, so their numbers are 0
    // and the row is not marked.
    const masterdata::ImportRow shortRow = masterdata::importRowFromCells({"VİDA", "", "", "2,5"}, turkish);
    EXPECT_EQ(str(shortRow.CINSI), "VİDA");
    EXPECT_EQ(shortRow.FIYAT1, 2.5);
    EXPECT_EQ(shortRow.ISKONTO, 0.0) << "a missing cell is empty";
    EXPECT_FALSE(shortRow.hasUnreadNumber());
}

// A cell's number: the Turkish form first, then the plain one; a percent sign
// on either side is dropped; anything else is no number (never 0).
TEST(StockImportRow, NumbersAreReadInTurkishOrPlainFormOrNotAtAll)
{
    // An empty cell reads as 0. Every case that is no number, including "1,2,3" and "inf", gives
    // no value at all.
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const struct {
        const char *text;
        std::optional<double> number;
    } cases[] = {
        {"1.234,5", 1234.5}, {"14,25", 14.25}, {"14.25", 14.25}, {" 7 ", 7.0}, {"", 0.0},
        {"%10", 10.0},       {"10 %", 10.0},   {"12,5%", 12.5},  {"-3", -3.0},
        {"abc", std::nullopt}, {"on iki", std::nullopt}, {"#DIV/0!", std::nullopt},
        {"%", std::nullopt},   {"inf", std::nullopt},    {"1,2,3", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(masterdata::importNumber(QString::fromUtf8(c.text), turkish), c.number) << c.text;
}

} // namespace
