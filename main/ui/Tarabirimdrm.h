#pragma once
// Status banner: a 2-pixel navy edge around one panel `Panel1` whose bold navy
// text is the message. A caller shows it with a text, does its work and closes
// it. Not modal, not kept on top.
#include "shared/ui/Banner.h"

namespace ostrivo {

class Tarabirimdrm : public ui::Banner {
    Q_OBJECT
public:
    explicit Tarabirimdrm(QWidget *parent = nullptr);

    // Sets Panel1's text, shows the banner centred and repaints it at once.
    void showMessage(const QString &text) { showText(text); }
};

} // namespace ostrivo
