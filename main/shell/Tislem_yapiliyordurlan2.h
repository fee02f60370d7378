#pragma once
// Progress window: a borderless box centred on the screen, above every other
// window, with one centred, word-wrapped bold label `lblcap`. The backup at exit
// shows it while the database is being copied.
#include <QWidget>

class QLabel;

namespace ostrivo {

class Tislem_yapiliyordurlan2 : public QWidget {
    Q_OBJECT
public:
    explicit Tislem_yapiliyordurlan2(QWidget *parent = nullptr);

    // Sets lblcap, shows the window centred and paints it at once.
    void showText(const QString &text);
    QString text() const;

private:
    QLabel *m_caption;
};

} // namespace ostrivo
