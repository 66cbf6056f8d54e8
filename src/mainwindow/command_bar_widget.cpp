/*
 * Builds the main window's menus, toolbars and status bar and keeps their entries as QActions that
 * are looked up by band and name. The constructor makes the widgets and registers the tools,
 * mostly through add() and statusTool(), which fill m_tools for lookup and m_order for listing. A
 * click travels from the action's triggered signal to ToolClick, so the receiver tells the tools
 * apart by name alone. Captions are read once, during construction, so the text table has to be
 * loaded before a CommandBar is made.
 */
#include "mainwindow/command_bar_widget.h"

#include "common/tool_tip_widget.h"

#include "common/failure.h"
#include "common/texts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {
QIcon standardIcon(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which);
}

// Small drawn indicators of an indoor (a house) and an outdoor (a sun) installation.
QIcon drawnIcon(bool outdoor)
{
    QPixmap pixmap(24, 24);
    // A new QPixmap holds undefined pixels; without this fill they would show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (outdoor) {
        p.setPen(QPen(QColor(230, 150, 0), 2));
        p.setBrush(QColor(255, 200, 40));
        p.drawEllipse(QPointF(12, 12), 5, 5);
        // Eight rays at steps of 45 degrees, each from 7.5 to 10.5 units off the centre, which
        // leaves a gap around the disc of radius 5. The save and restore pair keeps one ray's
        // shift and turn from adding to the next.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, 7.5), QPointF(0, 10.5));
            p.restore();
        }
    } else {
        p.setPen(QPen(QColor(0, 120, 60), 2));
        p.setBrush(QColor(210, 240, 220));
        // The roof's base and the top of the walls share y = 12, so the two shapes meet; the walls
        // end at 21, inside the 24-pixel square.
        const QPointF roof[] = {{3, 12}, {12, 4}, {21, 12}};
        p.drawPolygon(roof, 3);
        p.drawRect(QRectF(6, 12, 12, 9));
    }
    return QIcon(pixmap);
}
} // namespace

CommandBar::CommandBar(QMainWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("ActiveBar2"));

    // Menus.
    QMenuBar *menuBar = window->menuBar();
    menuBar->setObjectName(QStringLiteral("mnuMain"));
    m_bands.insert(QStringLiteral("mnuMain"), menuBar);
    auto *fileMenu = new QMenu(menuBar);
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    auto *helpMenu = new QMenu(menuBar);
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    m_bands.insert(QStringLiteral("mnuFile"), fileMenu);
    m_bands.insert(QStringLiteral("mnuHelp"), helpMenu);
    // The menu titles are registered by hand as tools of "mnuMain", because their actions belong
    // to the menus and do not come from add(). They therefore raise no ToolClick; opening a menu
    // is left to Qt.
    for (QMenu *menu : {fileMenu, helpMenu}) {
        QAction *title = menu->menuAction();
        title->setObjectName(menu->objectName());
        menuBar->addAction(title);
        m_tools[QStringLiteral("mnuMain")].insert(menu->objectName().toLower(), title);
        m_order[QStringLiteral("mnuMain")] << menu->objectName();
    }
    fileMenu->setTitle(Cargar_Texto(0));
    helpMenu->setTitle(Cargar_Texto(3004));

    add(QStringLiteral("mnuFile"), fileMenu, QStringLiteral("menu_nuevo"), 1)->setShortcut(QKeySequence::New);
    add(QStringLiteral("mnuFile"), fileMenu, QStringLiteral("menu_abrir"), 2)->setShortcut(QKeySequence::Open);
    QAction *save = add(QStringLiteral("mnuFile"), fileMenu, QStringLiteral("menu_guardar"), 3);
    save->setShortcut(QKeySequence::Save);
    // While the menu's Save is greyed (a project without a file), the key does what the
    // toolbar's Save does: it asks for a name. One of the two holds the key at a time.
    auto *saveKey = new QShortcut(QKeySequence::Save, window);
    saveKey->setObjectName(QStringLiteral("saveKeyWhileSaveIsGreyed"));
    // Starts as the opposite of the action's state, since enabledChanged reports only later
    // changes. If both held the key at once, Qt would find it ambiguous and trigger neither.
    saveKey->setEnabled(!save->isEnabled());
    connect(save, &QAction::enabledChanged, saveKey, [saveKey](bool enabled) { saveKey->setEnabled(!enabled); });
    connect(saveKey, &QShortcut::activated, this, [this] { emit ToolClick(QStringLiteral("tSave")); });
    add(QStringLiteral("mnuFile"), fileMenu, QStringLiteral("menu_guardar_como"), 4);
    fileMenu->addSeparator();
    add(QStringLiteral("mnuFile"), fileMenu, QStringLiteral("miFPrint"), 5);
    add(QStringLiteral("mnuFile"), fileMenu, QStringLiteral("miFExport"))->setVisible(false);
    fileMenu->addSeparator();
    add(QStringLiteral("mnuFile"), fileMenu, QStringLiteral("menu_salir"), 6);

    // F1 is the main window's: it opens the help of the page on show.
    add(QStringLiteral("mnuHelp"), helpMenu, QStringLiteral("menu_indice"), 3004);
    add(QStringLiteral("mnuHelp"), helpMenu, QStringLiteral("menu_buscar"), 3005);
    helpMenu->addSeparator();
    add(QStringLiteral("mnuHelp"), helpMenu, QStringLiteral("menu_web"), 9011);
    add(QStringLiteral("mnuHelp"), helpMenu, QStringLiteral("menu_web2"), 9013);
    helpMenu->addSeparator();
    add(QStringLiteral("mnuHelp"), helpMenu, QStringLiteral("menu_catalogo"), 9150);
    // The names run from menu_catalogo2 to menu_catalogo8 and the texts follow on from 9150: entry
    // 2 takes 9151, entry 8 takes 9157.
    for (int entry = 2; entry <= 8; ++entry)
        add(QStringLiteral("mnuHelp"), helpMenu, QStringLiteral("menu_catalogo%1").arg(entry), 9149 + entry);
    helpMenu->addSeparator();
    add(QStringLiteral("mnuHelp"), helpMenu, QStringLiteral("menu_acercade"), 3006);

    // Toolbar.
    auto *toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("tbStandard"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window->addToolBar(Qt::TopToolBarArea, toolBar);
    m_bands.insert(QStringLiteral("tbStandard"), toolBar);
    const QString tb = QStringLiteral("tbStandard");
    // The buttons show icons only, so most tools here pass -1 as caption and give just a tip.
    // tSaveAs does the reverse: with no tip of its own, Qt makes one from the caption.
    add(tb, toolBar, QStringLiteral("tNew"), -1, 134)->setIcon(standardIcon(QStyle::SP_FileIcon));
    add(tb, toolBar, QStringLiteral("tOpen"), -1, 133)->setIcon(standardIcon(QStyle::SP_DialogOpenButton));
    add(tb, toolBar, QStringLiteral("tSave"), -1, 132)->setIcon(standardIcon(QStyle::SP_DialogSaveButton));
    add(tb, toolBar, QStringLiteral("tSaveAs"), 4)->setIcon(standardIcon(QStyle::SP_DriveFDIcon));
    toolBar->addSeparator();
    add(tb, toolBar, QStringLiteral("tHelp"), -1, 233)->setIcon(standardIcon(QStyle::SP_DialogHelpButton));
    add(tb, toolBar, QStringLiteral("tInternet"), -1, 9011)->setIcon(standardIcon(QStyle::SP_DriveNetIcon));
    add(tb, toolBar, QStringLiteral("tInternetUpdate"), -1, 9013)->setIcon(standardIcon(QStyle::SP_FileDialogInfoView));
    add(tb, toolBar, QStringLiteral("tExit"), -1, 130)->setIcon(standardIcon(QStyle::SP_DialogCloseButton));
    toolBar->addSeparator();
    for (int k = 0; k < 5; ++k)
        add(tb, toolBar, QStringLiteral("0%1Caso").arg(k))->setVisible(false);
    QAction *indoor = add(tb, toolBar, QStringLiteral("tVista1"), -1, 9309);
    indoor->setIcon(drawnIcon(false));
    indoor->setVisible(false);
    QAction *outdoor = add(tb, toolBar, QStringLiteral("tVista2"), -1, 9311);
    outdoor->setIcon(drawnIcon(true));
    outdoor->setVisible(false);
    // Takes up the free width, so that what is added after it sits at the right end of the
    // toolbar.
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(spacer);
    add(tb, toolBar, QStringLiteral("tLogo"), -1, 3006);

    // Status bar.
    QStatusBar *statusBar = window->statusBar();
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_bands.insert(QStringLiteral("StatusBar"), statusBar);
    auto *statusLabel = new QLabel(statusBar);
    statusLabel->setObjectName(QStringLiteral("status"));
    auto *status2Label = new QLabel(statusBar);
    status2Label->setObjectName(QStringLiteral("status2"));
    statusBar->addWidget(statusLabel, 1);
    statusBar->addPermanentWidget(status2Label);
    // The text is set after statusTool() has connected the label; set earlier, the first caption
    // would not reach it.
    statusTool(QStringLiteral("status"), statusLabel)->setText(Cargar_Texto(12));
    statusTool(QStringLiteral("status2"), status2Label);

    // The step tools, reached only through calls from code, and an unused band.
    auto *shortcuts = new QToolBar(window);
    shortcuts->setObjectName(QStringLiteral("shortcuts"));
    window->addToolBar(Qt::LeftToolBarArea, shortcuts);
    m_bands.insert(QStringLiteral("shortcuts"), shortcuts);
    // Two names for one widget: showing or hiding either affects both. The tools are filed under
    // "standardshortcuts" alone, so a lookup in "shortcuts" does not find them.
    m_bands.insert(QStringLiteral("standardshortcuts"), shortcuts);
    for (int n = 1; n <= 6; ++n)
        add(QStringLiteral("standardshortcuts"), shortcuts, QStringLiteral("Paso%1").arg(n))->setCheckable(true);
    shortcuts->hide();
    auto *band2010 = new QToolBar(window);
    band2010->setObjectName(QStringLiteral("Band2010"));
    window->addToolBar(Qt::TopToolBarArea, band2010);
    m_bands.insert(QStringLiteral("Band2010"), band2010);
    band2010->hide();
}

// Makes a tool, shows it in host and files it under bandName. A negative text number means no
// caption or no tip; 0 is a valid number. The action is a child of host and dies with it, while
// m_tools keeps a plain pointer. Names must be unique within a band, ignoring case: a second one
// would replace the first in m_tools yet be listed again in m_order.
QAction *CommandBar::add(const QString &bandName, QWidget *host, const QString &name, int captionText, int tipText)
{
    auto *action = new QAction(host);
    action->setObjectName(name);
    if (captionText >= 0)
        action->setText(Cargar_Texto(captionText));
    if (tipText >= 0)
        action->setToolTip(withoutMnemonic(Cargar_Texto(tipText)));
    host->addAction(action);
    connect(action, &QAction::triggered, this, [this, name] { emit ToolClick(name); });
    m_tools[bandName].insert(name.toLower(), action);
    m_order[bandName] << name;
    return action;
}

QAction *CommandBar::statusTool(const QString &name, QLabel *label)
{
    auto *action = new QAction(label);
    action->setObjectName(name);
    // QAction signals changed for any property, not just the text; copying the text again then
    // does no harm. With the label as context, the connection ends when the label is destroyed.
    connect(action, &QAction::changed, label, [action, label] { label->setText(action->text()); });
    m_tools[QStringLiteral("StatusBar")].insert(name.toLower(), action);
    m_order[QStringLiteral("StatusBar")] << name;
    return action;
}

// The band name must match exactly, but the tool name may be in any letter case: "TSAVE" finds
// tSave. An unknown band or tool gives null.
QAction *CommandBar::findTool(const QString &bandName, const QString &name) const
{
    const auto band = m_tools.constFind(bandName);
    if (band == m_tools.constEnd())
        return nullptr;
    return band->value(name.toLower(), nullptr);
}

QAction *CommandBar::tool(const QString &bandName, const QString &name) const
{
    // The band is checked in m_bands and not in m_tools, so a band that exists without tools is
    // reported as a missing tool, not as a missing band.
    if (!m_bands.contains(bandName))
        throw Failure(35, QStringLiteral("ActiveBar2"), QStringLiteral("Band not found: ") + bandName);
    QAction *action = findTool(bandName, name);
    if (!action)
        throw Failure(35, QStringLiteral("ActiveBar2"), QStringLiteral("Tool not found: ") + name);
    return action;
}

// Names come in the order they were added and in their original spelling, hidden tools included;
// separators are not listed. An unknown band gives an empty list.
QStringList CommandBar::toolNames(const QString &bandName) const
{
    return m_order.value(bandName);
}

QWidget *CommandBar::band(const QString &name) const
{
    return m_bands.value(name, nullptr);
}

void CommandBar::setBandVisible(const QString &name, bool visible)
{
    QWidget *b = band(name);
    if (!b)
        throw Failure(35, QStringLiteral("ActiveBar2"), QStringLiteral("Band not found: ") + name);
    // A QMenu is a popup, and setVisible on it would open it on screen. Its title in the menu bar
    // is what is shown or hidden.
    if (auto *menu = qobject_cast<QMenu *>(b))
        menu->menuAction()->setVisible(visible);
    else
        b->setVisible(visible);
}

bool CommandBar::isBandVisible(const QString &name) const
{
    QWidget *b = band(name);
    if (auto *menu = qobject_cast<QMenu *>(b))
        return menu->menuAction()->isVisible();
    // isHidden() is used because isVisible() would be false for every band until the main window
    // itself is shown. An unknown name ends here too, as false.
    return b && !b->isHidden();
}

int CommandBar::bandHeight(const QString &name) const
{
    // A hidden band still reports the height it last had, so check isBandVisible() when only the
    // space on screen counts.
    QWidget *b = band(name);
    return b ? b->height() : 0;
}

QString CommandBar::statusText() const
{
    // No null check is needed, as the constructor registers this tool.
    return findTool(QStringLiteral("StatusBar"), QStringLiteral("status"))->text();
}

void CommandBar::setStatusText(const QString &text)
{
    // The label is not touched here: the action's changed signal carries the new text to it.
    findTool(QStringLiteral("StatusBar"), QStringLiteral("status"))->setText(text);
    RecalcLayout();
}

void CommandBar::RecalcLayout()
{
    // Qt lays the bars out by itself; the repaint makes a changed caption show at once.
    if (QWidget *status = band(QStringLiteral("StatusBar")))
        status->update();
}
