/*
 * Paints a wizard tab and reports pointer movement over it. The setters store colours and flags
 * and ask for a repaint; paintEvent draws from that state alone.
 */
#include "mainwindow/wizard_tab_widget.h"

#include <QPainter>
#include <QPainterPath>

WizardTab::WizardTab(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Without tracking, moves arrive only while a button is held, and hovered() would otherwise
    // come just on entry.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void WizardTab::setSelectedStyle(bool selected)
{
    m_face = selected ? selectedFace : unselectedFace;
    m_caption = selected ? m_selectedCaption : QColor(Qt::white);
    update();
}

void WizardTab::setSelectedCaptionColor(const QColor &color)
{
    m_selectedCaption = color;
    // An unselected tab keeps its white caption; the new colour waits for setSelectedStyle(true).
    if (isSelectedStyle())
        m_caption = color;
    update();
}

void WizardTab::setSurroundColor(const QColor &color)
{
    m_surround = color;
    update();
}

// The tab never clears the underline itself when the pointer leaves; its owner must.
void WizardTab::setUnderlined(bool underlined)
{
    m_underlined = underlined;
    update();
}

void WizardTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_surround);
    QPainterPath face;
    // At a height of 40 the face runs from 3 to 46, so its lower rounded corners are cut off.
    const QRectF r = QRectF(rect()).adjusted(0, 3, 0, 6); // rounded top, square bottom
    face.addRoundedRect(r, 6, 6);
    painter.fillPath(face, m_face);
    QFont f = font();
    f.setBold(true);
    f.setUnderline(m_underlined);
    painter.setFont(f);
    painter.setPen(m_caption);
    painter.drawText(rect().adjusted(6, 3, -6, 0), Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        painter.setPen(QPen(m_caption, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 6, -5, -3));
    }
}

void WizardTab::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    emit hovered();
}

void WizardTab::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    emit hovered();
}
