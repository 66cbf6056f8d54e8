#pragma once
// The tooltips of one window: controls registered with their texts, shown as Qt tooltips
// (wrapped at the maximum tip width, kept up for the autopop time), and echoed to the window's
// status text while the pointer is over a control.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// A caption's text as a tooltip shows it: without the mnemonic marks ("&Help" reads "Help",
// "&&" reads "&").
QString withoutMnemonic(const QString &caption);

class clsToolTip : public QObject
{
    Q_OBJECT
public:
    explicit clsToolTip(QObject *parent = nullptr);

    // Attaches the tooltips to a window; true once attached (a second call changes nothing).
    bool Create(QWidget *form);
    bool isCreated() const { return !m_form.isNull(); }

    // Registers a control with its text. False before Create, for no control, or when the
    // control already has a tool (its text is then left as it was).
    bool AddTool(QWidget *control, const QString &text);
    bool RemoveTool(QWidget *control);
    bool HasToolTip(QWidget *control) const;
    int ToolCount() const;
    // The text of a control's tool ("" when it has none).
    QString ToolText(QWidget *control) const;
    // Changes a control's text; an empty text removes the tool; a control without a tool gets none.
    void setToolText(QWidget *control, const QString &text);

    // Maximum tip width in pixels: a value below 1 means no limit, which reads as 65535.
    int MaxTipWidth() const;
    void setMaxTipWidth(int pixels);
    // Delay times by kind (0 automatic, 1 reshow, 2 autopop, 3 initial), milliseconds.
    int DelayTime(int kind) const;
    void setDelayTime(int kind, int milliseconds);
    // The header line put before every text stored from now on (writing it turns it on).
    QString ToolTipHeader() const { return m_header; }
    void setToolTipHeader(const QString &header);
    bool ToolTipHeaderShow() const { return m_headerShow; }
    void setToolTipHeaderShow(bool show) { m_headerShow = show; }
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &color) { m_backColor = color; }
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor &color) { m_foreColor = color; }
    // Margins by side (0 left, 1 top, 2 right, 3 bottom); another side reads 0 and writes nothing.
    int Margin(int side) const;
    void setMargin(int side, int pixels);

    // Receives a control's text when the pointer enters the control (the status-bar echo).
    void setStatusEcho(std::function<void(const QString &)> echo) { m_echo = std::move(echo); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Tool { QPointer<QWidget> control; QString text; };
    qsizetype find(const QWidget *control) const;
    QString withHeader(const QString &text) const;
    QString formatted(const QString &text) const;

    QPointer<QWidget> m_form;
    QList<Tool> m_tools;
    int m_maxTipWidth = -1;
    int m_delays[4] = {-1, -1, -1, -1};
    QString m_header;
    bool m_headerShow = false;
    QColor m_backColor;
    QColor m_foreColor;
    int m_margins[4] = {0, 0, 0, 0};
    std::function<void(const QString &)> m_echo;
};
