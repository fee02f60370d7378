// Rapor's preview and KZVConfig's settings window come back where the
// workstation's user left them, through the same settings as the main program.
#include "config/Tconform.h"
#include "report/Trepprewxp.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/ui/WindowPlaces.h"
#include "support/EnvironmentValue.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace ostrivo;

namespace {

// Each case gets its own program folder and USER value, so the settings file starts empty. The
// section the case reads back is named after that user, as in Pencere_kurulum.
TEST(OtherProgramsPlacesTest, WindowsReopenWhereTheWorkstationUserLeftThem)
{
    const struct {
        const char *window;
        std::function<std::unique_ptr<QWidget>()> make;
    } cases[] = {
        {"repprewxp", [] { return std::make_unique<report::Trepprewxp>(); }},
        {"Tconform", [] { return std::make_unique<config::Tconform>(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        test::TestProgramFolder home;
        const test::EnvironmentValue user("USER", "kurulum");
        // Installed as an application-wide event filter, places sees the window open and close.
        // workstationUser supplies the user part of the section name.
        ui::WindowPlaces places(settingsFilePath(), &ui::WindowPlaces::workstationUser);
        qApp->installEventFilter(&places);

        QRect left;
        {
            std::unique_ptr<QWidget> window = c.make();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            // Within the test screen, so the place comes back as it was.
            window->setGeometry(QRect(QPoint(20, 30), window->size().boundedTo(QSize(600, 500))));
            left = window->geometry();
            window->close();
        }
        // Closing the window stores its geometry as text, under the window's key in the user's
        // section.
        EXPECT_EQ(IniFile(settingsFilePath()).readString("Pencere_kurulum", c.window),
                  ui::WindowPlaces::geometryText(left));
        std::unique_ptr<QWidget> again = c.make();
        again->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
        // A new window of the same class opens at the stored geometry.
        EXPECT_EQ(again->geometry(), left);
        again->close();
        // The filter is removed before places goes out of scope at the end of the iteration.
        qApp->removeEventFilter(&places);
    }
}

} // namespace
