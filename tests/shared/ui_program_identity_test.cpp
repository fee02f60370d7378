// What each program tells its desktop: the desktop entry its windows belong
// to and a window icon that draws (the built-in picture when the icon theme
// has none). --help and --version are run on the installed programs.
#include "shared/ui/ProgramIdentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

TEST(ProgramIdentity, SetsTheDesktopEntryAndADrawableWindowIcon)
{
    const QString before = QGuiApplication::desktopFileName();
    for (const char *entry : {"ostrivo", "ostrivo-rapor", "ostrivo-kzvconfig"}) {
        SCOPED_TRACE(entry);
        QGuiApplication::setWindowIcon(QIcon());
        presentProgram({QStringLiteral("X"), QLatin1String(entry), QString(), QString()});
        EXPECT_EQ(QGuiApplication::desktopFileName(), QLatin1String(entry));
        const QPixmap picture = QGuiApplication::windowIcon().pixmap(32, 32);
        ASSERT_FALSE(picture.isNull()) << "the icon's SVG is built in and Qt can draw it";
        EXPECT_NE(picture.toImage().pixelColor(16, 16).alpha(), 0);
    }
    EXPECT_EQ(QGuiApplication::applicationVersion(), programVersion());
    QGuiApplication::setDesktopFileName(before);
    QGuiApplication::setWindowIcon(QIcon());
}

} // namespace
