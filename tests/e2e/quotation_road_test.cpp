// The road of one quotation through the main program, on both engines, driven
// the way a user drives it: the real windows, found by their object names, fed
// keys, clicks and answers. Each step checks the rows it wrote.
#include "main/data/TDATALAR.h"
#include "main/lists/DocumentListModel.h"
#include "main/lists/DocumentListWindow.h"
#include "main/deliveries/Tteslimatlar.h"
#include "main/documents/Tyeni_teklif_1.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/documents/WorkingSetModel.h"
#include "main/shell/Tmain_form.h"
#include "main/shell/Wiring.h"
#include "main/ui/WindowRegistry.h"
#include "shared/db/PostgresDialect.h"
#include "shared/ini/IniFile.h"
#include "support/ConnectionIni.h"
#include "support/ProgramFolder.h"
#include "support/ProgramRun.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"
#include "main/ModalAnswer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>

using namespace ostrivo;
using ostrivo::db::Engine;

namespace {

// Turns Qt text into the std::string that gtest messages and comparisons print readably.
std::string str(const QString &text)
{
    return text.toStdString();
}

using test::ProgramRun;
using test::runProgram;

template <typename T>
T *child(QWidget *window, const char *name)
{
    // A null window gives null too. A missing child is recorded by name as a non-fatal failure,
    // and the test carries on.
    T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Keys reach the active window only.
void activate(QWidget *window)
{
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Activation comes first, because a key sent to an inactive window is lost.
    activate(window);
    QTest::keyClick(window, key, modifiers);
}

void typeInto(QWidget *window, const char *name, const QString &text)
{
    // The field is cleared first, so the typed text replaces any value the window filled in.
    auto *edit = child<QLineEdit>(window, name);
    edit->clear();
    test::typeText(edit, text);
}

// Fixture for the whole road: a program folder with demo data and settings, the report program and
// layout beside it, a data module, a window registry and the main form shown but not yet signed
// in.
class QuotationRoadTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid());
        // Windows are closed throughout the road, the main form included at the end, and none of
        // these closings may make the application quit.
        QApplication::setQuitOnLastWindowClosed(false);
        // The demo data: user DEMO / demo, stock items, a letterhead.
        ASSERT_TRUE(test::loadDemoData(*db));
        ASSERT_TRUE(test::writeConnectionSettings(home.filePath("ayarlar.ini"), testDb->settings()));
        // The report program beside the main program, as installed.
        ASSERT_TRUE(QFile::link(test::builtProgram(QStringLiteral("Rapor")), home.filePath("Rapor")));
        ASSERT_TRUE(QFile::copy(test::builtProgram(QStringLiteral("rp1.rtm")), home.filePath("rp1.rtm")));
        ASSERT_TRUE(QDir(home.path()).mkpath("data"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTRIVO_SOURCE_DIR "/data/logo.bmp"),
                                home.filePath("data/logo.bmp")));

        data = std::make_unique<TDATALAR>();
        windows = std::make_unique<WindowRegistry>();
        // Navigation is wired before the main form is made from the registry, so the form's keys
        // and buttons open the registry's windows.
        wireNavigation(*data, *windows);
        form = &windows->single<Tmain_form>(*data, *windows);
        form->show();
    }
    void TearDown() override
    {
        // Windows are released before the data module because each window was built on *data.
        windows.reset();
        data.reset();
        test::EngineTest::TearDown();
    }

    QVariant value(const QString &sql, const QVariantList &bound = {})
    {
        auto result = db->scalar(sql, bound);
        EXPECT_TRUE(result.ok()) << str(result.message());
        // On failure an invalid QVariant is returned, so a comparison fails instead of reading a
        // missing value.
        return result.ok() ? result.value() : QVariant();
    }
    // "CINSI|MARKA|MIKTAR|BIRIM_FIY|TUTAR" of a document's lines, by key, one
    // line of text each.
    std::string lines(const QString &table, int mid)
    {
        QStringList list;
        auto rows = db->rows(QStringLiteral("SELECT CINSI, MARKA, MIKTAR, BIRIM_FIY, TUTAR FROM %1 "
                                            "WHERE MID = ? ORDER BY RID").arg(table), {mid});
        EXPECT_TRUE(rows.ok()) << str(rows.message());
        if (rows)
            for (const QSqlRecord &r : rows.value()) {
                QStringList cells{r.value(0).toString(), r.value(1).toString()};
                // Columns 2 to 4 are the money-like ones (MIKTAR, BIRIM_FIY, TUTAR). They go
                // through Currency's decimal text, so 250 reads "250" and 5665.625 reads
                // "5665.625" regardless of how the engine returns the number.
                for (int i = 2; i < 5; ++i)
                    cells << Currency::fromDouble(r.value(i).toDouble()).toDecimalText();
                list << cells.join('|');
            }
        return str(list.join('\n'));
    }

    // "CINSI|delivered quantity" of each order line with deliveries, by line key.
    std::string delivered(int order)
    {
        QStringList list;
        // The join leaves out order lines with no delivery, and SUM adds the partial deliveries of
        // a line. A first 100 and a later 150 of the same line read "NYM KABLO 3X2,5|250".
        auto rows = db->rows("SELECT D.CINSI, SUM(T.MIKTAR) FROM DTeslim T "
                             "JOIN DSparis D ON D.RID = T.DS_MRID WHERE T.S_MRID = ? "
                             "GROUP BY D.RID, D.CINSI ORDER BY D.RID", {order});
        EXPECT_TRUE(rows.ok()) << str(rows.message());
        if (rows)
            for (const QSqlRecord &r : rows.value())
                list << r.value(0).toString() + '|'
                            + Currency::fromDouble(r.value(1).toDouble()).toDecimalText();
        return str(list.join('\n'));
    }

    QList<Tyeni_teklif_2 *> editors() const
    {
        QList<Tyeni_teklif_2 *> found;
        // Only visible editors count, so an editor still held by the registry after closing is not
        // returned.
        for (QWidget *window : windows->windows())
            if (auto *editor = qobject_cast<Tyeni_teklif_2 *>(window); editor && editor->isVisible())
                found << editor;
        return found;
    }

    // One item of the stock picker: searched by name, taken with F1 and the
    // brand-and-quantity question answered.
    void pickStock(Tyeni_teklif_2 *editor, const QString &search, const QString &brand,
                   const QString &quantity)
    {
        auto *box = child<QLineEdit>(editor, "edtSearch");
        box->clear();
        test::typeText(box, search);
        // Return runs the search, and the first item found becomes the current one that F1 takes.
        QTest::keyClick(box, Qt::Key_Return);  // searches; the first item found is current
        // The answer runs on the modal question once it opens. The brand goes into whatever has
        // focus first and Return is pressed there. The quantity then replaces the selected text of
        // xMiktar_, and F1 is pressed on that field.
        test::ModalAnswer answer([&](QWidget *question) {
            activate(question);
            test::typeText(question->focusWidget(), brand);
            QTest::keyClick(question->focusWidget(), Qt::Key_Return);
            auto *amount = child<QLineEdit>(question, "xMiktar_");
            amount->selectAll();
            test::typeText(amount, quantity);
            QTest::keyClick(amount, Qt::Key_F1);
        });
        // seen names the class of the modal that appeared, and leftOpen tells whether the answer
        // left it open.
        press(editor, Qt::Key_F1);
        EXPECT_EQ(answer.seen, "ostrivo::Tmarka_miktar");
        EXPECT_FALSE(answer.leftOpen);
    }

    // A line typed into the grid: Down past the last row starts it, each cell
    // is clicked and typed, Tab leaves it.
    void typeLine(Tyeni_teklif_2 *editor, const QList<QPair<int, QString>> &cells)
    {
        auto *grid = child<QTableView>(editor, "wwDBGrid1");
        activate(editor);
        grid->setFocus();
        // Ctrl+End moves to the last row, and Down from there appends a new empty row, whose index
        // is then the last one.
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_Down);
        const int row = grid->model()->rowCount() - 1;
        for (const auto &[column, text] : cells) {
            const QModelIndex cell = grid->model()->index(row, column);
            grid->scrollTo(cell);
            // The cell is scrolled into view before it is clicked, since visualRect is only usable
            // for a shown cell.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            // The first character goes to the grid itself and opens the cell's editor with it. The
            // rest is typed into that editor, which then has focus, and Tab leaves it.
            QTest::sendKeyEvent(QTest::Click, grid, Qt::Key_unknown, text.left(1), Qt::NoModifier);
            test::typeText(QApplication::focusWidget(), text.mid(1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    // The order list exported as XLSX: the texts of its shared strings and its
    // first sheet.
    QString exportedWorkbook(DocumentListWindow &list)
    {
        const QString file = home.filePath("siparisler.xlsx");
        // The queued file answers the save choice that the export button opens.
        responder.chosenFiles = {file};
        child<QToolButton>(&list, "BitBtn3")->click();
        QString text;
        for (const char *part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
            // An XLSX file is a zip; unzip -p writes one member to standard output, so strings and
            // cells can be searched as text.
            const ProgramRun unzip = runProgram("unzip", {"-p", file, QLatin1String(part)});
            EXPECT_EQ(unzip.exitCode, 0) << part << str(unzip.output);
            text += unzip.output;
        }
        return text;
    }

    std::vector<int> listed(DocumentListWindow &list)
    {
        // BitBtn1 is clicked first. The numbers are then read from the list's model rows, whose
        // order matches the grid's rows.
        child<QToolButton>(&list, "BitBtn1")->click();
        std::vector<int> numbers;
        for (int row = 0; row < list.model().rowCount(); ++row)
            numbers.push_back(list.model().number(row));
        return numbers;
    }

    // Company name and number of lines of an order in a backup file.
    QString orderInBackup(const QString &file, int order)
    {
        // A SQLite backup is itself a database file, opened read-only under its own connection
        // name so the test database's connection is untouched.
        if (engine() == Engine::SQLite) {
            QString found;
            {
                QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "road-backup");
                copy.setDatabaseName(file);
                copy.setConnectOptions("QSQLITE_OPEN_READONLY");
                EXPECT_TRUE(copy.open());
                QSqlQuery query(copy);
                query.prepare("SELECT FIRMA, (SELECT COUNT(*) FROM DSparis WHERE MID = ?) "
                              "FROM MSparis WHERE RID = ?");
                query.addBindValue(order);
                query.addBindValue(order);
                if (query.exec() && query.next())
                    found = query.value(0).toString() + '|' + query.value(1).toString();
            }
            QSqlDatabase::removeDatabase("road-backup");
            return found;
        }
        // pg_restore writes the dump's rows back out as text.
        const ProgramRun restore =
            runProgram(db::newestPostgresProgram("pg_restore"), {"-a", "-f", "-", file});
        EXPECT_EQ(restore.exitCode, 0) << str(restore.output);
        const QStringList rows = restore.output.split('\n');
        QString firma;
        int lineCount = 0;
        QString table;
        for (const QString &row : rows) {
            // A line such as "COPY public.msparis (...) FROM stdin;" gives "public.msparis" as its
            // second word and "msparis" after the last dot. The table names are compared in lower
            // case.
            if (row.startsWith("COPY "))
                table = row.section(' ', 1, 1).section('.', -1);
            else if (table == "msparis" && row.section('\t', 0, 0) == QString::number(order))
                firma = row.section('\t', 1, 1);
            else if (table == "dsparis" && row.section('\t', 1, 1) == QString::number(order))
                ++lineCount;
        }
        // An empty result means no row of the order was found in the dump.
        return firma.isEmpty() ? QString() : firma + '|' + QString::number(lineCount);
    }

    // Members are built in declaration order, so the folder exists before the data module made in
    // SetUp reads it.
    test::TestProgramFolder home;  // before the data module, which reads it
    test::RecordingResponder responder;
    std::unique_ptr<TDATALAR> data;
    std::unique_ptr<WindowRegistry> windows;
    Tmain_form *form = nullptr;
};

TEST_P(QuotationRoadTest, FromSignInThroughOrderAndDeliveriesToTheBackup)
{
    using M = WorkingSetModel;
    const QString company = QStringLiteral("YOL TESTİ ELEKTRİK LTD.");

    // Sign in as the demo user.
    test::ModalAnswer signIn([](QWidget *login) {
        typeInto(login, "USERNAME", "demo");
        typeInto(login, "USERPASS", "demo");
        QTest::mouseClick(child<QPushButton>(login, "Button1"), Qt::LeftButton);
    });
    ASSERT_TRUE(form->startSession());
    EXPECT_EQ(signIn.seen, "ostrivo::Tuser_login");
    ASSERT_EQ(data->session.user.name, "DEMO");

    // A new company, typed into the company selection and stored there.
    press(form, Qt::Key_F3);
    auto *selection = windows->find<Tyeni_teklif_1>();
    ASSERT_TRUE(selection && selection->isVisible());
    typeInto(selection, "Edit1", "yol testi elektrik ltd.");
    typeInto(selection, "Edit2", "deniz şahin");
    // The queued Yes answers the question, checked below, of whether to define the company that
    // was not found.
    responder.answers = {ui::MsgAnswer::Yes};
    press(selection, Qt::Key_F3);
    EXPECT_EQ(str(responder.lastText()), "\r\nFirma kaydı bulunamadı. Tanımlamak istermisiniz?");
    // The typed lower-case text is stored in upper case with the dotted capital İ, so "deniz
    // şahin" is stored as "DENİZ ŞAHİN".
    EXPECT_EQ(value("SELECT ILGILI FROM Firmalar WHERE FIRMA = ?", {company}).toString(), "DENİZ ŞAHİN");
    ASSERT_EQ(editors().size(), 1);
    Tyeni_teklif_2 *editor = editors().first();
    EXPECT_EQ(child<QLineEdit>(editor, "Edit1")->text(), company);

    // Two lines from the stock picker with brand and quantity, one typed.
    activate(editor);
    press(editor, Qt::Key_F1);
    ASSERT_TRUE(child<QWidget>(editor, "pnlUrn")->isVisible());
    QAction *ask = child<QMenu>(editor, "mnSQx")->findChild<QAction *>("ChkQ1");
    ASSERT_NE(ask, nullptr);
    // trigger toggles a checkable action, so it is only triggered when unchecked. Either way the
    // brand-and-quantity question is asked afterwards.
    if (!ask->isChecked())
        ask->trigger();
    child<QComboBox>(editor, "Price_")->setCurrentIndex(1);  // price 1
    pickStock(editor, "nym kablo", "efes", "250");
    // The empty brand leaves MARKA empty on this line, as the expected line text shows.
    pickStock(editor, "buat", "", "12");
    press(editor, Qt::Key_F12);  // closes the picker
    ASSERT_EQ(editor->lines().size(), 2);
    typeLine(editor, {{M::Cinsi, "montaj işçiliği"}, {M::Miktar, "1"}, {M::BirimFiyat, "1500"}});
    // The typed line adds a third line to the two picked from stock.
    ASSERT_EQ(editor->lines().size(), 3);

    // Saved: a number, the header and three lines.
    responder.clear();
    press(editor, Qt::Key_F5);
    ASSERT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));
    const int quotation = editor->headerRid();
    ASSERT_GT(quotation, 0);
    EXPECT_EQ(value("SELECT FIRMA FROM MTeklif WHERE RID = ?", {quotation}).toString(), company);
    EXPECT_EQ(value("SELECT INS_USER FROM MTeklif WHERE RID = ?", {quotation}).toInt(),
              data->session.user.rid);
    // Quantity times unit price gives 12 × 18.3 = 219.6 and 1 × 1500 = 1500. The cable line's
    // total is checked as stored.
    EXPECT_EQ(lines("DTeklif", quotation),
              "NYM KABLO 3X2,5|EFES KABLO|250|24.5|5665.625\n"
              "BUAT 100X100||12|18.3|219.6\n"
              "MONTAJ İŞÇİLİĞİ||1|1500|1500");

    // Printed: the letterhead chosen, the request written, the report program
    // started; the same request run by the report program makes the PDF.
    test::ModalAnswer title([](QWidget *window) {
        typeInto(window, "oyas", QStringLiteral("Gökçe Öztürk"));
        QTest::mouseClick(child<QPushButton>(window, "Button1"), Qt::LeftButton);
    });
    // F10 asks for the letterhead through Tslc_title. The answer types the name that is expected
    // back as v9.
    press(editor, Qt::Key_F10);
    EXPECT_EQ(title.seen, "ostrivo::Tslc_title");
    IniFile settings(home.filePath("ayarlar.ini"));
    EXPECT_EQ(settings.readInteger("mrvk", "ts", 0), 1);
    EXPECT_EQ(settings.readInteger("mrvk", "mrid", 0), quotation);
    EXPECT_EQ(settings.readString("mrvk", "v9"), "Gökçe Öztürk");
    // The responder records the start without running anything, so the test runs the same program
    // itself with the program folder as its home.
    ASSERT_EQ(responder.startedPrograms, QList<QStringList>{{home.filePath("Rapor")}});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OSTRIVO_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QString pdf = home.filePath("teklif.pdf");
    const ProgramRun printed = runProgram(home.filePath("Rapor"), {"--pdf", pdf}, environment);
    ASSERT_EQ(printed.exitCode, 0) << str(printed.output);
    // After the report program has taken the request, ts reads -1.
    EXPECT_EQ(settings.readInteger("mrvk", "ts", 0), -1) << "the request is taken";
    const ProgramRun text = runProgram("pdftotext", {pdf, "-"});
    // The PDF shows amounts with a thousands dot and a decimal comma, rounded to two places, so
    // 5665.625 appears as "5.665,63".
    for (const char *expected : {"Teklif Fişi", "YOL TESTİ ELEKTRİK LTD.", "DENİZ ŞAHİN",
                                 "NYM KABLO 3X2,5", "BUAT 100X100", "MONTAJ İŞÇİLİĞİ",
                                 "5.665,63", "Gökçe Öztürk"})
        EXPECT_TRUE(text.output.contains(QString::fromUtf8(expected))) << expected;

    // Converted into an order, which opens.
    responder.clear();
    // Two Yes answers are queued for the conversion's questions.
    responder.answers = {ui::MsgAnswer::Yes, ui::MsgAnswer::Yes};
    QMenu *states = child<QToolButton>(editor, "ToolButton2")->menu();
    ASSERT_NE(states, nullptr);
    states->findChild<QAction *>("tdrm2")->trigger();
    // The quotation's R_ID holds the new order, and the order's R_ID points back at the quotation,
    // so either side finds the other.
    const int order = value("SELECT R_ID FROM MTeklif WHERE RID = ?", {quotation}).toInt();
    ASSERT_GT(order, 0);
    EXPECT_EQ(value("SELECT FDRUMU FROM MTeklif WHERE RID = ?", {quotation}).toInt(), 2);
    EXPECT_EQ(value("SELECT R_ID FROM MSparis WHERE RID = ?", {order}).toInt(), quotation);
    EXPECT_EQ(value("SELECT FIRMA FROM MSparis WHERE RID = ?", {order}).toString(), company);
    // The order's lines are compared as text with the quotation's, cell for cell and in key order.
    EXPECT_EQ(lines("DSparis", order), lines("DTeklif", quotation));
    Tyeni_teklif_2 *orderEditor = nullptr;
    // The order's editor is told apart from the quotation's by its kind. If several match, the
    // last one found is kept.
    for (Tyeni_teklif_2 *e : editors())
        if (e->kind().isOrder())
            orderEditor = e;
    ASSERT_NE(orderEditor, nullptr);
    EXPECT_EQ(orderEditor->headerRid(), order);
    EXPECT_EQ(orderEditor->lines().size(), 3);

    // The open-deliveries list shows the order; a double-click on it opens the
    // delivery window, where part of the first line is delivered, then every
    // remainder at once. The list no longer shows the order.
    child<QToolButton>(form, "ToolButton15")->click();
    auto *toDeliver = windows->find<Tteslim_edilecekler>();
    ASSERT_NE(toDeliver, nullptr);
    std::vector<int> open = listed(*toDeliver);
    const auto row = std::find(open.begin(), open.end(), order);
    ASSERT_NE(row, open.end());
    auto *listGrid = child<QTableView>(toDeliver, "wwDBGrid1");
    // The list's model rows follow the order of listed(), so the order's position there is its
    // grid row, and column 1 of that row is clicked.
    const QRect shownRow = listGrid->visualRect(listGrid->model()->index(int(row - open.begin()), 1));
    // A click selects the row first, then the double-click on it opens the delivery window.
    QTest::mouseClick(listGrid->viewport(), Qt::LeftButton, {}, shownRow.center());
    QTest::mouseDClick(listGrid->viewport(), Qt::LeftButton, {}, shownRow.center());
    auto *delivery = windows->find<Tteslimatlar>();
    ASSERT_TRUE(delivery && delivery->isVisible());
    EXPECT_EQ(delivery->orderRid(), order);

    test::ModalAnswer part([](QWidget *quantity) {
        auto *amount = child<QLineEdit>(quantity, "CurrencyEdit4");
        amount->selectAll();
        test::typeText(amount, "100");
        QTest::mouseClick(child<QPushButton>(quantity, "Button1"), Qt::LeftButton);
    });
    // The quantity dialog's answer types 100 over the offered amount, so 100 of the 250 is
    // delivered.
    press(delivery, Qt::Key_F1);  // the first line is current
    EXPECT_EQ(part.seen, "ostrivo::Tteslim_miktar");
    EXPECT_EQ(delivered(order), "NYM KABLO 3X2,5|100");

    responder.clear();
    responder.answers = {ui::MsgAnswer::Yes};
    QMenu *deliver = child<QMenu>(delivery, "mntesx");
    ASSERT_NE(deliver, nullptr);
    // The action is found by its text, and the queued Yes answers its question.
    for (QAction *action : deliver->actions())
        if (action->text() == "Tüm Ürünleri Teslimet")
            action->trigger();
    ASSERT_EQ(responder.messages.size(), 1) << str(responder.texts().join(" | "));
    // The remainder of the first line, 150, joins the earlier 100 to make 250. The other lines are
    // delivered in full.
    EXPECT_EQ(delivered(order), "NYM KABLO 3X2,5|250\nBUAT 100X100|12\nMONTAJ İŞÇİLİĞİ|1");
    press(delivery, Qt::Key_F12);
    open = listed(*toDeliver);
    // With every remainder delivered, the refreshed list no longer holds the order.
    EXPECT_EQ(std::find(open.begin(), open.end(), order), open.end()) << "everything delivered";
    press(toDeliver, Qt::Key_F12);

    // The order list exported to XLSX and read back.
    press(form, Qt::Key_F9);
    auto *orders = windows->find<Tsparis_formlari>();
    ASSERT_TRUE(orders && orders->isVisible());
    const std::vector<int> shown = listed(*orders);
    EXPECT_NE(std::find(shown.begin(), shown.end(), order), shown.end());
    const QString workbook = exportedWorkbook(*orders);
    EXPECT_TRUE(workbook.contains(company)) << str(workbook);
    // A number is written to the sheet as a <v> value, so the order number is looked for in that
    // form.
    EXPECT_TRUE(workbook.contains(QStringLiteral("<v>%1</v>").arg(order))) << str(workbook);
    press(orders, Qt::Key_F12);

    // Every window closed, the program left with the backup.
    for (Tyeni_teklif_2 *e : editors())
        press(e, Qt::Key_F12);
    press(selection, Qt::Key_F12);
    ASSERT_TRUE(editors().isEmpty());
    const QString backupFolder = home.filePath("Yedek");
    ASSERT_TRUE(QDir().mkpath(backupFolder));
    responder.clear();
    test::ModalAnswer exitAnswer([&](QWidget *exit) {
        QTest::mouseClick(child<QToolButton>(exit, "SpeedButton1"), Qt::LeftButton);
        // The folder is queued between the two clicks, so it is there for a file choice that
        // Button1 opens.
        responder.chosenFiles = {backupFolder};
        QTest::mouseClick(child<QPushButton>(exit, "Button1"), Qt::LeftButton);
        auto *backup = child<QCheckBox>(exit, "CheckBox1");
        // The checkbox is clicked only when unticked, so the backup is always asked for.
        if (!backup->isChecked())
            QTest::mouseClick(backup, Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(exit, "BitBtn1"), Qt::LeftButton);  // Evet
    });
    press(form, Qt::Key_F12);
    EXPECT_EQ(exitAnswer.seen, "ostrivo::Tcikis_formu");
    EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));
    EXPECT_TRUE(responder.errors.isEmpty());
    EXPECT_FALSE(form->isVisible()) << "the program ends";
    const QStringList backups = QDir(backupFolder).entryList({"kzv*.bak"}, QDir::Files);
    // Exactly one backup file is expected in the new folder, named kzv001.bak.
    ASSERT_EQ(str(backups.join(',')), "kzv001.bak");

    // The backup holds the order with its lines.
    EXPECT_EQ(orderInBackup(QDir(backupFolder).filePath(backups.first()), order), company + "|3");
}

// The whole road runs once for each database engine.
OSTRIVO_INSTANTIATE_ENGINES(QuotationRoadTest);

} // namespace
