/*
 * Runs the logger workspace, where the user picks loggers, a period and limits and gets figures,
 * charts, tables and a verdict. Loading sets captions, logger lists, project kind and limits, and
 * last restores a stored analysis. A choice or an analysis copies the controls into plain
 * structures, passes them with the shared analysis state to free functions and writes the outcome
 * back. Form_Resize lays the controls out in twips and must follow changes of captions or
 * visibility. load hands out one shared window until unload deletes it.
 */
#include "datalogger/workspace/frm_usb_window.h"
#include "common/regional_locale.h"

#include "common/error_box.h"
#include "common/failure.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/window_embedding_widget.h"
#include "common/window_helpers_widget.h"
#include "datalogger/import/enclosure_constants.h"
#include "datalogger/import/result_tables.h"
#include "datalogger/report/result_export.h"
#include "datalogger/workspace/chart_plan_view.h"
#include "datalogger/workspace/frm_usb_info_dialog.h"
#include "datalogger/workspace/frm_usb_intervalos_dialog.h"
#include "datalogger/workspace/logger_workspace_host.h"
#include "datalogger/workspace/picker_range.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "datalogger/workspace/reading_progress_dialog.h"
#include "datalogger/workspace/workspace_captions.h"
#include "common/page_parts_widget.h"
#include "project/project_state.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "report/sheet_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QPainter>
#include <QIcon>

#include <cmath>
#include <optional>

namespace {

// "The datalogger files of the stored analysis are no longer there ..."
constexpr int kStoredFilesGoneText = 31003;
constexpr int kNoSampleText = 31002; // "No sample ... lies in the chosen period ..."
// A guarded pointer: it turns null when a parent deletes the window, so load then builds a new
// one.
QPointer<Frm_USB> g_instance;

// A logger list's serial: kept in its tag and shown as its tooltip.
void showSerial(QComboBox *list, const QString &serial)
{
    // ventana, fields and reportSnapshot read the serial back from this property, not from the
    // tooltip.
    list->setProperty("tag", serial);
    list->setToolTip(serial);
}
constexpr int kPictureNotLoadedText = 31001; // "The picture %1 could not be loaded."

QString indexed(const QString &name, int i)
{
    return QStringLiteral("%1(%2)").arg(name).arg(i);
}

// Converts designed twips to whole pixels, rounding to the nearest. Position and size are rounded
// separately, so edges that meet in twips can end a pixel apart.
int px(double twips)
{
    return int(std::lround(twips / twipsPerPixel));
}

// Creates a child control at its designed place in twips. The parent owns it. The object name
// matters beyond debugging: captions, visibility and layout find controls by it through findChild,
// so a renamed control silently drops out of those steps.
template <typename T>
T *make(QWidget *parent, const QString &name, double l, double t, double w, double h)
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    widget->setGeometry(px(l), px(t), px(w), px(h));
    return widget;
}

// Restores the cursor on every path out of a long step.
struct BusyCursor
{
    // Qt keeps override cursors on a stack, so nested uses, such as UpdateNombresUSB inside
    // runLoad, undo just their own.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

const QString frameStyle = QStringLiteral(
    "QGroupBox { background: white; border: 1px solid #9db4cf; border-radius: 3px; margin-top: 16px; font-weight: bold; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #1d4f91; }");
const QString tabSelected = QStringLiteral("QPushButton { background: #1d4f91; color: white; font-weight: bold; border: 1px solid #1d4f91; }");
const QString tabNormal = QStringLiteral("QPushButton { background: #e6eef8; color: #1d4f91; font-weight: normal; border: 1px solid #9db4cf; }");
} // namespace

// ---- RangeDateTimeEdit

RangeDateTimeEdit::RangeDateTimeEdit(QWidget *parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(false);
}

PickerValues RangeDateTimeEdit::values() const
{
    return {DateTime::fromQDateTime(minimumDateTime()), DateTime::fromQDateTime(maximumDateTime()),
            DateTime::fromQDateTime(dateTime())};
}

// Returns false when applyPicker refuses the wish, yet writes whatever values it gives back in
// both cases. The range is set before the value because the control clips a value to the range it
// has at that moment.
bool RangeDateTimeEdit::setValues(const PickerValues &wanted)
{
    const PickerUpdate update = applyPicker(values(), wanted);
    setDateTimeRange(update.values.minimum.toQDateTime(), update.values.maximum.toQDateTime());
    setDateTime(update.values.value.toQDateTime());
    return !update.refused;
}

namespace {
// The chart tools' pictures: a magnifier with a plus or a minus, and the window filled.
QIcon chartToolIcon(QLatin1String tool)
{
    // Drawn at 36 pixels, twice the tool bar's icon size of 18, so that the lines are scaled down
    // and not up.
    QPixmap pm(36, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x1f, 0x4e, 0x8c);
    if (tool == QLatin1String("miExtends")) {
        p.setPen(QPen(ink, 2.5));
        p.drawRect(QRectF(9, 9, 18, 18));
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF corner : {QPointF(3, 3), QPointF(33, 3), QPointF(3, 33), QPointF(33, 33)}) {
            // Points from the corner towards the middle: for (33, 3) it is (-6, 6), so the two
            // strokes run left and down from that corner.
            const QPointF inward((corner.x() < 18 ? 1 : -1) * 6, (corner.y() < 18 ? 1 : -1) * 6);
            p.drawLine(corner, corner + QPointF(inward.x(), 0));
            p.drawLine(corner, corner + QPointF(0, inward.y()));
        }
    } else {
        // Other names than miExtends get the magnifier. The horizontal stroke serves as the minus
        // and as half of the plus; miZoomIn adds the vertical one.
        p.setPen(QPen(ink, 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 22, 22));
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 23), QPointF(32, 32));
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 14), QPointF(19, 14));
        if (tool == QLatin1String("miZoomIn"))
            p.drawLine(QPointF(14, 9), QPointF(14, 19));
    }
    return QIcon(pm);
}

// lst_modo_colocacion of the design window; -1 without one.
qint16 mountingMode()
{
    LoggerWorkspaceHost *host = loggerWorkspaceHost();
    return host ? host->mountingMode() : qint16(-1);
}

// Page 1's balance for report page 9: nothing without a design window.
LoggerReportBalance &reportBalance()
{
    struct NoBalance : LoggerReportBalance
    {
        void calculoSuperficie() override {}
        void calculosIniciales() override {}
    };
    // Static, so the reference handed out stays valid after the function returns.
    static NoBalance none;
    LoggerWorkspaceHost *host = loggerWorkspaceHost();
    return host ? static_cast<LoggerReportBalance &>(*host) : none;
}
} // namespace

// ---- the window

Frm_USB *Frm_USB::instance()
{
    // Gives the window without creating it: null before load and after unload.
    return g_instance;
}

// Creates the window when there is none. The constructor runs the whole load, including the
// restoring of a stored analysis, so this call can take long and can open message boxes.
Frm_USB *Frm_USB::load()
{
    if (!g_instance)
        g_instance = new Frm_USB(loggerWorkspaceHost() ? loggerWorkspaceHost()->workspaceParent() : nullptr);
    return g_instance;
}

// Deletes the window at once, not through the event loop, so no method of it may still be running.
// The shared pointer is cleared first, so code reached during the deletion finds no window, and
// the window leaves its parent, which may be a docking container, before it goes.
void Frm_USB::unload()
{
    if (g_instance) {
        Frm_USB *w = g_instance;
        g_instance = nullptr;
        w->hide();
        w->setParent(nullptr);
        delete w;
    }
}

Frm_USB::Frm_USB(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_USB"));
    // Closing must not delete the window: unload does that, and showModal still uses the pointer
    // after exec.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // CustomizeWindowHint drops the default title bar buttons; what is asked for is a title and a
    // maximise button, without a close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMaximizeButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(px(dialogMinimumWidth), px(dialogOpeningHeight));
    // Set before the load runs, so code reached from it finds this window through instance().
    g_instance = this;
    buildControls();
    // Needs the finished controls: the load fills and reads nearly everything that buildControls
    // makes.
    runLoad();
}

Frm_USB::~Frm_USB()
{
    if (g_instance == this)
        g_instance = nullptr;
}

// Builds the controls at their designed places in twips; the layout moves and sizes them later.
// Controls that start hidden are still created, because other methods use their pointers or look
// them up by name. Signals are mostly connected after the first values are set, so building does
// not start a reading or an analysis.
void Frm_USB::buildControls()
{
    const auto frame = [this](QWidget *parent, const QString &name, double l, double t, double w, double h) {
        auto *g = make<QGroupBox>(parent, name, l, t, w, h);
        g->setStyleSheet(frameStyle);
        return g;
    };
    auto label = [](QWidget *parent, const QString &name, double l, double t, double w, double h) {
        auto *lb = make<QLabel>(parent, name, l, t, w, h);
        lb->setWordWrap(true);
        return lb;
    };
    // The name decides the length here and, through the event filter, which keys the field takes.
    auto field = [this](QWidget *parent, const QString &name, double l, double t, double w, bool readOnly) {
        auto *f = make<QLineEdit>(parent, name, l, t, w, 315);
        f->setAlignment(Qt::AlignCenter);
        f->setMaxLength(fieldMaxLength(name));
        f->setReadOnly(readOnly);
        f->installEventFilter(this);
        return f;
    };

    // Top band: loggers, days, hours, limits.
    MyFrame1_a = frame(this, QStringLiteral("MyFrame1_a"), 2415, 20, 12700, 1965);
    Image1 = label(MyFrame1_a, QStringLiteral("Image1"), 60, 300, 700, 700);
    Image1->hide(); // no logger picture: the lists take its strip
    C1Elastic1 = make<QFrame>(MyFrame1_a, QStringLiteral("C1Elastic1"), 810, 300, 11535, 1635);
    for (int i = 0; i < 4; ++i) {
        Cmb_USB[std::size_t(i)] = make<QComboBox>(C1Elastic1, indexed(QStringLiteral("Cmb_USB"), i), 1900, i < 2 ? 180 : 510, 2000, 315);
        // The item shows one form of the entry and carries the raw one as its data. Lists 0 and 2
        // hold the inside and the outside logger, hence the k * 2 in the methods that read them; 1
        // and 3 are hidden below.
        Cmb_USB[std::size_t(i)]->addItem(shownLoggerEntry(QStringLiteral("NO")), QStringLiteral("NO"));
    }
    Cmb_USB[1]->hide();
    Cmb_USB[3]->hide();
    for (int i = 0; i < 7; ++i)
        Lbl_USB[std::size_t(i)] = label(C1Elastic1, indexed(QStringLiteral("Lbl_USB"), i), 0, 180, 1850, 315);
    Lbl_USB[1]->move(0, px(510));
    Lbl_USB[2]->setGeometry(px(4700), px(0), px(2650), px(240));
    Lbl_USB[3]->setGeometry(px(4700), px(840), px(2650), px(240));
    for (QLabel *l : Lbl_USB)
        l->setWordWrap(false);
    Lbl_USB[2]->setWordWrap(true); // the pickers' captions wrap when the band is short of room
    Lbl_USB[3]->setWordWrap(true);
    Lbl_USB[4]->hide(), Lbl_USB[5]->hide(), Lbl_USB[6]->hide();
    for (int i = 0; i < 4; ++i) {
        auto *p = make<RangeDateTimeEdit>(C1Elastic1, indexed(QStringLiteral("DTPicker1"), i), 4700, i < 2 ? 240 + 300 * i : 1080 + 270 * (i - 2), 2650, 270);
        p->setDisplayFormat(i < 2 ? pickerDateFormat : pickerTimeFormat);
        DTPicker1[std::size_t(i)] = p;
    }
    DTPicker1[0]->setValues({DateTime::noDate(), DateTime::noEnd(), DateTime::today()});
    DTPicker1[1]->setValues({DateTime::noDate(), DateTime::noEnd(), DateTime::today()});
    // Pickers 0 and 1 hold days, 2 and 3 times of day as fractions of a day. 86399 / 86400 is
    // 23:59:59, so the starting period covers whole days.
    DTPicker1[2]->setValues({DateTime(0), DateTime(86399.0 / 86400.0), DateTime(0)});
    DTPicker1[3]->setValues({DateTime(0), DateTime(86399.0 / 86400.0), DateTime(86399.0 / 86400.0)});
    MyButton1 = make<QPushButton>(C1Elastic1, QStringLiteral("MyButton1"), 3950, 180, 700, 315);
    MyButton1->setText(QStringLiteral("Refresh"));
    // The buttons under the lists belong to the logger panel, which covers that corner of the band.
    Pb_Intervals = make<QPushButton>(C1Elastic1, QStringLiteral("Pb_Intervals"), 0, 930, 2200, 330);
    Pb_Analizar = make<QPushButton>(C1Elastic1, QStringLiteral("Pb_Analizar"), 2290, 930, 2200, 330);
    Pb_Analizar->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; }"));
    Chk_Average = make<QCheckBox>(C1Elastic1, QStringLiteral("Chk_Average"), 0, 1320, 3000, 270);
    Chk_Average->hide();
    Fld_TipoProyecto = make<QLineEdit>(this, QStringLiteral("Fld_TipoProyecto"), 0, 0, 200, 200);
    Fld_TipoProyecto->setMaxLength(1);
    // Set before textChanged is connected, so building the window applies no kind; runLoad does
    // that.
    Fld_TipoProyecto->setText(QStringLiteral("1"));
    Fld_TipoProyecto->hide();

    MyFrame1_b = make<QGroupBox>(MyFrame1_a, QStringLiteral("MyFrame1_b"), 8100, 60, 4530, 1800);
    // Its border at its top edge: the band's caption margin is not for this untitled frame.
    MyFrame1_b->setStyleSheet(QStringLiteral("QGroupBox { background: white; border: 1px solid #9db4cf; border-radius: 3px; margin-top: 0px; }"));
    C1Elastic3_0 = make<QFrame>(MyFrame1_b, QStringLiteral("C1Elastic3_0"), 60, 45, 4410, 1500);
    Lbl_Tid = label(C1Elastic3_0, QStringLiteral("Lbl_Tid"), 20, 0, 4370, 255);
    Fld_Tid = field(C1Elastic3_0, QStringLiteral("Fld_Tid"), 20, 255, 900, false);
    Lbl_Tmax = label(C1Elastic3_0, QStringLiteral("Lbl_Tmax"), 20, 570, 4370, 255);
    Fld_Tmax = field(C1Elastic3_0, QStringLiteral("Fld_Tmax"), 20, 825, 900, false);
    Lbl_Tp = label(C1Elastic3_0, QStringLiteral("Lbl_Tp"), 20, 1140, 4370, 255);
    Fld_Tp = field(C1Elastic3_0, QStringLiteral("Fld_Tp"), 20, 1395, 900, false);
    Lbl_Tc = label(C1Elastic3_0, QStringLiteral("Lbl_Tc"), 2200, 0, 4370, 255);
    Fld_Tc = field(C1Elastic3_0, QStringLiteral("Fld_Tc"), 2200, 255, 900, false);
    Fld_Tid->setText(QStringLiteral("35"));
    Fld_Tmax->setText(QStringLiteral("40"));
    Fld_Tp->setText(QStringLiteral("60"));
    Fld_Tc->setText(QStringLiteral("35"));
    Pb_Info = make<QPushButton>(C1Elastic3_0, QStringLiteral("Pb_Info"), 1000, 825, 700, 315);
    Pb_Info->setText(QStringLiteral("Info"));
    for (QLabel *l : {Lbl_Tid, Lbl_Tmax, Lbl_Tp, Lbl_Tc})
        l->setWordWrap(true);
    MyFrame1_b->hide();

    // Left column.
    Lbl_Temperatura = label(this, QStringLiteral("Lbl_Temperatura"), 90, 60, 2250, 480);
    QFont small = Lbl_Temperatura->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    Lbl_Temperatura->setFont(small);
    Chk_Temperatura[0] = make<QRadioButton>(this, indexed(QStringLiteral("Chk_Temperatura"), 0), 300, 570, 650, 270);
    Chk_Temperatura[1] = make<QRadioButton>(this, indexed(QStringLiteral("Chk_Temperatura"), 1), 990, 570, 650, 270);
    Chk_Temperatura[0]->setText(QStringLiteral("º C"));
    Chk_Temperatura[1]->setText(QStringLiteral("º F"));
    Chk_Temperatura[0]->setChecked(true);
    Image_Icono = label(this, QStringLiteral("Image_Icono"), 60, 900, 1200, 1200);
    Image_Icono->hide();
    MyFrame_Dibujo = frame(this, QStringLiteral("MyFrame_Dibujo"), 30, 2460, 2295, 6200);
    MyFrame_Dibujo->setTitle(QString());
    Image_Armario = label(MyFrame_Dibujo, QStringLiteral("Image_Armario"), 20, 400, 2250, 1800);
    // The label stretches the picture itself, so loadPicture leaves the size of this one alone.
    Image_Armario->setScaledContents(true);
    Image_Armario->setCursor(Qt::PointingHandCursor);
    // A label has no double-click signal; eventFilter turns the double-click into showSetupInfo.
    Image_Armario->installEventFilter(this);
    ActiveBar22 = new QToolBar(MyFrame_Dibujo);
    ActiveBar22->setObjectName(QStringLiteral("ActiveBar22"));
    ActiveBar22->setGeometry(px(20), px(60), px(600), px(330));
    ActiveBar22->addAction(QStringLiteral("?"))->setObjectName(QStringLiteral("miInfo"));
    Chk_Ventilador_Climatizador[0] = make<QRadioButton>(MyFrame_Dibujo, indexed(QStringLiteral("Chk_Ventilador_Climatizador"), 0), 700, 60, 800, 300);
    Chk_Ventilador_Climatizador[1] = make<QRadioButton>(MyFrame_Dibujo, indexed(QStringLiteral("Chk_Ventilador_Climatizador"), 1), 1450, 60, 840, 300);
    Chk_Ventilador_Climatizador[0]->hide(), Chk_Ventilador_Climatizador[1]->hide();
    Lbl_Armario = make<QPlainTextEdit>(MyFrame_Dibujo, QStringLiteral("Lbl_Armario"), 30, 3390, 2250, 2000);
    Lbl_Armario->setReadOnly(true);
    Lbl_Armario->setFrameShape(QFrame::NoFrame);
    Lbl_Armario_old = label(MyFrame_Dibujo, QStringLiteral("Lbl_Armario_old"), 30, 3390, 2250, 300);
    Lbl_Armario_old->hide();

    // Right column: result frames.
    auto resultFrame = [&](const QString &name, const QString &panel, double h, QFrame *&elastic) {
        QGroupBox *g = frame(this, name, 11600, 2400, 3510, h);
        // The panel starts 300 below the frame's top and ends 60 above its bottom, hence h - 360.
        elastic = make<QFrame>(g, panel, 60, 300, 3390, h - 360);
        return g;
    };
    MyFrame3_1 = resultFrame(QStringLiteral("MyFrame3_1"), QStringLiteral("C1Elastic3_2"), 1855, C1Elastic3_2);
    MyFrame3_2 = resultFrame(QStringLiteral("MyFrame3_2"), QStringLiteral("C1Elastic3_1"), 1875, C1Elastic3_1);
    MyFrame3_3 = resultFrame(QStringLiteral("MyFrame3_3"), QStringLiteral("C1Elastic3_3"), 1455, C1Elastic3_3);
    // Created on the window first. resultRow then moves eight of them into the result panels, and
    // number 2 stays on the window beside the period.
    for (int i = 0; i < 9; ++i)
        Label6[std::size_t(i)] = label(this, indexed(QStringLiteral("Label6"), i), 0, 0, 2500, 300);
    auto resultRow = [&](QFrame *panel, int labelIndex, QLineEdit *&f, const QString &name, int row) {
        Label6[std::size_t(labelIndex)]->setParent(panel);
        Label6[std::size_t(labelIndex)]->setGeometry(0, px(row * 420), px(2500), px(390));
        f = field(panel, name, 2550, row * 420 + 30, 800, true);
    };
    resultRow(C1Elastic3_2, 3, fld_td_max, QStringLiteral("fld_td_max"), 0);
    resultRow(C1Elastic3_2, 4, fld_td_min, QStringLiteral("fld_td_min"), 1);
    resultRow(C1Elastic3_2, 8, fld_humedad2, QStringLiteral("fld_humedad2"), 2);
    resultRow(C1Elastic3_1, 1, fld_te_max, QStringLiteral("fld_te_max"), 0);
    resultRow(C1Elastic3_1, 0, fld_te_min, QStringLiteral("fld_te_min"), 1);
    resultRow(C1Elastic3_1, 7, fld_Humedad, QStringLiteral("fld_Humedad"), 2);
    resultRow(C1Elastic3_3, 5, Fld_Power_Max, QStringLiteral("Fld_Power_Max"), 0);
    resultRow(C1Elastic3_3, 6, Fld_Power_Min, QStringLiteral("Fld_Power_Min"), 1);
    MyFrame3_3->hide();
    auto conclusion = [&](const QString &name, QLabel *&light, QLabel *&text, const QString &lightName, const QString &textName) {
        // Both conclusion frames get the same place and start hidden; showResults hides the second
        // whenever it sets a verdict.
        QGroupBox *g = frame(this, name, 11600, 7700, 3510, 1590);
        light = label(g, lightName, 60, 300, 700, 1200);
        light->setScaledContents(false);
        light->setAlignment(Qt::AlignCenter);
        text = label(g, textName, 800, 300, 2650, 1230);
        g->hide();
        return g;
    };
    MyFrame3_1_Algo3 = conclusion(QStringLiteral("MyFrame3_1_Algo3"), Image_Semafaro, Lbl_Semafaro, QStringLiteral("Image_Semafaro"), QStringLiteral("Lbl_Semafaro"));
    MyFrame3_1_Algo32 = conclusion(QStringLiteral("MyFrame3_1_Algo32"), Image_Semafaro2, Lbl_Semafaro2, QStringLiteral("Image_Semafaro2"), QStringLiteral("Lbl_Semafaro2"));

    // Tabs and period.
    for (int i = 0; i < 3; ++i) {
        Pb_Boton2[std::size_t(i)] = make<QPushButton>(this, indexed(QStringLiteral("Pb_Boton2"), i), std::array{2460, 4890, 7350}[std::size_t(i)], 2040, 2400, 375);
        Pb_Boton2[std::size_t(i)]->setStyleSheet(tabNormal);
        // Hidden until an analysis succeeds; its plan then says which tabs appear.
        Pb_Boton2[std::size_t(i)]->hide();
        connect(Pb_Boton2[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Pb_Boton2_Click(i); });
    }
    Label6[2]->setParent(this);
    Label6[2]->setGeometry(px(11220), px(2040), px(800), px(315));
    Label6[2]->setWordWrap(false);
    Fld_Periodo = make<QLineEdit>(this, QStringLiteral("Fld_Periodo"), 12030, 2040, 3000, 315);
    Fld_Periodo->setReadOnly(true);
    Fld_Periodo->setMaxLength(40);

    // Charts and tables.
    MyFrame_Grafico = make<QFrame>(this, QStringLiteral("MyFrame_Grafico"), 2415, 2400, 9100, 4200);
    MyFrame_Grafico->setFrameShape(QFrame::StyledPanel);
    MyFrame_Grafico->setAutoFillBackground(true);
    MyFrame_Grafico->hide();
    for (int i = 0; i < 2; ++i) {
        Pb_Boton3[std::size_t(i)] = make<QPushButton>(MyFrame_Grafico, indexed(QStringLiteral("Pb_Boton3"), i), i == 0 ? 80 : 1950, 60, 1800, 390);
        Pb_Boton3[std::size_t(i)]->setStyleSheet(tabNormal);
        Pb_Boton3[std::size_t(i)]->hide();
        connect(Pb_Boton3[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Pb_Boton3_Click(i); });
    }
    ActiveBar21 = new QToolBar(MyFrame_Grafico);
    ActiveBar21->setObjectName(QStringLiteral("ActiveBar21"));
    ActiveBar21->setStyleSheet(QStringLiteral("QToolBar { border: none; spacing: 2px; } QToolButton { padding: 1px; }"));
    ActiveBar21->setIconSize(QSize(18, 18));
    ActiveBar21->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char *name : {"miZoomIn", "miZoomOut", "miExtends"}) {
        QAction *a = ActiveBar21->addAction(chartToolIcon(QLatin1String(name)), QString());
        a->setObjectName(QString::fromLatin1(name));
        // The captured pointer refers to a string literal, which lives as long as the program, so
        // the handler can use it at a later click.
        connect(a, &QAction::triggered, this, [this, name = name] {
            runStep(QStringLiteral("ActiveBar21_ToolClick"), [&] { SeleccionarBoton(QString::fromLatin1(name)); });
        });
    }
    // Every tool shown: the bar as wide as its buttons.
    ActiveBar21->setGeometry(px(7900), px(90), ActiveBar21->sizeHint().width(), std::max(px(375), ActiveBar21->sizeHint().height()));
    const std::array<std::pair<WorkspaceChart, const char *>, 3> kinds{
        {{WorkspaceChart::Indoor, "Chart2D1_Indoor"}, {WorkspaceChart::Outdoor, "Chart2D1_Outdoor"}, {WorkspaceChart::Potencias, "Chart2D1_Potencias"}}};
    // Addresses of the members, so that one loop can create the three charts and fill the pointers
    // in the order of kinds.
    std::array<ChartPlanView **, 3> targets{&Chart2D1_Indoor, &Chart2D1_Outdoor, &Chart2D1_Potencias};
    for (std::size_t i = 0; i < 3; ++i) {
        auto *c = new ChartPlanView(kinds[i].first, MyFrame_Grafico);
        c->setObjectName(QString::fromLatin1(kinds[i].second));
        c->hide();
        connect(c, &ChartPlanView::doubleClicked, this, [this] { MaximizarMinimizarGrafico(); });
        *targets[i] = c;
    }
    for (auto [view, book, name] : {std::tuple{&fpSpread_Indoor, &fpSpreadIndoorBook, "fpSpread_Indoor"},
                                    std::tuple{&fpSpread_Outdoor, &fpSpreadOutdoorBook, "fpSpread_Outdoor"}}) {
        *view = new SheetView(MyFrame_Grafico);
        (*view)->setObjectName(QString::fromLatin1(name));
        book->setSheetCount(4);
        (*view)->setWorkbook(book);
        (*view)->hide();
        connect(*view, &SheetView::cellDoubleClicked, this, [this](int, int) { MaximizarMinimizarGrafico(); });
    }
    // Box i stands for series i of the shown chart, so five is the largest number of series that
    // can be switched.
    for (int i = 0; i < 5; ++i) {
        Chk_Series[std::size_t(i)] = make<WrappingCheckBox>(MyFrame_Grafico, indexed(QStringLiteral("Chk_Series"), i), 80, 600 + 400 * i, 1400, i == 0 ? 405 : 255);
        Chk_Series[std::size_t(i)]->setText(QStringLiteral("Serie"));
        Chk_Series[std::size_t(i)]->hide();
        // toggled also fires when the code sets a box, which is why ConfigurarSeriesGrafico raises
        // a guard while it fills them.
        connect(Chk_Series[std::size_t(i)], &QCheckBox::toggled, this, [this, i] { Chk_Series_Click(i); });
        Img_Series[std::size_t(i)] = make<QLabel>(MyFrame_Grafico, indexed(QStringLiteral("Img_Series"), i), 280, 900 + 400 * i, 690, 225);
        Img_Series[std::size_t(i)]->setScaledContents(true);
        Img_Series[std::size_t(i)]->hide();
    }

    // Recommendations and buttons.
    MyFrame_Comentarios = frame(this, QStringLiteral("MyFrame_Comentarios"), 2430, 6700, 9100, 1995);
    Lbl_Recomendaciones = make<QTextBrowser>(MyFrame_Comentarios, QStringLiteral("Lbl_Recomendaciones"), 1000, 300, 8000, 1600);
    Lbl_Recomendaciones->setFrameShape(QFrame::NoFrame);
    Image_Icono2 = label(MyFrame_Comentarios, QStringLiteral("Image_Icono2"), 60, 300, 900, 900);
    Image_Icono2->hide();
    Lbl_Recomendaciones_2 = label(MyFrame_Comentarios, QStringLiteral("Lbl_Recomendaciones_2"), 1000, 300, 8000, 300);
    Lbl_Recomendaciones_2->hide();
    Pb_Aceptar = make<QPushButton>(this, QStringLiteral("Pb_Aceptar"), 3660, 8800, 3165, 375);
    Pb_Cancelar = make<QPushButton>(this, QStringLiteral("Pb_Cancelar"), 7260, 8800, 3165, 375);

    connect(MyButton1, &QPushButton::clicked, this, [this] { UpdateNombresUSB(); });
    connect(Pb_Intervals, &QPushButton::clicked, this, [this] { Pb_Intervals_Click(); });
    connect(Pb_Analizar, &QPushButton::clicked, this, [this] { Pb_Analizar_Click(); });
    connect(Pb_Info, &QPushButton::clicked, this, [this] { showFrmUsbInfo(limitsInfoPicture, this); });
    connect(ActiveBar22, &QToolBar::actionTriggered, this, [this] { showSetupInfo(); });
    // activated reports choices of the user, not setCurrentIndex, so the code can move a list
    // without starting a reading.
    for (int i : {0, 2})
        connect(Cmb_USB[std::size_t(i)], &QComboBox::activated, this, [this, i] { Cmb_USB_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Chk_Ventilador_Climatizador[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { Chk_Ventilador_Climatizador_Click(i); });
    connect(Fld_TipoProyecto, &QLineEdit::textChanged, this, [this] { Fld_TipoProyecto_Change(); });
    connect(Pb_Aceptar, &QPushButton::clicked, this, [this] {
        // The results are handed over before accept ends exec, because showModal deletes the
        // window right after it.
        TraspasarResultadosDiseno();
        accept();
    });
    connect(Pb_Cancelar, &QPushButton::clicked, this, &Frm_USB::reject);

    // Keyboard order of the inputs.
    setTabOrder(Cmb_USB[0], Cmb_USB[2]);
    setTabOrder(Cmb_USB[2], DTPicker1[0]);
    setTabOrder(DTPicker1[0], DTPicker1[1]);
    setTabOrder(DTPicker1[1], DTPicker1[2]);
    setTabOrder(DTPicker1[2], DTPicker1[3]);
    setTabOrder(DTPicker1[3], Fld_Tid);
    setTabOrder(Fld_Tid, Fld_Tmax);
    setTabOrder(Fld_Tmax, Fld_Tp);
    setTabOrder(Fld_Tp, Fld_Tc);
    setTabOrder(Fld_Tc, Pb_Analizar);
}

void Frm_USB::loadPicture(QLabel *label, const QString &windowsPath)
{
    // An empty path means that no picture is wanted and clears the label without a message; a path
    // that cannot be loaded is reported below.
    if (windowsPath.isEmpty()) {
        label->clear();
        return;
    }
    const QString path = ProgramPaths::resolve(windowsPath);
    QPixmap picture(path);
    // A picture larger than its place is shown whole, made smaller.
    if (!picture.isNull() && !label->hasScaledContents() && !label->size().isEmpty()
        && (picture.width() > label->width() || picture.height() > label->height()))
        picture = picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Set even when loading failed, so an earlier picture does not stay beside the message.
    label->setPixmap(picture);
    if (picture.isNull())
        Prompts::instance().message(Cargar_Texto(kPictureNotLoadedText).arg(QDir::toNativeSeparators(path)), QString(),
                                    Prompts::Icon::Exclamation);
}

// Fills the new window. The order counts: the lists come before the kind, which may reset the
// outside list, and the kind before the stored analysis, which skips lists that the kind hides.
// The surface coefficient must also be there before that analysis, since the power chart
// multiplies by it.
void Frm_USB::runLoad()
{
    BusyCursor busy;
    const QString load = QStringLiteral("Frm_USB.Load");
    runStep(load, [&] { CargarTextosFormulario(); });
    runStep(load, [&] { UpdateNombresUSB(); });
    runStep(load, [&] {
        if (Tipo_Proyecto == 0)
            Tipo_Proyecto = 1;
        const QString text = QString::number(Tipo_Proyecto);
        if (Fld_TipoProyecto->text() != text)
            Fld_TipoProyecto->setText(text);
        // Called even though setText may just have done it: when the text already equals the kind,
        // as with 1, no signal comes and the kind would not be applied.
        Fld_TipoProyecto_Change();
    });
    // Row 2 as the next free row means tables without data: perLogRows then returns nothing.
    analysis.FilaIndoor = 2;
    analysis.FilaOutdoor = 2;
    runStep(load, [&] { ProyectoUSB_Abrir(); });
    runStep(load, [&] {
        const qint16 modo = mountingMode();
        CalcularCoeficienteSuperficie(modo, analysis.CoeficienteK, analysis.SuperficieEfectiva);
    });
    runStep(load, [&] { Centrar_Formulario(this); });
    runStep(load, [&] { loadPicture(Image_Icono2, recommendationIcon(Idioma)); });
    runStep(load, [&] { restoreStoredAnalysis(); });
}

// Refills both logger lists from the datalogger folder and puts them back to their first entry. It
// runs at load and from the Refresh button.
void Frm_USB::UpdateNombresUSB()
{
    BusyCursor busy;
    m_heldFolderMessage.clear();
    // While a stored analysis waits, a message about the folder is collected here instead of being
    // left to the function, so that restoreStoredAnalysis can join it with its own.
    const bool reopening = ProyectoUSB.pendiente && hasStoredAnalysis(ProyectoUSB);
    const ListadoLoggers l = ::UpdateNombresUSB(reopening ? &m_heldFolderMessage : nullptr);
    DirectorioDataloggers = l.rutaDataloggers;
    analysis.RutaDataloggers = l.rutaDataloggers;
    for (int i : {0, 2}) {
        QComboBox *c = Cmb_USB[std::size_t(i)];
        // Emptying and filling the list changes its current index several times; no handler should
        // see those steps.
        const QSignalBlocker quiet(c);
        c->clear();
        // Without loggers the list still gets its NO entry, so index 0 exists and stands for no
        // logger throughout this class.
        for (const QString &entry : l.entradas.isEmpty() ? QStringList{QStringLiteral("NO")} : l.entradas)
            c->addItem(shownLoggerEntry(entry), entry);
        c->setCurrentIndex(0);
        m_acceptedEntry[std::size_t(i / 2)] = 0;
        // The drop-down is as wide as its longest entry.
        c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
    }
    Form_Resize(); // the lists as wide as their entries
}

// Applies the project kind whenever the hidden field changes. A number is rounded and text that is
// no number gives kind 0. Tipo_Proyecto is shared, so it is set before applyKind, whose layout
// pass reads it.
void Frm_USB::Fld_TipoProyecto_Change()
{
    bool ok = false;
    const double value = Fld_TipoProyecto->text().toDouble(&ok);
    Tipo_Proyecto = ok ? qint32(std::nearbyint(value)) : 0;
    applyKind(kindSetup(Tipo_Proyecto, USB_ModoDialogo == -1));
}

void Frm_USB::applyKind(const KindSetup &s)
{
    // Every control first; the pictures last, so a missing one never leaves the kind half set.
    if (s.captionText)
        setWindowTitle(Cargar_Texto(s.captionText));
    // Names without a control in this window are passed over.
    for (const auto &[name, shown] : s.visible)
        if (auto *w = findChild<QWidget *>(name))
            w->setVisible(shown);
    // A kind that wants no outside logger drops the chosen one. The accepted entry goes back with
    // it, or a later refused choice would return to the dropped logger.
    if (s.firstOutsideEntry && Cmb_USB[2]->currentIndex() > 0) {
        Cmb_USB[2]->setCurrentIndex(0);
        m_acceptedEntry[1] = 0;
    }
    // The verdict frame takes the height of the outside frame on the window; if the power case
    // applies as well, the move below it wins.
    if (s.conclusionUnderOutside)
        MyFrame3_1_Algo3->move(MyFrame3_1_Algo3->x(), MyFrame3_2->y());
    if (s.conclusionUnderPower)
        MyFrame3_1_Algo3->move(MyFrame3_1_Algo3->x(), MyFrame3_3->y());
    if (s.tcInLeftColumn) {
        Fld_Tc->move(Fld_Tmax->x(), Fld_Tc->y());
        Lbl_Tc->move(Lbl_Tmax->x(), Lbl_Tc->y());
    }
    if (s.fanOptionSelected)
        Chk_Ventilador_Climatizador[0]->setChecked(true);
    Lbl_Armario->setPlainText(Cargar_Texto(s.guidanceText));
    MyFrame_Comentarios->setTitle(s.commentsCaptionText ? Cargar_Texto(s.commentsCaptionText) : QString());

    // The current heights go in as twips, because a wrapped caption is taller than its designed
    // height and the limits below it must move down.
    std::map<QString, double> heights;
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_Tid, Fld_Tid, Lbl_Tmax, Fld_Tmax, Lbl_Tp, Fld_Tp, Lbl_Tc, Fld_Tc})
        heights[w->objectName()] = w->height() * twipsPerPixel;
    const LimitStack stack = stackLimits(s.kind, heights);
    for (const auto &[name, top] : stack.tops)
        if (auto *w = C1Elastic3_0->findChild<QWidget *>(name))
            w->move(w->x(), px(top));
    C1Elastic3_0->resize(C1Elastic3_0->width(), px(stack.panelHeight));
    MyFrame1_b->resize(MyFrame1_b->width(), px(stack.frameHeight));
    for (const auto &[name, top] : loggerRowTops(s.kind))
        if (auto *w = C1Elastic1->findChild<QWidget *>(name))
            w->move(w->x(), px(top));

    loadPicture(Image_Icono, s.icon);
    // Set before the picture is loaded, so showSetupInfo knows the wanted picture even if its
    // small form is missing.
    Image_Armario->setProperty("tag", s.pictureTag);
    loadPicture(Image_Armario, s.picture);
    Form_Resize(); // the kind's captions and shown controls set the sizes
}

void Frm_USB::Chk_Ventilador_Climatizador_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    const QString name = index == 0 ? QStringLiteral("algo4.1_v2_mini.jpg") : QStringLiteral("algo4.2_v2_mini.jpg");
    // Keeps the tag in step with the fan or climate picture, so the large picture opened later can
    // match the choice.
    Image_Armario->setProperty("tag", name);
    loadPicture(Image_Armario, QStringLiteral("\\bmp\\") + name);
}

void Frm_USB::showSetupInfo()
{
    const QString picture = setupInfoPicture(Tipo_Proyecto, Image_Armario->property("tag").toString());
    if (!picture.isEmpty())
        showFrmUsbInfo(picture, this);
}

// Sets the captions from the table of captions. It also empties the recommendations, so
// Pb_Analizar_Click calls it before it shows new results and not after.
void Frm_USB::CargarTextosFormulario()
{
    for (const CaptionEntry &e : workspaceCaptions()) {
        QObject *target = findChild<QObject *>(e.objectName);
        if (!target)
            continue;
        QString text;
        // An entry with a text number takes that text. One without copies the caption of another
        // control, whose own entry must therefore come earlier in the table.
        if (e.text) {
            text = Cargar_Texto(e.text);
        } else if (QObject *source = findChild<QObject *>(e.source)) {
            // Takes the first property the source has: labels and buttons offer text, group boxes
            // title, and the guidance box plainText.
            for (const char *property : {"text", "title", "plainText"})
                if (source->property(property).isValid()) {
                    text = source->property(property).toString();
                    break;
                }
        }
        if (e.property == CaptionEntry::Property::ToolTip) {
            target->setProperty("toolTip", text);
        } else {
            for (const char *property : {"text", "title"})
                if (target->property(property).isValid()) {
                    target->setProperty(property, text);
                    break;
                }
        }
    }
    for (const auto &[name, number] : {std::pair{"miZoomIn", 30702}, std::pair{"miZoomOut", 30703}, std::pair{"miExtends", 31420}})
        if (auto *tool = ActiveBar21->findChild<QAction *>(QLatin1String(name))) {
            tool->setText(Cargar_Texto(number));
            tool->setToolTip(Cargar_Texto(number));
        }
    Lbl_Recomendaciones->clear();
    // The shown text and the kept HTML are cleared together, since the report takes its
    // recommendations from the kept copy.
    m_recommendationsHtml.clear();
    for (ChartPlanView *c : charts())
        c->loadTexts();
}

std::array<ChartPlanView *, 3> Frm_USB::charts() const
{
    return {Chart2D1_Indoor, Chart2D1_Outdoor, Chart2D1_Potencias};
}

// Copies the logger controls into plain values that the import functions can read and change
// without knowing the window. The day pickers are included; the two time pickers are not.
VentanaLoggers Frm_USB::ventana() const
{
    VentanaLoggers v;
    for (int k = 0; k < 2; ++k) {
        const QComboBox *c = Cmb_USB[std::size_t(k * 2)];
        // isHidden tells whether the control itself was hidden. isVisible would be false for
        // controls of a window that is not on screen yet, and the load runs before that.
        v.listas[std::size_t(k)] = {!c->isHidden(), c->currentIndex(), loggerEntryOf(c->currentText(), c->currentData().toString())};
        v.serial[std::size_t(k)] = c->property("tag").toString();
        v.marcador[std::size_t(k)] = Lbl_USB[std::size_t(k)]->property("tag").toString();
        v.pickers[std::size_t(k)] = DTPicker1[std::size_t(k)]->values();
    }
    return v;
}

// Writes back what the import functions may have changed: serials, markers and the ranges and
// values of the day pickers. The selected entries are left out; Cmb_USB_Click looks after those.
void Frm_USB::setVentana(const VentanaLoggers &v)
{
    for (int k = 0; k < 2; ++k) {
        QComboBox *c = Cmb_USB[std::size_t(k * 2)];
        showSerial(c, v.serial[std::size_t(k)]);
        Lbl_USB[std::size_t(k)]->setProperty("tag", v.marcador[std::size_t(k)]);
        DTPicker1[std::size_t(k)]->setValues(v.pickers[std::size_t(k)]);
    }
}

// Reads the logger chosen in list 0 or 2. The function works on a copy of the window's values,
// which reaches the controls when the logger is taken and is dropped when it is refused.
void Frm_USB::Cmb_USB_Click(int index)
{
    const std::size_t lista = index == 0 ? 0 : 1;
    QComboBox *list = Cmb_USB[lista * 2];
    BusyCursor busy;
    VentanaLoggers v = ventana();
    // The reading needs to know whether temperatures are in Fahrenheit and which decimal sign the
    // region uses.
    const LoggedNumberFormat format{Chk_Temperatura[1]->isChecked(), RegionalLocale::get().decimalPoint()};
    bool taken = false;
    {
        // The block ends the life of the progress object before the controls are changed.
        ReadingProgress progress(this, m_progressMaximum, m_progressReached);
        taken = ::Cmb_USB_Click(int(lista), v, analysis, format, progress.reporter());
    }
    if (taken) {
        setVentana(v);
        // Remembers the entry that the window's data now belongs to, for a later refusal to return
        // to.
        m_acceptedEntry[lista] = list->currentIndex();
    } else if (list->currentIndex() > 0) {
        // A refused logger leaves the list on the logger that the window still holds.
        const QSignalBlocker quiet(list);
        // Example: entry 2 was taken, the user picks 5 and it is refused, so the list goes back to
        // 2. The minimum keeps the index inside the list.
        list->setCurrentIndex(std::min(m_acceptedEntry[lista], list->count() - 1));
    }
}

void Frm_USB::Pb_Intervals_Click()
{
    VentanaLoggers v = ventana();
    Frm_USB_Intervalos dialog(v, analysis, this);
    dialog.exec();
    // Written back after Cancel as well, because the dialog's cancel also works on these values.
    setVentana(v);
}

// Gathers what an analysis needs from the controls. Limits travel as typed text together with the
// decimal sign, so reading them as numbers is left to the analysis.
EntradasAnalisis Frm_USB::entradas() const
{
    EntradasAnalisis e;
    const VentanaLoggers v = ventana();
    e.tipoProyecto = Tipo_Proyecto;
    e.listas = v.listas;
    e.marcadores = v.marcador;
    for (int i = 0; i < 4; ++i)
        e.pickers[std::size_t(i)] = DTPicker1[std::size_t(i)]->values().value;
    e.Fld_Tid = Fld_Tid->text();
    e.Fld_Tmax = Fld_Tmax->text();
    e.Fld_Tp = Fld_Tp->text();
    e.Fld_Tc = Fld_Tc->text();
    e.fahrenheit = Chk_Temperatura[1]->isChecked();
    e.promedio = Chk_Average->isChecked();
    e.separadorDecimal = RegionalLocale::get().decimalPoint();
    // Without a design window the field keeps the value its structure starts with.
    if (LoggerWorkspaceHost *host = loggerWorkspaceHost())
        e.modoColocacion = host->mountingMode();
    return e;
}

// Analyses the chosen period and, on success, shows, stores and exports the results. The later
// steps read what the earlier ones wrote: storing reads the shown fields, and the export renders
// the drawn charts.
void Frm_USB::Pb_Analizar_Click()
{
    const QString name = QStringLiteral("Frm_USB.Pb_Analizar");
    ResultadosAnalisis r;
    // Kept past the block, so that the waiting cursor is restored before the message box opens.
    std::optional<Failure> failure;
    {
        BusyCursor busy;
        ReadingProgress progress(this, m_progressMaximum, m_progressReached);
        try {
            r = ejecutarAnalisis(entradas(), analysis, fpSpreadIndoorBook, fpSpreadOutdoorBook, progress.reporter());
        } catch (...) {
            failure = currentFailure();
        }
    }
    if (failure) {
        Prompts::instance().message(failure->description(), name, Prompts::Icon::Critical);
        return;
    }
    // Three outcomes follow: no sample in the period clears the old results, another message
    // number leaves them on show, and 0 goes on.
    if (r.mensaje == kNoSampleText) {
        clearShownResults(); // nothing of the earlier choice stays on show
        return;
    }
    if (r.mensaje != 0)
        return;
    // Stored in the member first, because fields() takes the verdict and the step from there when
    // the analysis is saved.
    resultados = r;
    runStep(name, [&] { CargarTextosFormulario(); });
    runStep(name, [&] { showResults(r); });
    runStep(name, [&] { drawCharts(r.plan); });
    for (int i = 0; i < 3; ++i)
        Pb_Boton2[std::size_t(i)]->setVisible(r.plan.pestanas[std::size_t(i)]);
    // The mark of a finished analysis: restoreStoredAnalysis reads it to learn whether its
    // repeated analysis worked.
    Pb_Analizar->setProperty("tag", QStringLiteral("OK"));
    runStep(name, [&] { ProyectoUSB_Guardar(); });
    MyFrame_Grafico->show();
    stackFramesFromChart();
    Form_Resize();
    runStep(name, [&] {
        // A negative number means that the plan opens no tab.
        if (r.plan.pestanaPulsada >= 0)
            Pb_Boton2_Click(r.plan.pestanaPulsada);
    });
    runStep(name, [&] { ExportarResultadosTemp(); });
}

// Collects the record to be stored from the controls and from resultados, so showResults must have
// run and resultados must belong to the same analysis.
WorkspaceFields Frm_USB::fields() const
{
    WorkspaceFields f;
    f.celsius = Chk_Temperatura[0]->isChecked();
    f.usbInterno = loggerEntryOf(Cmb_USB[0]->currentText(), Cmb_USB[0]->currentData().toString());
    f.usbInternoSerial = Cmb_USB[0]->property("tag").toString();
    f.usbExterno = loggerEntryOf(Cmb_USB[2]->currentText(), Cmb_USB[2]->currentData().toString());
    f.usbExternoSerial = Cmb_USB[2]->property("tag").toString();
    f.fechaInicio = DTPicker1[0]->values().value;
    f.fechaFinal = DTPicker1[1]->values().value;
    f.horaInicio = DTPicker1[2]->values().value;
    f.horaFinal = DTPicker1[3]->values().value;
    f.average = Chk_Average->isChecked();
    f.tid = Fld_Tid->text();
    f.tmax = Fld_Tmax->text();
    f.tp = Fld_Tp->text();
    f.tc = Fld_Tc->text();
    f.tdMax = fld_td_max->text();
    f.tdMin = fld_td_min->text();
    f.teMax = fld_te_max->text();
    f.teMin = fld_te_min->text();
    f.humedad = fld_Humedad->text();
    // A hidden field may still hold the figure of an earlier kind, so it is stored as empty.
    f.humedad2 = fld_humedad2->isHidden() ? QString() : fld_humedad2->text();
    f.powerMax = Fld_Power_Max->text();
    f.powerMin = Fld_Power_Min->text();
    f.light = resultados.veredicto.luz;
    f.timeAtRisk = resultados.veredicto.tiempo;
    f.days = analysis.DiasAnalisis;
    // One step is stored for both sides: the outside logger's when the plan has an outside folder,
    // otherwise the inside one's.
    f.step = resultados.plan.carpetaExterno.isEmpty() ? analysis.PasoSegundosInterno : analysis.PasoSegundosExterno;
    return f;
}

// Copies what the report page prints, so the page does not reach into the window. Visibility goes
// along as flags because the page has to know which inputs and result frames the current kind
// uses.
LoggerReportSnapshot Frm_USB::reportSnapshot() const
{
    const auto input = [](const QLineEdit *field) {
        // The flag says whether the field itself was hidden; it stays true while the window is not
        // yet on screen.
        return LoggerReportSnapshot::Input{field->text(), !field->isHidden()};
    };
    LoggerReportSnapshot s;
    s.tipoProyecto = Tipo_Proyecto;
    s.idioma = Idioma;
    s.usbInterno = loggerEntryOf(Cmb_USB[0]->currentText(), Cmb_USB[0]->currentData().toString());
    s.usbInternoTag = Cmb_USB[0]->property("tag").toString();
    s.usbExterno = loggerEntryOf(Cmb_USB[2]->currentText(), Cmb_USB[2]->currentData().toString());
    s.usbExternoTag = Cmb_USB[2]->property("tag").toString();
    s.usbExternoVisible = !Cmb_USB[2]->isHidden();
    s.pasoSegundosInterno = analysis.PasoSegundosInterno;
    s.pasoSegundosExterno = analysis.PasoSegundosExterno;
    s.fechaInicio = DTPicker1[0]->values().value;
    s.fechaFinal = DTPicker1[1]->values().value;
    s.horaInicio = DTPicker1[2]->values().value;
    s.horaFinal = DTPicker1[3]->values().value;
    s.inputsFrameVisible = !MyFrame1_b->isHidden();
    s.tid = input(Fld_Tid);
    s.tmax = input(Fld_Tmax);
    s.tp = input(Fld_Tp);
    s.tc = input(Fld_Tc);
    s.firstSolutionChosen = Chk_Ventilador_Climatizador[0]->isChecked();
    s.solutionCaptions = {Chk_Ventilador_Climatizador[0]->text(), Chk_Ventilador_Climatizador[1]->text()};
    s.setUpText = Lbl_Armario->toPlainText();
    s.insideVisible = !MyFrame3_1->isHidden();
    s.outsideVisible = !MyFrame3_2->isHidden();
    s.powerVisible = !MyFrame3_3->isHidden();
    s.tdMax = fld_td_max->text();
    s.tdMin = fld_td_min->text();
    s.humedad2 = input(fld_humedad2);
    s.teMax = fld_te_max->text();
    s.teMin = fld_te_min->text();
    s.humedad = fld_Humedad->text();
    s.powerMax = Fld_Power_Max->text();
    s.powerMin = Fld_Power_Min->text();
    s.verdict = Lbl_Semafaro->text();
    // The HTML as it was set; asking the text browser would give its own rewritten form.
    s.recommendationsHtml = m_recommendationsHtml;
    // The analysis flags are numbers with -1 for yes, so they are compared with 0 and not with 1.
    s.hayAlarma = analysis.HayAlarma != 0;
    s.hayAviso = analysis.HayAviso != 0;
    s.hayAlarmaRocio = analysis.HayAlarmaRocio != 0;
    s.hayAvisoRocio = analysis.HayAvisoRocio != 0;
    s.dialogOverDesign = USB_ModoDialogo == -1;
    return s;
}

void Frm_USB::ProyectoUSB_Abrir()
{
    const LimitTexts limits =
        limitsFromRecord(ProyectoUSB, {Fld_Tid->text(), Fld_Tmax->text(), Fld_Tp->text(), Fld_Tc->text()});
    Fld_Tid->setText(limits.tid);
    Fld_Tmax->setText(limits.tmax);
    Fld_Tp->setText(limits.tp);
    Fld_Tc->setText(limits.tc);
}

void Frm_USB::restoreStoredAnalysis()
{
    // A missing folder held back for this is said here: with the files it misses, or alone.
    struct HeldMessage
    {
        // A reference to the member, so the text is shown or dropped at whichever return ends the
        // method, and then cleared.
        QString &text;
        ~HeldMessage()
        {
            if (!text.isEmpty())
                Prompts::instance().message(text, QString(), Prompts::Icon::Exclamation);
            text.clear();
        }
    } held{m_heldFolderMessage};
    if (!ProyectoUSB.pendiente || !hasStoredAnalysis(ProyectoUSB))
        return;
    // Cleared before the copy is taken, so that neither a later refresh nor writing the copy back
    // sets off a second restoring.
    ProyectoUSB.pendiente = false;
    // A copy, because the analysis below stores its own results over ProyectoUSB.
    const ProyectoUSB_Datos stored = ProyectoUSB;
    // Stored yes and no values use -1 for yes.
    Chk_Temperatura[stored.ESGRADOSCENTIGRADOS == -1 ? 0 : 1]->setChecked(true);
    Chk_Average->setChecked(stored.ESCALCULOMEDIO == -1);
    // The stored loggers back in their lists; a logger whose folder is gone is listed as stored.
    bool present = true;
    int chosenList = -1;
    // -1 marks a list without a stored logger; otherwise the entry that stands for it.
    std::array<int, 2> storedEntry{-1, -1};
    for (int k : {0, 2}) {
        QComboBox *list = Cmb_USB[std::size_t(k)];
        const QString entry = (k == 0 ? stored.USB_INTERNO : stored.USB_EXTERNO).trimmed();
        if (list->isHidden() || entry.isEmpty() || entry == QLatin1String("NO"))
            continue;
        // An exact match comes first. Failing that, entries are compared by logger name alone,
        // starting at 1 because entry 0 stands for no logger.
        int index = list->findText(entry);
        for (int i = 1; index < 0 && i < list->count(); ++i)
            if (NombreDatalogger(list->itemText(i)) == NombreDatalogger(entry))
                index = i;
        if (index < 0) {
            // One missing logger is enough to give up the new analysis: the stored figures may
            // need both.
            present = false;
            list->addItem(entry);
            index = list->count() - 1;
        }
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
        storedEntry[std::size_t(k / 2)] = index;
        if (chosenList < 0)
            chosenList = k;
    }
    if (chosenList < 0)
        return;
    if (present) {
        Cmb_USB_Click(chosenList); // reads every chosen logger, as a choice does
        // A refused reading leaves the accepted entry where it was. If it differs from the stored
        // one, the files could not be used and the window falls back to the stored figures.
        present = m_acceptedEntry[std::size_t(chosenList / 2)] == storedEntry[std::size_t(chosenList / 2)];
        // Cmb_USB_Click recorded just the list it was called for, so the other stored logger is
        // recorded as accepted here.
        if (present)
            for (int k : {0, 1})
                if (storedEntry[std::size_t(k)] >= 0)
                    m_acceptedEntry[std::size_t(k)] = storedEntry[std::size_t(k)];
    }
    const std::array<DateTime, 4> values{stored.FECHAINICIO, stored.FECHAFINAL, stored.HORAINICIO, stored.HORAFINAL};
    for (int i = 0; i < 4; ++i) {
        PickerValues p = DTPicker1[std::size_t(i)]->values();
        // The day range may still belong to no or another logger, and a stored day outside it
        // would not fit; it is opened before the stored value is set.
        if (!present && i < 2)
            p.minimum = DateTime::noDate(), p.maximum = DateTime::noEnd();
        p.value = values[std::size_t(i)];
        DTPicker1[std::size_t(i)]->setValues(p);
    }
    if (present) {
        Pb_Analizar_Click();
        if (Pb_Analizar->property("tag").toString() == QLatin1String("OK")) {
            // The repeated analysis saved the record again; the original saving date is put back,
            // since opening a project is not a new saving.
            ProyectoUSB.FECHAGUARDADO = stored.FECHAGUARDADO;
            return;
        }
        // A failed repeat may have changed the record, so the stored one returns.
        ProyectoUSB = stored;
    }
    // The lists show the stored choice, which the window now holds.
    for (int k : {0, 2}) {
        // A refused reading may have moved a list back to its earlier entry. The stored choice is
        // selected again and counts as accepted.
        const int index = storedEntry[std::size_t(k / 2)];
        if (index < 0)
            continue;
        const QSignalBlocker quiet(Cmb_USB[std::size_t(k)]);
        Cmb_USB[std::size_t(k)]->setCurrentIndex(index);
        m_acceptedEntry[std::size_t(k / 2)] = index;
    }
    // One box: the files are gone, and the folder that is missing, when it is.
    QString gone = Cargar_Texto(kStoredFilesGoneText);
    if (!m_heldFolderMessage.isEmpty())
        gone += QStringLiteral("\n\n") + m_heldFolderMessage;
    // Emptied because its text is now part of this box; otherwise the held message would appear a
    // second time on return.
    m_heldFolderMessage.clear();
    Prompts::instance().message(gone, QString(), Prompts::Icon::Exclamation);
    showStoredFigures(stored);
}

// Fills the window from the stored record when the logger files cannot be read. It builds the same
// result structure as an analysis, so showResults serves both, and then fills the report page. It
// does not store anything, which leaves the saved record as it was.
void Frm_USB::showStoredFigures(const ProyectoUSB_Datos &stored)
{
    // Planned from the restored lists and used to tell which sides had a logger.
    const PlanAnalisis plan = planAnalisis(entradas(), analysis.RutaDataloggers);
    const bool in = !plan.carpetaInterno.isEmpty(), out = !plan.carpetaExterno.isEmpty();
    // A side without a logger gets an empty text that still counts as written, so showResults
    // clears the field instead of keeping an older figure.
    const auto number = [](bool shown, qint32 value) { return CampoResultado{shown ? QString::number(value) : QString(), {}, true}; };
    ResultadosAnalisis r;
    r.plan = plan;
    r.Fld_Periodo = {periodText(stored.DIAS, stored.PASO), {}, true};
    r.fld_td_max = number(in, stored.TD_MAX);
    r.fld_td_min = number(in, stored.TD_MIN);
    r.fld_humedad2 = number(in && Tipo_Proyecto == 5, stored.HUMEDAD_INTERIOR);
    r.fld_te_max = number(out, stored.TE_MAX);
    r.fld_te_min = number(out, stored.TE_MIN);
    r.fld_Humedad = number(out, stored.HUMEDAD);
    if (Tipo_Proyecto == 2) {
        r.Fld_Power_Max = number(true, stored.POWER_MAX);
        r.Fld_Power_Min = number(true, stored.POWER_MIN);
    }
    r.veredicto = veredictoGuardado(Tipo_Proyecto, stored.VEREDICTO, stored.TIEMPO_RIESGO);
    r.mostrarHumedad2 = Tipo_Proyecto == 5;
    resultados = r;
    // A stored verdict of 3 stands for an alarm and 2 for a warning. The flags are rebuilt from it
    // before the snapshot for the report is taken, as the snapshot reads them.
    analysis.HayAlarma = stored.VEREDICTO == 3 ? -1 : 0;
    analysis.HayAviso = stored.VEREDICTO == 2 ? -1 : 0;
    analysis.TiempoAlarma = stored.VEREDICTO == 3 ? stored.TIEMPO_RIESGO : 0;
    analysis.TiempoAviso = stored.VEREDICTO == 2 ? stored.TIEMPO_RIESGO : 0;
    analysis.DiasAnalisis = stored.DIAS;
    // The sample step and the serials as stored: the files that gave them are gone.
    analysis.PasoSegundosInterno = in ? stored.PASO : 0;
    analysis.PasoSegundosExterno = out ? stored.PASO : 0;
    showSerial(Cmb_USB[0], in ? stored.USB_INTERNO_SERIAL : QString());
    showSerial(Cmb_USB[2], out ? stored.USB_EXTERNO_SERIAL : QString());
    showResults(r);
    // The hours per range were not stored: the tables say so rather than show zeros.
    runStep(QStringLiteral("Frm_USB.Load"), [&] {
        cargarTablasResultados(fpSpreadIndoorBook, fpSpreadOutdoorBook);
        marcarTablasNoDisponibles(fpSpreadIndoorBook, fpSpreadOutdoorBook);
    });
    Pb_Analizar->setProperty("tag", QStringLiteral("OK"));
    // The report page as stored: the record kept as it was read.
    frm_ver::instance();
    ReportGrids &grids = reportGrids();
    LoggerReportSnapshot snapshot = reportSnapshot();
    // Tells the report page that the tables hold no figures from the analysis.
    snapshot.tablesAvailable = false;
    Rellenar_Informe_F1book9(snapshot, grids.fpSpread9, grids.fpSpread1, fpSpreadIndoorBook,
                             fpSpreadOutdoorBook, reportBalance());
    Informe_Datalogger = 1;
}

// Takes the earlier results off the window when a new period holds no sample. The inputs stay as
// they are, so the user can correct the period and analyse again.
void Frm_USB::clearShownResults()
{
    for (QLineEdit *field : {Fld_Periodo, fld_td_max, fld_td_min, fld_humedad2, fld_te_max, fld_te_min, fld_Humedad,
                             Fld_Power_Max, Fld_Power_Min}) {
        field->clear();
        field->setToolTip(QString());
    }
    MyFrame3_1_Algo3->hide();
    Image_Semafaro->clear();
    Lbl_Semafaro->clear();
    Lbl_Recomendaciones->clear();
    m_recommendationsHtml.clear();
    Image_Icono2->hide();
    // An empty plan of the same kind replaces the old series, which would otherwise come back with
    // the chart frame.
    for (ChartPlanView *c : charts())
        c->draw(ChartPlan{c->kind()});
    MyFrame_Grafico->hide();
    // Reset so that the verdict and plan of the old analysis are not read by fields().
    resultados = ResultadosAnalisis();
    // Without the OK mark, restoreStoredAnalysis treats its repeated analysis as failed and shows
    // the stored figures.
    Pb_Analizar->setProperty("tag", QString());
    stackFramesFromChart();
    Form_Resize();
}

void Frm_USB::ProyectoUSB_Guardar()
{
    // When storing fails, the report page keeps its former content: it is filled just for an
    // analysis that was stored.
    if (const std::optional<Failure> f = storeAnalysis(fields(), Tipo_Proyecto)) {
        showErrorBox(QStringLiteral("ProyectoUSB_Guardar"), *f);
        return;
    }
    frm_ver::instance(); // its load fills the pages from their templates: before they are written
    ReportGrids &grids = reportGrids();
    Rellenar_Informe_F1book9(reportSnapshot(), grids.fpSpread9, grids.fpSpread1, fpSpreadIndoorBook,
                             fpSpreadOutdoorBook, reportBalance());
}

void Frm_USB::ExportarResultadosTemp()
{
    BusyCursor busy;
    // Pictures are taken of the three charts, shown or not, in the order inside, outside, power.
    // They are drawn at the report's size, so the window's size does not affect them.
    exportResultsToTemp(fpSpreadIndoorBook, fpSpreadOutdoorBook,
                        {Chart2D1_Indoor->reportPicture(), Chart2D1_Outdoor->reportPicture(), Chart2D1_Potencias->reportPicture()});
}

// Gives the shown result texts to the design window. The index of the outside list goes along
// because 0 means that no logger was chosen. Without a host nothing happens.
void Frm_USB::TraspasarResultadosDiseno()
{
    HandOverSource source;
    source.tipoProyecto = Tipo_Proyecto;
    source.outsideLoggerVisible = !Cmb_USB[2]->isHidden();
    source.outsideLoggerIndex = Cmb_USB[2]->currentIndex();
    source.teMax = fld_te_max->text();
    source.teMin = fld_te_min->text();
    source.humedad = fld_Humedad->text();
    source.powerMax = Fld_Power_Max->text();
    source.powerMin = Fld_Power_Min->text();
    source.average = Chk_Average->isChecked();
    if (LoggerWorkspaceHost *host = loggerWorkspaceHost())
        host->handOverResults(source);
}

void Frm_USB::showResults(const ResultadosAnalisis &r)
{
    const std::array<std::pair<QLineEdit *, const CampoResultado *>, 9> fields{{
        {Fld_Periodo, &r.Fld_Periodo}, {fld_td_max, &r.fld_td_max}, {fld_td_min, &r.fld_td_min},
        {fld_humedad2, &r.fld_humedad2}, {fld_te_max, &r.fld_te_max}, {fld_te_min, &r.fld_te_min},
        {fld_Humedad, &r.fld_Humedad}, {Fld_Power_Max, &r.Fld_Power_Max}, {Fld_Power_Min, &r.Fld_Power_Min}}};
    for (const auto &[field, value] : fields) {
        // A field that the analysis did not write keeps its present text.
        if (!value->escrito)
            continue;
        // setText would cut a text longer than the field's limit, so the limit is raised first. It
        // is not lowered again.
        field->setMaxLength(std::max(field->maxLength(), int(value->texto.size())));
        field->setText(value->texto);
        field->setToolTip(value->tooltip);
    }
    // Humidity is hidden for both sides when the plan asks for it; the inside figure also needs
    // its own flag.
    const bool hideHumidity = r.plan.ocultarHumedades;
    Label6[8]->setVisible(!hideHumidity && r.mostrarHumedad2);
    fld_humedad2->setVisible(!hideHumidity && r.mostrarHumedad2);
    Label6[7]->setVisible(!hideHumidity);
    fld_Humedad->setVisible(!hideHumidity);
    const Veredicto &v = r.veredicto;
    // Without a settled verdict, the light, its text and the recommendations stay as they were.
    if (v.fijado) {
        MyFrame3_1_Algo3->setVisible(v.mostrarSemaforo);
        MyFrame3_1_Algo32->hide();
        loadPicture(Image_Semafaro, v.imagen);
        Lbl_Semafaro->setText(v.Lbl_Semafaro);
        Lbl_Recomendaciones->setHtml(v.Lbl_Recomendaciones);
        // Kept for reportSnapshot, which needs the HTML as it was given.
        m_recommendationsHtml = v.Lbl_Recomendaciones;
        Image_Icono2->setVisible(v.Image_Icono2);
    }
}

// Draws the charts that the plan names; the others keep what they had. The points come from the
// result tables and the axis ranges from the statistics in analysis, so both must belong to the
// same run.
void Frm_USB::drawCharts(const PlanAnalisis &plan)
{
    const double tmax = Fld_Tmax->text().toDouble();
    const double tc = Fld_Tc->text().toDouble();
    if (plan.graficoInterior) {
        const ChartStatistics st{analysis.TempMaxInterior.valor, analysis.TempMinInterior.valor,
                                 analysis.HumedadMaxInterior.valor, analysis.HumedadMinInterior.valor};
        // FilaIndoor is the next free row of the inside table and ends the reading of its rows.
        Chart2D1_Indoor->draw(DibujarGraficoTemperatura(true, perLogRows(fpSpreadIndoorBook, analysis.FilaIndoor), st,
                                                        Tipo_Proyecto, tmax, tc));
    }
    if (plan.graficoExterior) {
        const ChartStatistics st{analysis.TempMaxExterior.valor, analysis.TempMinExterior.valor,
                                 analysis.HumedadMaxExterior.valor, analysis.HumedadMinExterior.valor};
        Chart2D1_Outdoor->draw(DibujarGraficoTemperatura(false, perLogRows(fpSpreadOutdoorBook, analysis.FilaOutdoor),
                                                         st, Tipo_Proyecto, tmax, tc));
    }
    // The power chart has no table of its own: it takes its columns from the inside book and
    // scales them by the coefficient and surface set at load.
    if (plan.graficoPotencia)
        Chart2D1_Potencias->draw(DibujarGraficoPotencia(perLogRows(fpSpreadIndoorBook, analysis.FilaIndoor),
                                                        analysis.IncrementoMax.valor, analysis.PotenciaMinima,
                                                        analysis.CoeficienteK, analysis.SuperficieEfectiva));
}

// Selects one of the three tabs. The free function records the choice in view, and the number of
// the current chart is copied to the shared analysis state.
void Frm_USB::Pb_Boton2_Click(int index)
{
    ::Pb_Boton2_Click(view, index);
    analysis.GraficoActual = view.GraficoActual;
    for (int j = 0; j < 3; ++j)
        Pb_Boton2[std::size_t(j)]->setStyleSheet(j == index ? tabSelected : tabNormal);
    for (QPushButton *b : Pb_Boton3)
        b->show();
    // Returns to the first of the two switch buttons; this call also shows and hides the charts
    // and tables for the new tab.
    Pb_Boton3_Click(0);
}

void Frm_USB::Pb_Boton3_Click(int index)
{
    for (int j = 0; j < 2; ++j)
        Pb_Boton3[std::size_t(j)]->setStyleSheet(j == index ? tabSelected : tabNormal);
    if (index == 0 || index == 1) {
        ::Pb_Boton3_Click(view, index);
        // Decides from view which of the charts, tables and tools show, so visibility follows from
        // the two recorded choices and not from what was visible before.
        const ShownParts p = shownParts(view);
        Chart2D1_Indoor->setVisible(p.indoorChart);
        Chart2D1_Outdoor->setVisible(p.outdoorChart);
        Chart2D1_Potencias->setVisible(p.powerChart);
        fpSpread_Indoor->setVisible(p.indoorTable);
        fpSpread_Outdoor->setVisible(p.outdoorTable);
        // The shown table covers the series boxes, which keep their state.
        if (p.indoorTable) {
            // The sheet is chosen before the table comes to the front, so the former one does not
            // appear.
            fpSpreadIndoorBook.setActiveSheet(p.tableSheet);
            fpSpread_Indoor->raise();
        }
        if (p.outdoorTable) {
            fpSpreadOutdoorBook.setActiveSheet(p.tableSheet);
            fpSpread_Outdoor->raise();
        }
        ActiveBar21->setVisible(p.toolbar);
    }
    // The boxes follow the chart that is now visible, so this comes after the visibility is set.
    ConfigurarSeriesGrafico();
}

// Fits the series boxes to the visible chart: captions, legend pictures and ticks come from the
// chart, and boxes without a series are hidden.
void Frm_USB::ConfigurarSeriesGrafico()
{
    // Setting a box below emits toggled. With this mark Chk_Series_Click returns at once, so
    // filling the boxes does not change the chart they are read from.
    Modo_Series = QStringLiteral("SALIR");
    auto setUp = [this](ChartPlanView *chart, bool tips) {
        const int n = std::min(chart->seriesCount(), 5);
        for (int b = 0; b < n; ++b) {
            QCheckBox *box = Chk_Series[std::size_t(b)];
            box->setText(chart->seriesLabel(b));
            if (tips)
                box->setToolTip(box->text());
            box->show();
            // The legend picture is found by the caption, so it follows the series and not the box
            // number.
            const QString picture = legendPicture(box->text());
            if (!picture.isEmpty())
                loadPicture(Img_Series[std::size_t(b)], picture);
            Img_Series[std::size_t(b)]->show();
            // Read from the chart, so a series switched off earlier stays off when its tab is
            // opened again.
            box->setChecked(chart->seriesShown(b));
        }
        for (int b = n; b < 5; ++b) {
            Chk_Series[std::size_t(b)]->hide();
            Img_Series[std::size_t(b)]->hide();
        }
    };
    if (!Chart2D1_Indoor->isHidden())
        setUp(Chart2D1_Indoor, true);
    if (!Chart2D1_Outdoor->isHidden())
        setUp(Chart2D1_Outdoor, true);
    // In kinds other than 1 and 5 two series are not offered. They are found by their captions,
    // because their position differs between charts.
    if (Tipo_Proyecto != 1 && Tipo_Proyecto != 5) {
        for (int b = 0; b < 5; ++b) {
            QCheckBox *box = Chk_Series[std::size_t(b)];
            if (box->text() != Cargar_Texto(10155) && box->text() != Cargar_Texto(10156))
                continue;
            box->hide();
            Img_Series[std::size_t(b)]->hide();
            // The mark is still set, so unticking the box does not reach the chart; the series is
            // switched off directly below.
            box->setChecked(false);
            for (ChartPlanView *c : {Chart2D1_Indoor, Chart2D1_Outdoor})
                if (!c->isHidden())
                    c->setSeriesShown(b, false);
        }
    }
    // Comes after the removal above, which looks at temperature captions and should not meet the
    // boxes of this chart.
    if (!Chart2D1_Potencias->isHidden())
        setUp(Chart2D1_Potencias, false);
    // From here on, ticks made by the user reach the charts again.
    Modo_Series.clear();
    Form_Resize(); // the boxes' captions set their heights
}

void Frm_USB::Chk_Series_Click(int index)
{
    if (Modo_Series == QLatin1String("SALIR"))
        return;
    // The index fits the visible chart alone: in a hidden one the same number can be another
    // series.
    for (ChartPlanView *c : charts())
        if (!c->isHidden())
            c->setSeriesShown(index, Chk_Series[std::size_t(index)]->isChecked());
}

void Frm_USB::SeleccionarBoton(const QString &tool)
{
    bool anyChart = false;
    for (ChartPlanView *c : charts())
        anyChart = anyChart || !c->isHidden();
    // The tool's name, the presence of a chart and the present size decide together; a result
    // other than 0 switches between large and normal.
    if (chartToolAction(tool, anyChart, chartMaximised()) != 0)
        MaximizarMinimizarGrafico();
}

WorkspaceRects Frm_USB::currentRects() const
{
    // The designed rectangles supply the names to look for. A name without a control keeps its
    // designed rectangle; the others get their present one, in twips and relative to their own
    // parent.
    WorkspaceRects rects = designedWorkspaceRects();
    for (auto &[name, rect] : rects) {
        const QWidget *w = findChild<QWidget *>(name);
        if (!w)
            continue;
        rect = TwipRect{double(w->x() * twipsPerPixel), double(w->y() * twipsPerPixel),
                        double(w->width() * twipsPerPixel), double(w->height() * twipsPerPixel), !w->isHidden()};
    }
    return rects;
}

// Measures in pixels how wide captions need to be and stores it in twips under the control's name,
// so the layout can work without widgets. Fonts and texts must be final, so it runs on each layout
// pass.
void Frm_USB::measureCaptions(WorkspaceLayoutInput &in) const
{
    const auto put = [&](QWidget *w, int pixels) { in.captionWidths[w->objectName()] = double(pixels) * twipsPerPixel; };
    const auto textWidth = [](const QWidget *w, const QString &text, bool bold = false) {
        QFont f = w->font();
        if (bold)
            f.setBold(true);
        return QFontMetrics(f).horizontalAdvance(text);
    };
    for (QLabel *l : {Lbl_USB[0], Lbl_USB[1], Label6[2]})
        put(l, l->sizeHint().width() + 2);
    for (QLabel *l : {Lbl_USB[2], Lbl_USB[3]})
        put(l, textWidth(l, l->text()) + 6);
    for (QLabel *l : {Lbl_Tid, Lbl_Tmax, Lbl_Tp, Lbl_Tc})
        put(l, textWidth(l, l->text()) + 6);
    for (QPushButton *b : {MyButton1, Pb_Intervals, Pb_Analizar, Pb_Boton3[0], Pb_Boton3[1]})
        put(b, textWidth(b, b->text(), b == Pb_Analizar) + 24);
    // Measured in bold, the style of the selected tab, so a tab does not change its width when it
    // is selected.
    for (QPushButton *b : Pb_Boton2)
        put(b, textWidth(b, b->text(), true) + 24);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Chk_Average, Chk_Temperatura[0], Chk_Temperatura[1],
                                                                       Chk_Ventilador_Climatizador[0], Chk_Ventilador_Climatizador[1]})
        put(b, b->sizeHint().width() + 4);
    put(DTPicker1[0], DTPicker1[0]->sizeHint().width());
    // Without a picture its strip gets width 0 and the lists can use the room.
    put(Image1, Image1->pixmap().isNull() ? 0 : Image1->width());
    // A logger list shows its longest entry, name and serial, whole.
    for (int i : {0, 2}) {
        QComboBox *c = Cmb_USB[std::size_t(i)];
        int widest = 0;
        for (int k = 0; k < c->count(); ++k)
            widest = std::max(widest, c->fontMetrics().horizontalAdvance(c->itemText(k)));
        QStyleOptionComboBox option;
        option.initFrom(c);
        // A trial box 300 wide shows how much the frame and arrow take. If the text part is 270
        // wide they take 30, so an entry of 150 needs 150 + 30 + 2 = 182 pixels.
        option.rect = QRect(0, 0, 300, c->height());
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        put(c, widest + 300 - field.width() + 2);
    }
    // A series box as wide as the widest word of its caption beside the indicator.
    for (QCheckBox *box : Chk_Series)
        if (auto *wrapping = qobject_cast<WrappingCheckBox *>(box)) {
            int widest = 0;
            for (const QString &word : box->text().split(u' ', Qt::SkipEmptyParts))
                widest = std::max(widest, box->fontMetrics().horizontalAdvance(word));
            // Width minus caption width is the part the indicator takes. A box 120 wide with 96
            // for the caption has 24; a word of 50 then gives 50 + 24 + 2 = 76.
            put(box, widest + box->width() - wrapping->captionWidth(box->width()) + 2);
        }
    for (QGroupBox *g : {MyFrame3_1, MyFrame3_2, MyFrame3_3, MyFrame3_1_Algo3, MyFrame3_1_Algo32}) {
        // The bold title font comes from the style sheet, which reaches font() when the control is
        // polished; measured earlier, the title would come out too narrow.
        g->ensurePolished();
        put(g, QFontMetrics(g->font()).horizontalAdvance(g->title()) + 8 + 14 + 4);
    }
    put(Fld_Periodo, Fld_Periodo->fontMetrics().horizontalAdvance(Fld_Periodo->text()) + 14);
    // Lets the layout ask how tall a wrapping control gets at a width it is trying. 0 means that
    // the height does not depend on the width, or that a label is empty and needs no room. The
    // callback uses this window, so the input must not outlive it.
    in.heightAt = [this](const QString &name, double twips) -> double {
        const QWidget *w = findChild<QWidget *>(name);
        if (!w || !w->hasHeightForWidth())
            return 0;
        if (auto *label = qobject_cast<const QLabel *>(w); label && label->text().trimmed().isEmpty())
            return 0;
        return double(w->heightForWidth(px(twips)) + 1) * twipsPerPixel;
    };
}

// Puts the layout back on the controls. An unchanged rectangle from currentRects returns to the
// same pixels, so repeated passes do not make controls drift.
void Frm_USB::applyRects(const WorkspaceRects &rects)
{
    for (const auto &[name, r] : rects)
        if (auto *w = findChild<QWidget *>(name))
            w->setGeometry(px(r.left), px(r.top), px(r.width), px(r.height));
}

// Stacks the result frames from the chart frame's top downwards. Of the new rectangles just the
// tops are applied, so widths and left edges stay with Form_Resize.
void Frm_USB::stackFramesFromChart()
{
    WorkspaceRects rects = currentRects();
    stackResultFrames(rects, rects[QStringLiteral("MyFrame_Grafico")].top, false);
    for (const char *n : {"MyFrame3_1", "MyFrame3_2", "MyFrame3_3", "MyFrame3_1_Algo3"}) {
        const TwipRect &r = rects[QString::fromLatin1(n)];
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(n)))
            w->move(w->x(), px(r.top));
    }
}

// Turns the dialog into a page inside the container. Accept and Cancel are hidden because no exec
// runs that they could end.
void Frm_USB::embedIn(QWidget *container)
{
    setWindowTitle(QString());
    Pb_Aceptar->hide();
    Pb_Cancelar->hide();
    // Changed while the window is still on its own; from here isWindow depends on having a parent,
    // which reject and Form_Resize rely on.
    setWindowFlags(Qt::Widget);
    dockForm(this, container, true);
    Form_Resize();
}

// Lays out the whole window: it measures the controls, lets the free function compute the
// rectangles and applies them. It follows changes of size, captions, visibility or list entries.
void Frm_USB::Form_Resize()
{
    // Resizing the window below triggers resizeEvent, which calls this method again; the flag ends
    // that inner call.
    if (m_inResize)
        return;
    m_inResize = true;
    // A docked window follows its container, but just while the container is visible, because a
    // hidden one may not have its final size.
    if (auto *container = parentWidget(); container && !isWindow())
        if (container->objectName() == QLatin1String("Picture_USB") && container->isVisible()
            && geometry() != container->rect())
            setGeometry(container->rect());
    WorkspaceLayoutInput in;
    in.width = width() * twipsPerPixel;
    in.height = height() * twipsPerPixel;
    in.tipoProyecto = Tipo_Proyecto;
    in.dialog = USB_ModoDialogo == -1 && isWindow();
    in.maximised = chartMaximised();
    in.rects = currentRects();
    measureCaptions(in);
    // Twice, as the nested pass of the resize gives the series boxes their common height.
    WorkspaceLayout out = ::Form_Resize(in);
    in.rects = out.rects;
    out = ::Form_Resize(in);
    // A free window grows when its content needs more than it has; it is not made smaller here.
    if (isWindow() && (out.width > in.width || out.height > in.height))
        resize(px(out.width), px(out.height));
    applyRects(out.rects);
    if (chartMaximised())
        MyFrame_Grafico->raise();
    // The switch buttons and the chart tools lie over the charts' top edge: the plots start below them.
    for (ChartPlanView *c : charts()) {
        int clearance = 0;
        // The test rectangle covers the full height of the chart frame, so what counts is whether
        // the control and the chart overlap from left to right. A control whose last pixel row is
        // 29 over a chart starting at 10 gives 29 + 1 - 10 = 20 pixels.
        for (QWidget *top : std::initializer_list<QWidget *>{Pb_Boton3[0], Pb_Boton3[1], ActiveBar21})
            if (top->geometry().intersects(QRect(c->x(), 0, c->width(), MyFrame_Grafico->height())))
                clearance = std::max(clearance, top->geometry().bottom() + 1 - c->y());
        c->setTopClearance(clearance);
    }
    // Raised last, so the charts and tables that came to the front do not cover the buttons and
    // tools.
    for (QWidget *top : std::initializer_list<QWidget *>{Pb_Boton3[0], Pb_Boton3[1], ActiveBar21})
        top->raise();
    m_inResize = false;
}

// Switches the chart frame between normal and large. m_chartFrame carries the state from one call
// to the next, and frame goes in as the present rectangle and comes out as the new one.
void Frm_USB::MaximizarMinimizarGrafico()
{
    WorkspaceRects rects = currentRects();
    TwipRect frame = rects[QStringLiteral("MyFrame_Grafico")];
    ::MaximizarMinimizarGrafico(m_chartFrame, frame, width() * twipsPerPixel, height() * twipsPerPixel);
    MyFrame_Grafico->setProperty("tag", m_chartFrame.maximised ? maximisedTag : QString());
    // Placed before Form_Resize, which reads the controls' present rectangles as its input.
    MyFrame_Grafico->setGeometry(px(frame.left), px(frame.top), px(frame.width), px(frame.height));
    MyFrame_Grafico->raise();
    Form_Resize();
}

// Sees the events of the set-up picture and the line fields before they do. Returning true
// swallows an event; the rest go on to the dialog.
bool Frm_USB::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image_Armario && event->type() == QEvent::MouseButtonDblClick) {
        showSetupInfo();
        return true;
    }
    if (auto *field = qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            // Delayed until the event loop runs again, because the mouse press that brings the
            // focus would place the cursor and undo the selection. With field as the context,
            // nothing runs if it is gone by then.
            QTimer::singleShot(0, field, [field] { field->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            // Keys without text, such as the arrows, and both Tab directions pass. Backspace
            // carries one character of text, so acceptsKey is asked about it like a digit.
            const bool navigation = text.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (!navigation && (text.size() != 1 || !acceptsKey(field->objectName(), text.at(0))))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_USB::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Frm_USB::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Runs when the window becomes the active one, after the base class has handled the change.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        stackFramesFromChart();
}

void Frm_USB::reject()
{
    // Esc and the window manager's close act as Cancel; embedded, the window stays.
    if (!isWindow())
        return;
    // Ends exec without handing anything over: TraspasarResultadosDiseno belongs to Pb_Aceptar
    // alone.
    QDialog::reject();
}

// ---- openers

void FrmUsbOpener::unloadIfLoaded()
{
    Frm_USB::unload();
}

// Runs the workspace as a modal dialog. Results reach the design window through Pb_Aceptar while
// exec runs; afterwards the window is deleted, so the next opening loads anew and w must not be
// used again.
void FrmUsbOpener::showModal()
{
    Frm_USB *w = Frm_USB::load();
    w->Form_Resize();
    w->exec();
    Frm_USB::unload();
}

void showFrmUsbDocked(QWidget *Picture_USB)
{
    // Shown first, because Form_Resize takes over the container's rectangle just while the
    // container is visible.
    Picture_USB->show();
    Frm_USB::load()->embedIn(Picture_USB);
}
