// Every window of the three programs at its opening size, on the demo data and
// with the fonts the programs ship: no caption, button text, check box text,
// group title or grid header is cut.
#include "config/Tchgup.h"
#include "config/Tconform.h"
#include "config/Tdbloginx.h"
#include "config/DatabaseSetup.h"
#include "config/Tgeri_yukle.h"
#include "config/Tvtsize.h"
#include "main/data/TDATALAR.h"
#include "main/lists/DocumentListWindow.h"
#include "main/deliveries/Tteslim_miktar.h"
#include "main/deliveries/Tteslimatlar.h"
#include "main/documents/OpenTeklifForm.h"
#include "main/documents/StockPicker.h"
#include "main/documents/Tmarka_miktar.h"
#include "main/documents/Trevizyonlar.h"
#include "main/ui/Tslc_title.h"
#include "main/documents/Tyeni_teklif_1.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/documents/WorkingSetModel.h"
#include "main/masterdata/CatalogWindows.h"
#include "main/masterdata/Tbasliklar_.h"
#include "main/masterdata/Tfirma_x.h"
#include "main/masterdata/Tfirmalar_.h"
#include "main/masterdata/Tininex.h"
#include "main/masterdata/Tstoklar_.h"
#include "main/masterdata/Tstoklar_x.h"
#include "main/shell/TLock.h"
#include "main/ui/Tarabirimdrm.h"
#include "main/shell/Tcikis_formu.h"
#include "main/shell/Tedit_User.h"
#include "main/ui/Tedit_value.h"
#include "main/ui/Tislem_yapiliyordurlan2.h"
#include "main/shell/Tmain_form.h"
#include "main/shell/Tmrvle.h"
#include "main/shell/Tnew_user.h"
#include "main/shell/TuserList.h"
#include "main/shell/Tuser_login.h"
#include "main/ui/WindowRegistry.h"
#include "report/ReportBanner.h"
#include "report/Trepprewxp.h"
#include "shared/ui/ProgramFonts.h"
#include "shared/ui/Terror_form.h"
#include "support/CutTexts.h"
#include "support/EnvironmentValue.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "support/ShippedFonts.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ostrivo;

namespace {

// Each test gets demo data, a TDATALAR connected to the test database with a signed-in user, and a
// fresh window registry. The fonts are loaded once per process, in SetUpTestSuite.
class WindowsFitTest : public test::EngineTest {
protected:
    // The fonts an installation ships, loaded from a program folder's fonts/
    // as the programs load them at start. The folder stays while the process
    // runs: the font database reads the files as it draws.
    static void SetUpTestSuite()
    {
        // A function-local static keeps the folder until the process exits, as the font files
        // require.
        static QTemporaryDir programFolder;
        test::copyShippedFonts(programFolder.path());
        // OSTRIVO_HOME is held only for this function's scope, which covers the font loading.
        const test::EnvironmentValue home("OSTRIVO_HOME", QFile::encodeName(programFolder.path()));
        shippedFonts = useProgramFonts();
    }

    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Checking here means a failed font load fails every test with this message, instead of
        // measuring texts in other fonts.
        ASSERT_GT(shippedFonts, 0) << "no font of " OSTRIVO_FONT_DIR " was loaded";
        ASSERT_TRUE(test::loadDemoData(*db));
        data = std::make_unique<TDATALAR>();
        data->setConnectionSettings(testDb->settings());
        ASSERT_TRUE(data->database().openApplication().ok());
        // The session user is given the RID read from Users, so windows that depend on the
        // signed-in user can open.
        data->session.user = {db->scalar("SELECT RID FROM Users").value().toInt(), "DEMO", "X"};
        windows = std::make_unique<WindowRegistry>();
    }
    void TearDown() override
    {
        // The registry is released before the data, because the windows were built on both.
        windows.reset();
        data.reset();
        test::EngineTest::TearDown();
    }

    int first(const char *table)
    {
        // Returns the lowest RID in the table, so a window can open on a record that exists. The
        // table name is pasted into the SQL, so only fixed names are passed in.
        return db->scalar(QStringLiteral("SELECT MIN(RID) FROM %1").arg(QLatin1String(table))).value().toInt();
    }

    // Shows the window as the program does and reads every text of it.
    void expectWhole(const QString &name, QWidget *window)
    {
        SCOPED_TRACE(name.toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Pending events are processed after exposure, so layouts settle before the texts are
        // measured.
        QCoreApplication::processEvents();
        const QList<test::CutText> cut = test::cutTexts(window);
        EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << " at " << window->width() << "x"
                                   << window->height() << ":\n" << test::describe(cut).toStdString();
        // The window is only hidden, so a caller can change it and check it again, as the editor
        // test does.
        window->hide();
    }
    // This overload takes ownership, and the window is destroyed when it returns.
    template <typename W>
    void expectWhole(const QString &name, std::unique_ptr<W> window)
    {
        expectWhole(name, window.get());
    }

    // Set once in SetUpTestSuite and shared by every test of the suite.
    inline static int shippedFonts = 0;
    test::TestProgramFolder home;
    // Records the messages the windows send through it during the test.
    test::RecordingResponder responder;
    std::unique_ptr<TDATALAR> data;
    std::unique_ptr<WindowRegistry> windows;
};

TEST_P(WindowsFitTest, OstrivoWindowsShowEveryTextWhole)
{
    TDATALAR &d = *data;
    WindowRegistry &w = *windows;
    expectWhole("Tmain_form", std::make_unique<Tmain_form>(d, w));
    expectWhole("Tuser_login", std::make_unique<Tuser_login>(d, w));
    expectWhole("TuserList", std::make_unique<TuserList>(d, w));
    expectWhole("Tnew_user", std::make_unique<Tnew_user>(d));
    expectWhole("Tedit_User", std::make_unique<Tedit_User>(d));
    expectWhole("Tmark_list", std::make_unique<Tmark_list>(d, w));
    expectWhole("Tcolors_", std::make_unique<Tcolors_>(d, w));
    expectWhole("Tlist_", std::make_unique<Tlist_>(d, w));
    expectWhole("Tmark_x", std::make_unique<Tmark_x>(d));
    expectWhole("Tcolor_x", std::make_unique<Tcolor_x>(d));
    expectWhole("Tlist_x", std::make_unique<Tlist_x>(d));
    expectWhole("Tfirmalar_", std::make_unique<Tfirmalar_>(d, w));
    expectWhole("Tfirma_x", std::make_unique<Tfirma_x>(d));
    expectWhole("Tstoklar_", std::make_unique<Tstoklar_>(d, w));
    expectWhole("Tstoklar_x", std::make_unique<Tstoklar_x>(d));
    expectWhole("Tininex", std::make_unique<Tininex>(d));
    expectWhole("Tbasliklar_", std::make_unique<Tbasliklar_>(d));
    expectWhole("Tyeni_teklif_1", std::make_unique<Tyeni_teklif_1>(d, w));
    expectWhole("Tteklif_formlari", std::make_unique<Tteklif_formlari>(d, w));
    expectWhole("Tsparis_formlari", std::make_unique<Tsparis_formlari>(d, w));
    expectWhole("Tteslim_edilecekler", std::make_unique<Tteslim_edilecekler>(d, w));
    auto deliveries = std::make_unique<Tteslimatlar>(d, w);
    // The window is given an existing order, so it opens with that order's deliveries.
    deliveries->setOrderRid(first("MSparis"));
    expectWhole("Tteslimatlar", std::move(deliveries));
    // A long name and wide amounts make the fields show large values.
    expectWhole("Tteslim_miktar", std::make_unique<Tteslim_miktar>(
                                      "ANAHTAR PRİZ GRUBU", Currency::fromDouble(1234567.89),
                                      Currency::fromDouble(10), QDate(2026, 12, 28)));
    expectWhole("Tmarka_miktar", std::make_unique<Tmarka_miktar>());
    expectWhole("Tslc_title", std::make_unique<Tslc_title>(d));
    expectWhole("Trevizyonlar", std::make_unique<Trevizyonlar>(d, w, first("MTeklif")));
    expectWhole("TLock", std::make_unique<TLock>(d));
    expectWhole("Tcikis_formu", std::make_unique<Tcikis_formu>(d));
    expectWhole("Tmrvle", std::make_unique<Tmrvle>());
    expectWhole("Tedit_value", std::make_unique<Tedit_value>());
    expectWhole("Tarabirimdrm", std::make_unique<Tarabirimdrm>());
    auto progress = std::make_unique<Tislem_yapiliyordurlan2>();
    // The window is shown in its cancellable state before it is checked.
    progress->showCancellable(QStringLiteral("Yedekleniyor..."));
    expectWhole("Tislem_yapiliyordurlan2", std::move(progress));
    expectWhole("Terror_form", std::make_unique<ui::Terror_form>());
}

TEST_P(WindowsFitTest, DocumentEditorShowsEveryTextWholeWithAndWithoutThePicker)
{
    const struct {
        const char *name;
        EditorMode mode;
        DocumentKind kind;
        const char *table;
    } cases[] = {{"new quotation", EditorMode::New, DocumentKind::Quotation, nullptr},
                 {"quotation", EditorMode::Edit, DocumentKind::Quotation, "MTeklif"},
                 {"order", EditorMode::Edit, DocumentKind::Order, "MSparis"},
                 {"order viewed", EditorMode::View, DocumentKind::Order, "MSparis"}};
    for (const auto &c : cases) {
        EditorOpening opening;
        opening.mode = c.mode;
        opening.kind = c.kind;
        // -1 is passed when the case opens a new document with no record behind it.
        opening.headerRid = c.table ? first(c.table) : -1;
        // OpenTeklifForm returns a pointer, and each case closes its editor at the end.
        Tyeni_teklif_2 *editor = OpenTeklifForm(*data, *windows, opening);
        expectWhole(QStringLiteral("Tyeni_teklif_2, %1").arg(QLatin1String(c.name)), editor);
        // The stock picker is opened and checked only in the New and Edit cases.
        if (c.mode != EditorMode::View) {
            editor->findChild<StockPicker *>()->openPicker();
            expectWhole(QStringLiteral("Tyeni_teklif_2 with the stock picker, %1").arg(QLatin1String(c.name)),
                        editor);
        }
        editor->close();
    }
}

TEST_P(WindowsFitTest, EditorGrowsAndItsGridKeepsWidePricesWhole)
{
    Tyeni_teklif_2 *editor = OpenTeklifForm(*data, *windows, EditorOpening());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    // The editor opens at least 911x644.
    EXPECT_GE(editor->width(), 911);
    EXPECT_GE(editor->height(), 644);
    auto *grid = editor->findChild<QTableView *>("wwDBGrid1");
    auto *model = static_cast<WorkingSetModel *>(grid->model());
    // A new row gets a long name and wide amounts in comma-decimal form, so the number columns
    // have to grow.
    const int row = model->appendPendingRow();
    model->setData(model->index(row, WorkingSetModel::Cinsi), QStringLiteral("ANAHTAR PRİZ GRUBU"));
    model->setData(model->index(row, WorkingSetModel::Miktar), QStringLiteral("12345,5"));
    model->setData(model->index(row, WorkingSetModel::BirimFiyat), QStringLiteral("1234567,89"));
    QCoreApplication::processEvents();  // the window takes the width its grid now asks for
    const auto expectWholeCells = [&] {
        for (const WorkingSetModel::Column column :
             {WorkingSetModel::Miktar, WorkingSetModel::BirimFiyat, WorkingSetModel::NetFiyat}) {
            const QString shown = model->index(row, column).data().toString();
            // Each number column must be at least 6 pixels wider than its text. For example, text
            // 90 pixels wide needs a column of 96 or more.
            EXPECT_LE(grid->fontMetrics().horizontalAdvance(shown) + 6, grid->columnWidth(column))
                << model->headerData(column, Qt::Horizontal).toString().toStdString() << ": "
                << shown.toStdString();
        }
        // The Tutar column must end inside the viewport, so it is seen without scrolling sideways.
        EXPECT_LE(grid->columnViewportPosition(WorkingSetModel::Tutar) + grid->columnWidth(WorkingSetModel::Tutar),
                  grid->viewport()->width());
    };
    expectWholeCells();

    // Enlarged, the grid takes the room and "Cinsi" the width.
    const QSize grid0 = grid->size();
    const int name0 = grid->columnWidth(WorkingSetModel::Cinsi);
    editor->resize(editor->size() + QSize(200, 150));
    QCoreApplication::processEvents();
    // All 200x150 of growth goes to the grid. All 200 pixels of added width go to Cinsi, so the
    // other columns keep their widths.
    EXPECT_EQ(grid->size(), grid0 + QSize(200, 150));
    EXPECT_EQ(grid->columnWidth(WorkingSetModel::Cinsi), name0 + 200);
    expectWholeCells();
    // It goes no smaller than its content needs.
    editor->resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->size(), editor->minimumSize());
    const QList<test::CutText> cut = test::cutTexts(editor);
    EXPECT_TRUE(cut.isEmpty()) << test::describe(cut).toStdString();
    expectWholeCells();
    editor->close();
}

TEST_P(WindowsFitTest, EditorOpensShowingTwentyFiveLinesOnA1280x1024Screen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The test needs a screen at least 1024 pixels high and is skipped on a smaller one.
    if (area.height() < 1024)
        GTEST_SKIP() << "the screen is " << area.height()
                     << " high: the ctest run *.WindowsFitTest.Screen1280x1024 gives this test its screen";
    Tyeni_teklif_2 *editor = OpenTeklifForm(*data, *windows, EditorOpening());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    const auto *grid = editor->findChild<QTableView *>("wwDBGrid1");
    // The number of whole rows that fit is viewport height divided by row height. For example, 650
    // / 26 = 25 passes, and 624 / 26 = 24 fails.
    EXPECT_GE(grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize(), 25);
    // The whole frame, title bar included, must fit inside the screen's available area.
    EXPECT_TRUE(area.contains(editor->frameGeometry())) << editor->frameGeometry().height();
    editor->close();
}

TEST_P(WindowsFitTest, RaporAndKZVConfigWindowsShowEveryTextWhole)
{
    expectWhole("Trepprewxp", std::make_unique<report::Trepprewxp>());
    expectWhole("ReportBanner", std::make_unique<report::ReportBanner>());
    expectWhole("Tconform", std::make_unique<config::Tconform>());
    expectWhole("Tdbloginx", std::make_unique<config::Tdbloginx>());
    expectWhole("Tvtsize", std::make_unique<config::Tvtsize>());
    expectWhole("Tchgup", std::make_unique<config::Tchgup>());
    // The factory returns an empty target. Nothing is clicked here, so the window only has to show
    // its texts whole.
    expectWhole("Tgeri_yukle", std::make_unique<config::Tgeri_yukle>(
                                   [](const QString &) { return config::CreationTarget(); },
                                   QStringLiteral("/tmp/yedek.bak"), QStringLiteral("TEKLIF")));
}

// Each test runs once for each engine.
OSTRIVO_INSTANTIATE_ENGINES(WindowsFitTest);

} // namespace
