// The three document list windows offscreen on both engines: queries from the
// criteria panel, the current row opened in the editor to view, edit or copy,
// the refusal for a row that has gone, the delivery list's default, and the
// options kept in ayarlar.ini.
#include "main/lists/DocumentListModel.h"
#include "main/lists/DocumentListWindow.h"
#include "main/deliveries/Tteslimatlar.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "shared/ini/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "DataModuleTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace ostrivo;

namespace {

// Converts to UTF-8 std::string so that EXPECT_EQ can compare against the UTF-8 literals below and
// failure output shows readable Turkish text.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Relies on DataModuleTest for db, data and windows; OSTRIVO_INSTANTIATE_ENGINES at the end runs
// each TEST_P once per database engine.
class DocumentListWindowTest : public test::DataModuleTest {
protected:
    void addDocument(const char *table, int rid, const QString &firma, int state = 1)
    {
        // The record date is 2024-05-rid, so rid must be a valid day of May (1 to 31); for
        // example, rid 4 is later shown as 04.05.2024. Only the table name is spliced into the
        // SQL; the values are bound.
        const auto done = db->exec(QStringLiteral("INSERT INTO %1 (RID, FIRMA, ILGILI, FDRUMU, "
                                                  "KAYIT_TARIHI, NAKLIYE_BEDELI, KDV_OR) "
                                                  "VALUES (?, ?, ?, ?, ?, 0, 18)")
                                       .arg(table),
                                   {rid, firma, "AYŞE KAYA", state, QDate(2024, 5, rid)});
        // In a void helper, ASSERT_TRUE ends only the helper, so a failed insert is reported but
        // the calling test goes on.
        ASSERT_TRUE(done.ok()) << done.message().toStdString();
    }
    // An order line of `quantity` with `delivered` of it delivered.
    void addOrderLine(int mid, int rid, double quantity, double delivered)
    {
        ASSERT_TRUE(db->exec("INSERT INTO DSparis (RID, MID, CINSI, MIKTAR) VALUES (?, ?, 'KABLO', ?)",
                             {rid, mid, quantity})
                        .ok());
        // A line with nothing delivered gets no DTeslim row at all. S_MRID takes the order number
        // and DS_MRID the line's RID.
        if (delivered > 0) {
            ASSERT_TRUE(db->exec("INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR) VALUES (?, ?, ?, ?)",
                                 {mid, rid, QDate(2024, 6, 1), delivered})
                            .ok());
        }
    }
    template <typename T>
    T *child(QWidget *w, const char *name)
    {
        // EXPECT_NE is used rather than ASSERT_NE because ASSERT needs a void function. A missing
        // widget is reported by name and null is returned.
        T *found = w->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    template <typename Window>
    Window &show()
    {
        // The window is found or made through the window manager; the last test shows that a
        // second show of the same type returns the same object. The active-window wait lets later
        // key presses reach it.
        Window &window = windows->show<Window>(*data, *windows);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    // A key pressed in the window. The offscreen platform activates the status
    // banner when it shows, so the list is made active again first.
    static void press(QWidget &window, Qt::Key key)
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key);
    }
    static std::vector<int> shownNumbers(DocumentListWindow &window)
    {
        std::vector<int> numbers;
        // The document numbers in row order, so one comparison checks both which rows were found
        // and how they are sorted.
        for (int row = 0; row < window.model().rowCount(); ++row)
            numbers.push_back(window.model().number(row));
        return numbers;
    }
    void selectNumber(DocumentListWindow &window, int number)
    {
        // Selects each row whose number matches; with no match, the selection is left unchanged.
        for (int row = 0; row < window.model().rowCount(); ++row)
            if (window.model().number(row) == number)
                child<QTableView>(&window, "wwDBGrid1")->selectRow(row);
    }
    std::vector<Tyeni_teklif_2 *> editors() const
    {
        std::vector<Tyeni_teklif_2 *> found;
        // Keeps the window manager's order; the tests take back() as the editor that was just
        // opened.
        for (QWidget *window : windows->windows())
            if (auto *editor = qobject_cast<Tyeni_teklif_2 *>(window))
                found.push_back(editor);
        return found;
    }

    test::TestProgramFolder home;  // made before the data module reads the program folder
    // Stands in for message boxes and file dialogs: it records messages and supplies answers and
    // chosenFiles.
    test::RecordingResponder responder;
};

TEST_P(DocumentListWindowTest, CurrentRowOpensToViewEditOrCopyAndAVanishedRowIsRefused)
{
    addDocument("MTeklif", 1, "AKDENİZ YAPI");
    addDocument("MTeklif", 2, "BOĞAZİÇİ ELEKTRİK");
    Tteklif_formlari &list = show<Tteklif_formlari>();
    EXPECT_EQ(str(list.windowTitle()), "Kayıtlı Teklif Formları");
    // The grid is empty until a query runs.
    EXPECT_TRUE(list.model().rowCount() == 0) << "nothing is read until a query runs";
    // F8 runs the query; the higher number comes first.
    press(list, Qt::Key_F8);
    ASSERT_EQ(shownNumbers(list), std::vector<int>({2, 1}));

    selectNumber(list, 1);
    // One case per way of opening. A copy is a new document with no header yet, hence rid -1, but
    // it still carries the company name into Edit1.
    const struct {
        const char *how;
        std::function<void()> press;
        EditorMode mode;
        int rid;
    } openings[] = {
        {"F3 looks", [&] { press(list, Qt::Key_F3); }, EditorMode::View, 1},
        {"F2 edits", [&] { press(list, Qt::Key_F2); }, EditorMode::Edit, 1},
        {"BitBtn4 copies into a new quotation", [&] { child<QToolButton>(&list, "BitBtn4")->click(); },
         EditorMode::New, -1},
    };
    for (const auto &opening : openings) {
        // The count taken first proves that exactly one editor came from each opening.
        const std::size_t before = editors().size();
        opening.press();
        ASSERT_EQ(editors().size(), before + 1) << opening.how;
        Tyeni_teklif_2 *editor = editors().back();
        EXPECT_EQ(editor->mode(), opening.mode) << opening.how;
        EXPECT_EQ(editor->kind(), DocumentKind::Quotation) << opening.how;
        EXPECT_EQ(editor->headerRid(), opening.rid) << opening.how;
        EXPECT_EQ(child<QLineEdit>(editor, "Edit1")->text(), "AKDENİZ YAPI") << opening.how;
    }
    // None of the three openings may raise a message.
    EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));

    // Deletes the row in the database while the grid still shows it, so the selected row names a
    // record that no longer exists.
    ASSERT_TRUE(db->exec("DELETE FROM MTeklif WHERE RID = 2").ok());
    selectNumber(list, 2);
    const std::size_t before = editors().size();
    // Opening the vanished row must make no editor and raise exactly one error message.
    child<QToolButton>(&list, "btnLook")->click();
    EXPECT_EQ(editors().size(), before);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(str(responder.messages[0].text), "\r\nKayıt bulunamadı !");
    EXPECT_EQ(str(responder.messages[0].caption), "Hata");
    EXPECT_EQ(responder.messages[0].icon, ui::MsgIcon::Error);
}

// What differs between the three windows: captions, the number column, the
// state labels, the kind of document opened, and the third command.
TEST_P(DocumentListWindowTest, EachListOpensItsOwnDocumentsAndOffersItsOwnCommands)
{
    addDocument("MTeklif", 4, "TEKLİF FİRMASI");
    addDocument("MSparis", 3, "SİPARİŞ FİRMASI", 2);
    // 4 of 10 delivered leaves order 3 with something to deliver, so it also appears in the
    // delivery list.
    addOrderLine(3, 31, 10, 4);
    const struct {
        std::function<DocumentListWindow &()> make;
        const char *caption, *numberTitle, *stateShown, *thirdItem;
        DocumentKind kind;
        int number;
        bool doubleClickTracks;
    } lists[] = {
        {[&]() -> DocumentListWindow & { return show<Tteklif_formlari>(); }, "Kayıtlı Teklif Formları",
         "Teklif Numarası", "Beklemede - 1", "Kopyala(Çoğalt)", DocumentKind::Quotation, 4, false},
        {[&]() -> DocumentListWindow & { return show<Tsparis_formlari>(); }, "Kayıtlı Spariş Formları",
         "Teklif Numarası", "Bitti - 2", "Teslimat Takibi", DocumentKind::Order, 3, false},
        {[&]() -> DocumentListWindow & { return show<Tteslim_edilecekler>(); },
         "Ürün Teslim Edilecek Firmalar", "Spariş No", "Bitti - 2", "Teslimat Takibi",
         DocumentKind::Order, 3, true},
    };
    for (const auto &expected : lists) {
        DocumentListWindow &list = expected.make();
        SCOPED_TRACE(expected.caption);
        EXPECT_EQ(str(list.windowTitle()), expected.caption);
        child<QToolButton>(&list, "BitBtn1")->click();
        ASSERT_EQ(shownNumbers(list), std::vector<int>({expected.number}));
        const DocumentListModel &model = list.model();
        EXPECT_EQ(model.headerData(DocumentListModel::Number, Qt::Horizontal).toString(),
                  expected.numberTitle);
        EXPECT_EQ(model.index(0, DocumentListModel::State).data().toString(), expected.stateShown);
        // addDocument used the number as the day, so order 3 reads 03.05.2024; the format pads the
        // day to two digits.
        EXPECT_EQ(model.index(0, DocumentListModel::RecordDate).data().toString(),
                  QStringLiteral("%1.05.2024").arg(expected.number, 2, 10, QLatin1Char('0')));
        // Four menu actions; the first opens to view, and the third is the one that differs per
        // list.
        ASSERT_EQ(list.popupMenu()->actions().size(), 4);
        EXPECT_EQ(str(list.popupMenu()->actions()[2]->text()), expected.thirdItem);

        list.popupMenu()->actions()[0]->trigger();
        ASSERT_FALSE(editors().empty());
        EXPECT_EQ(editors().back()->mode(), EditorMode::View);
        EXPECT_EQ(editors().back()->kind(), expected.kind);
        EXPECT_EQ(editors().back()->headerRid(), expected.number);

        responder.clear();
        const std::size_t before = editors().size();
        auto *grid = child<QTableView>(&list, "wwDBGrid1");
        // The signal is emitted directly on the first cell. The two saved-form lists open an
        // editor in edit mode, while the delivery list opens delivery tracking instead.
        emit grid->doubleClicked(grid->model()->index(0, 0));
        if (!expected.doubleClickTracks) {
            EXPECT_EQ(editors().size(), before + 1) << "a double-click edits";
            EXPECT_EQ(editors().back()->mode(), EditorMode::Edit);
        } else {
            EXPECT_EQ(editors().size(), before);
            // The tracking window must be visible and hold the order that was double-clicked, here
            // 3.
            const Tteslimatlar *tracking = windows->find<Tteslimatlar>();
            ASSERT_NE(tracking, nullptr) << "a double-click tracks deliveries";
            EXPECT_TRUE(tracking->isVisible());
            EXPECT_EQ(tracking->orderRid(), expected.number);
        }
        responder.clear();
        // chosenFiles answers the export's save dialog with this path; both order lists write
        // liste3.csv, and it is read again each time.
        const QString exported = home.filePath(QStringLiteral("liste%1.csv").arg(expected.number));
        responder.chosenFiles = {exported};
        child<QToolButton>(&list, "BitBtn3")->click();
        QFile file(exported);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "export";
        const QString text = QString::fromUtf8(file.readAll());
        // Each exported row has semicolon-separated fields, for example "Bitti - 2;3;", and the
        // header row carries the number column's title.
        EXPECT_TRUE(text.contains(QStringLiteral("%1;%2;").arg(expected.stateShown).arg(expected.number)))
            << str(text);
        EXPECT_TRUE(text.contains(expected.numberTitle)) << str(text);
    }
}

TEST_P(DocumentListWindowTest, DeliveryListShowsOrdersWithDeliveriesToMakeUnlessAskedOtherwise)
{
    for (int rid = 1; rid <= 4; ++rid)
        addDocument("MSparis", rid, QStringLiteral("FİRMA %1").arg(rid));
    addOrderLine(1, 11, 10, 4);    // open
    addOrderLine(2, 21, 5, 5);     // delivered
    addOrderLine(4, 41, 3, 3);     // one line delivered,
    addOrderLine(4, 42, 2, 1.5);   // the other not: open
    // Order 3 has no lines: nothing to deliver.
    Tteslim_edilecekler &list = show<Tteslim_edilecekler>();
    child<QToolButton>(&list, "BitBtn1")->click();
    // Order 1 has 6 of 10 left and order 4 has 0.5 left on its second line; order 2 is fully
    // delivered and order 3 has no lines, so both are left out.
    EXPECT_EQ(shownNumbers(list), std::vector<int>({4, 1}));

    // The second entry lists the orders the first leaves out: 3 and 2.
    child<QComboBox>(&list, "tesdrmx")->setCurrentIndex(1);
    child<QToolButton>(&list, "BitBtn1")->click();
    EXPECT_EQ(shownNumbers(list), std::vector<int>({3, 2}));

    child<QCheckBox>(&list, "loadAllrec")->setChecked(true);
    // With loadAllrec checked, F9 puts tesdrmx back to its first entry and lists again.
    press(list, Qt::Key_F9);
    EXPECT_EQ(child<QComboBox>(&list, "tesdrmx")->currentIndex(), 0);
    EXPECT_EQ(shownNumbers(list), std::vector<int>({4, 1})) << "a new query lists the open ones again";
}

TEST_P(DocumentListWindowTest, UnreadableCriteriaStopTheQueryAndKeepTheRowsShown)
{
    addDocument("MTeklif", 1, "ŞİŞLİ YAPI");
    addDocument("MTeklif", 2, "KADIKÖY İNŞAAT");
    Tteklif_formlari &list = show<Tteklif_formlari>();
    auto *company = child<QLineEdit>(&list, "Edit3");
    // The spaces are trimmed and the text is uppercased with a dotted İ for i, so it matches
    // "ŞİŞLİ YAPI" but not "KADIKÖY İNŞAAT".
    company->setText(" şişli ");
    press(list, Qt::Key_F8);
    EXPECT_EQ(company->text(), "ŞİŞLİ") << "the panel shows the text as it was compared";
    ASSERT_EQ(shownNumbers(list), std::vector<int>({1}));

    // A fraction, a number out of range and text with letters; each must be refused with a message
    // naming its field.
    const struct {
        const char *edit;
        QString typed;
        const char *message;
    } refusals[] = {
        {"Edit1", "1,5", "\r\nGeçerli bir Teklif Numarası giriniz !"},
        {"Edit1", "-999999", "\r\nGeçerli bir Teklif Numarası giriniz !"},
        {"Edit5", "30 gün", "\r\nGeçerli bir Opsiyon Gün giriniz !"},
    };
    for (const auto &refusal : refusals) {
        responder.clear();
        // Clearing the company leaves the bad field as the only criterion that changed.
        company->clear();
        auto *edit = child<QLineEdit>(&list, refusal.edit);
        edit->setText(refusal.typed);
        press(list, Qt::Key_F8);
        ASSERT_EQ(responder.messages.size(), 1) << refusal.edit;
        EXPECT_EQ(str(responder.messages[0].text), refusal.message);
        EXPECT_EQ(shownNumbers(list), std::vector<int>({1})) << "the previous result stays";
        // Cleared so the next case's refusal comes from its own field alone.
        edit->clear();
    }
}

TEST_P(DocumentListWindowTest, OptionsAreKeptAndAReopenedListShowsItsLastQueryOnlyWhenAskedTo)
{
    addDocument("MSparis", 1, "AKDENİZ YAPI");
    addDocument("MSparis", 2, "BOĞAZİÇİ YAPI");
    addDocument("MSparis", 3, "ÇAĞDAŞ İNŞAAT");
    Tsparis_formlari &list = show<Tsparis_formlari>();
    EXPECT_TRUE(child<QRadioButton>(&list, "styp1")->isChecked()) << "starts with, by default";
    // styp3 with "yapı" finds the two firms whose names end in YAPI rather than start with it.
    child<QRadioButton>(&list, "styp3")->setChecked(true);
    child<QCheckBox>(&list, "loadAllrec")->setChecked(true);
    child<QLineEdit>(&list, "Edit3")->setText("yapı");
    press(list, Qt::Key_F8);
    ASSERT_EQ(shownNumbers(list), std::vector<int>({2, 1}));

    // F12 closes the window, which releases the rows; the options are written to the settings
    // file.
    press(list, Qt::Key_F12);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.model().rowCount(), 0) << "the list is let go when the window closes";
    const IniFile ini(data->settingsFile());
    // The order list keeps its options under its own keys, loadAllrec2 and styp2.
    EXPECT_EQ(str(ini.readString("Ayarlar", "loadAllrec2")), "1");
    EXPECT_EQ(ini.readInteger("Ayarlar", "styp2", -1), 3);
    EXPECT_FALSE(ini.readBool("Ayarlar", "loadAllrec", false)) << "the quotation list's own keys stay";

    // The section is written as AYARLAR while it was read as Ayarlar above; the styp2 check that
    // follows expects the window to pick up the new value.
    IniFile(data->settingsFile()).writeInteger("AYARLAR", "styp2", 2);
    EXPECT_EQ(&show<Tsparis_formlari>(), &list) << "one window, shown again";
    EXPECT_TRUE(child<QRadioButton>(&list, "styp2")->isChecked());
    // loadAllrec was saved as checked, so showing the window again reruns the last query.
    EXPECT_EQ(shownNumbers(list), std::vector<int>({2, 1})) << "opened again with the last query";

    // With the option unchecked, closing and reopening gives an empty grid.
    child<QCheckBox>(&list, "loadAllrec")->setChecked(false);
    list.close();
    show<Tsparis_formlari>();
    EXPECT_EQ(list.model().rowCount(), 0) << "empty until a query runs";
}

// Before a query the empty grid says that F8 lists; once listed, the count
// of what was found shows, and a click on a column title sorts by it, a
// second click the other way, the criteria kept.
TEST_P(DocumentListWindowTest, HintUntilListedThenCountAndSortByAClickedTitle)
{
    addDocument("MTeklif", 1, "BOĞAZİÇİ ELEKTRİK");
    addDocument("MTeklif", 2, "AKDENİZ YAPI");
    addDocument("MTeklif", 3, "ÇAĞDAŞ KABLO");
    // State 2 for document 4 makes the state filter below leave it out.
    addDocument("MTeklif", 4, "AKDENİZ YAPI", 2);
    Tteklif_formlari &list = show<Tteklif_formlari>();
    auto *hint = child<QLabel>(&list, "lblHint");
    auto *count = child<QLabel>(&list, "lblCount");
    ASSERT_TRUE(hint && count);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(str(hint->text()), "Listelemek için F8'e basın.");
    EXPECT_TRUE(count->text().isEmpty());

    // The second entry of form_drm keeps documents 1 to 3 and drops document 4.
    child<QComboBox>(&list, "form_drm")->setCurrentIndex(1);
    press(list, Qt::Key_F8);
    ASSERT_EQ(shownNumbers(list), std::vector<int>({3, 2, 1}));
    EXPECT_FALSE(hint->isVisible());
    // Counted once the first screen is painted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !count->text().isEmpty(); }));
    EXPECT_EQ(str(count->text()), "Bulunan kayıt sayısı: 3");

    // Character-code order: Ç comes after the Latin letters.
    QHeaderView *titles = child<QTableView>(&list, "wwDBGrid1")->horizontalHeader();
    const auto clickCompany = [&] {
        // Five pixels into the Company section, halfway down the header.
        const int x = titles->sectionViewportPosition(DocumentListModel::Company) + 5;
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(x, titles->height() / 2));
    };
    clickCompany();
    // Ascending order: AKDENİZ (2), BOĞAZİÇİ (1), then ÇAĞDAŞ (3).
    EXPECT_EQ(shownNumbers(list), std::vector<int>({2, 1, 3}));
    clickCompany();
    EXPECT_EQ(shownNumbers(list), std::vector<int>({3, 1, 2}));
    // Sorting keeps the same three rows, so the count does not change.
    EXPECT_EQ(str(count->text()), "Bulunan kayıt sayısı: 3");

    press(list, Qt::Key_F9);  // Yeni sorgu: closed again, the hint back
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(count->text().isEmpty());
}

// Runs every TEST_P above once per engine.
OSTRIVO_INSTANTIATE_ENGINES(DocumentListWindowTest);

} // namespace
