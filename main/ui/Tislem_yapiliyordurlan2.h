#pragma once
// Progress window: the banner with a grey edge around a white panel, above
// every other window, its bold text in the label `lblcap`. The backup at exit
// shows it while the database is being copied, with the button "İptal"
// (`btn_cancel`) while the copy can be stopped.
#include "shared/ui/Banner.h"

class QPushButton;

namespace ostrivo {

class Tislem_yapiliyordurlan2 : public ui::Banner {
    Q_OBJECT
public:
    explicit Tislem_yapiliyordurlan2(QWidget *parent = nullptr);

    // Sets lblcap, shows the window centred and paints it at once.
    void showText(const QString &text);
    // The same with "İptal" below the text; the window then blocks the other
    // windows until it is hidden.
    void showCancellable(const QString &text);
    // Whether "İptal" was pressed since the window was last shown.
    bool cancelRequested() const { return m_cancelRequested; }

private:
    void showWith(const QString &text, bool cancellable);

    QPushButton *m_cancel;
    bool m_cancelRequested = false;
};

} // namespace ostrivo
