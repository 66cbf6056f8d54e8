/*
 * Builds the four-page results window and lets outside routines read and write its fields by name
 * through the ResultsPanels interface. The constructor creates tabs, pages and fields and enters
 * each frame and box in a name map; the caption, text and visibility calls look names up there and
 * fail on an unknown one. The stack's page-change signal drives the tab highlight and focus.
 * Toolbar actions pass through an error-catching step to the drawing commands or to printing.
 * Closing only hides the window unless the application is ending, so its contents survive.
 */
#include "results/results_window.h"

#include "common/error_box.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/tool_tip_widget.h"
#include "common/window_embedding_widget.h"
#include "enclosure/drawing_view.h"
#include "common/main_state.h"
#include "results/drawing_commands.h"
#include "results/results_host.h"
#include "report/sheet_print_view.h"
#include "results/solutions_panel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFile>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QColor kGreen(0, 149, 48);

// Converts twips to pixels at 15 twips each, rounded to the nearest for values from zero up: 375
// gives 25, and 2015 gives 134.
int px(double twips)
{
    return int(twips / 15 + 0.5);
}

// A tab frame: its shading and a bold caption for the selected one.
QString tabStyle(const QColor &shading, bool bold)
{
    return QStringLiteral("QPushButton { background: %1; border: 1px solid #808080; color: #696462; font-weight: %2; }")
        .arg(shading.name(), bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

// Lst_metros_pulgadas of the design window; 0 without one.
int lengthUnitsIndex()
{
    ResultsHost *host = resultsHost();
    return host ? host->lengthUnitsIndex() : 0;
}

void setPointSize(QWidget *widget, double points)
{
    // Changes a copy of the widget's own font, so family and weight stay as they are.
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}
} // namespace

// Stacks a caption strip over a column that addBox fills. The outer side margins are zero so that
// the strip spans the whole width; the inner column has its own margins to keep the boxes off the
// border.
ResultsFrame::ResultsFrame(const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("ResultsFrame { border: 1px solid #b5c9bb; border-radius: 3px; background: #ffffff; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);
    m_caption = new QLabel(this);
    m_caption->setObjectName(name + QStringLiteral("_caption"));
    m_caption->setMinimumHeight(22);
    m_caption->setWordWrap(true); // a long caption takes a second line rather than being cut
    // The text keeps clear of the frame's border on both sides.
    m_caption->setStyleSheet(QStringLiteral("QLabel { background: #e6f2ea; color: #006b30; padding: 2px 6px; }"));
    layout->addWidget(m_caption);
    m_boxes = new QVBoxLayout;
    m_boxes->setContentsMargins(6, 0, 6, 0);
    m_boxes->setSpacing(4);
    layout->addLayout(m_boxes);
}

QString ResultsFrame::caption() const { return m_caption->text(); }
void ResultsFrame::setCaption(const QString &caption) { m_caption->setText(caption); }
bool ResultsFrame::captionBold() const { return m_caption->font().bold(); }

void ResultsFrame::setCaptionBold(bool bold)
{
    QFont font = m_caption->font();
    font.setBold(bold);
    m_caption->setFont(font);
}

// Boxes appear under the caption in the order they are added.
void ResultsFrame::addBox(QWidget *box) { m_boxes->addWidget(box); }

frm_resultados *frm_resultados::instance()
{
    // The guarded pointer turns null if the window is destroyed elsewhere, for instance by a
    // parent widget, and the next call then builds a new one instead of returning a dangling
    // pointer.
    static QPointer<frm_resultados> window;
    if (!window) {
        window = new frm_resultados;
        window->hide();
    }
    return window;
}

// The order matters here: the page stack exists before the pages, the name maps fill as the fields
// are made, and registration as the results panels comes at the end.
frm_resultados::frm_resultados(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_resultados"));
    setWindowFlags(Qt::FramelessWindowHint);
    resize(px(14955), px(9270));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0x62, 0x64, 0x69));
    setPalette(palette);
    // Busy while loading; the pointer comes back however the load ends.
    struct BusyPointer
    {
        BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    } busy;

    mclsToolTip = new clsToolTip(this);
    mclsToolTip->Create(this);
    mclsToolTip->setMaxTipWidth(240);
    mclsToolTip->setDelayTime(2, 20000);
    mclsToolTip->setToolTipHeader(QString());
    setWindowTitle(Texts::require(18));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(px(60), 0, px(60), px(60));
    outer->setSpacing(0);

    // The tabs and the strip under them.
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(px(30));
    const int tabTexts[4] = {1077, 1078, 1076, 9919};
    for (int i = 0; i < 4; ++i) {
        Pb_Boton2[i] = new QPushButton(this);
        Pb_Boton2[i]->setObjectName(QStringLiteral("Pb_Boton2(%1)").arg(i));
        Pb_Boton2[i]->setText(i == 3 ? Cargar_Texto(tabTexts[i]) : Texts::require(tabTexts[i]));
        Pb_Boton2[i]->setFixedSize(px(2700), px(375));
        Pb_Boton2[i]->setFlat(true);
        connect(Pb_Boton2[i], &QPushButton::clicked, this, [this, i] { Pb_Boton2_Click(qint16(i)); });
        // The filter notes why a tab got the focus, which keepFocusOnShownTab needs later.
        Pb_Boton2[i]->installEventFilter(this);
        tabs->addWidget(Pb_Boton2[i]);
    }
    tabs->addStretch(1);
    outer->addLayout(tabs);
    C1Elastic_TabPrincipal = new QFrame(this);
    C1Elastic_TabPrincipal->setObjectName(QStringLiteral("C1Elastic_TabPrincipal"));
    C1Elastic_TabPrincipal->setFixedHeight(px(135));
    C1Elastic_TabPrincipal->setStyleSheet(QStringLiteral("#C1Elastic_TabPrincipal { background: #309530; border: none; }"));
    outer->addWidget(C1Elastic_TabPrincipal);
    outer->addSpacing(px(75));

    auto *body = new QHBoxLayout;
    body->setSpacing(px(225));
    outer->addLayout(body, 1);
    vaTabPro1 = new QStackedWidget(this);
    vaTabPro1->setObjectName(QStringLiteral("vaTabPro1"));
    body->addWidget(vaTabPro1, 1);
    Panel_Soluciones = new ResultsSolutionsPanel(this);
    Panel_Soluciones->setFixedWidth(px(6195));
    body->addWidget(Panel_Soluciones, 0, Qt::AlignTop);
    // The recalculation row runs along the bottom of the window.
    outer->addWidget(Panel_Soluciones->recalculationRow);

    // A page's index is the order of these calls, and tab i opens page i. Moving a newPage call
    // would make the tabs open the wrong pages.
    const auto newPage = [&](const char *name) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(px(90));
        vaTabPro1->addWidget(page);
        return std::make_pair(page, column);
    };
    // Sets the member, enters it in the frame map under its name and returns it, so one expression
    // can create a frame and pass it on as the parent of its box.
    const auto addFrame = [&](ResultsFrame *&member, const char *name, QWidget *page) {
        member = new ResultsFrame(QString::fromLatin1(name), page);
        m_frames.insert(member->objectName(), member);
        return member;
    };
    // The height is a minimum in twips. Registration under the object name is what makes the box
    // reachable through text and setText.
    const auto multiLine = [&](QPlainTextEdit *&member, const char *name, QWidget *in, int height) {
        member = new QPlainTextEdit(in);
        member->setObjectName(QString::fromLatin1(name));
        member->setReadOnly(true);
        member->setFrameShape(QFrame::NoFrame);
        member->setLineWrapMode(QPlainTextEdit::NoWrap);
        member->setMinimumHeight(px(height));
        member->setMinimumWidth(0);
        // Only a box whose parent is a ResultsFrame is put into a layout; one created directly on
        // a page gets no place in the page's column.
        if (auto *f = qobject_cast<ResultsFrame *>(in))
            f->addBox(member);
        m_boxes.insert(member->objectName(), member);
    };
    const auto oneLine = [&](QLineEdit *&member, const char *name, QWidget *in) {
        member = new QLineEdit(in);
        member->setObjectName(QString::fromLatin1(name));
        member->setReadOnly(true);
        member->setFrame(false);
        member->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #202020; }"));
        if (auto *f = qobject_cast<ResultsFrame *>(in))
            f->addBox(member);
        m_boxes.insert(member->objectName(), member);
    };

    // Page 0: the project header, the climate and supply, the enclosure set.
    auto [data, dataColumn] = newPage("vaTabPro1_Datos");
    // The heights are in twips: 2415 - 400 leaves 2015, a minimum of 134 pixels.
    multiLine(fld_projecto2, "fld_projecto2", addFrame(Fld_projecto1, "Fld_projecto1", data), 2415 - 400);
    multiLine(fld_temperatura2, "fld_temperatura2", addFrame(Fld_Temperatura1, "Fld_Temperatura1", data), 2415 - 400);
    multiLine(fld_armario2, "fld_armario2", addFrame(Fld_Armario1, "Fld_Armario1", data), 1965 - 400);
    for (ResultsFrame *f : {Fld_projecto1, Fld_Temperatura1, Fld_Armario1})
        dataColumn->addWidget(f);
    dataColumn->addStretch(1);

    // Page 1: surface and powers.
    auto [calc, calcColumn] = newPage("vaTabPro1_Calculos");
    oneLine(Text8, "Text8", addFrame(Text7, "Text7", calc));
    oneLine(Text10, "Text10", addFrame(Text9, "Text9", calc));
    oneLine(Text12, "Text12", addFrame(Text11, "Text11", calc));
    oneLine(Text14, "Text14", addFrame(Text13, "Text13", calc));
    for (ResultsFrame *f : {Text7, Text9, Text11, Text13})
        calcColumn->addWidget(f);
    calcColumn->addStretch(1);

    // Page 2: the result fields of the selections.
    auto [result, resultColumn] = newPage("vaTabPro1_Resultados");
    multiLine(text2, "text2", addFrame(Text1, "Text1", result), 1575 - 400);
    text2->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #309500; font-weight: bold; }"));
    text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);   // a fan-box sentence is one long line
    addFrame(Fld_Temperatura, "Fld_Temperatura", result);
    Fld_Temperatura->setCaptionBold(true);
    Fld_Temperatura->hide();
    multiLine(Text3, "Text3", addFrame(Text3b, "Text3b", result), 1635 - 400);
    multiLine(Text4, "Text4", addFrame(Text4_1, "Text4_1", result), 1635 - 400);
    Text4->setStyleSheet(QStringLiteral("QPlainTextEdit { font-weight: bold; }"));
    // These two share the frame Text4_1 with Text4. While hidden they take no room in its column,
    // and setShown can bring them in below Text4.
    multiLine(Text5, "Text5", Text4_1, 0);
    multiLine(text5_1, "text5_1", Text4_1, 0);
    Text5->hide();
    text5_1->hide();
    multiLine(Text6, "Text6", addFrame(Text6_1, "Text6_1", result), 1335 - 400);
    multiLine(Text6x, "Text6x", addFrame(Text6_1x, "Text6_1x", result), 1335 - 400);
    for (ResultsFrame *f : {Text1, Fld_Temperatura, Text3b, Text4_1})
        resultColumn->addWidget(f);
    auto *halves = new QHBoxLayout;
    halves->setSpacing(px(30));
    // The two figures are stretch factors, not sizes: 3990 to 4005 splits the row almost evenly at
    // any width.
    halves->addWidget(Text6_1, 3990);
    halves->addWidget(Text6_1x, 4005);
    resultColumn->addLayout(halves);
    resultColumn->addStretch(1);
    // These four are children of the page with no layout place. They start hidden but are still
    // registered, so routines can store and read text in them by name.
    oneLine(fld_auxiliar1, "fld_auxiliar1", result);
    oneLine(fld_auxiliar2, "fld_auxiliar2", result);
    oneLine(fld_auxiliar3, "fld_auxiliar3", result);
    multiLine(Fld_Outdoor_Algorithm, "Fld_Outdoor_Algorithm", result, 0);
    Fld_Outdoor_Algorithm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list type is spelled out because the members mix line edits and plain-text edits, which
    // have only the base class in common.
    for (QWidget *hidden : std::initializer_list<QWidget *>{fld_auxiliar1, fld_auxiliar2, fld_auxiliar3, Fld_Outdoor_Algorithm})
        hidden->hide();

    // Page 3: the drawing and its toolbar.
    auto [cad, cadColumn] = newPage("vaTabPro1_Cad");
    addFrame(MyFrame6b, "MyFrame6b", cad);
    MyFrame6b->setCaption(Cargar_Texto(9919));
    VDPro1 = new DrawingView(MyFrame6b);
    VDPro1->setObjectName(QStringLiteral("VDPro1"));
    VDPro1->setMinimumSize(px(4000), px(3000));
    VDPro1->drawing().setShown(false);
    // The unit setting is read at each readout, so a change of length units applies without
    // rebuilding the drawing view.
    VDPro1->drawing().setDimensionTextFunction([](double mm) { return dimensionReadout(mm, lengthUnitsIndex()); });
    MyFrame6b->addBox(VDPro1);
    ActiveBar21 = new QToolBar(MyFrame6b);
    ActiveBar21->setObjectName(QStringLiteral("ActiveBar21"));
    ActiveBar21->setWindowTitle(QStringLiteral("Zoom"));
    ActiveBar21->setIconSize(QSize(20, 20));
    // The name serves both as the action's object name and as the command passed on when it is
    // triggered, so it has to be one that SeleccionarBoton or drawingCommand knows.
    struct ToolDef
    {
        const char *name;
        const char *text;
        QStyle::StandardPixmap icon;
    };
    const ToolDef tools[] = {
        {"miZoomWindow", "Zoom Window", QStyle::SP_FileDialogContentsView},
        {"miExtends", "Zoom Extends", QStyle::SP_TitleBarMaxButton},
        {"miZoomIn", "Zoom In", QStyle::SP_ArrowUp},
        {"miZoomOut", "Zoom Out", QStyle::SP_ArrowDown},
        {"miPan", "Pan", QStyle::SP_DirOpenIcon},
        {"miPrint", "Print", QStyle::SP_DialogSaveButton},
    };
    for (const ToolDef &t : tools) {
        QAction *action = ActiveBar21->addAction(style()->standardIcon(t.icon), QString::fromLatin1(t.text));
        action->setObjectName(QString::fromLatin1(t.name));
        action->setToolTip(QString::fromLatin1(t.text));
        // Copied into the lambda by value, since the loop variables are gone by the time the
        // action is triggered.
        const QString name = action->objectName();
        connect(action, &QAction::triggered, this, [this, name] { ActiveBar21_ToolClick(name); });
    }
    MyFrame6b->addBox(ActiveBar21);
    cadColumn->addWidget(MyFrame6b, 1);

    // The fixed-count button: caption and tooltip.
    Panel_Soluciones->Pb_NumeroClimatizadores->setText(Texts::require(6805));
    Panel_Soluciones->Pb_NumeroClimatizadores->setToolTip(QString());
    mclsToolTip->AddTool(Panel_Soluciones->Pb_NumeroClimatizadores, Texts::require(3456));

    // Only the tab of the page on show is highlighted, whichever way the page changes.
    connect(vaTabPro1, &QStackedWidget::currentChanged, this, [this](int index) { highlightTab(index); });
    connect(qApp, &QApplication::focusChanged, this, &frm_resultados::keepFocusOnShownTab);
    // The first page added became current on its own, so this is a real change and signals the
    // highlight. The direct call after it gives the same result without depending on the signal.
    vaTabPro1->setCurrentIndex(2);
    highlightTab(vaTabPro1->currentIndex());
    // Done last, so that resultsPanels() does not hand out a window whose fields are still being
    // built.
    setResultsPanels(this);
}

frm_resultados::~frm_resultados()
{
    // Withdraws the registration while this object's fields still exist, and only if it is this
    // window's own.
    if (resultsPanels() == this)
        setResultsPanels(nullptr);
}

void frm_resultados::Form_Resize()
{
    // Docking may show the window again, which leads back here through showEvent; the flag stops
    // that nesting.
    if (m_inResize)
        return;
    m_inResize = true;
    if (ResultsHost *host = resultsHost()) {
        if (QWidget *container = host->resultsContainer()) {
            // The parent tells whether the window already sits in the container. Without a host or
            // a container it stays where it is.
            if (parentWidget() != container)
                dockForm(this, container, true);
            else
                posDockForm(this, container, true);
        }
    }
    m_inResize = false;
}

void frm_resultados::highlightTab(int index)
{
    // All four tabs are restyled each time, so the previous one loses its bold, and an index
    // outside 0 to 3 leaves none bold.
    for (int i = 0; i < 4; ++i) {
        Pb_Boton2[i]->setStyleSheet(tabStyle(Qt::white, i == index));
        Pb_Boton2[i]->update();
    }
    // The focus on a tab goes with the page.
    QWidget *focus = focusWidget();
    // Focus moves only when it is on a different tab. If page 3 opens while tab 2 has the focus,
    // tab 3 gets it; focus in a text field is left alone.
    if (index >= 0 && index < 4 && tabIndex(focus) >= 0 && tabIndex(focus) != index)
        Pb_Boton2[index]->setFocus(Qt::OtherFocusReason);
}

int frm_resultados::tabIndex(const QWidget *widget) const
{
    // A null widget gives -1. Callers rely on this, because focusChanged passes null when no
    // widget had or gets the focus.
    for (int i = 0; i < 4; ++i)
        if (widget && widget == Pb_Boton2[i])
            return i;
    return -1;
}

bool frm_resultados::eventFilter(QObject *watched, QEvent *event)
{
    // The focusChanged signal carries no reason, so it is kept from the event that precedes it.
    // The event itself is passed on, not consumed.
    if (event->type() == QEvent::FocusIn && tabIndex(qobject_cast<QWidget *>(watched)) >= 0)
        m_tabFocusReason = static_cast<QFocusEvent *>(event)->reason();
    return QWidget::eventFilter(watched, event);
}

// Sends focus that enters the tab row from elsewhere to the tab of the page on show. With page 2
// open, tabbing from a field onto tab 0 ends on tab 2. The call caused by that correction finds
// the right tab and returns.
void frm_resultados::keepFocusOnShownTab(QWidget *from, QWidget *to)
{
    const int shown = vaTabPro1->currentIndex();
    const int tab = tabIndex(to);
    if (tab < 0 || tab == shown || shown < 0 || shown > 3)
        return;
    // Moves within the row are left alone so that the keyboard can reach the other tabs, and so
    // are mouse presses, whose click is about to change the page.
    if (tabIndex(from) >= 0 || m_tabFocusReason == Qt::MouseFocusReason)
        return;
    Pb_Boton2[shown]->setFocus(Qt::OtherFocusReason);
}

void frm_resultados::Pb_Boton2_Click(qint16 Index)
{
    if (Index < 0 || Index > 3)
        return;
    vaTabPro1->setCurrentIndex(Index);
    vaTabPro1->update();
    // The drawing page is redrawn on each click of its tab, even when it was already in front.
    if (Index == 3) {
        VDPro1->drawing().redraw();
        VDPro1->refresh();
    }
}

void frm_resultados::ActiveBar21_ToolClick(const QString &tool)
{
    runStep(QStringLiteral("ActiveBar21_ToolClick"), [&] { SeleccionarBoton(tool); });
}

void frm_resultados::SeleccionarBoton(const QString &tool)
{
    // This step catches what printDrawing throws; DoCommand handles its own failures. Its result
    // is ignored, so an unknown tool name does nothing.
    runStep(QStringLiteral("SeleccionarBoton"), [&] {
        if (tool == QLatin1String("miPrint"))
            printDrawing();
        else
            DoCommand(tool);
    });
}

// The result tells whether the name is a command, not whether it worked: known is set before the
// switch and stays true if the command then throws.
bool frm_resultados::DoCommand(const QString &command)
{
    bool known = false;
    try {
        const std::optional<DrawingCommand> c = drawingCommand(command);
        known = c.has_value();
        if (known) {
            // This relies on the enum order: the zoom commands must lie between ZoomWindow and
            // ZoomOut. The view is saved before it changes; ZoomPrevious is left out, or it would
            // take back the entry it had just added. After two zooms in, two ZoomPrevious commands
            // restore the first scale.
            const bool zoom = *c >= DrawingCommand::ZoomWindow && *c <= DrawingCommand::ZoomOut;
            if (zoom && *c != DrawingCommand::ZoomPrevious)
                m_previousZooms.append(VDPro1->transform());
            switch (*c) {
            case DrawingCommand::Redraw:
            case DrawingCommand::Regen:
                setCursor(Qt::WaitCursor);
                VDPro1->drawing().redraw();
                VDPro1->refresh();
                unsetCursor();
                break;
            // Pan is a lasting mode, not a single action: dragging scrolls the view until the drag
            // mode is changed.
            case DrawingCommand::Pan: VDPro1->setDragMode(QGraphicsView::ScrollHandDrag); break;
            case DrawingCommand::ZoomWindow: zoomWindow(); break;
            case DrawingCommand::ZoomExtends:
            case DrawingCommand::ZoomAll: VDPro1->zoomToExtents(); break;
            case DrawingCommand::ZoomPrevious:
                if (!m_previousZooms.isEmpty())
                    VDPro1->setTransform(m_previousZooms.takeLast());
                break;
            case DrawingCommand::ZoomIn: VDPro1->scale(DrawingZoomStep, DrawingZoomStep); break;
            // The factor is the reciprocal of the one for zooming in, so one step each way cancels
            // out.
            case DrawingCommand::ZoomOut: VDPro1->scale(1 / DrawingZoomStep, 1 / DrawingZoomStep); break;
            case DrawingCommand::Layers:
                showLayers();
                VDPro1->refresh();
                break;
            }
        }
    } catch (...) {
        // The first 12 characters of the standard text are cut and replaced by a heading naming
        // this command, so this depends on how errorBoxText begins.
        Prompts::instance().message(QStringLiteral("Error en 'DoCommand'") + errorBoxText(QString(), currentFailure()).mid(12),
                                    QStringLiteral("Error"), Prompts::Icon::Critical);
    }
    // Reached after success and failure alike, so a redraw that throws does not leave the wait
    // cursor on the window.
    QApplication::restoreOverrideCursor();
    unsetCursor();
    return known;
}

void frm_resultados::zoomWindow()
{
    // The user drags the window to zoom to; the pan mode comes back after.
    VDPro1->setDragMode(QGraphicsView::RubberBandDrag);
    // Both values outlive this function, because the drag happens later. The connection is shared
    // since the lambda must disconnect itself, yet its handle exists only once connect has
    // returned.
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto last = std::make_shared<QRectF>();
    *connection = connect(VDPro1, &QGraphicsView::rubberBandChanged, this,
                          [this, connection, last](QRect, QPointF from, QPointF to) {
                              // Qt reports the end of the drag with two null points, so the area
                              // to zoom to is the rectangle kept from the previous signal.
                              if (from.isNull() && to.isNull()) {
                                  // A drag without area, such as a plain click, leaves the zoom
                                  // unchanged.
                                  if (!last->isEmpty())
                                      VDPro1->fitInView(*last, Qt::KeepAspectRatio);
                                  VDPro1->setDragMode(QGraphicsView::ScrollHandDrag);
                                  // The handler serves one drag only; left connected, handlers
                                  // would pile up with each use of the tool.
                                  disconnect(*connection);
                                  return;
                              }
                              *last = QRectF(from, to).normalized();
                          });
}

void frm_resultados::showLayers()
{
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Layers"));
    auto *layout = new QVBoxLayout(&dialog);
    QList<QCheckBox *> boxes;
    for (const DrawingLayer &layer : VDPro1->drawing().layers()) {
        auto *box = new QCheckBox(layer.name, &dialog);
        box->setChecked(layer.visible);
        layout->addWidget(box);
        boxes.append(box);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The check boxes are only a draft: on Cancel no layer is touched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Each layer is looked up again by its box's text, and one that is no longer found is skipped.
    for (QCheckBox *box : boxes)
        if (DrawingLayer *layer = VDPro1->drawing().layer(box->text()))
            VDPro1->drawing().setLayerVisible(*layer, box->isChecked());
}

QString frm_resultados::drawingPdfFileName()
{
    // "<Enclosure drawing> <date> <time>.pdf" in the data folder, beside the report's PDFs.
    return ProgramPaths::newDatedPdf(Cargar_Texto(31670), QStringLiteral("Drawing"));
}

void frm_resultados::printDrawing()
{
    // Without a printer the drawing goes into a PDF in the data folder, as the report does.
    const bool toPdf = !ReportPrintJob::hasDefaultPrinter();
    // Stays empty when a printer is used, which later suppresses the message about the saved file.
    QString pdf;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (toPdf) {
            // Written whole: a failure leaves no half file behind.
            pdf = drawingPdfFileName();
            VDPro1->printToPdf(pdf, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        } else {
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
            VDPro1->print(printer);
        }
    } catch (...) {
        // The override cursor is taken off before the failure travels on, so the pointer is back
        // to normal when the caller reports it.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (!pdf.isEmpty())
        Prompts::instance().message(Cargar_Texto(31671).trimmed().arg(QDir::toNativeSeparators(pdf)), QString(),
                                    Prompts::Icon::Information);
}

void frm_resultados::closeEvent(QCloseEvent *event)
{
    // Only the value 1 lets the window really close.
    if (Cerrando_Aplicacion == 1) {
        event->accept();
        return;
    }
    // Refused: the window is hidden with its content and the main window comes back.
    event->ignore();
    hide();
    if (ResultsHost *host = resultsHost())
        host->bringBack();
}

void frm_resultados::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Docking is checked at each show, so a container that has appeared or changed since the last
    // time is picked up.
    Form_Resize();
}

ResultsFrame *frm_resultados::frame(const QString &name) const
{
    // A missing name yields null and adds nothing to the map; the call below then throws, so
    // callers get a valid frame or an exception.
    ResultsFrame *f = m_frames.value(name);
    if (!f)
        unknownResultsControl(name);
    return f;
}

QWidget *frm_resultados::box(const QString &name) const
{
    QWidget *b = m_boxes.value(name);
    if (!b)
        unknownResultsControl(name);
    return b;
}

QWidget *frm_resultados::control(const QString &name) const
{
    // Frames are tried first; the box lookup comes second and raises the failure when neither map
    // has the name.
    if (QWidget *f = m_frames.value(name))
        return f;
    return box(name);
}

QString frm_resultados::caption(const QString &name) const { return frame(name)->caption(); }
void frm_resultados::setCaption(const QString &name, const QString &caption) { frame(name)->setCaption(caption); }
void frm_resultados::setCaptionBold(const QString &name, bool bold) { frame(name)->setCaptionBold(bold); }

QString frm_resultados::text(const QString &name) const
{
    QWidget *b = box(name);
    if (auto *edit = qobject_cast<QLineEdit *>(b))
        return edit->text();
    // The cast holds because the constructor registers only line edits and plain-text edits as
    // boxes. Line ends go out as CR LF, so "a", newline, "b" comes back as four characters;
    // setText turns them back, which keeps appendText consistent.
    return static_cast<QPlainTextEdit *>(b)->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void frm_resultados::setText(const QString &name, const QString &text)
{
    QWidget *b = box(name);
    if (auto *edit = qobject_cast<QLineEdit *>(b)) {
        edit->setText(text);
        // Shows the start of a text that is longer than the field.
        edit->setCursorPosition(0);
    } else {
        // Works on a copy, because replace changes the string in place and the argument is const.
        QString plain = text;
        static_cast<QPlainTextEdit *>(b)->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void frm_resultados::setFontSize(const QString &name, double points) { setPointSize(box(name), points); }

// This asks for the field's own hidden state. A field on a page behind another, or in a hidden
// window, still counts as shown, where isVisible would say no.
bool frm_resultados::isShown(const QString &name) const { return !control(name)->isHidden(); }
void frm_resultados::setShown(const QString &name, bool shown) { control(name)->setVisible(shown); }

void loadResultsWindowHidden()
{
    // The first call builds the window, which registers it as the results panels, so routines can
    // fill its fields before it appears.
    frm_resultados::instance()->hide();
}
