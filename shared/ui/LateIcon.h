#pragma once
// Icons made when they are first drawn or measured rather than when a window
// is built: the window comes up sooner, and pictures of buttons that never
// show are never made.
#include <QIcon>
#include <QStyle>

#include <functional>

namespace ostrivo::ui {

// `make` runs once, the first time the icon is drawn or measured. The icon is
// taken as not null until then.
QIcon lateIcon(std::function<QIcon()> make);

// A standard icon of `style`, asked of it when first drawn. Qt reads the
// standard pictures from files, and reading the first one loads every image
// format plugin to probe it: each tool bar asks for its extension button's
// icon when it is made, though the button shows only when the bar overflows.
QIcon lateStandardIcon(const QStyle *style, QStyle::StandardPixmap which);

} // namespace ostrivo::ui
