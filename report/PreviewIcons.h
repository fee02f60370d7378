#pragma once
// The preview tool bar's pictures, drawn in code so that they look the same
// on every desktop.
#include <QIcon>

namespace ostrivo::report {

enum class PreviewIcon {
    Print, WholePage, PageWidth, Actual, ZoomOut, ZoomIn,
    First, Previous, Next, Last, Cancel, Exit, Pdf, Mail,
};

QIcon previewIcon(PreviewIcon which);

} // namespace ostrivo::report
