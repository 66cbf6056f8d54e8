#pragma once
// The menu bar, the toolbar, the status bar and the hidden step tools of the main window,
// kept as named bands of named tools. Every tool is a QAction whose object name is the tool's
// name; triggering one raises ToolClick with that name.
#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

class CommandBar : public QObject
{
    Q_OBJECT
public:
    explicit CommandBar(QMainWindow *window);

    // The tool of a band; a band or tool that does not exist fails (Failure).
    QAction *tool(const QString &band, const QString &name) const;
    QAction *findTool(const QString &band, const QString &name) const;
    QStringList toolNames(const QString &band) const;

    // Bands: "mnuMain", "mnuFile", "mnuHelp", "tbStandard", "StatusBar", "shortcuts" (whose
    // child band "standardshortcuts" holds the step tools) and "Band2010".
    QWidget *band(const QString &name) const;
    void setBandVisible(const QString &name, bool visible);
    bool isBandVisible(const QString &name) const;
    int bandHeight(const QString &name) const;

    // Caption of the status tool "status".
    QString statusText() const;
    void setStatusText(const QString &text);

    // Lays the bands out again after tools changed.
    void RecalcLayout();

signals:
    void ToolClick(const QString &toolName);

private:
    QAction *add(const QString &band, QWidget *host, const QString &name, int captionText = -1, int tipText = -1);
    QAction *statusTool(const QString &name, QLabel *label);

    QMainWindow *m_window;
    QHash<QString, QWidget *> m_bands;
    QHash<QString, QHash<QString, QAction *>> m_tools; // band -> lower-case name -> tool
    QHash<QString, QStringList> m_order;
};
