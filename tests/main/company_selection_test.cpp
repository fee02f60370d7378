// The company selection of a new quotation on both engines: the find filter,
// continuing with a stored or a typed company, storing a typed one with a
// drawn key, the failures that must store nothing, and the picker role.
#include "DataModuleTest.h"
#include "ModalAnswer.h"
#include "main/data/TDATALAR.h"
#include "main/documents/CompanySelection.h"
#include "main/documents/Tyeni_teklif_1.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/shell/MainCommands.h"
#include "main/shell/Tmain_form.h"
#include "main/ui/WindowRegistry.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

using namespace ostrivo;

namespace {

// Turns a QString into std::string so EXPECT_EQ and << can print the Turkish texts in gtest
// failure messages.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Joins the six texts in a fixed order with "|", the same order companies() uses after the key
// minus EPOSTA and WEB, so one string comparison checks every field at once.
QString joined(const CompanyTexts &c)
{
    return QStringList{c.FIRMA, c.ILGILI, c.UNVAN, c.ADRES, c.TELEFON, c.FAKS}.join("|");
}

// A case passes when the find text appears literally inside the trade name or the contact, once it
// is trimmed and upper-cased the Turkish way. An empty or blank find matches everything.
TEST(CompanyFind, MatchesTradeNameOrContactInTurkishUpperCase)
{
    const CompanyTexts company{"İZMİR IŞIK TİCARET", "AYŞE ÇİFTÇİ", "", "", "", ""};
    const struct {
        QString find;
        bool matches;
    } cases[] = {
        {"", true},
        {"  ", true},
        {"izmir", true},        // i becomes İ
        {"ışık", true},         // ı stays I
        {"isik", false},        // i is İ, not I
        {" tic ", true},        // trimmed, found inside
        {"çiftçi", true},       // the contact
        {"ayşe çif", true},
        {"%", false},           // no wildcards
        {"İZMİR_IŞIK", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(companyMatches(company, c.find), c.matches) << str(c.find);
    // normaliseCompany is expected to trim and Turkish-upper-case the name, contact, title and
    // address, but to leave telephone and fax exactly as typed; " ıspartakule " becomes
    // "ISPARTAKULE" while " faks " keeps its blanks and lower case.
    EXPECT_EQ(str(joined(normaliseCompany({" acme ş ", " ali ", " müdür ", " ıspartakule ",
                                           " 0212 ", " faks "}))),
              "ACME Ş|ALİ|MÜDÜR|ISPARTAKULE| 0212 | faks ");
}

// Runs once per engine through OSTRIVO_INSTANTIATE_ENGINES. Each test starts with three companies
// keyed 5 to 7, so any key drawn later must be above 7.
class CompanySelectionTest : public test::DataModuleTest {
protected:
    void SetUp() override
    {
        test::DataModuleTest::SetUp();
        // The base SetUp may skip this engine or fail fatally; inserting then would act on a
        // database that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        addCompany(5, "ACME", "ALİ VELİ");
        addCompany(6, "İZMİR IŞIK", "ZEYNEP");
        addCompany(7, "ÇORLU MAKİNA", "IŞIL İNCE");
    }

    // Fills every column: title "MÜDÜR", address "ADRES " plus the name, phones 0212 and 0213, and
    // empty mail and web; the picker test expects exactly these texts.
    void addCompany(int rid, const QString &firma, const QString &ilgili)
    {
        ASSERT_TRUE(db->exec("INSERT INTO Firmalar (RID, FIRMA, ILGILI, UNVAN, ADRES, TELEFON, "
                             "FAKS, EPOSTA, WEB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {rid, firma, ilgili, "MÜDÜR", "ADRES " + firma, "0212", "0213", "",
                              ""})
                        .ok());
    }
    // "RID:FIRMA|ILGILI|UNVAN|ADRES|TELEFON|FAKS|EPOSTA|WEB" of every company.
    QStringList companies()
    {
        QStringList list;
        // Ordered by RID, so a newly stored company with a higher key shows up at the end of the
        // expected list.
        const auto rows = db->rows("SELECT RID, FIRMA, ILGILI, UNVAN, ADRES, TELEFON, FAKS, "
                                   "EPOSTA, WEB FROM Firmalar ORDER BY RID");
        EXPECT_TRUE(rows.ok()) << str(rows.message());
        // If the query fails the list stays empty, after the EXPECT above has already recorded the
        // failure.
        if (rows)
            for (const QSqlRecord &r : rows.value()) {
                QStringList values;
                // Starts at 1 because column 0, the RID, goes before the colon instead.
                for (int i = 1; i < r.count(); ++i)
                    values << r.value(i).toString();
                list << r.value(0).toString() + ":" + values.join("|");
            }
        return list;
    }
    // The editors opened so far: mode, kind, header key and the company they show.
    struct OpenedEditor {
        EditorMode mode;
        DocumentKind kind;
        int headerRid;
        CompanyTexts company;
    };
    // Keeps only the Tyeni_teklif_2 windows in the registry. Edit4 is looked up as a
    // QPlainTextEdit and the other edits as QLineEdit, because findChild finds nothing when asked
    // for the wrong type.
    QList<OpenedEditor> editors() const
    {
        QList<OpenedEditor> list;
        for (QWidget *w : windows->windows())
            if (auto *editor = qobject_cast<Tyeni_teklif_2 *>(w)) {
                const auto text = [editor](const char *name) {
                    return editor->findChild<QLineEdit *>(name)->text();
                };
                // Fields are filled in CompanyTexts order: FIRMA, ILGILI, UNVAN, ADRES, TELEFON,
                // FAKS.
                list << OpenedEditor{editor->mode(), editor->kind(), editor->headerRid(),
                                     {text("Edit1"), text("Edit2"), text("Edit3"),
                                      editor->findChild<QPlainTextEdit *>("Edit4")->toPlainText(),
                                      text("Edit5"), text("Edit6")}};
            }
        return list;
    }
    // Runs the new-quotation command on a temporary main form, which is destroyed at return. The
    // window comes back through the registry, not through the form.
    Tyeni_teklif_1 &showSelection()
    {
        Tmain_form form(*data, *windows);
        form.runCommand(cmd::newQuotation);
        Tyeni_teklif_1 *window = windows->find<Tyeni_teklif_1>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window && window->isVisible());
        return *window;
    }
    template <typename T>
    static T *child(QWidget *window, const char *name)
    {
        // When the child is absent the failure names it, but the caller still gets null.
        T *found = window->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStringList gridNames(Tyeni_teklif_1 &window)
    {
        // Reads the trade-name column of the rows the grid shows now, with any filter applied,
        // from top to bottom.
        QAbstractItemModel *model = child<QTableView>(&window, "wwDBGrid1")->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, Tyeni_teklif_1::FirmaColumn).data().toString();
        return names;
    }
    static void type(Tyeni_teklif_1 &window, const char *edit, const QString &text)
    {
        auto *box = child<QLineEdit>(&window, edit);
        // Clearing first makes the typed text replace the previous case's text rather than add to
        // it.
        box->clear();
        test::typeText(box, text);
    }
    static void activate(QWidget *window)
    {
        // Fails the test if the window never becomes active, before any keys are sent to it.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    static void pressF3(Tyeni_teklif_1 &window)
    {
        activate(&window);
        // In these tests F3 on Edit1 continues with the company in the edits.
        QTest::keyClick(child<QLineEdit>(&window, "Edit1"), Qt::Key_F3);
    }

    // Records the messages and error reports the code under test produces; answers holds the
    // replies to give its questions and is set per case.
    test::RecordingResponder responder;
};

TEST_P(CompanySelectionTest, FindFiltersTheLoadedListAsTyped)
{
    Tyeni_teklif_1 &window = showSelection();
    EXPECT_EQ(gridNames(window), QStringList({"ACME", "ÇORLU MAKİNA", "İZMİR IŞIK"}));
    auto *find = child<QLineEdit>(&window, "go_record");
    // Taken after the list is loaded. The equal count after the loop shows that filtering ran no
    // query.
    const qint64 statements = data->database().statementCount();
    const struct {
        QString typed;
        QStringList shown;
    } cases[] = {
        {"i", {"ACME", "ÇORLU MAKİNA", "İZMİR IŞIK"}},  // İ in ALİ VELİ, MAKİNA, İZMİR
        {"ış", {"ÇORLU MAKİNA", "İZMİR IŞIK"}},  // ı is I: IŞIK, and IŞIL of the contact
        {"ışık", {"İZMİR IŞIK"}},
        {"isik", {}},                             // i is İ, never I
        {" ze", {"İZMİR IŞIK"}},                       // the contact
        {"x", {}},
    };
    // Each case clears the box and retypes, so no case builds on the one before it.
    for (const auto &c : cases) {
        find->clear();
        test::typeText(find, c.typed);
        EXPECT_EQ(gridNames(window), c.shown) << str(c.typed);
    }
    EXPECT_EQ(data->database().statementCount(), statements) << "no query per keystroke";
    // Esc must empty the box and bring all three rows back without closing the window.
    QTest::keyClick(find, Qt::Key_Escape);
    EXPECT_TRUE(find->text().isEmpty());
    EXPECT_EQ(gridNames(window).size(), 3);
    EXPECT_TRUE(window.isVisible()) << "Esc in the find box only clears it";

    addCompany(4, "DENİZLİ", "");
    addCompany(8, "IĞDIR", "");
    // Rows inserted after loading appear only once the grid's mnYenile action is triggered.
    child<QTableView>(&window, "wwDBGrid1")->findChild<QAction *>("mnYenile")->trigger();
    EXPECT_EQ(gridNames(window),
              QStringList({"ACME", "ÇORLU MAKİNA", "DENİZLİ", "IĞDIR", "İZMİR IŞIK"}))
        << "in the Turkish alphabet";
    EXPECT_TRUE(responder.errors.isEmpty());
    window.close();
}

TEST_P(CompanySelectionTest, ContinuingOpensAnEditorAndStoresOnlyWhenAsked)
{
    const QStringList before = companies();
    struct Case {
        const char *what;
        QString typedName;
        QList<ui::MsgAnswer> answers;
        bool asked;
        bool stored;
    };
    // Only the typed name differs between cases. "  acme " matches ACME and asks nothing; an
    // unknown name asks once and is stored only on Yes.
    const Case cases[] = {
        {"stored name with blanks and lower case", "  acme ", {}, false, false},
        {"new company, not stored", "yeni firma", {ui::MsgAnswer::No}, true, false},
        {"new company, stored", "o'neil şirketi", {ui::MsgAnswer::Yes}, true, true},
    };
    Tyeni_teklif_1 &window = showSelection();
    QStringList expected = before;
    int editorsOpened = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        responder.clear();
        // Set before F3 so that a question, if one is asked, gets this case's reply.
        responder.answers = c.answers;
        type(window, "Edit1", c.typedName);
        type(window, "Edit2", " ali ");
        type(window, "Edit3", "müdür");
        auto *address = child<QPlainTextEdit>(&window, "Edit4");
        address->clear();
        test::typeText(address, "ışıklar cad. 5");
        type(window, "Edit5", " 0212 ");
        type(window, "Edit6", "yok");
        pressF3(window);

        // The expected texts come from normaliseCompany itself, so the test checks that the window
        // applies it; for "  acme " FIRMA is "ACME".
        const CompanyTexts normal = normaliseCompany(
            {c.typedName, " ali ", "müdür", "ışıklar cad. 5", " 0212 ", "yok"});
        EXPECT_EQ(str(child<QLineEdit>(&window, "Edit1")->text()), str(normal.FIRMA));
        // The address is upper-cased too: "ışıklar cad. 5" becomes "IŞIKLAR CAD. 5".
        EXPECT_EQ(str(address->toPlainText()), "IŞIKLAR CAD. 5");
        // An ASSERT here stops the case before messages[0] is read when no question was asked.
        ASSERT_EQ(responder.messages.size(), c.asked ? 1 : 0) << str(responder.texts().join("|"));
        if (c.asked) {
            EXPECT_EQ(str(responder.messages[0].text),
                      "\r\nFirma kaydı bulunamadı. Tanımlamak istermisiniz?");
            EXPECT_EQ(str(responder.messages[0].caption), "Uyarı");
        }
        if (c.stored) {
            // The stored row takes the largest RID, above the seeded 7. Its EPOSTA and WEB read
            // back as "-", hence the "|-|-" suffix.
            const auto rid = db->scalar("SELECT MAX(RID) FROM Firmalar").valueOr({}).toInt();
            EXPECT_GT(rid, 7) << "a drawn key";
            expected << QString::number(rid) + ":" + joined(normal) + "|-|-";
        }
        EXPECT_EQ(companies(), expected);
        const QList<OpenedEditor> opened = editors();
        // Every case opens one more editor, whether or not it stored a company, so the counts run
        // 1, 2, 3.
        ASSERT_EQ(opened.size(), ++editorsOpened);
        EXPECT_EQ(opened.last().mode, EditorMode::New);
        EXPECT_EQ(opened.last().kind, DocumentKind::Quotation);
        EXPECT_EQ(opened.last().headerRid, -1);
        EXPECT_EQ(str(joined(opened.last().company)), str(joined(normal)));
        EXPECT_TRUE(window.isVisible()) << "stays open for the next quotation";
        EXPECT_TRUE(responder.errors.isEmpty());
    }
    // The last row by key is the stored "o'neil şirketi": its apostrophe is kept, and its i and ı
    // become İ and I.
    EXPECT_TRUE(companies().last().startsWith(QString::number(
        db->scalar("SELECT MAX(RID) FROM Firmalar").valueOr({}).toInt())));
    EXPECT_TRUE(companies().last().contains("O'NEİL ŞİRKETİ|ALİ|MÜDÜR|IŞIKLAR CAD. 5| 0212 |yok"));
    window.close();
}

TEST_P(CompanySelectionTest, FailuresStoreNothingAndStopWhereTheyMust)
{
    const QStringList before = companies();
    struct Case {
        const char *what;
        std::function<bool(const QString &)> fails;
        QList<ui::MsgAnswer> answers;
        QString errorTag;
        QString message;  // after the error window; empty: none
        bool editorOpened;
    };
    // A failing count must not be taken as "no such company": it reports SQLFILTER and asks
    // nothing. A failed key draw stops before any insert. A refused insert still opens the editor,
    // with nothing stored.
    const Case cases[] = {
        {"count fails: not taken for none",
         [](const QString &sql) { return sql.contains("COUNT(*)"); }, {ui::MsgAnswer::Yes},
         "SQLFILTER", "", false},
        {"no key", [](const QString &sql) {
             // A failure of either statement counts as no key.
             return sql.contains("RefCounters") || sql.contains("GetRefFirmalar");
         },
         {ui::MsgAnswer::Yes}, "GetRecID",
         "\r\nFirma kaydı yapılamıyor. Referans numarası alınamadı!", false},
        {"insert refused", [](const QString &sql) { return sql.startsWith("INSERT INTO Firmalar"); },
         {ui::MsgAnswer::Yes}, "InsertSQL", "\r\nKayıt işlemi gerçekleştirilemedi.", true},
    };
    Tyeni_teklif_1 &window = showSelection();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        responder.clear();
        responder.answers = c.answers;
        const auto opened = editors().size();
        type(window, "Edit1", "yeni firma");
        // The failure is active only while F3 is handled. It is cleared right after, so the
        // checks' own queries run normally.
        data->database().injectFailure(c.fails);
        pressF3(window);
        data->database().injectFailure({});

        // Each case reports exactly one error, tagged with the step that failed.
        ASSERT_EQ(responder.errors.size(), 1);
        EXPECT_EQ(str(responder.errors[0].tag), str(c.errorTag));
        const QStringList texts = responder.texts();
        // Where a message is expected there are two texts: first the not-found question, answered
        // Yes, then the error message.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts.isEmpty()) << str(texts.join("|"));
        } else {
            ASSERT_EQ(texts.size(), 2) << str(texts.join("|"));
            EXPECT_EQ(str(texts[1]), str(c.message));
            EXPECT_EQ(responder.messages[1].icon, ui::MsgIcon::Error);
        }
        EXPECT_EQ(editors().size(), opened + (c.editorOpened ? 1 : 0));
        // No case may leave a row behind, not even after a drawn key or a refused insert.
        EXPECT_EQ(companies(), before);
        EXPECT_TRUE(window.isVisible());
    }
    window.close();
}

TEST_P(CompanySelectionTest, EmptyTradeNameIsRefused)
{
    Tyeni_teklif_1 &window = showSelection();
    // Three blanks count as an empty trade name once trimmed.
    type(window, "Edit1", "   ");
    pressF3(window);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(str(responder.lastText()), "\r\nTicari Unvan boş geçilemez.");
    EXPECT_EQ(responder.messages[0].icon, ui::MsgIcon::Warning);
    EXPECT_EQ(window.focusWidget(), child<QLineEdit>(&window, "Edit1"));
    EXPECT_TRUE(editors().isEmpty());
    window.close();
}

TEST_P(CompanySelectionTest, PickerReturnsTheChosenCompanyAndNothingOnF12)
{
    Tyeni_teklif_1 &window = showSelection();
    QWidget editor;
    // The new-quotation step is closed for the picker; F2 takes the current row.
    test::ModalAnswer choose([&](QWidget *modal) {
        EXPECT_EQ(modal, &window);
        EXPECT_TRUE(window.isPicker());
        activate(modal);
        auto *grid = child<QTableView>(modal, "wwDBGrid1");
        // Row 2 of the grid sorted by name (ACME, ÇORLU MAKİNA, İZMİR IŞIK) is İZMİR IŞIK.
        grid->setCurrentIndex(grid->model()->index(2, 0));  // İZMİR IŞIK
        // F2 copies the current row into the edits, and F3 then ends the pick with those texts.
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClick(grid, Qt::Key_F3);
    });
    const std::optional<CompanyTexts> chosen = window.pickCompany(&editor);
    EXPECT_FALSE(choose.leftOpen);
    ASSERT_TRUE(chosen.has_value());
    // The stored texts from SetUp come back as they are, phones 0212 and 0213 included.
    EXPECT_EQ(str(joined(*chosen)), "İZMİR IŞIK|ZEYNEP|MÜDÜR|ADRES İZMİR IŞIK|0212|0213");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isPicker()) << "every close returns to the first role";
    EXPECT_TRUE(editors().isEmpty()) << "the picker opens no editor";

    // A second use: F12 ends the pick with nothing even though Edit1 was changed, and asks
    // nothing.
    test::ModalAnswer cancel([&](QWidget *modal) {
        // The edits kept the texts of the previous use.
        EXPECT_EQ(str(child<QLineEdit>(modal, "Edit1")->text()), "İZMİR IŞIK");
        // window and modal are the same widget, as the first answer checked.
        type(window, "Edit1", "başka");
        activate(modal);
        QTest::keyClick(child<QLineEdit>(modal, "Edit1"), Qt::Key_F12);
    });
    EXPECT_FALSE(window.pickCompany(&editor).has_value());
    EXPECT_FALSE(cancel.leftOpen);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(responder.messages.isEmpty());
    EXPECT_TRUE(responder.errors.isEmpty());
}

// Instantiates every TEST_P above once for each engine.
OSTRIVO_INSTANTIATE_ENGINES(CompanySelectionTest);

} // namespace
