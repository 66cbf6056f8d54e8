/*
 * Hands out icons that carry a read function instead of pixels. The style's standard icons and the
 * icons of picture files both wrap such a function in the same engine. The first call that needs a
 * pixmap, a size or the name runs the function, and from then on the engine passes its calls to
 * the icon that came back.
 */
#include "common/deferred_icon_style_widget.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <functional>

namespace {
// Reads the icon when it is first needed, then answers from it.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> read) : m_read(std::move(read)) {}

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
    // A style has every standard icon: asking must not read it.
    bool isNull() override { return m_done && m_icon.isNull(); }
    QString iconName() override { return icon().name(); }
    QIconEngine *clone() const override
    {
        // The result goes along with the function: a clone of an engine that has read does not
        // read again, while a clone made earlier reads for itself.
        auto *copy = new DeferredIconEngine(m_read);
        copy->m_icon = m_icon;
        copy->m_done = m_done;
        return copy;
    }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

private:
    const QIcon &icon()
    {
        if (!m_done) {
            // Set before the read, so a read that comes back to this engine gets the still empty
            // icon instead of recursing without end.
            m_done = true;
            m_icon = m_read();
        }
        return m_icon;
    }

    std::function<QIcon()> m_read;
    QIcon m_icon;
    bool m_done = false;
};
} // namespace

DeferredIconStyle::DeferredIconStyle() : QProxyStyle() {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    // The icon may outlive the style and the widget. These pointers turn null when their object is
    // destroyed: without the style the read gives an empty icon, without the widget it passes
    // null.
    QPointer<QStyle> style(baseStyle());
    QPointer<const QWidget> owner(widget);
    // The caller's option need not live until the read, so its direction, palette and state are
    // copied; hasOption keeps a null option null.
    QStyleOption copy;
    const bool hasOption = option != nullptr;
    if (option) {
        copy.direction = option->direction;
        copy.palette = option->palette;
        copy.state = option->state;
    }
    return QIcon(new DeferredIconEngine([style, standardIcon, copy, hasOption, owner] {
        return style ? style->standardIcon(standardIcon, hasOption ? &copy : nullptr, owner.data()) : QIcon();
    }));
}

void DeferredIconStyle::install()
{
    // QApplication takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new DeferredIconStyle);
}

QIcon iconReadWhenDrawn(const QString &file)
{
    return QIcon(new DeferredIconEngine([file] { return QIcon(file); }));
}
