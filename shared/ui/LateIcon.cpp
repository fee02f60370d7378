/*
 * Wraps a function that makes a QIcon in an icon engine, so the function runs only when Qt first
 * paints, renders or measures the icon. Every engine call goes through icon(), which runs the
 * stored function once, keeps its result and forwards the call to it.
 */
#include "shared/ui/LateIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace ostrivo::ui {

namespace {

class LateIconEngine : public QIconEngine {
public:
    explicit LateIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Not made for this: Qt asks whether a button has an icon before it draws one.
    bool isNull() override { return !m_make && m_icon.isNull(); }
    QString key() const override { return QStringLiteral("LateIcon"); }
    QIconEngine *clone() const override { return new LateIconEngine(*this); }

private:
    // Empties m_make before calling what it held, so the function runs at most once per engine and
    // isNull then answers from the made icon.
    const QIcon &icon()
    {
        if (m_make)
            m_icon = std::exchange(m_make, {})();
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

} // namespace

QIcon lateIcon(std::function<QIcon()> make)
{
    return QIcon(new LateIconEngine(std::move(make)));
}

QIcon lateStandardIcon(const QStyle *style, QStyle::StandardPixmap which)
{
    // The QPointer turns null if the style is destroyed before the first draw; the icon is then an
    // empty QIcon.
    return lateIcon([style = QPointer<const QStyle>(style), which] {
        return style ? style->standardIcon(which) : QIcon();
    });
}

} // namespace ostrivo::ui
