#pragma once
// Status banner: a borderless box centred on the screen, a 2-pixel navy frame
// around one panel `Panel1` whose bold navy text is the message. A caller shows
// it with a text, does its work and closes it. Not modal, not kept on top.
#include <QWidget>

class QLabel;

namespace ostrivo {

class Tarabirimdrm : public QWidget {
    Q_OBJECT
public:
    explicit Tarabirimdrm(QWidget *parent = nullptr);

    // Sets Panel1's text, shows the banner centred and repaints it at once, so
    // the text is visible before the caller's work blocks the event loop.
    void showMessage(const QString &text);
    QString message() const;

private:
    QLabel *m_panel;
};

} // namespace ostrivo
