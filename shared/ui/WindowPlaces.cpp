/*
 * Restores and stores the size and place of the program's own top-level windows, one settings
 * section per signed-in user. Installed as an event filter, eventFilter reacts only to
 * non-spontaneous Show and Hide events of widgets. On a first show, placeOnFirstShow either
 * cascades the window after a visible one of the same object name or applies the geometry read
 * from the settings file. On hide, remember writes the window's normal geometry back. A dynamic
 * property marks each window once seen, and the user callback is asked on every such event, so an
 * empty name turns both paths off.
 */
#include "shared/ui/WindowPlaces.h"

#include "shared/ini/IniFile.h"
#include "shared/ui/Placement.h"

#include <QEvent>
#include <QWidget>

namespace ostrivo::ui {

namespace {

// Set on a window once it has been placed by the filter, so that later shows
// (a long-lived window opened again) keep wherever it is.
constexpr const char *kSeenProperty = "ostrivoPlacesSeen";

// A maximized or full-screen window reports the whole screen as its geometry, so normalGeometry,
// the size it returns to, is what gets stored.
QRect normalRect(const QWidget *window)
{
    return window->isMaximized() || window->isFullScreen() ? window->normalGeometry()
                                                          : window->geometry();
}

} // namespace

WindowPlaces::WindowPlaces(QString settingsFile, std::function<QString()> currentUser)
    : m_settingsFile(std::move(settingsFile)), m_currentUser(std::move(currentUser))
{
}

// Letters, digits and '_' are kept and every other character becomes its UTF-8 bytes as upper-case
// %XX. For example "ab c" gives "Pencere_ab%20c", and a '%' in a name becomes %25, so two
// different names never share a section.
QString WindowPlaces::sectionFor(const QString &userName)
{
    QString section = QStringLiteral("Pencere_");
    for (const QChar c : userName) {
        if (c.isLetterOrNumber() || c == u'_') {
            section += c;
            continue;
        }
        // A character outside ASCII takes two or more UTF-8 bytes and so gives as many %XX groups.
        for (const char byte : QString(c).toUtf8())
            section += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return section;
}

// The form parseGeometry reads back: QRect(10, 20, 300, 200) gives "10,20,300,200".
QString WindowPlaces::geometryText(const QRect &geometry)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(geometry.x())
        .arg(geometry.y())
        .arg(geometry.width())
        .arg(geometry.height());
}

// Exactly four comma-separated integers, each allowed blanks around it. A missing field, a
// non-integer or a zero or negative width or height gives nothing, so a damaged value leaves the
// window where it would open anyway. Negative x and y are kept.
std::optional<QRect> WindowPlaces::parseGeometry(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// USER, then LOGNAME, then USERNAME: the first value that is not blank after trimming wins. With
// none set the result is empty, and a callback returning it turns storing and restoring off.
QString WindowPlaces::workstationUser()
{
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

// The object name is the settings key, so unnamed windows are skipped. Only plain windows and
// dialogs with a frame pass; other window types such as popups and tools are left alone.
bool WindowPlaces::looksAfter(const QWidget *widget)
{
    if (!widget->isWindow() || widget->objectName().isEmpty())
        return false;
    const Qt::WindowType type = widget->windowType();
    if ((type != Qt::Window && type != Qt::Dialog)
        || widget->windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    // The program's own windows only: Qt's message boxes and choosers place themselves.
    return QByteArray(widget->metaObject()->className()).startsWith("ostrivo::");
}

// Spontaneous Show and Hide come from the window system, so only the program's own show and hide
// calls move or store a window. The event is always passed on and never consumed.
bool WindowPlaces::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous()
        && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        // A window hidden while being destroyed is no longer of its own
        // class, so hiding goes by the mark left when it was shown.
        const bool signedIn = !m_currentUser().isEmpty();
        if (signedIn && type == QEvent::Show && looksAfter(window))
            placeOnFirstShow(window);
        else if (signedIn && type == QEvent::Hide && window->property(kSeenProperty).toBool())
            remember(window);
    }
    return QObject::eventFilter(watched, event);
}

// The mark is set before anything else, so this runs once per window object and a long-lived
// window shown again keeps its current place.
void WindowPlaces::placeOnFirstShow(QWidget *window)
{
    if (window->property(kSeenProperty).toBool())
        return;
    window->setProperty(kSeenProperty, true);
    const QString name = window->objectName();
    // QPointer reads as null once the earlier window is destroyed. The newest window replaces it
    // by name whether or not it ends up placed.
    QWidget *previous = m_lastShown.value(name);
    m_lastShown.insert(name, window);

    const IniFile settings(m_settingsFile);
    const std::optional<QRect> stored =
        parseGeometry(settings.readString(sectionFor(m_currentUser()), name));
    // A visible window of the same name wins over the stored place. The new window takes the
    // stored size, or its own, capped to the work area around the earlier window, and is set one
    // cascade step after it.
    if (previous && previous != window && previous->isVisible()) {
        const QRect before = previous->geometry();
        const QRect area = workAreaFor(before);
        const QSize size = (stored ? stored->size() : window->size()).boundedTo(area.size());
        window->setGeometry(QRect(cascadedAfter(before, size, area), size));
    } else if (stored) {
        window->setGeometry(fittedOnScreen(window, *stored));
    } else {
        // Nothing stored and nothing to cascade after: Qt's own placement stands, and markPlaced
        // is not called.
        return;
    }
    markPlaced(window);
}

// When the stored text already equals the current geometry the write is skipped, so hiding an
// unmoved window leaves the settings file untouched.
void WindowPlaces::remember(QWidget *window)
{
    IniFile settings(m_settingsFile);
    const QString section = sectionFor(m_currentUser());
    const QString text = geometryText(normalRect(window));
    if (settings.readString(section, window->objectName()) == text)
        return;
    IniBatch batch;
    batch.setString(section, window->objectName(), text);
    settings.write(batch); // a place not stored is only a place not restored
}

} // namespace ostrivo::ui
