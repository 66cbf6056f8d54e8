#pragma once
// The building blocks of the wizard pages: titled frames, picture tiles, and helpers that
// create a named control at a position given in twips (15 twips to the pixel).
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A titled frame: a light panel with its caption in a band along the top edge.
class PageFrame : public QFrame
{
    Q_OBJECT
public:
    explicit PageFrame(QWidget *parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The caption's font size; the contents keep the page's font.
    void setCaptionPointSize(int points);
    int captionPointSize() const;
    QFont captionFont() const { return m_captionFont; }
    // The colour of the frame's border.
    void setFrameColor(const QColor &color);
    QColor frameColor() const { return m_frameColor; }
    // Height of the caption band (pixels).
    static constexpr int captionHeight = 22;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QFont m_captionFont;
    QColor m_frameColor;
};

// A clickable picture tile (a solution family, an installation position).
class PictureTile : public QFrame
{
    Q_OBJECT
public:
    explicit PictureTile(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture);
    // A picture of the program folder ("\bmp\name.jpg"), read when the tile first needs it.
    void setPictureFile(const QString &windowsPath);
    QPixmap picture() const;
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    // The colour of the caption labels on the tile, also while it is disabled; an invalid
    // colour gives back the page's.
    void setTextColor(const QColor &color);
    // Pixels kept free under the picture (for a caption label).
    void setBottomMargin(int pixels);

signals:
    // The user clicked the tile; a disabled tile raises none.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Space and Enter click a tile that has the focus.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    mutable QPixmap m_picture;
    mutable QString m_pictureFile;
    QColor m_background = Qt::white;
    QColor m_textColor;
    int m_bottomMargin = 0;
    bool m_pressed = false;
};

// A check box whose caption wraps onto further lines when it is wider than the box.
class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Width of the room beside the indicator for a box of the given width.
    int captionWidth(int width) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    QRect captionRect(const QRect &box) const;
};

// A word-wrapped label that keeps its words whole: a word wider than the label gets a smaller
// font (down to 6 points) before it would break; only a word too wide even then breaks.
class BreakingLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override;
    // The font the text is drawn in at that width (the label's own when its widest word fits).
    QFont fittedFont(int width) const;
    // The lines the text takes at that width, as drawn.
    QStringList lines(int width) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The room for the text at a width, and the text with its break marks in a font.
    int room(int width) const;
    QString laidOutText(int width, const QFont &font) const;
};

namespace PageParts {
// "Name(3)": the object name of member 3 of a control array.
QString indexed(const QString &name, int index);
// A picture of the program folder ("\bmp\name.jpg"); a null pixmap when it is missing.
QPixmap programPicture(const QString &windowsPath);

void place(QWidget *widget, int left, int top, int width, int height);
QWidget *panel(QWidget *parent, const QString &name, int left, int top, int width, int height);
PageFrame *frame(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height);
QLabel *label(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height = 255);
QLabel *breakingLabel(QWidget *parent, const QString &name, int captionText, int left, int top, int width, int height = 255);
// The caption of a frame, label or button ("" for another control).
QString caption(const QWidget *w);
bool hasCaption(const QWidget *w);
QLabel *picture(QWidget *parent, const QString &name, int left, int top, int width, int height);
QLineEdit *field(QWidget *parent, const QString &name, int left, int top, int width, int height = 330);
QComboBox *list(QWidget *parent, const QString &name, int left, int top, int width, int height = 330);
// Widens a list's open view to its widest entry (after the entries are set).
void fitListToEntries(QComboBox *list);
QRadioButton *option(QWidget *parent, const QString &name, int captionText, int left, int top, int width,
                     int height = 300);
QCheckBox *check(QWidget *parent, const QString &name, int captionText, int left, int top, int width,
                 int height = 300);
QPushButton *button(QWidget *parent, const QString &name, int captionText, int left, int top, int width,
                    int height = 420);
} // namespace PageParts
