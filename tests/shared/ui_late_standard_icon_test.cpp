// A standard icon taken late draws what the style's own icon draws.
#include "shared/ui/LateStandardIcon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace ostrivo;

// The same check through LateStandardIcon.h. Here the late icon must also report itself non-null
// before anything is drawn.
TEST(LateStandardIcon, DrawsTheStylesOwnPicture)
{
    const QStyle *style = QApplication::style();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(int(which));
        const QIcon late = ui::lateStandardIcon(style, which);
        const QIcon own = style->standardIcon(which);
        ASSERT_FALSE(late.isNull());
        const QImage drawn = late.pixmap(QSize(16, 16)).toImage();
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, own.pixmap(QSize(16, 16)).toImage());
        EXPECT_EQ(late.actualSize(QSize(16, 16)), own.actualSize(QSize(16, 16)));
    }
}
