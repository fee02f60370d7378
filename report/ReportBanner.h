#pragma once
// The banner that stands on top of the screen while the report's pages are
// made: borderless, always on top, a 2-pixel sand frame around one panel with
// "R A P O R   H A Z I R L A N I Y O R . . . " in bold navy.
#include <QWidget>

namespace ostrivo::report {

class ReportBanner : public QWidget {
    Q_OBJECT
public:
    explicit ReportBanner(QWidget *parent = nullptr);

    // Shows it centred on the screen and paints it at once, before the caller's
    // work keeps the event loop busy.
    void showNow();
};

} // namespace ostrivo::report
