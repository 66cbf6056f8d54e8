#pragma once
// A tab of the wizard's tab strip: a themed button in a selected or a not-selected style,
// whose caption is underlined while it is the tab the pointer last moved over.
#include <QAbstractButton>
#include <QColor>

class WizardTab : public QAbstractButton
{
    Q_OBJECT
public:
    explicit WizardTab(QWidget *parent = nullptr);

    static inline const QColor selectedFace{255, 255, 255};
    static inline const QColor unselectedFace{70, 170, 115};

    // The style: the face colour tells which one a tab shows.
    QColor faceColor() const { return m_face; }
    bool isSelectedStyle() const { return m_face == selectedFace; }
    void setSelectedStyle(bool selected);
    // The caption colour of the selected style (the strip's second green).
    void setSelectedCaptionColor(const QColor &color);
    // The colour around the tab (the strip's background).
    void setSurroundColor(const QColor &color);

    bool isUnderlined() const { return m_underlined; }
    void setUnderlined(bool underlined);

signals:
    // The pointer moved over the tab.
    void hovered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QColor m_face = unselectedFace;
    QColor m_caption = Qt::white;
    QColor m_selectedCaption{79, 166, 0};
    QColor m_surround{0, 155, 62};
    bool m_underlined = false;
};
