#pragma once
// Progress window: a borderless box centred on the screen, above every other
// window, with one centred, word-wrapped bold label `lblcap`. The backup at exit
// shows it while the database is being copied, with the button "İptal"
// (`btn_cancel`) while the copy can be stopped.
#include <QWidget>

class QLabel;
class QPushButton;

namespace ostrivo {

class Tislem_yapiliyordurlan2 : public QWidget {
    Q_OBJECT
public:
    explicit Tislem_yapiliyordurlan2(QWidget *parent = nullptr);

    // Sets lblcap, shows the window centred and paints it at once.
    void showText(const QString &text);
    // The same with "İptal" below the text; the window then blocks the other
    // windows until it is hidden.
    void showCancellable(const QString &text);
    QString text() const;
    // Whether "İptal" was pressed since the window was last shown.
    bool cancelRequested() const { return m_cancelRequested; }

private:
    void showWith(const QString &text, bool cancellable);

    QLabel *m_caption;
    QPushButton *m_cancel;
    bool m_cancelRequested = false;
};

} // namespace ostrivo
