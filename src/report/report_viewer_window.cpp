/*
 * Shows the report pages as sheet grids under a row of tabs, and prints or exports them. A
 * navigation click reads the position labels into m_list, lets PageList change that state, and
 * writes it back to the controls through applyPageList(). Form_Load() fills the shared grids from
 * their templates and notes in m_unreadableTemplate which ones failed; the notice, the print and
 * the exports all consult that note. Form_Resize() measures the controls, has layoutViewer()
 * compute the places, applies them and docks the viewer into the host's container. Positions are
 * kept in twips and become pixels only when a control is placed.
 */
#include "report/report_viewer_window.h"

#include "common/failure.h"
#include "common/program_fonts.h"
#include "common/tool_tip_widget.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/window_helpers_widget.h"
#include "report/main_window_switches.h"
#include "report/report_captions.h"
#include "report/report_export.h"
#include "report/report_viewer_host.h"
#include "report/sheet_print.h"
#include "report/sheet_print_view.h"
#include "report/sheet_services.h"
#include "report/sheet_view.h"
#include "report/trace_log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace {
// 1440 twips make an inch, so 15 a pixel means 96 pixels an inch: the designed tab height of 375
// twips is 25 pixels.
constexpr float kTwipsPerPixel = 15.0f;
constexpr float kDesignedTabHeight = 375;
// Beside its text a tab's caption needs its border and padding (5 pixels a side) and a pixel
// for rounding.
constexpr float kTabCaptionMargin = 12 * kTwipsPerPixel;
const QColor kGreen(0, 149, 48);
const QColor kCaption(98, 100, 105);
constexpr int kTemplateUnreadableText = 31470;

// Rounds to the nearest pixel: 1390 twips are 92.67 pixels and give 93.
int px(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }
// Position and size are rounded separately, so a right edge can differ by a pixel from the rounded
// sum: left 100 and width 1390 give 7 + 93 = 100, while 1490 twips alone would give 99.
QRect pxRect(const QRectF &t) { return QRect(px(t.left()), px(t.top()), px(t.width()), px(t.height())); }

// Runs one step of the load; a failure shows its text and the load goes on.
void loadStep(const std::function<void()> &step)
{
    // Only exceptions derived from std::exception are caught and shown; anything else thrown by a
    // step leaves the load.
    try {
        step();
    } catch (const std::exception &e) {
        Prompts::instance().message(QString::fromUtf8(e.what()), QString());
    }
}

// A message of the print and the exports: the table's text with its %1 and %2 filled in, or,
// where the table has no such text, the details alone.
QString messageText(int number, const QString &first, const QString &second = QString())
{
    QString text = Cargar_Texto(number).trimmed();
    const bool hasFirst = text.contains(QLatin1String("%1"));
    const bool hasSecond = text.contains(QLatin1String("%2"));
    // Both places are filled in one call, so a "%2" that happens to stand in the first value, such
    // as a file name, is not taken for a place to fill.
    if (hasFirst && hasSecond)
        return text.arg(first, second);
    if (hasFirst)
        text = text.arg(first);
    QStringList parts{text};
    if (!hasFirst)
        parts << first;
    if (!hasSecond)
        parts << second;
    // Drops the empty parts so that no blank lines appear. With an empty table text, "a.xls" and
    // "disk full" give two lines; with a text that has only %1, the second value follows on a line
    // of its own.
    parts.removeAll(QString());
    return parts.join(u'\n');
}

// Texts of the print and the exports.
constexpr int kPrintedToPdfText = 30101;      // "No printer is set up ...: the report was printed to the file %1."
constexpr int kPrintFailedText = 30102;       // "The report could not be printed: %1"
constexpr int kSaveFailedText = 30103;        // "The file %1 could not be saved: %2"
constexpr int kOldExcelFormatText = 30104;    // "The old Excel format (.XLS) needs LibreOffice ..."

// Runs a step and swallows whatever it throws. The navigation handlers apply m_list afterwards in
// either case, so changes a step made before it failed still reach the controls.
void quietStep(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
    }
}

enum class Pictogram { Export, ExportAll, Print, PrintAll, Previous, Next, First, Last, Quit };

// The pictures of the tool buttons.
QIcon pictogram(Pictogram kind)
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(kCaption, 1.6);
    // Draws a sheet of paper with its top right corner cut by 5 pixels. Text lines start 8 pixels
    // below the top and stop 3 above the bottom: the sheet at y 3 with height 21 gets lines at 11,
    // 15 and 19, while the 10-pixel sheet of PrintAll gets none.
    auto sheet = [&](QRectF r) {
        p.setPen(outline);
        p.setBrush(Qt::white);
        QPainterPath path;
        path.moveTo(r.topLeft());
        path.lineTo(r.right() - 5, r.top());
        path.lineTo(r.right(), r.top() + 5);
        path.lineTo(r.bottomRight());
        path.lineTo(r.bottomLeft());
        path.closeSubpath();
        p.drawPath(path);
        p.setPen(QPen(kCaption, 1));
        for (double y = r.top() + 8; y < r.bottom() - 3; y += 4)
            p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    };
    // The argument is the arrow's lowest point; the shape reaches 12 pixels up from it and 6 to
    // each side.
    auto arrowDown = [&](QPointF tip) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        QPainterPath path;
        path.moveTo(tip);
        path.lineTo(tip + QPointF(-6, -6));
        path.lineTo(tip + QPointF(-2.5, -6));
        path.lineTo(tip + QPointF(-2.5, -12));
        path.lineTo(tip + QPointF(2.5, -12));
        path.lineTo(tip + QPointF(2.5, -6));
        path.lineTo(tip + QPointF(6, -6));
        path.closeSubpath();
        p.drawPath(path);
    };
    auto printer = [&](QPointF o) {
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(o + QPointF(5, 0), QSizeF(12, 7)));
        p.setBrush(QColor(225, 225, 225));
        p.drawRoundedRect(QRectF(o + QPointF(0, 7), QSizeF(22, 10)), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(o + QPointF(5, 13), QSizeF(12, 8)));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(o + QPointF(18.5, 10), 1.4, 1.4);
    };
    // x is the left edge whichever way the triangle points. It is 12 pixels wide and runs from y 6
    // to 22, centred on the 28-pixel picture.
    auto triangle = [&](bool right, double x) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        QPainterPath path;
        if (right) {
            path.moveTo(x, 6);
            path.lineTo(x + 12, 14);
            path.lineTo(x, 22);
        } else {
            path.moveTo(x + 12, 6);
            path.lineTo(x, 14);
            path.lineTo(x + 12, 22);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (kind) {
    case Pictogram::Export:
        sheet(QRectF(6, 3, 16, 21));
        arrowDown(QPointF(20, 26));
        break;
    case Pictogram::ExportAll:
        // The rear sheet is drawn first, as the white fill of the second one has to cover part of
        // it.
        sheet(QRectF(3, 2, 14, 18));
        sheet(QRectF(9, 6, 14, 18));
        arrowDown(QPointF(21, 27));
        break;
    case Pictogram::Print:
        printer(QPointF(3, 4));
        break;
    case Pictogram::PrintAll:
        sheet(QRectF(10, 1, 12, 10));
        printer(QPointF(3, 6));
        break;
    case Pictogram::Previous: triangle(false, 7); break;
    case Pictogram::Next: triangle(true, 9); break;
    // The bar and the triangle together span x 6 to 22 here as well as in Last, so the two
    // pictures mirror each other.
    case Pictogram::First:
        triangle(false, 10);
        p.fillRect(QRectF(6, 6, 3, 16), kGreen);
        break;
    case Pictogram::Last:
        triangle(true, 6);
        p.fillRect(QRectF(19, 6, 3, 16), kGreen);
        break;
    case Pictogram::Quit:
        p.setPen(QPen(kCaption, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 20, 20);
        p.drawLine(20, 8, 8, 20);
        break;
    }
    return QIcon(pm);
}

// Makes a flat picture button. The strong focus policy lets it take the focus by Tab and by click.
// Its tool tip text comes later, in Form_Load(), and stays up for 20 seconds.
QToolButton *toolButton(QWidget *parent, const QString &name, Pictogram kind)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(pictogram(kind));
    b->setIconSize(QSize(28, 28));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setToolTipDuration(20000);
    return b;
}

QLabel *label(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// Gives the one viewer, building it on the first call. The QPointer turns null when the widget is
// deleted, for instance together with the container it is docked in, and the next call then builds
// a new one. It is set only after the constructor returns, so nothing run by Form_Load() may call
// instance().
frm_ver *frm_ver::instance()
{
    static QPointer<frm_ver> viewer;
    if (!viewer) {
        viewer = new frm_ver;
        // The widget must go while the application object still exists, which a static object's
        // own clean-up would not ensure. If the viewer is already gone the pointer is null and the
        // delete does nothing.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete viewer.data(); });
    }
    return viewer;
}

// The order matters: buildControls() takes the strip's width from the size set here, and
// Form_Load() uses the controls. Qt holds back the resize event of a widget not yet shown, so
// Form_Resize() does not meet controls that are still missing.
frm_ver::frm_ver(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_ver"));
    setWindowTitle(QStringLiteral("Informe"));
    QFont design(ProgramFonts::family(QStringLiteral("Arial")));
    design.setPointSizeF(9.75);
    design.setBold(true);
    setFont(design);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(px(11295), px(7725));
    buildControls();
    Form_Load();
}

frm_ver::~frm_ver() = default;

void frm_ver::buildControls()
{
    ReportGrids &grids = reportGrids();
    // Addresses of the members, so that the loop can store view n in fpSpread1 to fpSpread9 by
    // number. Each view is given the workbook of the same number from the shared set, where the
    // code that fills the pages writes.
    SheetView **views[] = {&fpSpread1, &fpSpread2, &fpSpread3, &fpSpread4, &fpSpread5,
                           &fpSpread6, &fpSpread7, &fpSpread8, &fpSpread9};
    for (int n = 1; n <= 9; ++n) {
        auto *view = new SheetView(this);
        view->setObjectName(QStringLiteral("fpSpread%1").arg(n));
        view->setWorkbook(&grids.grid(n));
        view->hide();
        *views[n - 1] = view;
    }

    C1Elastic_TabPrincipal = new QFrame(this);
    C1Elastic_TabPrincipal->setObjectName(QStringLiteral("C1Elastic_TabPrincipal"));
    C1Elastic_TabPrincipal->setStyleSheet(QStringLiteral("background: rgb(0, 149, 48);"));
    C1Elastic_TabPrincipal->setGeometry(0, px(375), width(), px(135));

    for (int i = 0; i < 8; ++i) {
        auto *tab = new QPushButton(this);
        tab->setObjectName(QStringLiteral("Pb_Boton2(%1)").arg(i));
        tab->setFocusPolicy(Qt::StrongFocus);
        tab->setCursor(Qt::PointingHandCursor);
        // Tabs stand 1400 twips apart and are 1390 wide, which leaves a narrow gap. Tab 3 is 27
        // pixels high instead of 25 and so overlaps the strip, which starts at 25; the tabs are
        // created after the strip and therefore lie above it.
        tab->setGeometry(px(100 + i * 1400), 0, px(1390), px(i == 3 ? 405 : 375));
        connect(tab, &QPushButton::clicked, this, [this, i] { Pb_Boton2_Click(qint16(i)); });
        Pb_Boton2[i] = tab;
        // Style and visibility match the starting values of ReportPageList: tab 0 current, tabs 0
        // to 6 visible, tab 7 hidden. The call also sets the "current" property that
        // applyPageList() and the tab shortcuts read.
        applyTabStyle(i, i == 0);
        tab->setVisible(i < 7);
    }

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setStyleSheet(QStringLiteral("#SSPanel1 { background: white; border-top: 1px solid rgb(200, 200, 200); }"));
    Frame2 = new QFrame(SSPanel1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(px(240), 0, px(6285), px(795));
    Frame2->setStyleSheet(QStringLiteral("#Frame2 { background: transparent; border: none; }"));

    pb_salir = toolButton(Frame2, QStringLiteral("pb_salir"), Pictogram::Quit);
    pb_salvar1 = toolButton(Frame2, QStringLiteral("pb_salvar1"), Pictogram::Export);
    Pb_Salvar2 = toolButton(Frame2, QStringLiteral("Pb_Salvar2"), Pictogram::ExportAll);
    pb_imprimir = toolButton(Frame2, QStringLiteral("pb_imprimir"), Pictogram::Print);
    Command1 = toolButton(Frame2, QStringLiteral("Command1"), Pictogram::PrintAll);
    const std::pair<QToolButton *, int> tools[] = {{pb_salir, 0}, {pb_salvar1, 540}, {Pb_Salvar2, 1080},
                                                   {pb_imprimir, 1620}, {Command1, 2160}};
    for (const auto &[button, left] : tools)
        button->setGeometry(px(left), px(90), px(495), px(495));
    pb_salir->hide();

    Frame1[0] = new QFrame(Frame2);
    Frame1[0]->setObjectName(QStringLiteral("Frame1(0)"));
    Frame1[0]->setGeometry(px(2790), px(-150), px(3540), px(780));
    // The parentheses belong to the object name and must be escaped, or the style sheet selector
    // would not match it.
    Frame1[0]->setStyleSheet(QStringLiteral("#Frame1\\(0\\) { background: transparent; border: none; }"));
    pb_previous1 = toolButton(Frame1[0], QStringLiteral("pb_previous1"), Pictogram::Previous);
    pb_next1 = toolButton(Frame1[0], QStringLiteral("pb_next1"), Pictogram::Next);
    pb_first1 = toolButton(Frame1[0], QStringLiteral("pb_first1"), Pictogram::First);
    pb_last1 = toolButton(Frame1[0], QStringLiteral("pb_last1"), Pictogram::Last);
    pb_previous1->setGeometry(px(120), px(270), px(495), px(495));
    pb_next1->setGeometry(px(660), px(270), px(495), px(495));
    pb_first1->setGeometry(px(120), px(270), px(495), px(495));
    pb_last1->setGeometry(px(2910), px(240), px(495), px(495));
    // The first and last buttons stay hidden, and pb_first1 even shares its place with
    // pb_previous1. The handler pb_first1_Click() is still needed: printing and exporting all
    // pages call it directly.
    pb_first1->hide();
    pb_last1->hide();

    fld_numero1 = label(Frame1[0], QStringLiteral("fld_numero1"));
    Label2[1] = label(Frame1[0], QStringLiteral("Label2(1)"));
    fld_total1 = label(Frame1[0], QStringLiteral("fld_total1"));
    fld_numero1->move(px(930), px(330));
    Label2[1]->move(px(1590), px(360));
    fld_total1->move(px(1800), px(330));
    // Hidden but in use: fld_numero1 and fld_total1 carry the position and the page count, and
    // readPageListControls() takes them from here before each navigation step.
    fld_numero1->hide();
    Label2[1]->hide();
    fld_total1->hide();

    // Hidden copies of the page ids by list position. Slot 0 is created to keep the numbering but
    // is left out when applyPageList() writes them.
    for (int k = 0; k < 9; ++k) {
        pagina[k] = new QLineEdit(this);
        pagina[k]->setObjectName(QStringLiteral("pagina(%1)").arg(k));
        pagina[k]->hide();
    }

    Text1 = new QLineEdit(SSPanel1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEnabled(false);
    Text1->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(160, 160, 160);"));
    Text2 = new QLineEdit(SSPanel1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setEnabled(false);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setStyleSheet(QStringLiteral("background: rgb(0, 149, 48); color: white; font-weight: bold;"
                                        " font-family: 'MS Sans Serif'; font-size: 8pt; border: none;"));
    for (QLineEdit *t : {Text1, Text2}) {
        t->setGeometry(px(10), px(570), px(1000), px(255));
        t->hide();
    }

    status = label(this, QStringLiteral("status"));
    status2 = label(this, QStringLiteral("status2"));
    status->hide();
    status2->hide();
    templateNotice = label(this, QStringLiteral("templateNotice"));
    templateNotice->setAlignment(Qt::AlignCenter);
    templateNotice->setWordWrap(true);
    templateNotice->setAutoFillBackground(true);
    templateNotice->hide();

    const auto clickable = [this](QToolButton *b, void (frm_ver::*handler)()) {
        connect(b, &QToolButton::clicked, this, handler);
    };
    clickable(pb_salvar1, &frm_ver::pb_salvar1_Click);
    clickable(Pb_Salvar2, &frm_ver::Pb_Salvar2_Click);
    clickable(pb_imprimir, &frm_ver::pb_imprimir_Click);
    clickable(Command1, &frm_ver::Command1_Click);
    clickable(pb_salir, &frm_ver::pb_salir_Click);
    clickable(pb_previous1, &frm_ver::pb_previous1_Click);
    clickable(pb_next1, &frm_ver::pb_next1_Click);
    clickable(pb_first1, &frm_ver::pb_first1_Click);
    clickable(pb_last1, &frm_ver::pb_last1_Click);
    // The event filter copies the tool tip of these buttons into the status label when the mouse
    // enters or moves over them.
    for (QToolButton *b : {Command1, pb_first1, pb_imprimir, pb_last1, pb_next1, pb_previous1, pb_salir})
        b->installEventFilter(this);

    // Ctrl+Page Down and Ctrl+Page Up: the next or previous page tab.
    const auto tabStep = [this](int step) {
        // Stays -1 when no tab is marked. A step forward then starts at tab 0, and a step back
        // starts at -2 and does nothing.
        int current = -1;
        for (int i = 0; i < 8; ++i)
            if (Pb_Boton2[i]->property("current").toBool())
                current = i;
        // Hidden tabs are skipped and the ends do not wrap. With only tabs 0 and 3 visible and 0
        // current, a step forward tries 1 and 2 and clicks 3. isHidden() is asked because
        // isVisible() would be false for every tab while the window itself is not shown.
        for (int i = current + step; i >= 0 && i < 8; i += step)
            if (!Pb_Boton2[i]->isHidden()) {
                // Read before the click changes the page. The focus moves along only if it was on
                // the old tab; otherwise it stays where the user was working.
                const bool onTab = current >= 0 && Pb_Boton2[current]->hasFocus();
                Pb_Boton2_Click(qint16(i));
                if (onTab)
                    Pb_Boton2[i]->setFocus(Qt::TabFocusReason);
                return;
            }
    };
    auto *nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    // Limits the key to a focus inside the viewer, so other parts of the window it is docked in
    // keep theirs.
    nextTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(nextTab, &QShortcut::activated, this, [tabStep] { tabStep(1); });
    auto *previousTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    previousTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previousTab, &QShortcut::activated, this, [tabStep] { tabStep(-1); });
}

void frm_ver::applyTabStyle(int index, bool current)
{
    QPushButton *tab = Pb_Boton2[index];
    tab->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; color: rgb(98, 100, 105); border: 1px solid rgb(128, 128, 128);"
        " border-bottom: none; border-top-left-radius: 7px; border-top-right-radius: 7px;"
        " font-family: 'MS Sans Serif'; font-size: 8pt; font-weight: %1; padding: 0 4px; }"
        "QPushButton:hover { color: rgb(0, 149, 48); }"
        "QPushButton:focus { background: white; border: 2px dotted rgb(0, 120, 215); border-bottom: none; }")
                           .arg(current ? QStringLiteral("bold") : QStringLiteral("normal")));
    // This property is the record of which tab is current; changing the style without it would
    // leave applyPageList() and the tab shortcuts with a stale answer.
    tab->setProperty("current", current);
}

// Loads the texts, then the templates, then writes the captions into the loaded sheets, and shows
// grid 1 last. Each part runs in its own loadStep(), so one failure is reported and the rest still
// loads. It runs from the constructor, after the controls exist.
void frm_ver::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ReportViewerHost *host = reportViewerHost()) {
        if (const std::optional<QRect> frame = host->windowGeometry()) {
            // The frame holds only until the viewer is docked; dockIntoReportsPage() then fits it
            // to the container and ends the maximized state.
            setGeometry(*frame);
            setWindowState(Qt::WindowMaximized);
        }
    }
    Label2[1]->setText(Cargar_Texto(1086));

    loadStep([this] {
        const std::pair<QToolButton *, int> tips[] = {
            {pb_salir, 1107}, {pb_imprimir, 1108}, {pb_next1, 1109}, {pb_last1, 1110}, {pb_previous1, 1111},
            {pb_first1, 1112}, {Command1, 1113}, {pb_salvar1, 3417}, {Pb_Salvar2, 7050}};
        for (const auto &[button, text] : tips)
            button->setToolTip(withoutMnemonic(Cargar_Texto(text)));
    });
    loadStep([this] { setWindowTitle(QString()); });
    loadStep([this] { Centrar_Formulario(this); });
    ReportGrids &grids = reportGrids();
    QStringList unreadable;
    // Grid 8 is left out here and in the other page loops: it is the scratch grid of the exports
    // and has no entry in the page table.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) {
        loadStep([this, &grids, &unreadable, n] {
            for (const ReportPage &page : reportPages()) {
                // The table is searched by grid number, which is not the page id: n = 7 finds page
                // 3.
                if (page.grid != n)
                    continue;
                Workbook &grid = grids.grid(n);
                const QString path = QString::fromLatin1(page.templatePath);
                QString reason;
                bool loaded = false;
                // A Failure is turned into a reason so that the code below can mark the page.
                // Another exception would pass to loadStep(), which shows it, and the page would
                // not be marked.
                try {
                    loaded = loadReportTemplate(grid, path);
                } catch (const Failure &failure) {
                    reason = failure.description();
                }
                if (!loaded) {
                    // The page is not shown as if it were whole: a notice stands in for it.
                    const QString file = reportTemplateFile(path);
                    // A file name in this slot is what marks grid n as unreadable. The notice, the
                    // print and the exports test only whether it is empty, so it must be cleared
                    // again after a good load.
                    m_unreadableTemplate[n] = QFileInfo(file).fileName();
                    unreadable << m_unreadableTemplate[n];
                    if (reason.isEmpty())
                        reason = QFileInfo(file).isFile() ? QStringLiteral("it is no report template")
                                                          : QStringLiteral("it is missing");
                    Escribir_Log(QStringLiteral("Report template not read: %1: %2")
                                     .arg(QDir::toNativeSeparators(file), reason));
                    return;
                }
                m_unreadableTemplate[n].clear();
                // The counts come from the page table and are set after the load, so they hold
                // whatever size the template brought.
                grid.sheet().setRowCount(page.rows);
                grid.sheet().setColumnCount(page.columns);
                grid.setBackColor(QColor(255, 255, 255));
                if (n == 2)
                    grid.setSetting(GridSetting::OperationMode, 3);
            }
        });
    }
    // One message names the unreadable templates together, after the loop, instead of stopping the
    // load once for each.
    if (!unreadable.isEmpty())
        Prompts::instance().message(Cargar_Texto(kTemplateUnreadableText).arg(unreadable.join(QStringLiteral(", "))),
                                    QString(), Prompts::Icon::Exclamation);
    loadStep([this] { poner_mensajes_excel(0); });
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) {
        loadStep([this, n] {
            inicializar_fpSpread(grid(n));
            grid(n)->setVisible(n == 1);
        });
    }
    // Brings the state in line with the views just shown and hidden. showTemplateNotice() reads it
    // next, and hides grid 1 again if its template could not be read.
    m_list.gridVisible.fill(false);
    m_list.gridVisible[1] = true;
    showTemplateNotice();
    QApplication::restoreOverrideCursor();
}

// Gives nullptr outside 1 to 9, where ReportGrids::grid() throws. The callers here use the result
// unchecked, so they must keep to those numbers.
SheetView *frm_ver::grid(int number) const
{
    switch (number) {
    case 1: return fpSpread1;
    case 2: return fpSpread2;
    case 3: return fpSpread3;
    case 4: return fpSpread4;
    case 5: return fpSpread5;
    case 6: return fpSpread6;
    case 7: return fpSpread7;
    case 8: return fpSpread8;
    case 9: return fpSpread9;
    default: return nullptr;
    }
}

void frm_ver::inicializar_fpSpread(SheetView *view)
{
    ::inicializar_fpSpread(*view->workbook());
}

void frm_ver::poner_mensajes_excel(double NumeroSheet)
{
    // Without a host the captions are written from a default CaptionInputs.
    CaptionInputs inputs;
    if (ReportViewerHost *host = reportViewerHost())
        inputs = host->captionInputs();
    ::poner_mensajes_excel(reportGrids(), NumeroSheet, inputs);
    if (isVisible())
        Form_Resize(); // the tabs show the captions just written; a hidden viewer at its next layout
}

void frm_ver::cargar_esquema_fpSpread(QString &nombre, QString &posicion, SheetView *view, qint16 tipo)
{
    ::cargar_esquema_fpSpread(nombre, posicion, *view->workbook(), tipo);
}

void frm_ver::CrearFooter_fpSpread(SheetView *view, qint16 paginaNumero, qint16 fila, qint16 columnaInicial,
                                   qint16 columnaFinal)
{
    ::CrearFooter_fpSpread(*view->workbook(), paginaNumero, fila, columnaInicial, columnaFinal);
}

void frm_ver::CargarNuevoLogoEnInformes(const QString &logo, SheetView *view)
{
    ::CargarNuevoLogoEnInformes(logo, *view->workbook());
}

// Without a host the inputs are the defaults of PageListInputs: no estimated power, no fan-box
// tag, no test project.
PageListInputs frm_ver::mainWindowInputs() const
{
    ReportViewerHost *host = reportViewerHost();
    return host ? host->pageListInputs() : PageListInputs();
}

// Rebuilds the page list from the present flags and shows it. Unlike the navigation handlers it
// does not swallow errors: a throw skips the two steps below and reaches the caller, while the
// guard still restores the cursor. Form_Resize() comes last because the room for each tab depends
// on which tabs are now visible.
void frm_ver::inicio()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    readPageListControls();
    PageList::inicio(m_list, mainWindowInputs(), reportGrids());
    applyPageList();
    Form_Resize();
}

void frm_ver::readPageListControls()
{
    // Callers write the position labels (the main window sets fld_numero1 before it shows a
    // page), so the labels, not the last state applied, say where the list stands.
    m_list.fld_numero1 = fld_numero1->text();
    m_list.fld_total1 = fld_total1->text();
}

// Writes the whole of m_list to the controls. It has to follow each change of the list, since the
// next readPageListControls() would otherwise bring back the old position from the labels.
void frm_ver::applyPageList()
{
    for (int k = 1; k < 9; ++k)
        pagina[k]->setText(m_list.pagina[k]);
    fld_numero1->setText(m_list.fld_numero1);
    fld_total1->setText(m_list.fld_total1);
    for (int i = 0; i < 8; ++i) {
        Pb_Boton2[i]->setProperty("tag", m_list.tabTag[i]);
        Pb_Boton2[i]->setVisible(m_list.tabVisible[i]);
        // Restyles a tab only when its state differs, because setting a style sheet makes Qt work
        // the style out anew.
        if (Pb_Boton2[i]->property("current").toBool() != m_list.tabCurrent[i])
            applyTabStyle(i, m_list.tabCurrent[i]);
    }
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9})
        grid(n)->setVisible(m_list.gridVisible[n]);
    // Must follow the loop above, which makes a grid visible even if its template could not be
    // read; the notice then hides that grid again.
    showTemplateNotice();
}

// Puts a notice in the exact place of a grid that should be on show but has no readable template.
// m_list still counts that grid as visible, which is how tellNoticeOnShow() recognises the case.
// If two such grids were on show, the notice would name the later one.
void frm_ver::showTemplateNotice()
{
    templateNotice->hide();
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) {
        if (!m_list.gridVisible[n] || m_unreadableTemplate[n].isEmpty())
            continue;
        grid(n)->hide();
        templateNotice->setText(Cargar_Texto(kTemplateUnreadableText).arg(m_unreadableTemplate[n]));
        templateNotice->setGeometry(grid(n)->geometry());
        templateNotice->show();
        templateNotice->raise();
    }
}

// The pattern of all the navigation handlers: read the position from the labels, let PageList
// change the state, write the state back. Leaving out the read would ignore a position that a
// caller wrote into fld_numero1.
void frm_ver::posicionar(qint16 numero_pagina)
{
    readPageListControls();
    quietStep([&] { PageList::posicionar(m_list, numero_pagina, reportGrids()); });
    applyPageList();
}

// Index is the tab number from 0 to 7, not a page id: the page with id 9 is on tab 7.
void frm_ver::Pb_Boton2_Click(qint16 Index)
{
    readPageListControls();
    quietStep([&] { PageList::Pb_Boton2_Click(m_list, Index, reportGrids()); });
    applyPageList();
}

void frm_ver::pb_first1_Click()
{
    readPageListControls();
    quietStep([&] { PageList::pb_first1_Click(m_list, reportGrids()); });
    applyPageList();
}

void frm_ver::pb_previous1_Click()
{
    readPageListControls();
    quietStep([&] { PageList::pb_previous1_Click(m_list, reportGrids()); });
    applyPageList();
}

void frm_ver::pb_next1_Click()
{
    readPageListControls();
    quietStep([&] { PageList::pb_next1_Click(m_list, reportGrids()); });
    applyPageList();
}

void frm_ver::pb_last1_Click()
{
    readPageListControls();
    quietStep([&] { PageList::pb_last1_Click(m_list, reportGrids()); });
    applyPageList();
}

// Does nothing, so a close request from the window system, which closeEvent() passes on to this
// handler, leaves the viewer open.
void frm_ver::pb_salir_Click() {}

float frm_ver::twipsWidth() const { return float(width()) * kTwipsPerPixel; }
float frm_ver::twipsHeight() const { return float(height()) * kTwipsPerPixel; }

// Collects the measures layoutViewer() needs, in twips. It also fills m_tabCaptionLines, which
// Form_Resize() uses for the captions, so it has to run before they are set.
ViewerLayoutInput frm_ver::layoutInput()
{
    ViewerLayoutInput in;
    in.width = twipsWidth();
    in.height = twipsHeight();
    in.minimized = isMinimized();
    for (int i = 0; i < 8; ++i)
        in.tabVisible[i] = !Pb_Boton2[i]->isHidden();
    in.tabTop = float(Pb_Boton2[0]->y()) * kTwipsPerPixel;
    // The designed height goes in, not the present one, so a tab made higher by one layout does
    // not influence the next.
    in.tabHeight = kDesignedTabHeight;
    in.stripHeight = float(C1Elastic_TabPrincipal->height()) * kTwipsPerPixel;
    in.panelHeight = 852;
    in.frame2Width = float(Frame2->width()) * kTwipsPerPixel;

    // Measured in bold, so that the tab on show needs no more room than the others.
    Pb_Boton2[0]->ensurePolished();
    QFont bold = Pb_Boton2[0]->font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const auto twips = [&metrics](const QString &text) {
        // Rounded up to whole pixels before the conversion, so a caption is not cut: 60.2 pixels
        // become 61, or 915 twips.
        return float(std::ceil(metrics.horizontalAdvance(text))) * kTwipsPerPixel;
    };
    const std::array<QString, 8> &captions = reportTabCaptions();
    for (int i = 0; i < 8; ++i) {
        m_tabCaptionLines[i] = twoLineCaption(captions[i], twips);
        if (captions[i].isEmpty())
            continue;
        in.captionWidth[i] = twips(captions[i]);
        // The wider line decides the width of a two-line caption: lines of 40 and 55 pixels need
        // 825 twips. An empty caption is skipped above and keeps its default widths.
        for (const QString &line : m_tabCaptionLines[i])
            in.captionTwoLineWidth[i] = std::max(in.captionTwoLineWidth[i], twips(line));
    }
    in.captionMargin = kTabCaptionMargin;
    in.captionLineHeight = float(std::ceil(metrics.lineSpacing())) * kTwipsPerPixel;
    return in;
}

// Applies one computed layout to all the controls. Docking changes the viewer's own size and can
// bring a resize event back here, so m_inResize turns a nested call away; the scope guard clears
// it on the early return too.
void frm_ver::Form_Resize()
{
    if (m_inResize)
        return;
    m_inResize = true;
    const auto done = qScopeGuard([this] { m_inResize = false; });

    ViewerLayoutInput in = layoutInput();
    // Grid 1 can stand for all of them, as the loop below gives the nine views the same rectangle.
    const QRect g = fpSpread1->geometry();
    in.previousGrid = QRectF(g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
                             g.height() * kTwipsPerPixel);
    const ViewerLayout out = layoutViewer(in);
    // Without a layout nothing is moved, and the viewer is not docked either.
    if (!out.laidOut)
        return;

    C1Elastic_TabPrincipal->setGeometry(pxRect(out.strip));
    const std::array<QString, 8> &captions = reportTabCaptions();
    for (int i = 0; i < 8; ++i) {
        QString text = out.tabLines[i] == 2 ? m_tabCaptionLines[i].join(u'\n') : captions[i];
        // Qt shows a single ampersand as a shortcut mark, so "A&B" must be passed as "A&&B".
        Pb_Boton2[i]->setText(text.replace(u'&', QStringLiteral("&&"))); // an ampersand is no shortcut
        // A tab without a computed place keeps its old one; its caption has been updated all the
        // same.
        if (!out.tabs[i])
            continue;
        const QRectF &t = *out.tabs[i];
        // Tab 3 reaches 30 twips further into the strip, as designed.
        Pb_Boton2[i]->setGeometry(px(t.left()), px(t.top()), px(t.width()), px(out.tabHeight + (i == 3 ? 30 : 0)));
    }
    for (int n = 1; n <= 9; ++n) {
        SheetView *view = grid(n);
        view->setGeometry(pxRect(out.grid));
        // Grid 2 gets mode 3 and the others mode 2 at each layout, so a different mode set
        // elsewhere lasts only until the next one.
        view->workbook()->setSetting(GridSetting::OperationMode, n == 2 ? 3 : 2);
    }
    templateNotice->setGeometry(pxRect(out.grid));
    SSPanel1->setGeometry(pxRect(out.panel));
    status->setGeometry(pxRect(out.status));
    status2->setGeometry(pxRect(out.status2));
    // The layout gives only left and width; the top and height stay as set in buildControls().
    Text1->setGeometry(px(out.progressLeft), Text1->y(), px(out.progressWidth), Text1->height());
    Text2->move(Text1->pos());
    dockIntoReportsPage();
    if (out.frame2Left)
        Frame2->move(px(*out.frame2Left), Frame2->y());
}

// Places a single view by the same computation as Form_Resize(), with the minimized state left out
// of account. The other controls are not moved and nothing is docked.
void frm_ver::Resize_fpSpread(SheetView *view)
{
    ViewerLayoutInput in = layoutInput();
    in.minimized = false;
    const QRect g = view->geometry();
    in.previousGrid = QRectF(g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
                             g.height() * kTwipsPerPixel);
    view->setGeometry(pxRect(layoutViewer(in).grid));
    view->workbook()->setSetting(GridSetting::OperationMode, view == fpSpread2 ? 3 : 2);
}

// Moves the viewer into the host's container and fills it. Without a host or container it stays a
// window of its own. Form_Resize() calls this at each layout, so the change of parent is made only
// when the container is a new one.
void frm_ver::dockIntoReportsPage()
{
    ReportViewerHost *host = reportViewerHost();
    QWidget *container = host ? host->reportsContainer() : nullptr;
    if (!container)
        return;
    container->setVisible(true);
    if (parentWidget() != container) {
        setParent(container);
        // The filter has to leave the old container, or its resize events would still arrive here.
        if (m_container)
            m_container->removeEventFilter(this);
        m_container = container;
        container->installEventFilter(this);
    }
    setGeometry(container->contentsRect());
    // Qt hides a widget when its parent changes, so it must be shown again; showNormal() also ends
    // a maximized state, which would not suit a docked widget.
    showNormal();
}

// Shows the progress bar at a percentage: Text1 is the frame and Text2 the filled part with the
// text. Porcentaje is a non-const reference, so callers must pass a variable and not a plain
// number.
void frm_ver::Aparece_Mensaje(const QString &comando, qint16 &Porcentaje)
{
    Q_UNUSED(comando);
    const ProgressBarState bar = progressBarAt(Porcentaje, float(Text1->width()) * kTwipsPerPixel);
    Text2->setText(bar.text);
    Text1->setVisible(bar.visible);
    Text2->setVisible(bar.visible);
    if (bar.visible)
        Text2->resize(std::max(0, px(bar.fillWidth)), Text2->height());
    // Drawn at once, because the export runs without returning to the event loop and an ordinary
    // update would wait until it ends.
    Text1->repaint();
    Text2->repaint();
    Text1->raise();
    // Raised after Text1, which lies in the same place and would otherwise cover the filled part.
    Text2->raise();
}

QList<int> frm_ver::visiblePageGrids() const
{
    // A page whose template could not be read is neither printed nor exported.
    QList<int> grids;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9})
        if (m_list.gridVisible[n] && m_unreadableTemplate[n].isEmpty())
            grids << n;
    return grids;
}

// Tells the user that the page on show has no readable template. True means the message was given
// and the caller must stop; the single-page print and export ask this first.
bool frm_ver::tellNoticeOnShow() const
{
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) {
        if (m_list.gridVisible[n] && !m_unreadableTemplate[n].isEmpty()) {
            Prompts::instance().message(Cargar_Texto(kTemplateUnreadableText).arg(m_unreadableTemplate[n]), QString(),
                                        Prompts::Icon::Exclamation);
            return true;
        }
    }
    return false;
}

// Adds the readable grids on show to the caller's job and does not finish it, so Command1_Click()
// can gather several pages in one job.
void frm_ver::printVisibleGrids(ReportPrintJob &job)
{
    for (int n : visiblePageGrids()) {
        Workbook &g = reportGrids().grid(n);
        applyPagePrintSettings(g, n);
        job.print(g);
    }
}

// A failure takes precedence over a PDF file. With both texts empty there is nothing to tell and
// no message appears.
void frm_ver::reportPrintOutcome(const QString &pdfFile, const QString &failure)
{
    if (!failure.isEmpty())
        Prompts::instance().message(messageText(kPrintFailedText, failure), QString(), Prompts::Icon::Critical);
    else if (!pdfFile.isEmpty())
        Prompts::instance().message(messageText(kPrintedToPdfText, QDir::toNativeSeparators(pdfFile)), QString(),
                                    Prompts::Icon::Information);
}

void frm_ver::pb_imprimir_Click()
{
    if (tellNoticeOnShow())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    QString pdf;
    try {
        ReportPrintJob job;
        // The inner block keeps a failed page from skipping finish(), so what was added before it
        // is still completed. The outer block covers the job's start and end, and keeps the first
        // failure if there already is one.
        try {
            printVisibleGrids(job);
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        pdf = job.finish();
    } catch (const std::exception &e) {
        if (failure.isEmpty())
            failure = QString::fromUtf8(e.what());
    }
    // Restored before the outcome is told, so the message box does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    reportPrintOutcome(pdf, failure);
    setMainWindowSilentModeOff();
}

void frm_ver::Command1_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    QString pdf;
    try {
        // Starts from the first page wherever the user was. The handler also writes the labels
        // anew, so the count is read after it.
        pb_first1_Click();
        const int count = int(leadingNumber(fld_total1->text()));
        ReportPrintJob job;
        for (int k = 0; k < count; ++k) {
            // An unreadable page adds nothing to the job, but the loop still moves past it, so the
            // pages after it are printed.
            printVisibleGrids(job);
            pb_next1_Click();
        }
        pdf = job.finish();
        pb_first1_Click();
    } catch (const std::exception &e) {
        // The pages after the failure are not printed; the viewer stays where it failed.
        failure = QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    reportPrintOutcome(pdf, failure);
}

void frm_ver::pb_salvar1_Click()
{
    if (tellNoticeOnShow())
        return;
    Prompts::FileRequest request;
    request.title = Cargar_Texto(3418);
    request.filter = Cargar_Texto(3419);
    request.defaultExtension = QStringLiteral("XLS");
    request.confirmOverwrite = true;
    const QString file = Prompts::instance().saveFileName(request);
    // An empty name means the user cancelled the dialog.
    if (file.isEmpty())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExportResult result;
    const QList<int> shown = visiblePageGrids();
    if (!shown.isEmpty()) {
        // Only the first grid on show is exported, with the sheet that grid has on show.
        const Workbook &g = reportGrids().grid(shown.first());
        result = exportReportPage(g.sheet(g.shownSheet()), shown.first(), file);
    }
    QApplication::restoreOverrideCursor();
    if (!result.ok())
        Prompts::instance().message(messageText(kSaveFailedText, QDir::toNativeSeparators(file), result.failure),
                                    QString(), Prompts::Icon::Critical);
    else if (result.oldFormatSkipped)
        tellOldFormatNeedsLibreOffice(result.workbook2007);
}

// Told once in the life of this viewer, so repeated exports do not bring the same message again.
void frm_ver::tellOldFormatNeedsLibreOffice(const QString &workbook2007)
{
    if (m_oldFormatTold)
        return;
    m_oldFormatTold = true;
    Prompts::instance().message(messageText(kOldExcelFormatText, QDir::toNativeSeparators(workbook2007)), QString(),
                                Prompts::Icon::Information);
}

void frm_ver::Pb_Salvar2_Click()
{
    // Exceptions are dropped here without a message. Failures that the export returns in its
    // result are still told by the function itself.
    quietStep([this] { ExportarTodasPaginasConExcel(); });
}

void frm_ver::ExportarTodasPaginasConExcel()
{
    // The log holds the trace of the last export of all pages only.
    restartTraceLog();
    const QString stars(95, u'*');
    Escribir_Log(stars);
    Escribir_Log(QStringLiteral("INICIANDO EXPORTACION"));
    Escribir_Log(QStringLiteral("ExportarTodasPaginasConExcel.Iniciando funcion"));

    Prompts::FileRequest request;
    request.title = Cargar_Texto(3418);
    request.filter = QStringLiteral("Excel (*.XLS)|*.XLS");
    request.defaultExtension = QStringLiteral("XLS");
    request.confirmOverwrite = true;
    const QString file = Prompts::instance().saveFileName(request);
    // By now the log has been restarted, so a cancelled dialog leaves only the opening lines in
    // it.
    if (file.isEmpty())
        return;
    DirectorioTemporal = QDir::tempPath() + u'/';

    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    pb_first1_Click();
    const int count = int(leadingNumber(fld_total1->text()));
    // Holds the sheets themselves, not references, as the loop goes on to other pages before
    // anything is written.
    std::vector<Sheet> pages;
    for (int n = 1; n <= count; ++n) {
        // A page without a readable template is left out, so the file can have fewer sheets than
        // the list has pages: 8 listed with one unreadable give 7, and the log skips that page's
        // number.
        if (const QList<int> shown = visiblePageGrids(); !shown.isEmpty()) {
            const Workbook &g = reportGrids().grid(shown.first());
            pages.push_back(g.sheet(g.shownSheet()));
            Escribir_Log(QStringLiteral("ExportarTodasPaginasConExcel.Page %1 of %2 taken from fpSpread%3")
                             .arg(n)
                             .arg(count)
                             .arg(shown.first()));
        }
        pb_next1_Click();
    }
    // Back to the first page before the file is written, so the viewer shows it during the export
    // and after it, even if the export fails.
    pb_first1_Click();

    AllPagesHooks hooks;
    hooks.trace = [](const QString &line) { Escribir_Log(line); };
    hooks.progress = [this](int percent) {
        // A variable of its own, because Aparece_Mensaje() takes the percentage by reference.
        qint16 value = qint16(percent);
        Aparece_Mensaje(QString(), value);
    };
    const ExportResult result = exportReportPages(pages, file, hooks);
    if (result.ok())
        Label2[1]->setToolTip(Cargar_Texto(1086) + QStringLiteral("(Export with Excel)"));
    qint16 done = 100;
    Aparece_Mensaje(QString(), done);
    Text1->hide();
    Text2->hide();
    Escribir_Log(QStringLiteral("EXPORTACION FINALIZADA"));
    Escribir_Log(stars);

    // The guard covers the part above if it throws. From here the cursor is restored by hand,
    // before the message boxes; without the dismiss it would be restored twice and could remove a
    // cursor set by a caller.
    restore.dismiss();
    QApplication::restoreOverrideCursor();
    if (!result.ok())
        Prompts::instance().message(messageText(kSaveFailedText, QDir::toNativeSeparators(file), result.failure),
                                    QString(), Prompts::Icon::Critical);
    else if (result.oldFormatSkipped)
        tellOldFormatNeedsLibreOffice(result.workbook2007);
}

void frm_ver::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// A spontaneous event comes from the window system, for instance the title bar's close button, and
// is refused. A close() called by the program is accepted.
void frm_ver::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        event->ignore();
        pb_salir_Click();
        return;
    }
    event->accept();
}

bool frm_ver::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize) {
        // Keeps the docked viewer the size of its container. The new size brings a resize event,
        // which lays out the controls; returning false lets the container handle its own event as
        // well.
        setGeometry(m_container->contentsRect());
        return false;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // The cast gives null for a watched object that is no tool button, such as the container,
        // and the status text then stays as it is.
        if (auto *button = qobject_cast<QToolButton *>(watched))
            status->setText(button->toolTip());
    }
    return QWidget::eventFilter(watched, event);
}
