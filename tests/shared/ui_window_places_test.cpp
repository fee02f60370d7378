// Windows come back where their user left them, fitted into the screen; a
// second window of the same name steps aside from the first; message boxes
// centre on the window that asks.
#include "shared/ini/IniFile.h"
#include "shared/ui/Placement.h"
#include "shared/ui/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace ostrivo::test {

// One of the program's own windows, as the filter sees them.
class PlacedWindow : public QWidget {
    Q_OBJECT
public:
    // Sets the object name first, because the stored place is filed under the window's name, as
    // the key read back in the first test shows; `opening` is the geometry a window keeps when
    // nothing stored applies.
    explicit PlacedWindow(const QString &name, const QRect &opening = {40, 50, 320, 240})
    {
        setObjectName(name);
        setGeometry(opening);
    }
};

} // namespace ostrivo::test

using namespace ostrivo;
using ostrivo::ui::WindowPlaces;

namespace {

// The primary screen's available geometry, which leaves out taskbars and docks; a stored place is
// expected to be fitted into this rectangle.
QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class WindowPlacesTest : public ::testing::Test {
protected:
    // A file inside the per-fixture temporary folder, so each test starts with no stored places
    // and leaves none behind.
    QString settingsFile() const { return dir.filePath(QStringLiteral("ayarlar.ini")); }

    // A window made, watched and shown as the program shows it.
    std::unique_ptr<test::PlacedWindow> show(const QString &name,
                                             const QRect &opening = {40, 50, 320, 240})
    {
        auto window = std::make_unique<test::PlacedWindow>(name, opening);
        // The filter is installed before show(), so it sees the window being shown, which is when
        // the tests expect a stored place to be applied.
        window->installEventFilter(&places);
        window->show();
        return window;
    }

    // Declared before `places`: members are built in declaration order, so the folder exists when
    // `places` is given settingsFile().
    QTemporaryDir dir;
    QString user = QStringLiteral("ALİ");
    // The lambda reads `user` on every call, so a test can change or clear the user after
    // construction and the filter follows it.
    WindowPlaces places{settingsFile(), [this] { return user; }};
};

TEST_F(WindowPlacesTest, WindowReopensWhereItsUserLeftItAndAtItsOpeningForAnother)
{
    const QRect left(110, 90, 350, 260);
    {
        auto editor = show(QStringLiteral("Tyeni_teklif_2"));
        // The place is changed after showing, and the close at the end of this scope is what
        // stores it.
        editor->setGeometry(left);
        editor->close();
    }
    // The place is stored as "x,y,width,height" under the window's name in the user's section:
    // (110, 90, 350, 260) gives "110,90,350,260".
    EXPECT_EQ(IniFile(settingsFile()).readString(QStringLiteral("Pencere_ALİ"),
                                                 QStringLiteral("Tyeni_teklif_2")),
              QStringLiteral("110,90,350,260"));
    // The reopened window is given its default opening (40, 50, 320, 240), yet it takes the stored
    // place.
    EXPECT_EQ(show(QStringLiteral("Tyeni_teklif_2"))->geometry(), left);
    // Another window name and another user keep their opening place.
    const QRect opening(40, 50, 320, 240);
    EXPECT_EQ(show(QStringLiteral("Tteslimatlar"), opening)->geometry(), opening);
    // A new user reads a different section, so the same window name finds nothing stored there.
    user = QStringLiteral("VELİ");
    EXPECT_EQ(show(QStringLiteral("Tyeni_teklif_2"), opening)->geometry(), opening);
}

TEST_F(WindowPlacesTest, NothingIsStoredOrRestoredBeforeSignIn)
{
    // An empty user stands for nobody signed in.
    user.clear();
    auto window = show(QStringLiteral("Tmain_form"));
    window->setGeometry(100, 100, 300, 200);
    window->hide();
    // Showing, moving and hiding a window leaves not even an empty settings file.
    EXPECT_FALSE(IniFile(settingsFile()).exists());
}

TEST_F(WindowPlacesTest, StoredPlaceIsFittedIntoTheScreenAndUnreadableOnesAreIgnored)
{
    const QRect area = workArea();
    const QRect opening(40, 50, 320, 240);
    enum Expect { AtBottomRight, AtTopLeft, WholeArea, AtOpening };
    const struct {
        const char *stored;
        Expect expect;
    } cases[] = {
        {"5000,6000,300,200", AtBottomRight},
        {"-900,-40,300,200", AtTopLeft},
        {"10,10,90000,90000", WholeArea},
        {"", AtOpening},
        {"a,b,c,d", AtOpening},
        {"10,20,300", AtOpening},
        {"10,20,0,200", AtOpening},
        {"10,20,300,-5", AtOpening},
    };
    // Each case overwrites the same key before a fresh window is shown. The window from the
    // previous case is destroyed at the end of its pass.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(IniFile(settingsFile())
                        .writeString(QStringLiteral("Pencere_ALİ"), QStringLiteral("Tfirma_x"),
                                     QString::fromLatin1(c.stored)));
        const auto window = show(QStringLiteral("Tfirma_x"), opening);
        // Fitting is judged on the frame, decorations included, while the kept size is the client
        // size. "5000,6000,300,200" ends far past the bottom right and is pushed back until the
        // corners meet. An empty, non-numeric or three-field value, or one with a zero or negative
        // size, leaves the opening as it was.
        const QRect frame = window->frameGeometry();
        switch (c.expect) {
        case AtBottomRight:
            EXPECT_EQ(frame.bottomRight(), area.bottomRight());
            EXPECT_EQ(window->size(), QSize(300, 200));
            break;
        case AtTopLeft:
            EXPECT_EQ(frame.topLeft(), area.topLeft());
            EXPECT_EQ(window->size(), QSize(300, 200));
            break;
        case WholeArea: EXPECT_EQ(frame, area); break;
        case AtOpening: EXPECT_EQ(window->geometry(), opening); break;
        }
    }
}

TEST(Placement, FittingKeepsTheMinimumSizeAndStartsAtTheCornerWhenTooLarge)
{
    const QRect area(0, 0, 800, 600);
    const struct {
        QRect wanted;
        QSize minimum;
        QRect expected;
    } cases[] = {
        {{100, 100, 300, 200}, {}, {100, 100, 300, 200}},
        {{700, 500, 300, 200}, {}, {500, 400, 300, 200}},
        {{50, 50, 2000, 300}, {}, {0, 50, 800, 300}},
        {{50, 50, 300, 200}, {900, 100}, {0, 50, 900, 200}},
    };
    // In the 800×600 area, (700, 500, 300, 200) is moved back to x = 800 − 300 = 500 and y = 600 −
    // 200 = 400. A width of 2000 shrinks to 800 and starts at x = 0. A minimum width of 900 wins
    // over the area, and the rectangle then starts at x = 0.
    for (const auto &c : cases)
        EXPECT_EQ(ui::fittedInto(c.wanted, area, c.minimum), c.expected) << c.wanted.x();
}

TEST_F(WindowPlacesTest, SecondWindowOfTheSameNameStepsAsideFromTheFirst)
{
    // All three windows ask for the same opening, so any difference in place comes from the
    // cascade.
    auto first = show(QStringLiteral("Tyeni_teklif_2"), {40, 50, 320, 240});
    auto second = show(QStringLiteral("Tyeni_teklif_2"), {40, 50, 320, 240});
    auto third = show(QStringLiteral("Tyeni_teklif_2"), {40, 50, 320, 240});
    const QPoint step(ui::kCascadeStep, ui::kCascadeStep);
    EXPECT_EQ(second->pos(), first->pos() + step);
    EXPECT_EQ(third->pos(), second->pos() + step);
    // Once the others are closed a new one takes the stored place again.
    third->close();
    second->close();
    first->close();
    EXPECT_EQ(show(QStringLiteral("Tyeni_teklif_2"))->geometry(), first->geometry());
}

TEST(Placement, CascadeStepsDownAndRightAndStartsAgainAtTheCorner)
{
    const QRect area(0, 0, 1000, 800);
    const QSize size(400, 300);
    const struct {
        QRect previous;
        QPoint expected;
    } cases[] = {
        {{100, 100, 400, 300}, {132, 132}},
        {{590, 100, 400, 300}, {0, 0}},  // would leave on the right
        {{100, 480, 400, 300}, {0, 0}},  // would leave at the bottom
        {{568, 468, 400, 300}, {600, 500}},  // just fits
        {{0, 0, 1000, 800}, {32, 32}},  // fills the area: never exactly on top
    };
    // Each case moves on by the step: (100, 100) becomes (132, 132). At x 590 the new window would
    // end at 622 + 400 > 1000, and at y 480 it would end at 512 + 300 > 800, so both start again
    // at (0, 0). (568, 468) ends exactly at 1000 and 800, so it stays.
    for (const auto &c : cases)
        EXPECT_EQ(ui::cascadedAfter(c.previous, size, area), c.expected) << c.previous.x();
}

TEST(Placement, MessageBoxCentresOnTheWindowThatAsks)
{
    const QRect area(0, 0, 1200, 900);
    const QSize box(300, 120);
    const struct {
        const char *what;
        QRect asker;
        QPoint expected;
    } cases[] = {
        {"editor in the middle", {200, 150, 800, 600}, {450, 390}},
        {"window at the right edge", {1000, 300, 400, 400}, {900, 440}},
        {"strip along the top", {0, 0, 1200, 40}, {450, 390}},
        {"window off the top left", {-500, -300, 400, 300}, {0, 0}},
    };
    // The asker (200, 150, 800, 600) has its centre at (600, 450), so the 300×120 box goes to
    // (450, 390). At the right edge, 1050 + 300 would pass 1200, so x becomes 900. For the
    // 40-pixel strip, the expected y, 390, is the area's vertical middle rather than a clamp at
    // the top.
    for (const auto &c : cases)
        EXPECT_EQ(ui::centredOver(box, c.asker, area), c.expected) << c.what;
}

TEST(Placement, PlaceOverPutsTheBoxInTheMiddleOfItsAsker)
{
    test::PlacedWindow asker(QStringLiteral("Tyeni_teklif_2"), {100, 80, 500, 400});
    asker.show();
    QWidget box;
    box.resize(200, 100);
    ui::placeOver(&box, &asker);
    // Frame centres are compared, so the asker's decorations do not shift the expected point.
    EXPECT_EQ(box.frameGeometry().center(), asker.frameGeometry().center());
}

TEST(WindowPlacesNames, UserSectionsHoldAnyNameTheSettingsFileCanStore)
{
    const struct {
        QString user;
        QString section;
    } cases[] = {
        {QStringLiteral("ALİ"), QStringLiteral("Pencere_ALİ")},
        {QStringLiteral("ŞÜKRÜ_2"), QStringLiteral("Pencere_ŞÜKRÜ_2")},
        {QStringLiteral(" A B]"), QStringLiteral("Pencere_%20A%20B%5D")},
        {QStringLiteral("x=y;"), QStringLiteral("Pencere_x%3Dy%3B")},
    };
    QTemporaryDir dir;
    IniFile settings(dir.filePath(QStringLiteral("ayarlar.ini")));
    for (const auto &c : cases) {
        // Letters, including non-ASCII ones, and underscores are kept. A space, ']', '=' and ';'
        // are percent-encoded as %20, %5D, %3D and %3B. Each section is then written and read
        // back, to show the settings file keeps it.
        const QString section = WindowPlaces::sectionFor(c.user);
        EXPECT_EQ(section, c.section);
        ASSERT_TRUE(settings.writeString(section, QStringLiteral("Tfirma_x"), c.user));
        EXPECT_EQ(settings.readString(section, QStringLiteral("Tfirma_x")), c.user);
    }
}

} // namespace

#include "ui_window_places_test.moc"
