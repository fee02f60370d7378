#pragma once
// A standard icon of a style that is asked of the style only when it is first
// drawn or measured. Qt reads the standard pictures from files, and reading the
// first one loads every image format plugin to probe it: each tool bar asks for
// its extension button's icon when it is made, though the button shows only
// when the bar overflows.
#include <QIcon>
#include <QStyle>

namespace ostrivo::ui {

QIcon lateStandardIcon(const QStyle *style, QStyle::StandardPixmap which);

} // namespace ostrivo::ui
