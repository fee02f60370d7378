#pragma once
// Enter as Tab for the windows of every program: in the window it is installed
// on, Enter and Return are swallowed and move the focus on, as Tab would.
// Multi-line text boxes keep their Enter for new lines.
#include <QObject>
#include <QPointer>

class QWidget;

namespace ostrivo::ui {

class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Watches the controls of `window`'s top-level window; owned by `window`.
    static EnterMovesFocus *install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterMovesFocus(QWidget *window);
    QPointer<QWidget> m_window;
};

} // namespace ostrivo::ui
