// The main window's menu items and toolbar buttons open the master-data
// windows, each made once and raised again on later use.
#include "MasterDataTest.h"
#include "main/masterdata/CatalogWindows.h"
#include "main/masterdata/Tbasliklar_.h"
#include "main/masterdata/Tfirmalar_.h"
#include "main/masterdata/Tstoklar_.h"
#include "main/shell/MainCommands.h"
#include "main/shell/Tmain_form.h"

#include <QTest>
#include <QToolButton>

using namespace ostrivo;
using namespace ostrivo::test;

namespace {

// Adds no members. It reuses the data, window registry and responder that MasterDataTest sets up.
class MasterDataCommandsTest : public MasterDataTest {};

// Each of the seven commands must make its window once. Running the command again, or pressing its
// toolbar button where there is one, must raise that same window instead of making a second.
TEST_P(MasterDataCommandsTest, EachCommandShowsItsOwnLongLivedWindow)
{
    Tmain_form form(*data, *windows);
    const struct {
        QString command;
        const char *button;  // its toolbar button, if any
        QString window, caption;
    } cases[] = {
        {cmd::brands, nullptr, "ostrivo::Tmark_list", "Tanımlı Markalar"},
        {cmd::colours, nullptr, "ostrivo::Tcolors_", "Tanımlı Renkler"},
        {cmd::priceLists, nullptr, "ostrivo::Tlist_", "Tanımlı Listeler"},
        {cmd::companies, "ToolButton1", "ostrivo::Tfirmalar_", "Tanımlı Firmalar"},
        {cmd::stocks, "ToolButton2", "ostrivo::Tstoklar_", "Tanımlı Stoklar"},
        {cmd::titles, nullptr, "ostrivo::Tbasliklar_", "Başlıklar"},
        {cmd::stockImport, nullptr, "ostrivo::Tininex", "Stok Akarımı ve Fiyat Güncelleme"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(str(c.command));
        // The registry's size is taken before the command. The later check for made + 1 then
        // proves that exactly one new window was made, whatever earlier cases left behind.
        const auto made = windows->windows().size();
        form.runCommand(c.command);
        ASSERT_EQ(windows->windows().size(), made + 1);
        // The test takes the window made by this command to be the last one in the registry's
        // list.
        QWidget *window = windows->windows().back();
        EXPECT_EQ(str(window->metaObject()->className()), str(c.window));
        EXPECT_EQ(str(window->windowTitle()), str(c.caption));
        EXPECT_TRUE(window->isVisible());
        // The window is hidden first, so the second isVisible check proves that the repeated
        // command showed it again.
        window->hide();
        // Only the companies and stocks cases name a toolbar button. For them, the second use goes
        // through the button instead of runCommand.
        if (c.button)
            QTest::mouseClick(child<QToolButton>(&form, c.button), Qt::LeftButton);
        else
            form.runCommand(c.command);
        // An unchanged count means the repeated use reused the window made the first time.
        EXPECT_EQ(windows->windows().size(), made + 1) << "the same window again";
        EXPECT_TRUE(window->isVisible());
        window->hide();
    }
    // Checked once after all seven cases: no error was reported while any window was made or
    // raised.
    EXPECT_TRUE(responder.errors.isEmpty());
}

// Runs every test of this fixture once for each database engine.
OSTRIVO_INSTANTIATE_ENGINES(MasterDataCommandsTest);

} // namespace
