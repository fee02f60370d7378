// The companies on both engines: the edit window's rules (upper-casing,
// apostrophes kept, the unique trade name, a row gone meanwhile, failures) and the
// list's search, refresh and export.
#include "MasterDataTest.h"
#include "main/ModalAnswer.h"
#include "main/masterdata/Tfirma_x.h"
#include "main/masterdata/Tfirmalar_.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ostrivo;
using namespace ostrivo::test;

namespace {

// The warning the edit window gives when the typed trade name already belongs to a row; like every
// message text compared in these tests it starts with "\r\n", so expectations must include that
// prefix.
const QString kTaken =
    QStringLiteral("\r\nFirma Ticari Unvanı tanımlı. Girdiğiniz Ticari Unvan Adını değiştiriniz.");

// Texts for the eight boxes in box order Edit1 to Edit8; brace initialisation with fewer values
// leaves the rest empty, so {"yeni firma"} types only the trade name.
struct Company {
    QString firma{}, ilgili{}, unvan{}, adres{}, telefon{}, faks{}, eposta{}, web{};
};

class CompanyTest : public MasterDataTest {
protected:
    // Writes a row straight to the database with the fixed telephone "0212", without going through
    // the window; a failed insert is only reported, and the given rid is returned so a caller can
    // keep it.
    int addCompany(int rid, const QString &firma, const QString &ilgili = "İLGİLİ")
    {
        EXPECT_TRUE(db->exec("INSERT INTO Firmalar (RID, FIRMA, ILGILI, TELEFON) VALUES (?, ?, ?, ?)",
                             {rid, firma, ilgili, "0212"})
                        .ok());
        return rid;
    }
    // Every column of a company, "|"-joined; empty when it does not exist.
    QString stored(int rid)
    {
        // The column order matches Company and the expected "|"-joined strings in the cases.
        const auto rows = db->rows("SELECT FIRMA, ILGILI, UNVAN, ADRES, TELEFON, FAKS, EPOSTA, WEB "
                                   "FROM Firmalar WHERE RID = ?",
                                   {rid});
        // Both a failed query and a missing row give an empty string, which is how a refused or
        // deleted row shows in the expectations.
        if (!rows || rows->empty())
            return {};
        QStringList fields;
        // NULL columns come back as empty strings through toString, so a row with only FIRMA and
        // ILGILI reads "O'NEIL|ILGAZ||||||".
        for (int i = 0; i < 8; ++i)
            fields << rows->front().value(i).toString();
        return fields.join("|");
    }
    void fill(Tfirma_x &window, const Company &c)
    {
        const QString texts[] = {c.firma, c.ilgili, c.unvan, c.adres,
                                 c.telefon, c.faks, c.eposta, c.web};
        for (int i = 0; i < 8; ++i) {
            const QByteArray name = "Edit" + QByteArray::number(i + 1);
            // Index 3 is the address, Edit4, a QPlainTextEdit; typeInto takes a QLineEdit, so the
            // address text is set directly.
            if (i == 3) {
                child<QPlainTextEdit>(&window, name)->setPlainText(texts[i]);
            } else {
                typeInto(child<QLineEdit>(&window, name), texts[i]);
            }
        }
    }
    // Shows the edit window, types the company and saves; true when it closed.
    bool save(Tfirma_x &window, int mode, int rid, const Company &c)
    {
        // Mode and rid must be set before show: showing in mode 1 loads the row into the boxes, as
        // the change test checks right after show.
        window.setMode(mode);
        window.setRid(rid);
        window.show();
        fill(window, c);
        // Button1 saves; the window hides itself only when the save went through, so its
        // visibility right after the click is the result.
        QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);
        const bool closed = !window.isVisible();
        // Hidden in every case so the same window can be shown again for the next save.
        window.hide();
        return closed;
    }
};

TEST_P(CompanyTest, NewCompanyIsStoredUpperCasedAsTypedWithAUniqueName)
{
    // Rid 1 is taken first, so a newly drawn rid must be above 1, and "AKDENİZ YAPI" is already in
    // use.
    addCompany(1, "AKDENİZ YAPI");
    // The cases run in order on one window and build on each other: the fourth stores "O'NEIL",
    // which makes the fifth a duplicate. Texts are trimmed and upper-cased with Turkish rules, so
    // "ılgaz" becomes "ILGAZ" and " istanbul tic. " becomes "İSTANBUL TİC.". A blank name is
    // refused and Edit1 keeps its spaces, while a refused duplicate is left in Edit1 trimmed and
    // upper-cased.
    const struct {
        Company typed;
        QString refusal;  // empty: saved
        QString stored;   // the new row
        QString shownName;  // Edit1 afterwards
    } cases[] = {
        {{"   ", "x"}, "\r\nTicari Unvan boş geçilemez.", {}, "   "},
        {{" akdeniz yapı ", "x"}, kTaken, {}, "AKDENİZ YAPI"},
        {{" istanbul tic. ", " ayşe ", "müdür", "çınar sok.", "0212 'A'", "", "a@b.example",
          "www.b.example"},
         {},
         "İSTANBUL TİC.|AYŞE|MÜDÜR|ÇINAR SOK.|0212 'A'|" "|a@b.example|www.b.example",
         "İSTANBUL TİC."},
        {{"O'NEIL", "ılgaz"}, {}, "O'NEIL|ILGAZ||||||", "O'NEIL"},
        // Stored as typed, apostrophe kept: typed again it is the same company.
        {{"o'neıl"}, kTaken, {}, "O'NEIL"},
    };
    Tfirma_x window(*data);
    for (const auto &c : cases) {
        SCOPED_TRACE(str(c.typed.firma));
        // Each case checks only the messages of its own save.
        responder.clear();
        // Row count before the save; a refused case must leave it unchanged.
        const int before = int(values("Firmalar", "RID").size());
        const bool closed = save(window, 0, 0, c.typed);
        EXPECT_EQ(str(child<QLineEdit>(&window, "Edit1")->text()), str(c.shownName));
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(closed);
            EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.lastText());
            // Above 1 proves a new key was drawn rather than the existing row being reused.
            ASSERT_GT(window.savedRid(), 1);
            EXPECT_EQ(window.rid(), window.savedRid());
            EXPECT_EQ(str(stored(window.savedRid())), str(c.stored));
        } else {
            EXPECT_FALSE(closed);
            expectOnlyWarning(c.refusal);
            // After a refusal the focus is back on the trade name box.
            EXPECT_EQ(window.focusWidget(), child<QLineEdit>(&window, "Edit1"));
            EXPECT_EQ(values("Firmalar", "RID").size(), before);
        }
    }
    // Refusals are warnings only; no case records an error.
    EXPECT_TRUE(responder.errors.isEmpty());
}

TEST_P(CompanyTest, ChangeAcceptsItsOwnNameRefusesAnotherAndStopsWhenTheRowIsGone)
{
    const int akdeniz = addCompany(1, "AKDENİZ YAPI");
    addCompany(2, "EGE TESİSAT");
    Tfirma_x window(*data);

    // Mode 1 with an existing rid: showing fills the boxes from the row and enables Button1.
    window.setMode(1);
    window.setRid(akdeniz);
    window.show();
    EXPECT_EQ(str(child<QLineEdit>(&window, "Edit1")->text()), "AKDENİZ YAPI");
    EXPECT_EQ(str(child<QLineEdit>(&window, "Edit2")->text()), "İLGİLİ");
    EXPECT_TRUE(child<QPushButton>(&window, "Button1")->isEnabled());
    // The address takes no line break: Enter moves on, as everywhere in the window.
    auto *address = child<QPlainTextEdit>(&window, "Edit4");
    address->setFocus();
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), child<QLineEdit>(&window, "Edit5"));
    EXPECT_FALSE(address->toPlainText().contains('\n'));
    window.hide();

    // Another row's name is refused in change mode too, while the row's own name typed in lower
    // case is accepted, so the uniqueness check leaves out the row being changed.
    EXPECT_FALSE(save(window, 1, akdeniz, {"ege tesisat", "x"}));
    expectOnlyWarning(kTaken);
    responder.clear();
    // Boxes left empty overwrite their columns, so the "0212" from addCompany becomes "0324" and
    // the other columns stay empty.
    EXPECT_TRUE(save(window, 1, akdeniz, {"akdeniz yapı", "yeni ilgili", "", "", "0324"}));
    EXPECT_EQ(str(stored(akdeniz)), "AKDENİZ YAPI|YENİ İLGİLİ|||0324|||");

    // Deleted by another workstation before the window opened: it can only be closed.
    window.setMode(1);
    // Rid 99 was never inserted.
    window.setRid(99);
    window.show();
    EXPECT_FALSE(child<QPushButton>(&window, "Button1")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(&window, "Edit1")->text().isEmpty());
    window.hide();

    // Deleted while the window was open: the change is not reported as saved.
    window.setMode(1);
    window.setRid(akdeniz);
    window.show();
    // The row is deleted after show: the boxes hold it, but the update finds nothing to change.
    ASSERT_TRUE(db->exec("DELETE FROM Firmalar WHERE RID = ?", {akdeniz}).ok());
    QTest::mouseClick(child<QPushButton>(&window, "Button1"), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    expectOnly(ui::MsgIcon::Error, "Dikkat", "\r\nKayıt Güncelleme işlemi gerçekleştirilemedi.");
    EXPECT_FALSE(child<QPushButton>(&window, "Button1")->isEnabled());
    // Only row 2 remains; the failed update did not write row 1 back.
    EXPECT_EQ(values("Firmalar", "FIRMA"), QStringList{"EGE TESİSAT"});
    window.hide();
}

TEST_P(CompanyTest, FailedKeyOrInsertWritesNothingAndSaysWhy)
{
    Tfirma_x window(*data);
    // Every statement naming RefCounters or GetRef fails, so drawing the new key fails before any
    // insert and the error is recorded under the tag "GetRecID".
    data->database().injectFailure([](const QString &sql) {
        return sql.contains("RefCounters") || sql.contains("GetRef");
    });
    EXPECT_FALSE(save(window, 0, 0, {"yeni firma"}));
    // An empty function removes the injected failure before the asserts, so later steps run
    // against a working database.
    data->database().injectFailure({});
    ASSERT_EQ(responder.errors.size(), 1);
    EXPECT_EQ(str(responder.errors[0].tag), "GetRecID");
    expectOnly(ui::MsgIcon::Error, "Hata", "\r\nReferans Numarası Alınamadı !");

    responder.clear();
    // A telephone longer than its column (a box that let it through) is
    // refused by the database, and the window names the field.
    child<QLineEdit>(&window, "Edit5")->setMaxLength(40);
    EXPECT_FALSE(save(window, 0, 0, {"yeni firma", "", "", "", QString(21, QLatin1Char('9'))}));
    ASSERT_EQ(responder.errors.size(), 1);
    EXPECT_EQ(str(responder.errors[0].tag), "InsertSQL");
    EXPECT_TRUE(responder.errors[0].text.contains("Telefon alanına en çok 20 karakter"))
        << str(responder.errors[0].text);
    expectOnly(ui::MsgIcon::Error, "Dikkat", "\r\nKayıt işlemi gerçekleştirilemedi.");

    // The transaction around the test and the write cannot be closed.
    for (const int mode : {0, 1}) {
        responder.clear();
        data->database().injectFailure([](const QString &sql) { return sql == "COMMIT"; });
        EXPECT_FALSE(save(window, mode, mode == 0 ? 0 : addCompany(5, "ESKİ"), {"yeni firma"}));
        data->database().injectFailure({});
        ASSERT_EQ(responder.errors.size(), 1);
        EXPECT_EQ(str(responder.errors[0].tag), mode == 0 ? "NewCompany" : "EditCompany");
        EXPECT_TRUE(responder.messages.isEmpty());
    }
    // Only "ESKİ" is left: neither the failed key, the failed insert nor either uncommitted write
    // stored "YENİ FIRMA".
    EXPECT_EQ(values("Firmalar", "FIRMA"), QStringList{"ESKİ"});
}

TEST_P(CompanyTest, ListSearchesByNameOrContactAndKeepsTheSearchWhenReopened)
{
    // "A%B" and "AXB" test whether "%" and "_" act as wildcards; the contacts are searched through
    // the second field.
    addCompany(1, "AKDENİZ YAPI", "AYŞE KAYA");
    addCompany(2, "A%B TİCARET", "MEHMET ÖZ");
    addCompany(3, "AXB TİCARET", "ŞÜKRÜ İNCE");
    Tfirmalar_ list(*data, *windows);
    list.show();
    auto *grid = child<QTableView>(&list, "wwDBGrid1");
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, QStringList({"Ticari Unvan", "İlgili Adı Soyadı", "Telefon", "Faks"}));
    auto *search = child<QLineEdit>(&list, "go_record");
    auto *field = child<QComboBox>(&list, "FilterField_1");
    // Index 0 searches the trade name and index 1 the contact.
    EXPECT_EQ(field->currentText(), "Firma Adı");

    // Leading and trailing spaces are dropped, letters match without regard to case under Turkish
    // rules ("şükrü i" finds "ŞÜKRÜ İNCE"), and a match may sit anywhere in the text. "a_b" finds
    // nothing because "_" does not stand for "X".
    const struct {
        int field;
        QString typed;
        QStringList shown;
    } searches[] = {
        {0, "  ticaret ", {"A%B TİCARET", "AXB TİCARET"}},
        {0, "%", {"A%B TİCARET"}},     // taken literally
        {0, "a_b", {}},
        {1, "şükrü i", {"AXB TİCARET"}},
        {1, "ö", {"A%B TİCARET"}},
    };
    for (const auto &s : searches) {
        SCOPED_TRACE(str(s.typed));
        field->setCurrentIndex(s.field);
        typeInto(search, s.typed);
        // Return runs the search.
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(columnTexts(grid, 0), s.shown);
        EXPECT_EQ(str(search->text()), str(s.typed)) << "the box keeps its text";
    }
    list.hide();
    // A hidden list holds no rows.
    EXPECT_EQ(grid->model()->rowCount(), 0);
    // Showing again reruns the last search, field 1 with "ö", so only "A%B TİCARET" appears.
    list.show();
    EXPECT_EQ(columnTexts(grid, 0), QStringList{"A%B TİCARET"}) << "the search survives";
    // Escape empties the box and brings back all three rows.
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_TRUE(responder.errors.isEmpty());
}

TEST_P(CompanyTest, ListReadsAChangedRowInPlaceAndExportsItsColumns)
{
    addCompany(1, "AKDENİZ YAPI");
    addCompany(2, "EGE TESİSAT");
    Tfirmalar_ list(*data, *windows);
    list.show();
    auto *grid = child<QTableView>(&list, "wwDBGrid1");
    // Selects the second row, "EGE TESİSAT", rid 2.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // The editor the list's buttons open, fetched here so the modal callbacks can type into it.
    auto &editor = windows->single<Tfirma_x>(*data);
    // The callback runs while the editor is shown modally; the save closes it, so leftOpen is
    // false.
    ModalAnswer changed([&](QWidget *) {
        typeInto(child<QLineEdit>(&editor, "Edit1"), "ege tesisat a.ş.");
        QTest::mouseClick(child<QPushButton>(&editor, "Button1"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(&list, "btn_edit"), Qt::LeftButton);
    EXPECT_FALSE(changed.leftOpen);
    EXPECT_EQ(columnTexts(grid, 0), QStringList({"AKDENİZ YAPI", "EGE TESİSAT A.Ş."}));
    EXPECT_EQ(list.currentRid(), 2) << "the cursor stays on the changed row";

    ModalAnswer added([&](QWidget *) {
        typeInto(child<QLineEdit>(&editor, "Edit1"), "yeni");
        QTest::mouseClick(child<QPushButton>(&editor, "Button1"), Qt::LeftButton);
    });
    // After a new row the list is read again and the cursor goes back to the first row, rid 1.
    QTest::mouseClick(child<QToolButton>(&list, "btn_new"), Qt::LeftButton);
    EXPECT_EQ(columnTexts(grid, 0).size(), 3);
    EXPECT_EQ(list.currentRid(), 1) << "read again from the first row";

    QTemporaryDir folder;
    // Answers the file dialog the export opens.
    responder.chosenFiles = {folder.filePath("firmalar.csv")};
    QTest::mouseClick(child<QToolButton>(&list, "BitBtn3"), Qt::LeftButton);
    QFile csv(folder.filePath("firmalar.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The first three bytes written before the header are skipped; lines end in CRLF and fields
    // are separated by ";".
    const QStringList lines = QString::fromUtf8(csv.readAll().mid(3)).split("\r\n");
    EXPECT_EQ(str(lines.value(0)), "Ticari Unvan;İlgili Adı Soyadı;Telefon;Faks");
    // The second line is the changed row; its empty fax gives the trailing ";".
    EXPECT_EQ(str(lines.value(2)), "EGE TESİSAT A.Ş.;İLGİLİ;0212;");

    // With an empty list, change, delete and export do nothing.
    typeInto(child<QLineEdit>(&list, "go_record"), "yok");
    QTest::mouseClick(child<QToolButton>(&list, "BitBtn1"), Qt::LeftButton);
    ASSERT_EQ(grid->model()->rowCount(), 0);
    responder.clear();
    // Records any modal window that opens; none may open for an empty list.
    ModalDismisser dismisser;
    for (const char *button : {"btn_edit", "btn_delete", "BitBtn3"})
        QTest::mouseClick(child<QToolButton>(&list, button), Qt::LeftButton);
    EXPECT_TRUE(dismisser.seen.isEmpty());
    EXPECT_TRUE(responder.messages.isEmpty());
    EXPECT_TRUE(responder.fileRequests.isEmpty());
}

OSTRIVO_INSTANTIATE_ENGINES(CompanyTest);

} // namespace
