#pragma once
// What a long-lived window (the document lists, the delivery tracking) does as
// it is shown: the program's own show, not the system's after a minimise,
// centres it the first time and then lets the window load what it shows.
class QShowEvent;
class QWidget;

namespace ostrivo::ui {

class WindowOpening {
public:
    // Call from showEvent after the base class. True when the program showed the
    // window, which is then placed (centred the first time it is shown).
    bool shown(QWidget *window, const QShowEvent *event);

private:
    bool m_placed = false;
};

} // namespace ostrivo::ui
