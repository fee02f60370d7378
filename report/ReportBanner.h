#pragma once
// The banner that stands on top of the screen while the report's pages are
// made: a 2-pixel sand edge around one panel with
// "R A P O R   H A Z I R L A N I Y O R . . . " in bold navy.
#include "shared/ui/Banner.h"

namespace ostrivo::report {

class ReportBanner : public ui::Banner {
    Q_OBJECT
public:
    explicit ReportBanner(QWidget *parent = nullptr);

    // Shows it centred on the screen and paints it at once.
    void showNow();
};

} // namespace ostrivo::report
