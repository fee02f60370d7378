#pragma once
// Puts each window of the program back where its user last left it.
//
// Installed on the application, it looks after every top-level window of the
// program's own classes that has an object name (borderless notices, menus and
// Qt's own dialogs are left alone). When such a window is first shown:
// - if another window of the same name is still on screen (a second document
//   editor), it goes one step down and to the right of the one shown last;
// - otherwise it takes the size and place stored for the signed-in user,
//   fitted into the screen's work area;
// - with nothing stored (or nothing readable) it opens where it always did.
// When it is hidden or closed its size and place are stored again.
//
// The settings file holds one section per user, "[Pencere_<user>]", with a key
// per window name and the value "x,y,width,height".
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ostrivo::ui {

class WindowPlaces : public QObject {
public:
    // `currentUser` names the signed-in user; while it gives an empty name
    // nothing is restored or stored.
    WindowPlaces(QString settingsFile, std::function<QString()> currentUser);

    // The section of `userName`: letters and digits as they are, anything else
    // (blanks, brackets) as %XX, since section names are trimmed and end at ']'.
    static QString sectionFor(const QString &userName);
    static QString geometryText(const QRect &geometry);
    // "x,y,w,h" with a positive size, else nothing.
    static std::optional<QRect> parseGeometry(const QString &text);
    // The account signed in to the workstation: the user whose places Rapor and
    // KZVConfig keep, as they have no sign-in of their own.
    static QString workstationUser();
    // Whether `widget` is a window this filter looks after.
    static bool looksAfter(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeOnFirstShow(QWidget *window);
    void remember(QWidget *window);

    QString m_settingsFile;
    std::function<QString()> m_currentUser;
    QHash<QString, QPointer<QWidget>> m_lastShown; // by window name
};

} // namespace ostrivo::ui
