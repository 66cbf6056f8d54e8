#include "common/deferred_picture_widget.h"

#include <QEvent>
#include <QLabel>

namespace {
class PictureOnShow : public QObject
{
public:
    PictureOnShow(QLabel *label, std::function<QPixmap()> read, bool scaled)
        : QObject(label), m_label(label), m_read(std::move(read)), m_scaled(scaled)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Show) {
            m_label->removeEventFilter(this);
            const QPixmap picture = m_read();
            if (!picture.isNull()) {
                m_label->setPixmap(picture);
                m_label->setScaledContents(m_scaled);
            }
            deleteLater();
        }
        return false;
    }

private:
    QLabel *m_label;
    std::function<QPixmap()> m_read;
    bool m_scaled;
};
} // namespace

void setPictureWhenShown(QLabel *label, std::function<QPixmap()> read, bool scaled)
{
    if (label->isVisible()) {
        const QPixmap picture = read();
        if (!picture.isNull()) {
            label->setPixmap(picture);
            label->setScaledContents(scaled);
        }
        return;
    }
    new PictureOnShow(label, std::move(read), scaled);
}
