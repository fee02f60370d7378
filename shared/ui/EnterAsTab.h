#pragma once
// Enter as Tab: in the window it is installed on, Enter and Return are
// swallowed and move the focus to the next control, as Tab would. Multi-line
// text boxes keep their Enter for new lines unless their property
// `singleParagraph` is true; grids and their cell editors keep theirs, and so
// does a control whose property `ownEnter` is true (a search box whose Enter
// runs its search).
#include <QObject>
#include <QPointer>

class QWidget;

namespace ostrivo::ui {

inline constexpr char kSingleParagraph[] = "singleParagraph";
inline constexpr char kOwnEnter[] = "ownEnter";

class EnterAsTab : public QObject {
    Q_OBJECT
public:
    // Watches every control of `window`'s top-level window; owned by `window`.
    static EnterAsTab *install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterAsTab(QWidget *window);
    QPointer<QWidget> m_window;
};

} // namespace ostrivo::ui
