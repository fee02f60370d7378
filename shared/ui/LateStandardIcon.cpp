/*
 * Gives a QIcon whose engine asks a style for one of its standard icons only when Qt first paints,
 * renders or measures it. Every engine call goes through icon(), which asks the style once, keeps
 * the result and forwards the call to it. m_asked separates before from after: before, isNull says
 * false; after, it reports the kept icon.
 */
#include "shared/ui/LateStandardIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace ostrivo::ui {

namespace {

class LateStandardIconEngine : public QIconEngine {
public:
    LateStandardIconEngine(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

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
    // Not asked of the style: Qt asks whether a button has an icon before it
    // draws one, and the standard icons exist.
    bool isNull() override { return m_asked && m_icon.isNull(); }
    QString key() const override { return QStringLiteral("LateStandardIcon"); }
    QIconEngine *clone() const override { return new LateStandardIconEngine(*this); }

private:
    // m_asked is set even when the style is gone, so a destroyed style gives an empty icon that is
    // never asked for again, and isNull turns true.
    const QIcon &icon()
    {
        if (!m_asked && m_style)
            m_icon = m_style->standardIcon(m_which);
        m_asked = true;
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_asked = false;
    QIcon m_icon;
};

} // namespace

QIcon lateStandardIcon(const QStyle *style, QStyle::StandardPixmap which)
{
    return QIcon(new LateStandardIconEngine(style, which));
}

} // namespace ostrivo::ui
