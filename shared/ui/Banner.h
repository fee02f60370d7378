#pragma once
// The programs' banner: a borderless box centred on the screen, a coloured edge
// around one panel whose centred bold text says what is being done. The caller
// shows it, does its work and hides it. Not modal unless a caller makes it so.
// The main program's status banner, its progress window and Rapor's "report
// being made" banner are this widget with their own looks.
#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace ostrivo::ui {

struct BannerLook {
    QString labelName{};   // the text label's objectName
    QColor edge{};        // the edge around the panel
    int edgeWidth = 2;
    QColor panel{};
    QColor text{};
    QString fontFamily = QStringLiteral("Arial");
    int fontPixels = 16;
    QMargins padding{};   // between the panel's edge and its text
    QSize size{};         // fixed size
    bool onTop = false;   // kept above every other window
    bool wordWrap = true;
};

class Banner : public QWidget {
    Q_OBJECT
public:
    Banner(const QString &objectName, const BannerLook &look, QWidget *parent = nullptr);

    // Sets the text, shows the banner centred and paints it at once, so the text
    // is visible before the caller's work keeps the event loop busy.
    void showText(const QString &text);

protected:
    // The panel's column, for a control below the text.
    QVBoxLayout *panelLayout() const { return m_panelLayout; }

private:
    QLabel *m_label;
    QVBoxLayout *m_panelLayout;
};

} // namespace ostrivo::ui
