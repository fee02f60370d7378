#pragma once
// About window: the maker's title and three links on a white panel. Borderless,
// 471 x 185, centred; a click on the panel or the title, or any key, closes it;
// a press elsewhere drags it.
#include <QDialog>
#include <QPoint>
#include <QUrl>

class QLabel;

namespace ostrivo {

class Tmrvle : public QDialog {
    Q_OBJECT
public:
    explicit Tmrvle(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *addLink(QWidget *panel, const QString &objectName, const QString &text, const QUrl &target, int top);

    QWidget *m_panel;
    QLabel *m_titleTop;
    QPoint m_dragOffset;
};

} // namespace ostrivo
