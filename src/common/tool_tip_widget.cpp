/*
 * Keeps a list of controls with their texts and shows the texts by watching the controls' events.
 * Create has to come first: until a window is attached, and again once it is destroyed, the
 * lookups answer as if there were no tools. AddTool installs this object as event filter;
 * eventFilter then finds the text and formatted turns it into HTML. The header is joined when a
 * text is stored, while colours, margins and width are read at each showing.
 */
#include "common/tool_tip_widget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPalette>
#include <QToolTip>

clsToolTip::clsToolTip(QObject *parent) : QObject(parent) {}

bool clsToolTip::Create(QWidget *form)
{
    // m_form is a QPointer, so once the window is destroyed another can be attached.
    if (m_form.isNull() && form)
        m_form = form;
    return !m_form.isNull();
}

qsizetype clsToolTip::find(const QWidget *control) const
{
    for (qsizetype i = 0; i < m_tools.size(); ++i)
        if (m_tools.at(i).control == control)
            return i;
    return -1;
}

QString withoutMnemonic(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    // The character after a mark is copied untested, so "A&&B" gives "A&B"; a mark at the very end
    // is kept.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i; // "&x" is x, "&&" is "&"
        out += caption.at(i);
    }
    return out;
}

QString clsToolTip::withHeader(const QString &text) const
{
    if (m_headerShow && !m_header.isEmpty())
        return m_header + QStringLiteral("\r\n") + withoutMnemonic(text);
    return withoutMnemonic(text);
}

bool clsToolTip::AddTool(QWidget *control, const QString &text)
{
    if (!control || m_form.isNull() || find(control) >= 0)
        return false;
    // An empty text is stored without the header, so that no tip of a bare header appears.
    m_tools.append(Tool{control, text.isEmpty() ? QString() : withHeader(text)});
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject *gone) {
        // The QPointer may already be null when destroyed arrives, so null entries go as well as
        // the matching one.
        m_tools.removeIf([gone](const Tool &tool) { return tool.control.isNull() || tool.control.data() == gone; });
    });
    return true;
}

bool clsToolTip::RemoveTool(QWidget *control)
{
    const qsizetype i = m_form.isNull() ? -1 : find(control);
    if (i < 0)
        return false;
    control->removeEventFilter(this);
    m_tools.removeAt(i);
    return true;
}

bool clsToolTip::HasToolTip(QWidget *control) const
{
    return !m_form.isNull() && control && find(control) >= 0;
}

int clsToolTip::ToolCount() const
{
    return m_form.isNull() ? 0 : int(m_tools.size());
}

QString clsToolTip::ToolText(QWidget *control) const
{
    const qsizetype i = (m_form.isNull() || !control) ? -1 : find(control);
    return i < 0 ? QString() : m_tools.at(i).text;
}

void clsToolTip::setToolText(QWidget *control, const QString &text)
{
    if (m_form.isNull())
        return;
    if (text.isEmpty()) {
        RemoveTool(control);
        return;
    }
    const qsizetype i = find(control);
    if (i >= 0)
        m_tools[i].text = withHeader(text);
}

int clsToolTip::MaxTipWidth() const
{
    // The low 16 bits of -1 are all set, hence 65535.
    return m_maxTipWidth & 0xFFFF;
}

void clsToolTip::setMaxTipWidth(int pixels)
{
    m_maxTipWidth = pixels < 1 ? -1 : pixels;
}

int clsToolTip::DelayTime(int kind) const
{
    // The mask keeps the index within 0 to 3: kind 5 reads slot 1.
    return m_delays[kind & 3];
}

void clsToolTip::setDelayTime(int kind, int milliseconds)
{
    m_delays[kind & 3] = milliseconds;
}

void clsToolTip::setToolTipHeader(const QString &header)
{
    m_header = header;
    m_headerShow = true;
}

int clsToolTip::Margin(int side) const
{
    return (side >= 0 && side < 4) ? m_margins[side] : 0;
}

void clsToolTip::setMargin(int side, int pixels)
{
    if (side >= 0 && side < 4)
        m_margins[side] = pixels;
}

QString clsToolTip::formatted(const QString &text) const
{
    QString html = text.toHtmlEscaped();
    // CRLF goes first; otherwise its carriage return would be left beside the break.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>")).replace(u'\n', QLatin1String("<br>"));
    const int limit = m_maxTipWidth;
    const bool wide = limit > 0 && QFontMetrics(QToolTip::font()).horizontalAdvance(text) > limit;
    // CSS wants top, right, bottom, left, while m_margins starts with left.
    const QString padding = QStringLiteral("padding:%1px %2px %3px %4px;")
                                .arg(m_margins[1]).arg(m_margins[2]).arg(m_margins[3]).arg(m_margins[0]);
    // Both texts go into one arg call, so a "%2" inside the tip is not taken for a place to fill.
    if (wide)
        return QStringLiteral("<table width=\"%1\" style=\"%2\"><tr><td>%3</td></tr></table>").arg(limit).arg(padding, html);
    return QStringLiteral("<div style=\"white-space:pre; %1\">%2</div>").arg(padding, html);
}

bool clsToolTip::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control)
        return false;
    if (event->type() == QEvent::ToolTip) {
        const QString text = ToolText(control);
        if (text.isEmpty()) {
            // Takes down a tip still showing; returning true keeps the control's own handling from
            // opening one.
            QToolTip::hideText();
            return true;
        }
        if (m_backColor.isValid() || m_foreColor.isValid()) {
            QPalette palette = QToolTip::palette();
            if (m_backColor.isValid())
                palette.setColor(QPalette::ToolTipBase, m_backColor);
            if (m_foreColor.isValid())
                palette.setColor(QPalette::ToolTipText, m_foreColor);
            // This palette is shared by all Qt tooltips of the program, not just this window's.
            QToolTip::setPalette(palette);
        }
        const auto *help = static_cast<QHelpEvent *>(event);
        // A display time of -1 leaves the duration to Qt.
        QToolTip::showText(help->globalPos(), formatted(text), control, QRect(), m_delays[2]);
        return true;
    }
    if (event->type() == QEvent::Enter && m_echo) {
        const QString text = ToolText(control);
        if (!text.isEmpty())
            m_echo(text);
    }
    // Enter is only observed, so the control still receives it.
    return false;
}
