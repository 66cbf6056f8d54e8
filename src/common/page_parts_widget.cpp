/*
 * Paints four custom widgets and sets up ordinary Qt controls from a name, a text number and a
 * position in twips. The creating functions near the end all go through place(), where twips
 * become pixels. The widgets' setters store a value and ask for a repaint, and the paint handlers
 * work from that stored state. The picture tile reads its file late, on the first paint or query.
 * The breaking label has one chain, fittedFont, then laidOutText, then a layout with
 * breakingOption, which its height, its line list and its painting share so that they break the
 * text alike.
 */
#include "common/page_parts_widget.h"

#include "common/program_paths.h"
#include "common/texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <cmath>

namespace {
constexpr int twipsPerPixel = 15;
int px(int twips) { return twips / twipsPerPixel; }
const QColor captionBand(226, 240, 231);
const QColor captionInk(0, 110, 50);
} // namespace

PageFrame::PageFrame(QWidget *parent) : QFrame(parent), m_frameColor(170, 200, 180)
{
    // The caption font is a copy taken here, so a later setFont() on the frame does not reach it;
    // its size changes through setCaptionPointSize.
    m_captionFont = font();
    m_captionFont.setBold(true);
}

void PageFrame::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void PageFrame::setCaptionPointSize(int points)
{
    m_captionFont.setPointSize(points);
    update();
}

int PageFrame::captionPointSize() const { return m_captionFont.pointSize(); }

void PageFrame::setFrameColor(const QColor &color)
{
    m_frameColor = color;
    update();
}

void PageFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel border on pixel centres, where antialiasing leaves
    // it sharp, and keeps it inside the widget.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(outer, 4, 4);
    painter.fillPath(path, QColor(252, 253, 252));
    if (!m_caption.trimmed().isEmpty()) {
        painter.save();
        // The clip gives the band the panel's rounded top corners; restore() lifts it again before
        // the text and the border are drawn.
        painter.setClipPath(path);
        painter.fillRect(QRectF(0, 0, width(), captionHeight), captionBand);
        painter.restore();
        painter.setFont(m_captionFont);
        painter.setPen(captionInk);
        painter.drawText(QRect(8, 0, width() - 16, captionHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetrics(m_captionFont).elidedText(m_caption, Qt::ElideRight, width() - 16));
    }
    // The border comes last, since the band fills the full width and would cover it along the top.
    painter.setPen(QPen(m_frameColor, 1));
    painter.drawPath(path);
}

PictureTile::PictureTile(QWidget *parent) : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureTile::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // A path still waiting from setPictureFile must go, or the next picture() would load it over
    // this pixmap.
    m_pictureFile.clear();
    update();
}

void PictureTile::setPictureFile(const QString &windowsPath)
{
    // Only the path is noted here. The former picture is dropped at once, so the tile cannot show
    // it while the new one waits to be read.
    m_picture = QPixmap();
    m_pictureFile = windowsPath;
    update();
}

QPixmap PictureTile::picture() const
{
    if (!m_pictureFile.isEmpty()) {
        m_picture = PageParts::programPicture(m_pictureFile);
        // Cleared whether or not the load succeeded: a missing file leaves a null pixmap and is
        // not looked for again at each repaint.
        m_pictureFile.clear();
    }
    return m_picture;
}

void PictureTile::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

// Reaches the labels that are direct children at the moment of the call; a label added to the tile
// later needs another call.
void PictureTile::setTextColor(const QColor &color)
{
    m_textColor = color;
    // The caption is a label on the tile; it keeps the colour when the tile is disabled.
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        // Starting from the tile's own palette is what undoes an earlier colour: an invalid one
        // sets nothing on top, and the label gets the palette unchanged.
        QPalette colours = palette();
        if (color.isValid())
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                colours.setColor(group, QPalette::WindowText, color);
        label->setPalette(colours);
    }
    update();
}

void PictureTile::setBottomMargin(int pixels)
{
    m_bottomMargin = pixels;
    update();
}

void PictureTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), m_background);
    // Called for its effect: it loads a waiting file into m_picture, which the lines below read
    // directly.
    picture();
    if (!m_picture.isNull()) {
        // Four pixels stay free on each side, plus the bottom margin. In a tile of 108 x 128 with
        // a margin of 20 the room is 100 x 100, so a 200 x 100 picture is drawn at 100 x 50. A
        // picture smaller than the room is enlarged the same way.
        const QRect inner = rect().adjusted(4, 4, -4, -4 - m_bottomMargin);
        const QSize size = m_picture.size().scaled(inner.size(), Qt::KeepAspectRatio);
        const QRect target(inner.center() - QPoint(size.width() / 2, size.height() / 2), size);
        painter.drawPixmap(target, m_picture);
    }
    painter.setPen(QColor(190, 205, 195));
    // One pixel less each way, because drawRect with a one-pixel pen paints its right and bottom
    // lines just past the rectangle's size.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // The focus: a dotted frame inside the border, on white so that it shows on any colour.
        const QRect frame = rect().adjusted(2, 2, -3, -3);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(frame);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.drawRect(frame);
    }
}

void PictureTile::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Auto-repeat is left out so that a held key clicks once. The keypad's Enter arrives with
    // KeypadModifier set, hence the mask; with Shift, Ctrl or another modifier the key goes on to
    // QFrame.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (isEnabled())
            emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

// The dotted frame is drawn from hasFocus(), so both gaining and losing the focus must ask for a
// repaint.
void PictureTile::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    update();
}

void PictureTile::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

void PictureTile::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held sets this to false and so gives up the
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void PictureTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the left button both pressed and released on the tile; dragging off before the
    // release cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before the signal goes out, so that a slot which leads back into this tile finds no
    // press pending.
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
    if (click && isEnabled())
        emit clicked();
}

// The room to the right of the indicator, for a box that starts at x = 0, as the callers pass it.
// QRect::right() is the last pixel inside, hence the + 1: with an indicator over pixels 0 to 12, a
// spacing of 6 and a box 200 wide, the caption starts at 19 and is 181 wide.
QRect WrappingCheckBox::captionRect(const QRect &box) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = box;
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    return QRect(indicator.right() + 1 + spacing, box.top(), box.width() - indicator.right() - 1 - spacing, box.height());
}

int WrappingCheckBox::captionWidth(int width) const
{
    return captionRect(QRect(0, 0, width, height())).width();
}

int WrappingCheckBox::heightForWidth(int width) const
{
    // The height of 10000 only keeps the measuring rectangle from limiting the text; the width
    // decides where it wraps.
    const QRect room = captionRect(QRect(0, 0, width, 10000));
    const int lines = fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text()).height();
    // Never lower than the indicator: a text of 10 pixels beside an indicator of 13 gives 15, two
    // lines of 16 give 34.
    return qMax(lines, style()->pixelMetric(QStyle::PM_IndicatorHeight)) + 2;
}

void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the indicator with an empty text; the caption is then drawn here in the same
    // captionRect and with the same word wrap that heightForWidth measures.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect(rect()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, caption);
}

namespace {
// A word too wide for the line may also break after an elision's apostrophe ("nell'" /
// "affiancamento") or a hyphen; a word that fits keeps its apostrophe with what follows
// ("d'une" never ends a line at "d'").
QString breakableText(const QString &text, const QFontMetrics &metrics, int room)
{
    // The pattern matches an empty position between two characters, so replace() inserts the mark
    // there and removes nothing.
    static const QRegularExpression afterMark(QStringLiteral("(?<=\\w['\u2019-])(?=\\w)"));
    static const QRegularExpression blanks(QStringLiteral("(\\s+)"));
    static const QRegularExpression apostrophe(QStringLiteral("(?<=\\w['\u2019])(?=\\w)"));
    QString result;
    qsizetype from = 0;
    const auto take = [&](const QString &word) {
        QString piece = word;
        // The outcome depends on the font and the room: the same word gets zero-width spaces when
        // too wide and word joiners when it fits. The text must therefore be marked again for each
        // font size tried.
        if (metrics.horizontalAdvance(word) > room)
            piece.replace(afterMark, QStringLiteral("\u200B"));
        else if (word.contains(u'\'') || word.contains(QChar(0x2019)))
            // Qt may break after an apostrophe by itself: a word joiner holds it.
            piece.replace(apostrophe, QStringLiteral("\u2060"));
        result += piece;
    };
    // The blanks are copied through unchanged and the words between them go to take(); the piece
    // after the last blank follows below the loop.
    for (const QRegularExpressionMatch &m : blanks.globalMatch(text)) {
        take(text.mid(from, m.capturedStart() - from));
        result += m.captured();
        from = m.capturedEnd();
    }
    take(text.mid(from));
    return result;
}

QTextOption breakingOption(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    // Breaking anywhere is the last resort, for a piece that is wider than the line and has no
    // break mark.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height of a laid-out text in its lines of a width.
int textHeight(const QString &laid, const QFont &font, Qt::Alignment alignment, int room)
{
    QTextLayout layout(laid, font);
    layout.setTextOption(breakingOption(alignment));
    qreal total = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        total += line.height();
    }
    layout.endLayout();
    // Rounded up so that a fraction does not cut the last line: three lines of 14.4 give 43.2,
    // returned as 44.
    return int(std::ceil(total));
}
} // namespace

int BreakingLabel::room(int width) const
{
    const QMargins margins = contentsMargins();
    return width - margins.left() - margins.right();
}

QFont BreakingLabel::fittedFont(int width) const
{
    const int room = this->room(width);
    // Splitting at the zero-width space too makes a marked word count by its parts: a
    // "nell'affiancamento" wider than the room is judged as "nell'" and "affiancamento".
    static const QRegularExpression wordEnds(QStringLiteral("\\s+|\u200B"));
    QString widest;
    for (const QString &word : breakableText(text(), QFontMetrics(font()), room).split(wordEnds, Qt::SkipEmptyParts))
        if (word.size() > widest.size() || QFontMetrics(font()).horizontalAdvance(word) > QFontMetrics(font()).horizontalAdvance(widest))
            widest = word;
    QFont fitted = font();
    // Half a point at a time, never below 6: 8.25, 7.75, 7.25, 6.75, 6.25, 6. A font sized in
    // pixels reports a point size of -1 and is left as it is.
    while (fitted.pointSizeF() > 6 && QFontMetrics(fitted).horizontalAdvance(widest) > room)
        fitted.setPointSizeF(std::max(6.0, fitted.pointSizeF() - 0.5));
    // A text longer than the label's height also takes a smaller font.
    const QMargins margins = contentsMargins();
    const int high = height() - margins.top() - margins.bottom();
    // The marks are set afresh for each size, as they depend on the metrics. A label with no
    // height yet skips this step, so the result depends on the label's present height as well as
    // on the width passed in.
    while (high > 0 && fitted.pointSizeF() > 6 && textHeight(laidOutText(width, fitted), fitted, alignment(), room) > high)
        fitted.setPointSizeF(std::max(6.0, fitted.pointSizeF() - 0.5));
    return fitted;
}

QString BreakingLabel::laidOutText(int width, const QFont &font) const
{
    return breakableText(text(), QFontMetrics(font), room(width));
}

QStringList BreakingLabel::lines(int width) const
{
    const QFont font = fittedFont(width);
    const QString laid = laidOutText(width, font);
    QTextLayout layout(laid, font);
    layout.setTextOption(breakingOption(alignment()));
    QStringList result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room(width));
        // Positions refer to the marked text, not to text(), because the inserted marks shift
        // them; the marks are taken out afterwards.
        QString shown = laid.mid(line.textStart(), line.textLength());
        shown.remove(QChar(0x200B));
        shown.remove(QChar(0x2060));
        result << shown.trimmed();
    }
    layout.endLayout();
    return result;
}

int BreakingLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const QFont font = fittedFont(width);
    return textHeight(laidOutText(width, font), font, alignment(), room(width)) + margins.top() + margins.bottom();
}

// Replaces QLabel's painting altogether: the text alone is drawn, in the fitted font, without a
// frame or a pixmap.
void BreakingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFont font = fittedFont(width());
    painter.setFont(font);
    painter.drawText(QRectF(contentsRect()), laidOutText(width(), font), breakingOption(alignment()));
}

namespace PageParts {
QString indexed(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QPixmap programPicture(const QString &windowsPath)
{
    const QString path = ProgramPaths::resolve(windowsPath);
    // A file that exists but cannot be read as a picture also ends as a null pixmap, so callers
    // need only test isNull().
    return QFileInfo::exists(path) ? QPixmap(path) : QPixmap();
}

// Each value is cut to whole pixels by itself, so edges can differ from the twip sum: left 25 and
// width 25 give 1 and 1, an edge at 2, while 50 twips would be 3.
void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// As with the other creating functions here, the parent owns the new widget and deletes it; the
// caller must not. A widget added to a parent already on screen stays hidden until show().
QWidget *panel(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    place(w, left, top, width, height);
    return w;
}

PageFrame *frame(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height)
{
    auto *f = new PageFrame(parent);
    f->setObjectName(name);
    // A negative number means no caption, while 0 is a text number like the others. Without a
    // caption the frame paints no band.
    if (captionText >= 0)
        f->setCaption(Cargar_Texto(captionText));
    place(f, left, top, width, height);
    return f;
}

namespace {
// Takes a label already created, so that plain and breaking labels share one setup. The rectangle
// only carries four twip values; place() converts them.
QLabel *wrappedLabel(QLabel *l, const QString &name, int captionText, Qt::Alignment alignment, const QRect &twips)
{
    l->setObjectName(name);
    if (captionText >= 0)
        l->setText(Cargar_Texto(captionText));
    l->setWordWrap(true);
    l->setAlignment(alignment);
    place(l, twips.x(), twips.y(), twips.width(), twips.height());
    return l;
}
} // namespace

QLabel *label(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height)
{
    return wrappedLabel(new QLabel(parent), name, captionText, Qt::AlignLeft | Qt::AlignVCenter,
                        QRect(left, top, width, height));
}

QLabel *breakingLabel(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height)
{
    return wrappedLabel(new BreakingLabel(parent), name, captionText, Qt::AlignLeft | Qt::AlignTop,
                        QRect(left, top, width, height));
}

QString caption(const QWidget *w)
{
    if (auto *frame = qobject_cast<const PageFrame *>(w))
        return frame->caption();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return QString();
}

// Tells a control with an empty caption from one that has none, since caption() returns "" for
// both. The types tested must stay the same as there.
bool hasCaption(const QWidget *w)
{
    return qobject_cast<const PageFrame *>(w) || qobject_cast<const QLabel *>(w)
        || qobject_cast<const QAbstractButton *>(w);
}

QLabel *picture(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    place(l, left, top, width, height);
    return l;
}

QLineEdit *field(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(name);
    place(f, left, top, width, height);
    return f;
}

QComboBox *list(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    place(c, left, top, width, height);
    return c;
}

QRadioButton *option(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height)
{
    auto *o = new QRadioButton(parent);
    o->setObjectName(name);
    if (captionText >= 0)
        o->setText(Cargar_Texto(captionText));
    place(o, left, top, width, height);
    return o;
}

// The box gets the height passed in, not one from heightForWidth; a caption that wraps needs a
// caller who allows for its lines.
QCheckBox *check(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height)
{
    auto *c = new WrappingCheckBox(parent);
    c->setObjectName(name);
    if (captionText >= 0)
        c->setText(Cargar_Texto(captionText));
    place(c, left, top, width, height);
    return c;
}

QPushButton *button(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    if (captionText >= 0)
        b->setText(Cargar_Texto(captionText));
    place(b, left, top, width, height);
    return b;
}
void fitListToEntries(QComboBox *list)
{
    // Measured in the open view's font, which may differ from that of the closed box. A widest
    // entry of 176 pixels gives a minimum of 200; an empty list gives 24.
    const QFontMetrics fm(list->view()->font());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = qMax(widest, fm.horizontalAdvance(list->itemText(i)));
    list->view()->setMinimumWidth(widest + 24);
}

} // namespace PageParts
