// The delivery window offscreen on both engines: opened from the order editor
// and from the lists, reloaded for another order while on screen, a delivery
// of the current line with its over-delivery question, every remainder at
// once, deleting a delivery, and the quantity window's rule for "Tamam".
#include "main/lists/DocumentListModel.h"
#include "main/lists/DocumentListWindow.h"
#include "main/deliveries/Tteslim_miktar.h"
#include "main/deliveries/Tteslimatlar.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "shared/ui/AmountEdit.h"
#include "shared/text/DisplayFormat.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "DataModuleTest.h"
#include "ModalAnswer.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace ostrivo;

namespace {

// Converts to std::string so gtest can compare against narrow literals and print the text on
// failure.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Expectations compare Currency values built here, not doubles, so 0,125 or -1,5 match exactly
// what the window holds.
Currency cur(double value)
{
    return Currency::fromDouble(value);
}

// Runs each TEST_P once per database engine through OSTRIVO_INSTANTIATE_ENGINES; db, data and
// windows come from DataModuleTest.
class DeliveryWindowTest : public test::DataModuleTest {
protected:
    // Each pair is (line RID, MIKTAR) and every line costs 2. R_ID 40 and FSERI 'A' are what the
    // title label shows, e.g. "40-7 / A" for order 7.
    void addOrder(int rid, const QString &firma, const QList<std::pair<int, double>> &lines)
    {
        auto done = db->exec("INSERT INTO MSparis (RID, FIRMA, ILGILI, ADRES, FDRUMU, R_ID, FSERI, KDV_OR) "
                             "VALUES (?, ?, 'AYŞE KAYA', 'CADDE 1', 1, 40, 'A', 18)",
                             {rid, firma});
        ASSERT_TRUE(done.ok()) << done.message().toStdString();
        for (const auto &[line, quantity] : lines) {
            done = db->exec("INSERT INTO DSparis (RID, MID, CINSI, MIKTAR, NET_FIY) VALUES (?, ?, ?, ?, 2)",
                            {line, rid, QStringLiteral("ÜRÜN %1").arg(line), quantity});
            ASSERT_TRUE(done.ok()) << done.message().toStdString();
        }
    }
    // TUTAR is 2 × quantity to match the order's price, e.g. 30 delivered is stored as 60.
    void delivered(int order, int line, double quantity)
    {
        ASSERT_TRUE(db->exec("INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR, NET_FIYAT, TUTAR) "
                             "VALUES (?, ?, ?, ?, 2, ?)",
                             {order, line, QDate(2026, 12, 1), quantity, 2 * quantity})
                        .ok());
    }
    int deliveryCount(int order)
    {
        // Counts every delivery row of the order, whichever line it belongs to.
        return db->scalar("SELECT COUNT(*) FROM DTeslim WHERE S_MRID = ?", {order}).value().toInt();
    }
    // EXPECT rather than ASSERT: a missing widget is reported by name and null is returned, so
    // callers that go on must check, as the grid loop does.
    template <typename T>
    T *child(QWidget *w, const char *name)
    {
        T *found = w->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    Tteslimatlar &track(int order)
    {
        // The window is activated and waited for so that key clicks such as F1 reach it.
        Tteslimatlar &window = showDeliveryTracking(*data, *windows, order);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    // Null when no delivery window is registered, which is how a refused opening is detected.
    Tteslimatlar *trackingWindow() const { return windows->find<Tteslimatlar>(); }
    // Looks up the menu by object name and matches the action text exactly; a missing action is a
    // non-fatal failure that returns null.
    static QAction *action(QWidget *window, const char *menu, const QString &text)
    {
        for (QAction *a : window->findChild<QMenu *>(menu)->actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no " << str(text);
        return nullptr;
    }
    // Delivers from the second page's current line: the quantity window is
    // answered with `quantity` (nothing: left as offered) and "Tamam".
    QString deliverTyping(Tteslimatlar &window, std::optional<double> quantity)
    {
        // Holds what the quantity window offered before it was changed, formatted "0.####" so a
        // remainder of 20 reads "20".
        QString offered;
        // The callback runs on the modal window; the test later reads which class it was and
        // whether it stayed open.
        test::ModalAnswer answer([&](QWidget *modal) {
            auto *edit = modal->findChild<ui::AmountEdit *>("CurrencyEdit4");
            offered = FormatDisplay(QStringLiteral("0.####"), edit->amount());
            if (quantity)
                edit->setAmount(cur(*quantity));
            modal->findChild<QPushButton *>("Button1")->click();
        });
        // The quantity window or the banner was the active one last.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // F1 delivers from the current line of the remainders page, opening the quantity window.
        QTest::keyClick(&window, Qt::Key_F1);
        EXPECT_EQ(str(answer.seen), "ostrivo::Tteslim_miktar");
        EXPECT_FALSE(answer.leftOpen);
        return offered;
    }

    test::TestProgramFolder home;  // made before the data module reads the program folder
    // Records every message and answers questions from its answers list; with none given a
    // question is answered No, as the over-delivery test relies on.
    test::RecordingResponder responder;
};

TEST_P(DeliveryWindowTest, ShowsTheOrderAndReloadsForAnotherWhileVisible)
{
    addOrder(7, "AKDENİZ YAPI", {{70, 100}, {71, 4}});
    addOrder(8, "BOĞAZİÇİ ELEKTRİK", {{80, 3}});
    delivered(7, 70, 30);
    Tteslimatlar &window = track(7);
    EXPECT_EQ(str(window.windowTitle()), "Teslimat Takibi");
    EXPECT_EQ(child<QLineEdit>(&window, "Edit1")->text(), "AKDENİZ YAPI");
    EXPECT_EQ(child<QLabel>(&window, "lbl1")->text(), "40-7 / A");
    // Page index 1 is the remaining-quantities page.
    EXPECT_EQ(child<QTabWidget>(&window, "GroupBox2")->currentIndex(), 1) << "remaining quantities first";
    ASSERT_EQ(window.orderLines().size(), 2);
    ASSERT_EQ(window.remainders().size(), 2);
    EXPECT_EQ(window.remainders()[0].remaining, cur(70));
    EXPECT_EQ(window.deliveries().size(), 1);
    auto *remaining = child<QTableView>(&window, "wwDBGrid3");
    EXPECT_EQ(remaining->model()->headerData(3, Qt::Horizontal).toString(), "Teslim\nEdilen Miktar");
    // Column 4 of the remainders grid is the remainder, 100 − 30.
    EXPECT_EQ(remaining->model()->index(0, 4).data().toString(), "70");

    // Asking for order 8 while the window is shown reuses it and replaces its contents.
    Tteslimatlar &again = track(8);
    EXPECT_EQ(&again, &window) << "one window";
    EXPECT_EQ(child<QLineEdit>(&window, "Edit1")->text(), "BOĞAZİÇİ ELEKTRİK");
    ASSERT_EQ(window.orderLines().size(), 1) << "the lines of the first order are gone";
    EXPECT_EQ(window.orderLines()[0].MRID, 80);
    EXPECT_TRUE(window.deliveries().isEmpty());

    window.close();
    ASSERT_TRUE(db->exec("DELETE FROM DSparis WHERE MID = 8").ok());
    ASSERT_TRUE(db->exec("DELETE FROM MSparis WHERE RID = 8").ok());
    // Order 8 was deleted, so the window is shown for 7 again and must reload its two lines.
    track(7);
    EXPECT_EQ(window.orderLines().size(), 2) << "shown again: loaded again";
    // "İncele" opens an editor in view mode for the order on screen, 7.
    action(&window, "mnGox", "İncele")->trigger();
    // Pointing the window at the deleted order makes "Düzenle" fail with the not-found message and
    // open no second editor.
    window.setOrderRid(8);
    action(&window, "mnGox", "Düzenle")->trigger();
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(str(responder.messages[0].text), "\r\nSipariş kaydı bulunmadı !");
    EXPECT_EQ(str(responder.messages[0].caption), "Başarısız");
    // Exactly one editor must exist: the view-mode one for order 7.
    int editors = 0;
    for (QWidget *w : windows->windows())
        if (auto *editor = qobject_cast<Tyeni_teklif_2 *>(w)) {
            ++editors;
            EXPECT_EQ(editor->headerRid(), 7);
            EXPECT_EQ(editor->mode(), EditorMode::View);
        }
    EXPECT_EQ(editors, 1);
}

// After 0,5 delivered of 40,5 the grids show "0,5" and "40", not "1" beside "40".
TEST_P(DeliveryWindowTest, QuantitiesShowTheirDecimalsInEveryGrid)
{
    addOrder(5, "FİRMA", {{50, 40.5}, {51, 1500}});
    delivered(5, 50, 0.5);
    delivered(5, 51, 0.125);
    Tteslimatlar &window = track(5);
    // Each case names a grid, a column and a text expected in some row, so row order does not
    // matter.
    const struct {
        const char *grid;
        int column;
        const char *shown;
    } cases[] = {
        {"wwDBGrid1", 4, "40,5"},  {"wwDBGrid1", 4, "1.500"},
        {"wwDBGrid3", 2, "40,5"},  {"wwDBGrid3", 3, "0,5"},   {"wwDBGrid3", 4, "40"},
        {"wwDBGrid3", 2, "1.500"}, {"wwDBGrid3", 3, "0,125"}, {"wwDBGrid3", 4, "1.499,875"},
        {"wwDBGrid2", 5, "0,5"},   {"wwDBGrid2", 5, "0,125"},
    };
    // The whole column is collected so a failure prints every shown value.
    for (const auto &c : cases) {
        auto *grid = child<QTableView>(&window, c.grid);
        ASSERT_NE(grid, nullptr);
        QStringList column;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            column << grid->model()->index(row, c.column).data().toString();
        EXPECT_TRUE(column.contains(QString::fromUtf8(c.shown)))
            << c.grid << " column " << c.column << ": " << str(column.join(" | "));
    }
}

TEST_P(DeliveryWindowTest, OpenedFromTheOrderEditorAndTheLists)
{
    addOrder(3, "SİPARİŞ FİRMASI", {{30, 10}});
    // A quotation header with RID 9 and no lines, to show the order-only refusal.
    ASSERT_TRUE(db->exec("INSERT INTO MTeklif (RID, FIRMA, FDRUMU, KDV_OR) VALUES (9, 'TEKLİF', 1, 18)").ok());

    Tyeni_teklif_2 *quotation = OpenTeklifForm(*data, *windows, {EditorMode::Edit, DocumentKind::Quotation, 9, false, {}});
    action(quotation, "mnGox", "Teslimat Takibi")->trigger();
    // The refusal opens no delivery window and leaves a single message.
    EXPECT_EQ(trackingWindow(), nullptr);
    EXPECT_EQ(str(responder.lastText()), "\r\nBu bölüm yalnızca SPARİŞ Formunda kullanılabilir !");

    const struct {
        const char *from;
        std::function<void()> open;
    } openers[] = {
        {"the order editor",
         [&] {
             Tyeni_teklif_2 *order = OpenTeklifForm(*data, *windows, {EditorMode::View, DocumentKind::Order, 3, false, {}});
             action(order, "mnGox", "Teslimat Takibi")->trigger();
         }},
        {"the order list",
         [&] {
             // Clicks BitBtn1 then BitBtn4 on the order list, expecting the delivery window to
             // open for order 3.
             auto &list = windows->show<Tsparis_formlari>(*data, *windows);
             child<QToolButton>(&list, "BitBtn1")->click();
             child<QToolButton>(&list, "BitBtn4")->click();
         }},
        {"the delivery list",
         [&] {
             auto &list = windows->show<Tteslim_edilecekler>(*data, *windows);
             child<QToolButton>(&list, "BitBtn1")->click();
             auto *grid = child<QTableView>(&list, "wwDBGrid1");
             // The signal is emitted directly for the first row, standing for a double-click.
             emit grid->doubleClicked(grid->model()->index(0, 0));
         }},
    };
    // Any window left by the previous opener is closed first, so each check sees only the window
    // this opener made.
    for (const auto &opener : openers) {
        if (Tteslimatlar *open = trackingWindow())
            open->close();
        opener.open();
        Tteslimatlar *window = trackingWindow();
        ASSERT_NE(window, nullptr) << opener.from;
        EXPECT_TRUE(window->isVisible()) << opener.from;
        EXPECT_EQ(window->orderRid(), 3) << opener.from;
        EXPECT_EQ(child<QLineEdit>(window, "Edit1")->text(), "SİPARİŞ FİRMASI") << opener.from;
    }
    // Only the quotation refusal is expected: none of the three openers may report anything.
    EXPECT_EQ(responder.messages.size(), 1) << str(responder.texts().join(" | "));
}

TEST_P(DeliveryWindowTest, DeliveringMoreThanRemainsAsksFirst)
{
    addOrder(1, "FİRMA", {{10, 100}});
    // 100 ordered minus 30 and 50 delivered leaves 20, the quantity offered.
    delivered(1, 10, 30);
    delivered(1, 10, 50);
    Tteslimatlar &window = track(1);
    EXPECT_EQ(str(deliverTyping(window, 21)), "20") << "the remainder is offered";
    ASSERT_EQ(responder.messages.size(), 1);
    const ui::MessageRequest &question = responder.messages[0];
    EXPECT_EQ(str(question.text), "\r\nGirdiğiniz Miktar Kalan Sipariş Miktarını AŞIYOR.\r\n\r\nDevam Edilsin Mi?");
    EXPECT_EQ(str(question.caption), "Dikkat");
    EXPECT_EQ(question.icon, ui::MsgIcon::Warning);
    // The question defaults to No; the responder, given no answers, also answers No, so nothing is
    // written.
    EXPECT_EQ(question.defaultAnswer, ui::MsgAnswer::No);
    EXPECT_EQ(deliveryCount(1), 2) << "answered No";

    responder.clear();
    // Accepting the offered 20 equals the remainder exactly, so no question is asked.
    deliverTyping(window, std::nullopt);
    EXPECT_TRUE(responder.messages.isEmpty()) << "the exact remainder asks nothing";
    EXPECT_EQ(deliveryCount(1), 3);
    EXPECT_EQ(window.remainders()[0].remaining, Currency());
    ASSERT_EQ(window.deliveries().size(), 3);
    // Quantity 20 at price 2 gives an amount of 40.
    EXPECT_EQ(window.deliveries().last().quantity, cur(20));
    EXPECT_EQ(window.deliveries().last().amount, cur(40));
    EXPECT_EQ(child<QTableView>(&window, "wwDBGrid2")->currentIndex().row(), 2) << "the new delivery is current";

    // From the first page the remainder is read afresh; a fully delivered line offers 0.
    child<QTabWidget>(&window, "GroupBox2")->setCurrentIndex(0);
    // Yes lets the 1,5 through, taking the line from 0 to −1,5.
    responder.answers = {ui::MsgAnswer::Yes};
    EXPECT_EQ(str(deliverTyping(window, 1.5)), "0");
    EXPECT_EQ(responder.messages.size(), 1) << "over-delivery asked";
    EXPECT_EQ(window.remainders()[0].remaining, cur(-1.5));
}

// Another desk delivers part of the line while the quantity is typed here:
// the remainder offered (and accepted without a question) is no longer there,
// so the over-delivery question is asked after all. No writes nothing and
// shows what is left now.
TEST_P(DeliveryWindowTest, ADeliveryElsewhereWhileTheQuantityIsTypedAsksAgain)
{
    addOrder(2, "FİRMA", {{20, 10}});
    Tteslimatlar &window = track(2);
    // Runs twice: first answered No, then Yes, each time with 4 delivered elsewhere while the
    // quantity window is open.
    for (const ui::MsgAnswer answer : {ui::MsgAnswer::No, ui::MsgAnswer::Yes}) {
        responder.clear();
        responder.answers = {answer};
        test::ModalAnswer typed([&](QWidget *modal) {
            // Inserted while the modal is open, so the offered remainder is already stale when
            // "Tamam" is pressed.
            delivered(2, 20, 4);  // meanwhile, elsewhere
            modal->findChild<QPushButton *>("Button1")->click();
        });
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        EXPECT_FALSE(typed.leftOpen);
        ASSERT_EQ(responder.messages.size(), 1) << str(responder.texts().join(" | "));
        EXPECT_EQ(str(responder.messages[0].text),
                  "\r\nGirdiğiniz Miktar Kalan Sipariş Miktarını AŞIYOR.\r\n\r\nDevam Edilsin Mi?");
    }
    // No: only the other desk's 4, and 6 offered next. Yes: those 6, when 2 were left.
    EXPECT_EQ(deliveryCount(2), 3);
    // Two deliveries of 4 from elsewhere plus this window's 6 make 14.
    EXPECT_EQ(db->scalar("SELECT SUM(MIKTAR) FROM DTeslim WHERE S_MRID = 2").value().toInt(), 4 + 4 + 6);
}

TEST_P(DeliveryWindowTest, AllRemaindersAtOnceAndADeletedDelivery)
{
    addOrder(2, "FİRMA", {{20, 5}, {21, 2}});
    delivered(2, 21, 2);
    Tteslimatlar &window = track(2);
    // Without a given answer the responder says No to the "Uyarı" question, so only the earlier
    // delivery remains.
    action(&window, "mntesx", "Tüm Ürünleri Teslimet")->trigger();
    EXPECT_EQ(deliveryCount(2), 1) << "answered No";
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(str(responder.messages[0].caption), "Uyarı");
    EXPECT_TRUE(responder.messages[0].text.endsWith("\r\n\r\nİşleme Devam Edilsin Mi?"));

    responder.answers = {ui::MsgAnswer::Yes};
    action(&window, "mntesx", "Tüm Ürünleri Teslimet")->trigger();
    EXPECT_EQ(deliveryCount(2), 2);
    EXPECT_EQ(window.remainders()[0].remaining, Currency());
    ASSERT_EQ(window.deliveries().size(), 2);
    EXPECT_EQ(window.deliveries()[1].quantity, cur(5));
    EXPECT_TRUE(child<QTabWidget>(&window, "GroupBox2")->isEnabled());

    // Row 1 is the delivery of 5 just written.
    child<QTableView>(&window, "wwDBGrid2")->selectRow(1);
    responder.clear();
    responder.answers = {ui::MsgAnswer::Yes};
    // ToolButton3 deletes the selected delivery after a warning question, here answered Yes.
    child<QToolButton>(&window, "ToolButton3")->click();
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].icon, ui::MsgIcon::Warning);
    EXPECT_EQ(deliveryCount(2), 1);
    EXPECT_EQ(window.remainders()[0].remaining, cur(5)) << "the deleted quantity is to deliver again";
    EXPECT_TRUE(responder.errors.isEmpty());
}

TEST_P(DeliveryWindowTest, AFailedDeliveryIsReportedAndChangesNothing)
{
    addOrder(4, "FİRMA", {{40, 5}});
    Tteslimatlar &window = track(4);
    // Every insert into DTeslim fails, for the single delivery and for the all-at-once one.
    data->database().injectFailure([](const QString &sql) { return test::insertsInto(sql, "DTeslim"); });
    deliverTyping(window, std::nullopt);
    responder.answers = {ui::MsgAnswer::Yes};
    action(&window, "mntesx", "Tüm Ürünleri Teslimet")->trigger();
    // The injection is removed before the checks query the database.
    data->database().injectFailure({});
    EXPECT_EQ(deliveryCount(4), 0);
    // Each of the two attempts reports one error, and the remainder stays at 5.
    EXPECT_EQ(responder.errors.size(), 2);
    const QStringList texts = responder.texts();
    EXPECT_TRUE(texts.contains("\r\nKayıt işlemi gerçekleştirilemedi.")) << str(texts.join(" | "));
    EXPECT_TRUE(texts.contains("\r\nAktif Ürün İşleme tabi tutulamadı.")) << str(texts.join(" | "));
    EXPECT_EQ(window.remainders()[0].remaining, cur(5));
}

TEST_P(DeliveryWindowTest, DeliveryNoteOfTheCurrentDeliverysDayGoesToTheReportProgram)
{
    addOrder(6, "FİRMA", {{60, 5}});
    Tteslimatlar &window = track(6);
    // With no deliveries, ToolButton5 only reports that there is nothing to print.
    child<QToolButton>(&window, "ToolButton5")->click();
    EXPECT_EQ(str(responder.lastText()), "\r\nYazdırılacak teslimat bulunmadı !");

    delivered(6, 60, 1);
    // A second delivery on a later day; row 1 in the grid is this one once reloaded.
    ASSERT_TRUE(db->exec("INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR) VALUES (6, 60, ?, 2)",
                         {QDate(2026, 12, 5)})
                    .ok());
    // Rows inserted behind the window are seen only after this reload.
    window.LoadOrderDeliveries();
    child<QTableView>(&window, "wwDBGrid2")->selectRow(1);
    // An empty Rapor file in the program folder is enough to be started.
    QFile rapor(home.filePath("Rapor"));
    ASSERT_TRUE(rapor.open(QIODevice::WriteOnly));
    rapor.close();
    // The title expected in the request is the one with the lowest RID.
    const int title = db->scalar("SELECT MIN(RID) FROM Titles").value().toInt();
    test::ModalAnswer answer([](QWidget *titles) {
        QTest::mouseClick(titles->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    });
    child<QToolButton>(&window, "ToolButton5")->click();
    EXPECT_EQ(answer.seen, "ostrivo::Tslc_title");
    const ReportRequest written = readReportRequest(IniFile(home.filePath("ayarlar.ini")));
    EXPECT_TRUE(written.isDeliveryNote());
    EXPECT_EQ(written.mrid, 6);
    EXPECT_EQ(written.tid, title);
    // The request carries the day of the selected delivery, not the first one.
    EXPECT_EQ(written.deliveryDay(), QDate(2026, 12, 5));
    // One program is started: the Rapor path, with no further arguments.
    EXPECT_EQ(responder.startedPrograms, QList<QStringList>{{home.filePath("Rapor")}});
}

// "Tamam" closes the quantity window only with a quantity and an amount.
TEST(DeliveryQuantityWindow, TamamNeedsAQuantityAndAnAmount)
{
    const struct {
        double price, quantity;
        bool accepted;
    } cases[] = {{2, 3, true}, {2, -1, true}, {2, 0, false}, {0, 3, false}};
    for (const auto &c : cases) {
        Tteslim_miktar window(QStringLiteral("ÜRÜN"), cur(c.price), cur(c.quantity), QDate(2026, 12, 13));
        window.show();
        // On opening, the amount field already shows price × quantity in the ",0.00;-,0.00"
        // format.
        EXPECT_EQ(window.findChild<QLineEdit *>("CurrencyEdit1")->text(),
                  FormatDisplay(QStringLiteral(",0.00;-,0.00"), cur(c.price * c.quantity)));
        window.findChild<QPushButton *>("Button1")->click();
        EXPECT_EQ(window.isAccepted(), c.accepted) << c.price << " × " << c.quantity;
        // A refused "Tamam" leaves the window shown and not accepted.
        EXPECT_EQ(window.isVisible(), !c.accepted) << c.price << " × " << c.quantity;
        if (c.accepted) {
            EXPECT_EQ(window.values().amount, cur(c.price * c.quantity));
            EXPECT_EQ(window.values().date, QDate(2026, 12, 13));
        }
    }
}

// Runs every DeliveryWindowTest case on each engine.
OSTRIVO_INSTANTIATE_ENGINES(DeliveryWindowTest);

} // namespace
