// Icons made late: nothing is made until the icon is drawn or measured, then
// once, and what is drawn is what the made icon draws.
#include "shared/ui/LateIcon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace ostrivo;

// isNull must answer without making the icon, because a button asks it before drawing. Drawing,
// measuring a copy and drawing in another mode then share the one icon made, so the counter ends
// at 1.
TEST(LateIcon, MadeOnceWhenFirstDrawn)
{
    int made = 0;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon icon = ui::lateIcon([&] {
        ++made;
        return QIcon(red);
    });
    const QIcon copy = icon;
    EXPECT_FALSE(icon.isNull()) << "a button asks this before drawing";
    EXPECT_EQ(made, 0);
    EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(copy.actualSize(QSize(32, 32)), QSize(16, 16));
    EXPECT_FALSE(icon.pixmap(16, 16, QIcon::Disabled).isNull());
    EXPECT_EQ(made, 1);
}

// For both toolbar extension pictures, lateStandardIcon must give the same 16×16 image and actual
// size as the style's standardIcon.
TEST(LateIcon, StandardIconDrawsTheStylesOwnPicture)
{
    const QStyle *style = QApplication::style();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(int(which));
        const QIcon late = ui::lateStandardIcon(style, which);
        const QIcon own = style->standardIcon(which);
        const QImage drawn = late.pixmap(QSize(16, 16)).toImage();
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, own.pixmap(QSize(16, 16)).toImage());
        EXPECT_EQ(late.actualSize(QSize(16, 16)), own.actualSize(QSize(16, 16)));
    }
}
