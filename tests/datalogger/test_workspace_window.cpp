// The data-logger workspace offscreen: docked in a test project, as a dialog of a design
// project, and after an analysis of a small generated folder.
#include "../support/main_window_fixture.h"
#include "datalogger/import/logger_choice.h"
#include "datalogger/workspace/chart_plan_view.h"
#include "datalogger/workspace/frm_usb_info_dialog.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "datalogger/workspace/logger_workspace_host.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "logger_fixture.h"
#include "common/qt_prompts_dialog.h"
#include "common/step_errors.h"
#include "project/armario.h"
#include "mainwindow/command_bar_widget.h"
#include "project/project_file_window.h"
#include "../support/message_box_closer.h"
#include "../support/unreadable_entries.h"
#include "report/report_page_list.h"
#include "report/report_pages.h"
#include "report/report_viewer_window.h"
#include "common/program_paths.h"
#include "report/report_state.h"
#include "report/sheet_view.h"
#include "inputs/power_page.h"
#include "inputs/temperature_page.h"
#include "common/page_parts_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include "datalogger/workspace/chart_plans.h"
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QValueAxis>

#include <cmath>

namespace {
// Presses OK on every message box that comes up, as a user would, and notes each box that
// could not be reached because another window held the input over it.
class BoxCloser
{
public:
    // The timer also runs inside the nested event loop of a modal box, which is how a box gets
    // closed while the code that opened it is still waiting. It is a member, so it stops with this
    // object and the captured pointer cannot outlive it.
    BoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(25);
    }
    QStringList texts;   // the boxes closed, in order
    QStringList blocked; // the boxes that something else covered

private:
    // Deals first with the box that has the input, the one a user could answer. Boxes that are
    // visible but not the active modal window are collected afterwards as blocked.
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            texts << box->text();
            // A box without an OK button is ended directly, since it would otherwise hold its
            // event loop for good.
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->done(0);
            // One box for a tick: closing it lets the waiting code go on, and that may open the
            // next one.
            return;
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            // OK cannot be pressed: note it and let the box go, so that the test ends.
            blocked << QStringLiteral("%1 over \"%2\"").arg(modal ? QString::fromLatin1(modal->metaObject()->className())
                                                                : QStringLiteral("nothing"), box->text());
            box->done(0);
        }
    }
    QTimer m_timer;
};

// Chooses an entry of a logger list with the keyboard (the entry above it, then Down).
void choose(QComboBox *list, const QString &entry)
{
    // ASSERT leaves this helper alone, not the calling test, so a missing entry is recorded and
    // the test goes on with the old choice.
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    // The first entry has none above it, so it is reached from the second with Up. That needs a
    // list of two entries or more.
    if (index == 0) {
        {
            // The preparing step is silent. Without the blocker the workspace would react to the
            // neighbouring entry too, and might open messages for a logger that nobody chose.
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(1);
        }
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(list, &up);
    } else {
        {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(index - 1);
        }
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list, &down);
    }
    // Lets work that the choice has queued run before the caller looks at the lists.
    QApplication::processEvents();
}

// Makes one string of a list of messages, so that a failed comparison prints the whole sequence in
// a readable form.
std::string joined(const QStringList &texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// Fixture for the tests below. The workspace keeps its state in program-wide variables (kind,
// mode, enclosures, stored analysis), so the tests set these before loading the window and
// TearDown puts them back.
class Workspace : public MainWindowTest
{
protected:
    // The workspace goes first, while the main window that may hold it still exists; the base
    // class is torn down last. The globals return to a kind-1 project without enclosures.
    void TearDown() override
    {
        Frm_USB::unload();
        ProyectoUSB = newProyectoUSB(1);
        USB_ModoDialogo = 0;
        Numero_Armarios = 0;
        Tipo_Proyecto = 1;
        MainWindowTest::TearDown();
    }
    void shot(QWidget *w, const QString &name)
    {
        // Pictures are saved when the environment names a folder. Without it the call does
        // nothing, so the tests do not depend on it.
        const QByteArray folder = qgetenv("VETRISOL_SCREENSHOTS");
        if (!folder.isEmpty())
            w->grab().save(QString::fromLocal8Bit(folder) + u'/' + name);
    }
    // Three days of both loggers.
    void writeLoggers(LoggerFolders &folders)
    {
        // One sample a minute for whole days. The inside logger holds 31, 32 and 33 on the three
        // days with humidity 60; the outside one stays at 20 with humidity 40. The 33, 32 and 60
        // expected by later tests come from here.
        for (int day = 1; day <= 3; ++day) {
            const QString date = QStringLiteral("%1/03/2020").arg(day, 2, 10, QChar(u'0'));
            // The file is named after its day, with dashes where the samples' date has slashes.
            const QString name = QStringLiteral("%1-03-2020.TXT").arg(day, 2, 10, QChar(u'0'));
            folders.write(QStringLiteral("IN"), name, samplesFrom(date, 0, 1440, 60, 30 + day, 60), QStringLiteral("A1"));
            folders.write(QStringLiteral("OUT"), name, samplesFrom(date, 0, 1440, 60, 20, 40), QStringLiteral("B2"));
        }
        // The workspace finds the loggers through this setting, so it has to be stored before the
        // window is loaded. The root goes in without its last character.
        Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    }
    // Besides: a logger in another format, and one whose file holds no sample.
    void writeDamagedLoggers(LoggerFolders &folders)
    {
        // Overwrites the first line, up to its carriage return, with 80 times the same letter, so
        // that the file no longer starts as the program expects while its samples stay intact.
        QByteArray noSeparator = loggerFileText(samplesFrom(QStringLiteral("01/03/2020"), 0, 20, 60));
        noSeparator.replace(0, noSeparator.indexOf('\r'), QByteArray(80, 'x'));
        folders.write(QStringLiteral("BAD"), QStringLiteral("01-03-2020.TXT"), noSeparator);
        // Two lines, neither of which is a full sample; the message checked later counts exactly
        // these two.
        folders.write(QStringLiteral("VOID"), QStringLiteral("01-03-2020.TXT"),
                      QStringList{QStringLiteral("garbage;line;1"), QStringLiteral("01/03/2020;10:00")});
    }
    Frm_USB *analyseKindTwo(LoggerFolders &folders);
    // The workspace docked on the results tab of a test project of that kind.
    Frm_USB *docked(Frm_Principal_NewDesign &w, int kind)
    {
        // The kind is set first, because the screen function arranges the main window by it, and
        // the results tab then loads the workspace.
        Tipo_Proyecto = kind;
        w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
        w.Pb_Tab_Principal_Click(5);
        QApplication::processEvents();
        Frm_USB *usb = Frm_USB::instance();
        // EXPECT, because ASSERT cannot be used in a function that returns a value. Callers stop
        // on a null pointer themselves.
        EXPECT_NE(usb, nullptr);
        return usb;
    }
};
} // namespace

TEST_F(Workspace, dockedInAKindThreeProjectFillsItsContainerWithoutButtons)
{
    // Opens a kind-3 test on the results tab with a logger folder that does not exist, then checks
    // how the docked window is placed, what it hides, what its limit fields take and what Info
    // shows.
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    Tipo_Proyecto = 3;
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, work.filePath(QStringLiteral("none")));
    w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
    w.Pb_Tab_Principal_Click(5); // the results tab of a test project
    QApplication::processEvents();
    Frm_USB *usb = Frm_USB::instance();
    ASSERT_NE(usb, nullptr);
    EXPECT_EQ(usb->parentWidget(), w.Picture_USB);
    EXPECT_FALSE(usb->isWindow());
    // The workspace's geometry is in its parent's coordinates, so being equal to the container's
    // rect means that it fills the container from corner to corner.
    EXPECT_EQ(usb->geometry(), w.Picture_USB->rect());
    // isHidden tells whether the widget itself was hidden. isVisible would also be false because
    // of a hidden parent and would prove less.
    EXPECT_TRUE(usb->Pb_Aceptar->isHidden());
    EXPECT_TRUE(usb->Pb_Cancelar->isHidden());
    EXPECT_TRUE(usb->windowTitle().isEmpty());
    EXPECT_TRUE(usb->Cmb_USB[2]->isHidden());
    EXPECT_FALSE(usb->Cmb_USB[0]->isHidden());
    EXPECT_FALSE(usb->MyFrame1_b->isHidden());
    EXPECT_FALSE(usb->Pb_Info->isHidden());
    // No logger folder: the lists hold "NO", said once.
    EXPECT_EQ(usb->Cmb_USB[0]->count(), 1);
    EXPECT_EQ(usb->Cmb_USB[0]->itemText(0), QStringLiteral("NO"));
    // There are two lists but one message: the missing folder is reported for the window, not for
    // a list.
    EXPECT_EQ(prompts.texts().filter(Texts::require(16280)).size(), 1);
    // Limits take digits only, three at most.
    usb->Fld_Tmax->setFocus();
    // With the old text selected, the first digit replaces it. Of the six keys the minus and the
    // point are dropped, 4, 5 and 7 fill the field, and the 1 is one digit too many.
    usb->Fld_Tmax->selectAll();
    for (const char *key : {"4", "-", ".", "5", "7", "1"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(usb->Fld_Tmax, &press);
    }
    EXPECT_EQ(usb->Fld_Tmax->text(), QStringLiteral("457"));
    // Esc does not close the docked window.
    usb->reject();
    EXPECT_EQ(Frm_USB::instance(), usb);
    EXPECT_TRUE(usb->isVisible());
    shot(&w, QStringLiteral("workspace_docked_kind3.png"));

    // Info shows the reference table at its own size.
    QSize infoSize;
    // Set up before the click, because the click does not return until the dialog is closed. The
    // timer fires inside the dialog's own event loop, takes its size and accepts it. Had no dialog
    // come up, the size would stay at -1 and the check below would fail.
    QTimer::singleShot(0, [&] {
        if (auto *info = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            infoSize = info->size();
            shot(info, QStringLiteral("workspace_info.png"));
            info->accept();
        }
    });
    usb->Pb_Info->click();
    EXPECT_EQ(NombreImagenUSB, QStringLiteral("Tabla_Algo3.jpg"));
    // The division is between whole numbers: 100 / 15 gives 6, so the width expected is 406
    // pixels.
    EXPECT_EQ(infoSize.width(), 400 + 100 / 15);
}

// A kind-2 dialog over a one-enclosure design, analysed over both generated loggers.
Frm_USB *Workspace::analyseKindTwo(LoggerFolders &folders)
{
    // Loads the dialog, chooses both loggers, reads them and runs the analysis, and returns the
    // window showing its results. Failures inside are only recorded, so the callers ask
    // HasFailure() before they go on. The folder object belongs to the caller and has to outlive
    // the analysis.
    writeLoggers(folders);
    // The power calculation of this kind works on the enclosure of a design, so one with size and
    // material is put in place first.
    Numero_Armarios = 1;
    Armarios[0] = Armario();
    Armarios[0].ALTO = 2000, Armarios[0].ANCHO = 1400, Armarios[0].PROFUNDO = 500;
    Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
    Tipo_Proyecto = 2;
    // -1 stands for the dialog mode and 0 for the docked one; load reads it together with the
    // kind.
    USB_ModoDialogo = -1;
    Frm_USB *usb = Frm_USB::load();
    // "NO" and the two loggers.
    EXPECT_EQ(usb->Cmb_USB[0]->count(), 3);
    EXPECT_EQ(usb->windowTitle(), Texts::require(10070));
    EXPECT_FALSE(usb->Pb_Aceptar->isHidden());
    // Setting the index from code does not count as a user's choice (Qt sends no activated signal
    // for it), so both lists are set first and Cmb_USB_Click is then called once by hand.
    usb->Cmb_USB[0]->setCurrentIndex(usb->Cmb_USB[0]->findText(QStringLiteral("IN#A1")));
    usb->Cmb_USB[2]->setCurrentIndex(usb->Cmb_USB[2]->findText(QStringLiteral("OUT#B2")));
    usb->Cmb_USB_Click(0); // reads the files of both chosen loggers
    // Three day files for each of the two loggers.
    EXPECT_EQ(usb->progressMaximum(), 6);
    EXPECT_EQ(usb->progressReached(), 6);
    // Drops the messages of loading and choosing, so that the check below sees those of the
    // analysis alone.
    prompts.clear();
    usb->show();
    usb->Pb_Analizar_Click();
    QApplication::processEvents();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    return usb;
}

TEST_F(Workspace, analysisOfAGeneratedFolderShowsChartsAndThePowerTab)
{
    // Walks through the finished dialog as a user would: power tab, series box, inside tab, table,
    // chart tools, enlarging and Esc. The steps build on one another, so their order matters.
    Frm_Principal_NewDesign &w = start();
    LoggerFolders folders;
    Frm_USB *usb = analyseKindTwo(folders);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(usb->progressMaximum(), 6);
    EXPECT_EQ(usb->progressReached(), 6);
    EXPECT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK"));
    EXPECT_FALSE(usb->MyFrame_Grafico->isHidden());
    // Two temperature lines: the inside humidity has no line in this kind.
    EXPECT_EQ(usb->Chart2D1_Indoor->seriesCount(), 2);
    EXPECT_FALSE(usb->Chart2D1_Indoor->showsNoData());
    // The analysis ends on the power tab, which is number 3.
    EXPECT_EQ(usb->view.GraficoActual, 3);
    EXPECT_FALSE(usb->Chart2D1_Potencias->isHidden());
    // The third day's 30 + 3.
    EXPECT_EQ(usb->fld_td_max->text(), QStringLiteral("33"));
    EXPECT_EQ(usb->Chk_Series[0]->text(), Texts::require(10159));
    // The power chart has two series, so two boxes are shown and the third is hidden.
    EXPECT_FALSE(usb->Chk_Series[1]->isHidden());
    EXPECT_TRUE(usb->Chk_Series[2]->isHidden());
    // Unticking a box hides its series.
    usb->Chk_Series[1]->setChecked(false);
    EXPECT_FALSE(usb->Chart2D1_Potencias->seriesShown(1));
    shot(usb, QStringLiteral("workspace_dialog_kind2_power.png"));
    // Tab clicks lead back to the chart, so a table has to be asked for with Pb_Boton3_Click after
    // the tab is chosen.
    usb->Pb_Boton2_Click(0);
    shot(usb, QStringLiteral("workspace_dialog_kind2_inside.png"));
    usb->Pb_Boton3_Click(1);
    EXPECT_FALSE(usb->fpSpread_Indoor->isHidden());
    EXPECT_EQ(usb->fpSpreadIndoorBook.shownSheet(), 3);
    shot(usb, QStringLiteral("workspace_dialog_kind2_table.png"));
    usb->Pb_Boton2_Click(0);
    // Every chart tool on its bar with its picture and tooltip, none behind a ">>" menu.
    QApplication::processEvents();
    // This is the name Qt gives to the button that opens the tools which found no room on a bar.
    for (QToolButton *more : usb->ActiveBar21->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        EXPECT_FALSE(more->isVisible()) << "the bar's extension menu";
    const QList<QAction *> tools = usb->ActiveBar21->actions();
    EXPECT_EQ(tools.size(), 3);
    for (QAction *tool : tools) {
        SCOPED_TRACE(tool->objectName().toStdString());
        QWidget *button = usb->ActiveBar21->widgetForAction(tool);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        // Visible alone would not do: a button may be shown and still be cut off at the bar's
        // edge.
        EXPECT_TRUE(usb->ActiveBar21->rect().contains(button->geometry()));
        EXPECT_FALSE(tool->icon().isNull());
        // A tooltip of fewer than four characters would be a blank or a leftover, not a text.
        EXPECT_GE(tool->toolTip().size(), 4) << tool->toolTip().toStdString();
    }
    EXPECT_EQ(usb->ActiveBar21->findChild<QAction *>(QStringLiteral("miZoomIn"))->toolTip(), Texts::require(30702));
    EXPECT_EQ(usb->ActiveBar21->findChild<QAction *>(QStringLiteral("miExtends"))->toolTip(), Texts::require(31420));
    // The extents tool enlarges the chart as a user would press it.
    qobject_cast<QToolButton *>(usb->ActiveBar21->widgetForAction(usb->ActiveBar21->findChild<QAction *>(QStringLiteral("miExtends"))))->click();
    EXPECT_TRUE(usb->chartMaximised());
    // The tool has already enlarged the chart, so the first call restores it and the second
    // enlarges it again, proving that the toggle works both ways from code as well.
    usb->MaximizarMinimizarGrafico();
    usb->MaximizarMinimizarGrafico();
    EXPECT_EQ(usb->MyFrame_Grafico->property("tag").toString(), QStringLiteral("MAXIMIZADO"));
    EXPECT_EQ(usb->MyFrame_Grafico->pos(), QPoint(0, 0));
    shot(usb, QStringLiteral("workspace_dialog_kind2_maximised.png"));
    w.Ajustar_Controles_Pantalla(0); // the main window's pass restores it
    EXPECT_FALSE(usb->chartMaximised());
    // Esc in the dialog acts as Cancel.
    usb->reject();
    EXPECT_EQ(usb->result(), QDialog::Rejected);
}

// Each chart as the user reads it: every line in its legend picture's colour, the value ticks on
// round numbers, the plot and its tick labels clear of the switch buttons and the chart tools.
namespace {
// Checks one chart against the series boxes beside it: colours first, then the tick steps, then
// the room above the plot. It reads what is drawn at the moment, so the chart's tab has to be open
// and laid out.
void expectChartAsItsLegend(Frm_USB *usb, ChartPlanView *chart)
{
    ASSERT_FALSE(chart->isHidden());
    int compared = 0;
    for (int i = 0; i < 5; ++i) {
        // A hidden box has no line on this chart.
        if (usb->Chk_Series[std::size_t(i)]->isHidden())
            continue;
        const QImage legend = usb->Img_Series[std::size_t(i)]->pixmap().toImage();
        ASSERT_FALSE(legend.isNull()) << i;
        // The centre pixel of the legend picture stands for its colour, since the line and its dot
        // pass through there.
        const QColor drawn = legend.pixelColor(legend.width() / 2, legend.height() / 2); // the dot on the line
        QLineSeries *line = nullptr;
        // Line and box are matched by the text they share. The risk bands are area series, and the
        // cast leaves those out.
        for (QAbstractSeries *series : chart->chart()->series())
            if (series->name() == usb->Chk_Series[std::size_t(i)]->text())
                line = qobject_cast<QLineSeries *>(series);
        ASSERT_NE(line, nullptr) << usb->Chk_Series[std::size_t(i)]->text().toStdString();
        const QColor pen = line->pen().color();
        // The differences of the three channels are added up, and a sum below 60 passes: enough
        // for the blurring of a picture, too little for another colour.
        EXPECT_LT(std::abs(pen.red() - drawn.red()) + std::abs(pen.green() - drawn.green()) + std::abs(pen.blue() - drawn.blue()), 60)
            << line->name().toStdString() << ": line " << pen.name().toStdString() << ", legend " << drawn.name().toStdString();
        ++compared;
    }
    // Without this a chart with its boxes hidden would pass, having compared nothing.
    EXPECT_GE(compared, 2);
    for (QAbstractAxis *axis : chart->chart()->axes(Qt::Vertical)) {
        auto *values = qobject_cast<QValueAxis *>(axis);
        ASSERT_NE(values, nullptr);
        // Ticks counted from an anchor in fixed steps. With a fixed number of ticks the labels
        // would fall wherever the range divides.
        EXPECT_EQ(values->tickType(), QValueAxis::TicksDynamic);
        const double step = values->tickInterval();
        // Strips the power of ten from the step: 20 gives 20 / 10 = 2, and 0.5 gives 0.5 / 0.1 =
        // 5. What remains has to be 1, 2 or 5.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9) << step;
        // The anchor must itself be a multiple of the step; from an anchor of 7 a step of 20 would
        // give 27, 47 and so on.
        EXPECT_DOUBLE_EQ(std::fmod(values->tickAnchor(), step), 0.0);
    }
    // The top tick label stands half a line above the plot.
    const int labelTop = chart->y() + int(chart->chart()->plotArea().top()) - chart->fontMetrics().height() / 2;
    // Both sides are in the coordinates of the parent widget: the lower edges of the two switch
    // buttons and the tool bar must not reach below the top of the highest label.
    for (QWidget *over : std::initializer_list<QWidget *>{usb->Pb_Boton3[0], usb->Pb_Boton3[1], usb->ActiveBar21})
        EXPECT_GE(labelTop, over->geometry().bottom()) << over->objectName().toStdString();
}
} // namespace

// Each chart as the user reads it: every line in its legend picture's colour, the value ticks on
// round numbers, the plot and its tick labels clear of the switch buttons and the chart tools.
// The new-project test shows the outside humidity too.
TEST_F(Workspace, chartsDrawTheirLegendColoursOnRoundTicksClearOfTheButtons)
{
    start();
    LoggerFolders folders;
    Frm_USB *usb = analyseKindTwo(folders);
    ASSERT_FALSE(HasFailure());
    // The charts in the array stand in the order of their tab buttons, so the index serves for
    // both.
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        usb->Pb_Boton2[std::size_t(tab)]->click();
        QApplication::processEvents();
        expectChartAsItsLegend(usb, std::array{usb->Chart2D1_Indoor, usb->Chart2D1_Outdoor, usb->Chart2D1_Potencias}[std::size_t(tab)]);
    }
    // Second part with a kind-1 dialog over the same files; the dialog mode set earlier still
    // holds. This kind uses the outside logger alone, so its list is number 2.
    Frm_USB::unload();
    Tipo_Proyecto = 1;
    usb = Frm_USB::load();
    usb->Cmb_USB[2]->setCurrentIndex(usb->Cmb_USB[2]->findText(QStringLiteral("OUT#B2")));
    usb->Cmb_USB_Click(2);
    usb->show();
    usb->Pb_Analizar_Click();
    QApplication::processEvents();
    // Stops if the humidity box is missing, because the comparison below would just skip it.
    ASSERT_FALSE(usb->Chk_Series[3]->isHidden()) << "the outside humidity maximum";
    expectChartAsItsLegend(usb, usb->Chart2D1_Outdoor);
}

// View intervals lists each interval with its dates and times, midnight included.
TEST_F(Workspace, intervalListShowsDatesWithTheirTimes)
{
    start();
    LoggerFolders folders;
    Frm_USB *usb = analyseKindTwo(folders);
    ASSERT_FALSE(HasFailure());
    // Filled from inside the dialog's event loop. It stays empty if the dialog or its list does
    // not come up, and the size check then stops the test before the rows are read.
    QStringList rows;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Takes the first two cells of the first row, the start and the end. The row count is
        // checked first, because an empty table has no item to ask for its text.
        if (auto *list = dialog->findChild<QTableWidget *>(QStringLiteral("Lst_Intervalos(0)")))
            for (int c = 0; c < 2 && list->rowCount() > 0; ++c)
                rows << list->item(0, c)->text();
        shot(dialog, QStringLiteral("workspace_intervals.png"));
        dialog->reject();
    });
    usb->Pb_Intervals->click();
    ASSERT_EQ(rows.size(), 2);
    // The general text of a whole day leaves out its time, so midnight has to be put behind it
    // separately. That is the case in which the list could lose the time.
    EXPECT_EQ(rows[0], DateTime::fromDate(QDate(2020, 3, 1)).generalText() + u' ' + DateTime(0).generalText());
    // The last of the 1440 one-minute samples of the third day.
    EXPECT_EQ(rows[1], DateTime::fromDate(QDate(2020, 3, 3), QTime(23, 59, 0)).generalText());
}

TEST_F(Workspace, analysisIsStoredReportedExportedAndHandedToTheDesign)
{
    // Follows one analysis to the places it goes: the stored record, report page 9, the exported
    // files and, after Accept, the design's power page. The main window is needed for that last
    // page.
    Frm_Principal_NewDesign &w = start();
    LoggerFolders folders;
    Frm_USB *usb = analyseKindTwo(folders);
    ASSERT_FALSE(HasFailure());
    // Kept as shown text, because the report and the power page are expected to repeat it to the
    // last digit.
    const QString power = usb->Fld_Power_Max->text();
    ASSERT_FALSE(power.isEmpty());

    // The record and page 9 hold the loggers' figures.
    EXPECT_EQ(ProyectoUSB.TIPO_PROYECTO2, 2);
    EXPECT_EQ(ProyectoUSB.USB_INTERNO, QStringLiteral("IN#A1"));
    EXPECT_EQ(ProyectoUSB.TD_MAX, 33);
    EXPECT_EQ(Informe_Datalogger, 1);
    // Values on this page stand in column 11, with the row telling which figure it is. The sheet
    // is held by reference, so it shows what the analysis has written.
    const Sheet &page9 = reportGrids().fpSpread9.sheet();
    EXPECT_EQ(page9.text(7, 11), QStringLiteral("IN#A1"));
    EXPECT_EQ(page9.text(9, 11), QStringLiteral("OUT#B2"));
    EXPECT_EQ(page9.text(29, 11), QStringLiteral("33"));
    EXPECT_EQ(page9.text(39, 11), power);
    EXPECT_FALSE(page9.isRowHidden(39));
    EXPECT_FALSE(page9.isRowHidden(33)) << "the outside logger's block, as the window shows it";
    EXPECT_EQ(page9.text(34, 11), usb->fld_te_max->text());
    EXPECT_TRUE(page9.isRowHidden(36)) << "no outside humidity in kind 2";

    // The seven files are in the temp folder of the test's own data folder.
    ASSERT_EQ(ProgramPaths::dataFolder(), folder.path());
    // The check above makes sure that the data folder is the test's own, so that files found here
    // were not left by the installed program.
    const QDir temp(folder.file(QStringLiteral("temp")));
    for (const char *name : {"Indoor.xlsx", "Indoor_log.txt", "Outdoor.xlsx", "Outdoor_log.txt", "Indoor.jpg",
                             "Outdoor.jpg", "PowerLosses.jpg"}) {
        const QFileInfo file(temp.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.isFile() && file.size() > 0) << name;
    }
    // The pictures at a report's size, whatever the dialog's, each with its legend: the colour of
    // every shown series in the band below the day axis.
    for (const auto &[name, chart] : {std::pair{"Indoor.jpg", usb->Chart2D1_Indoor}, std::pair{"Outdoor.jpg", usb->Chart2D1_Outdoor},
                                      std::pair{"PowerLosses.jpg", usb->Chart2D1_Potencias}}) {
        SCOPED_TRACE(name);
        const QImage picture(temp.filePath(QLatin1String(name)));
        // Lower limits of the picture size; the last check of the pictures shows that the dialog's
        // own chart is narrower than this.
        EXPECT_GE(picture.width(), 1200);
        EXPECT_GE(picture.height(), 600);
        const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS");
        if (!shots.isEmpty())
            picture.save(shots + u'/' + QLatin1String(name) + QStringLiteral(".png"));
        for (int i = 0; i < chart->seriesCount(); ++i) {
            if (!chart->seriesShown(i))
                continue;
            // The colour is taken from the line drawn on screen, found by its name, and then
            // looked for in the file.
            QColor pen;
            for (QAbstractSeries *series : chart->chart()->series())
                if (series->name() == chart->seriesLabel(i))
                    pen = qobject_cast<QLineSeries *>(series)->pen().color();
            bool inLegend = false;
            // Searches the lowest 8 percent of the picture, from row 552 on when it is 600 high,
            // and stops at the first match.
            for (int y = picture.height() * 92 / 100; y < picture.height() && !inLegend; ++y)
                for (int x = 0; x < picture.width() && !inLegend; ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    // JPEG shifts colours slightly, so a sum of differences below 40 counts as the
                    // same colour.
                    inLegend = std::abs(c.red() - pen.red()) + std::abs(c.green() - pen.green()) + std::abs(c.blue() - pen.blue()) < 40;
                }
            EXPECT_TRUE(inLegend) << chart->seriesLabel(i).toStdString();
        }
    }
    EXPECT_LT(usb->Chart2D1_Indoor->width(), 1200) << "the dialog's chart is smaller than the picture";

    // Accept hands the power to the design's power page and closes the dialog.
    usb->Pb_Aceptar->click();
    EXPECT_EQ(usb->result(), QDialog::Accepted);
    // The page gets the text exactly as the workspace showed it.
    EXPECT_EQ(w.powerPage()->fld_pd_desconocida2->text(), power);
    // The stabilised temperatures go; the power they give and the import button stay.
    PowerPage *page = w.powerPage();
    for (QWidget *gone : std::initializer_list<QWidget *>{page->Fld_ti, page->Fld_te, page->Lbl_Pot_Temp[0], page->Lbl_Pot_Temp[1]})
        EXPECT_TRUE(gone->isHidden()) << gone->objectName().toStdString();
    for (QWidget *kept : std::initializer_list<QWidget *>{page->MyFrame4_4_1, page->Label8, page->fld_pd_desconocida2, page->Pb_USB[1]})
        EXPECT_FALSE(kept->isHidden()) << kept->objectName().toStdString();
}

// Kind 4 docked at 1024 x 768, the enclosure running at the set-point's label height: the
// labels of the set-point and the limit stay clear of every line drawn, also at the picture's size.
namespace {
// Returns one line for a label that a drawn line crosses, and one if labels are missing, so an
// empty list means that the chart is as it should be. Lines are gathered in the chart's
// coordinates and labels in the scene's, which agree while the chart stands at the scene's origin.
QStringList labelsOnLines(ChartPlanView *chart, const QStringList &texts)
{
    QStringList found;
    QList<QLineF> lines;
    for (QAbstractSeries *series : chart->chart()->series()) {
        // A series that was unticked draws nothing and may lie under a label.
        if (!series->isVisible())
            continue;
        if (auto *line = qobject_cast<QLineSeries *>(series)) {
            const QList<QPointF> points = line->points();
            // Joins neighbouring points as the chart does. A series with no point or one point
            // gives no segment, thanks to i + 1.
            for (int i = 0; i + 1 < points.size(); ++i)
                lines << QLineF(chart->chart()->mapToPosition(points[i], line), chart->chart()->mapToPosition(points[i + 1], line));
        } else if (auto *band = qobject_cast<QAreaSeries *>(series)) {
            // A band's edge is treated as level across the whole plot, whatever days its points
            // cover.
            for (QLineSeries *edge : {band->upperSeries(), band->lowerSeries()})
                for (const QPointF &p : edge->points())
                    lines << QLineF(QPointF(chart->chart()->plotArea().left(), chart->chart()->mapToPosition(p, band).y()),
                                    QPointF(chart->chart()->plotArea().right(), chart->chart()->mapToPosition(p, band).y()));
        }
    }
    // The labels as drawn: text items, or the point labels of a one-point series (drawn centred
    // above their point).
    std::vector<std::pair<QString, QRectF>> boxes;
    // A label may be wrapped over two lines to fit; with the break turned back into a blank it
    // matches the text asked for.
    for (QGraphicsItem *item : chart->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item); text && text->isVisible() && texts.contains(QString(text->text()).replace(u'\n', u' ')))
            boxes.emplace_back(QString(text->text()).replace(u'\n', u' '), text->sceneBoundingRect());
    for (QAbstractSeries *series : chart->chart()->series())
        if (auto *points = qobject_cast<QXYSeries *>(series); points && points->pointLabelsVisible() && points->count() == 1) {
            // An @ in a point label's format starts a placeholder, so a real one is written
            // doubled. This turns it back before comparing.
            const QString text = QString(points->pointLabelsFormat()).replace(QStringLiteral("@@"), QStringLiteral("@"));
            if (!texts.contains(text))
                continue;
            // Qt gives no rectangle for a point label, so it is worked out from the font: centred
            // on the point and ending two pixels above it.
            const QFontMetricsF metrics(points->pointLabelsFont());
            const QPointF at = chart->chart()->mapToPosition(points->at(0), points);
            boxes.emplace_back(text, QRectF(at.x() - metrics.horizontalAdvance(text) / 2, at.y() - metrics.height() - 2,
                                            metrics.horizontalAdvance(text), metrics.height()));
        }
    int shown = 0;
    for (const auto &[label, box] : boxes) {
        ++shown;
        // Walks along a segment about a pixel at a time. The max keeps a segment without length,
        // or shorter than a pixel, from giving a step that is infinite or too large.
        for (const QLineF &line : lines)
            for (double t = 0; t <= 1; t += 1.0 / std::max(1.0, line.length()))
                if (box.contains(line.pointAt(t))) {
                    found << QStringLiteral("\"%1\" on a line at %2,%3").arg(label).arg(line.pointAt(t).x()).arg(line.pointAt(t).y());
                    // Ends the walk at the first hit, so that a line is reported once for a label.
                    t = 2;
                }
    }
    // A label left off the chart would be clear of the lines too; counting keeps that from
    // passing.
    if (shown != texts.size())
        found << QStringLiteral("%1 of %2 labels shown").arg(shown).arg(texts.size());
    return found;
}
} // namespace

TEST_F(Workspace, kindFourLabelsStayClearOfTheLines)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1024, 768);
    LoggerFolders folders;
    for (int day = 1; day <= 4; ++day) {
        const QString date = QStringLiteral("%1/03/2020").arg(day, 2, 10, QChar(u'0'));
        // The mornings swing between 36.5 and 37.5 and the afternoons stand at 38. With the
        // set-point of 35 used below, its label belongs midway between 35 and 40, at 37.5, just
        // where these lines run.
        QStringList samples = samplesFrom(date, 0, 720, 60, 36.5 + day % 2, 60);
        // The start is given in seconds of the day: 720 x 60 = 43200 is noon.
        samples << samplesFrom(date, 720 * 60, 720, 60, 38, 60);
        folders.write(QStringLiteral("IN"), QStringLiteral("%1-03-2020.TXT").arg(day, 2, 10, QChar(u'0')), samples, QStringLiteral("A1"));
    }
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    Frm_USB *usb = docked(w, 4);
    ASSERT_NE(usb, nullptr);
    // The set-point goes in before the analysis, which places the bands and labels by it.
    usb->Fld_Tc->setText(QStringLiteral("35"));
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    usb->Pb_Analizar->click();
    QApplication::processEvents();
    ASSERT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << prompts.texts().join(u'|').toStdString();
    shot(usb, QStringLiteral("workspace_kind4_labels.png"));
    // The texts of the three bands of this kind. The helper expects to find each of them once.
    const QStringList texts{Texts::require(10035), Texts::require(10216), QStringLiteral("RISK ZONE")};
    EXPECT_EQ(labelsOnLines(usb->Chart2D1_Indoor, texts).join(u'|').toStdString(), "");
    // Both series shown or one: the labels move when a line comes or goes.
    usb->Chk_Series[0]->setChecked(false);
    // With one line gone a label may be placed elsewhere, so the positions are checked again, not
    // taken over.
    EXPECT_EQ(labelsOnLines(usb->Chart2D1_Indoor, texts).join(u'|').toStdString(), "");
}

// A host standing in for the design window: it only notes what the workspace asks of it.
class FakeWorkspaceHost : public LoggerWorkspaceHost
{
public:
    QWidget *workspaceParent() const override { return parent; }
    // A fixed answer, enough for the workspace to load.
    qint16 mountingMode() const override { return 2; }
    // Keeps a copy, so the figures can be checked after the dialog has ended.
    void handOverResults(const HandOverSource &source) override { handedOver.push_back(source); }
    void calculoSuperficie() override {}
    void calculosIniciales() override {}

    // Set by the test, which also owns the widget.
    QWidget *parent = nullptr;
    std::vector<HandOverSource> handedOver;
};

TEST_F(Workspace, loadsIntoItsHostsWindowAndHandsTheResultsOverOnOk)
{
    // The host is a program-wide pointer. The real one is kept here and put back at the end, since
    // the fake one disappears with this test.
    LoggerWorkspaceHost *const programHost = loggerWorkspaceHost();
    // Parent of the workspace, so it has to live until the workspace has been unloaded.
    QWidget design;
    FakeWorkspaceHost host;
    host.parent = &design;
    setLoggerWorkspaceHost(&host);
    Tipo_Proyecto = 2;
    USB_ModoDialogo = -1;
    Frm_USB *usb = Frm_USB::load();
    EXPECT_EQ(usb->parentWidget(), &design);
    // The figures are typed in without an analysis: what is tested is that OK passes on the
    // content of the fields.
    usb->Fld_Power_Max->setText(QStringLiteral("640"));
    usb->Fld_Power_Min->setText(QStringLiteral("410"));
    usb->Pb_Aceptar->click();
    // Exactly one hand-over for one click, and the entry read below exists.
    ASSERT_EQ(host.handedOver.size(), 1u);
    EXPECT_EQ(host.handedOver[0].tipoProyecto, 2);
    EXPECT_EQ(host.handedOver[0].powerMax, QStringLiteral("640"));
    EXPECT_EQ(host.handedOver[0].powerMin, QStringLiteral("410"));
    // Unloads while the parent and the fake host are still there; after this nothing refers to
    // either of them.
    Frm_USB::unload();
    setLoggerWorkspaceHost(programHost);
}

TEST_F(Workspace, everyKindLoadsAndShowsItsSetUp)
{
    start();
    for (int kind = 1; kind <= 5; ++kind) {
        Tipo_Proyecto = kind;
        // Kinds 1 and 2 open as dialogs over a design, the others docked.
        USB_ModoDialogo = kind <= 2 ? -1 : 0;
        Frm_USB *usb = Frm_USB::load();
        usb->show();
        QApplication::processEvents();
        EXPECT_EQ(Tipo_Proyecto, kind);
        EXPECT_EQ(usb->Fld_TipoProyecto->text(), QString::number(kind));
        // The average option belongs to kinds 2 and 4.
        EXPECT_EQ(usb->Chk_Average->isHidden(), kind != 2 && kind != 4) << kind;
        EXPECT_FALSE(usb->Image_Armario->pixmap().isNull()) << kind;
        EXPECT_TRUE(usb->Chart2D1_Indoor->showsNoData()); // no analysis yet
        EXPECT_TRUE(usb->MyFrame_Grafico->isHidden());
        // The guidance numbers go up by two with the kind: 10069 for kind 1, 10075 for kind 4.
        EXPECT_EQ(usb->Lbl_Armario->toPlainText(), Texts::require(10067 + 2 * kind));
        shot(usb, QStringLiteral("workspace_kind%1.png").arg(kind));
        // The kind is read while loading, so the next round needs a new window.
        Frm_USB::unload();
    }
    // Kind 0 loads as kind 1.
    Tipo_Proyecto = 0;
    // Loading also corrects the global itself, not just what the window shows.
    Frm_USB::load();
    EXPECT_EQ(Tipo_Proyecto, 1);
}

TEST_F(Workspace, checkMessagesOpenOverNothingAndCloseWithOk)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    LoggerFolders folders;
    writeLoggers(folders);
    writeDamagedLoggers(folders);
    // Puts real message boxes in place of the recorded prompts, because what counts here is that a
    // box can be reached and closed. The closer answers them, and anything covering a box ends up
    // in blocked.
    QtPrompts real;
    ScopedPrompts boxes(real);
    BoxCloser closer;

    // Docked in a thermal-solution test.
    Frm_USB *usb = docked(w, 4);
    ASSERT_NE(usb, nullptr);
    // Grows along with the steps and is compared with the complete history of closed boxes, so an
    // extra message shows up as well as a missing one.
    QStringList expected;
    usb->Pb_Analizar->click(); // no logger chosen
    expected << Texts::require(10065);
    choose(usb->Cmb_USB[0], QStringLiteral("BAD"));
    expected << Texts::require(10063);
    // A file that cannot be understood sends the list back to its first entry, "NO".
    EXPECT_EQ(usb->Cmb_USB[0]->currentIndex(), 0) << "the refused logger is not left chosen";
    choose(usb->Cmb_USB[0], QStringLiteral("VOID#A1234"));
    // An empty logger gives two messages: that it holds no samples, and how many lines were left
    // out, here the two lines of its single file. A1234 is the serial of a file written without
    // naming one.
    expected << Texts::require(30271).arg(QStringLiteral("VOID"))
             << Texts::require(30272).arg(2).arg(QStringLiteral("01-03-2020.TXT (2)"));
    EXPECT_EQ(usb->Cmb_USB[0]->currentIndex(), 0);
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    choose(usb->Cmb_USB[2], QStringLiteral("IN#A1"));
    // The same logger may be chosen in both lists; it is the analysis that turns the pair down.
    EXPECT_EQ(usb->Cmb_USB[2]->currentText(), QStringLiteral("IN#A1"));
    usb->Pb_Analizar->click(); // the same logger twice
    expected << Texts::require(10066);
    EXPECT_EQ(joined(closer.texts), joined(expected));

    // The outside logger taken away: the inside one alone is analysed, with the light.
    choose(usb->Cmb_USB[2], QStringLiteral("NO"));
    usb->Pb_Analizar->click();
    EXPECT_EQ(joined(closer.texts), joined(expected)) << "no message after a good analysis";
    EXPECT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK"));
    EXPECT_FALSE(usb->MyFrame3_1_Algo3->isHidden());
    EXPECT_FALSE(usb->Image_Semafaro->isHidden());
    EXPECT_FALSE(usb->Image_Semafaro->pixmap().isNull()) << "the traffic light shows";
    EXPECT_EQ(usb->Lbl_Semafaro->text(), Texts::require(10228));
    const QString days = usb->Fld_Periodo->text();
    // From the 1st at 00:00 to the 3rd at 23:59 two whole days have passed, and the third is a
    // minute short.
    EXPECT_TRUE(days.startsWith(QStringLiteral(" 2 "))) << days.toStdString();
    shot(usb, QStringLiteral("workspace_docked_kind4_light.png"));

    // A period without samples: one message, and nothing of the earlier analysis stays on show
    // beside the new choice; the project keeps its stored analysis.
    const DateTime before = DateTime::fromDate(QDate(2019, 1, 1));
    // An open range comes with the date, because a picker refuses a value outside its range, and
    // 2019 lies before the recording.
    for (int i : {0, 1})
        usb->DTPicker1[std::size_t(i)]->setValues({DateTime::noDate(), DateTime::noEnd(), before});
    usb->Pb_Analizar->click();
    expected << Texts::require(31002);
    EXPECT_EQ(joined(closer.texts), joined(expected));
    for (QLineEdit *field : {usb->Fld_Periodo, usb->fld_td_max, usb->fld_td_min})
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(usb->Lbl_Semafaro->text().isEmpty());
    EXPECT_TRUE(usb->MyFrame3_1_Algo3->isHidden()) << "no light of the earlier analysis";
    EXPECT_TRUE(usb->MyFrame_Grafico->isHidden()) << "no charts of the earlier analysis";
    // The tag is what tells a finished analysis from an old one, so it must not keep its "OK".
    EXPECT_NE(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK"));
    EXPECT_EQ(ProyectoUSB.TD_MAX, 33);
    EXPECT_TRUE(closer.blocked.isEmpty()) << closer.blocked.join(u'|').toStdString();

    // The dialog of the design's power page: one logger is not enough for the power test.
    Frm_USB::unload();
    // A fresh list of messages for the second half, which runs a dialog from the power page.
    closer.texts.clear();
    Tipo_Proyecto = 1;
    Numero_Armarios = 1;
    Armarios[0] = Armario();
    Armarios[0].ALTO = 2000, Armarios[0].ANCHO = 1400, Armarios[0].PROFUNDO = 500;
    bool ran = false;
    // The click on the import button does not return while the dialog is open, so the steps inside
    // are queued beforehand and run in the dialog's event loop.
    QTimer::singleShot(0, [&] {
        Frm_USB *dialog = Frm_USB::instance();
        if (!dialog)
            return;
        // Noted so that a dialog that did not open fails the test, instead of skipping its steps
        // without a word.
        ran = true;
        dialog->Pb_Analizar->click();
        choose(dialog->Cmb_USB[0], QStringLiteral("IN#A1"));
        dialog->Pb_Analizar->click();
        choose(dialog->Cmb_USB[2], QStringLiteral("BAD"));
        // Ends the dialog's loop, and the click that opened it then returns.
        dialog->Pb_Cancelar->click();
    });
    w.powerPage()->chk_desconocida2->setChecked(true);
    w.powerPage()->Pb_USB[1]->click();
    EXPECT_TRUE(ran);
    // One message for each step: no logger chosen, one logger where two are needed, and a file
    // that cannot be understood.
    EXPECT_EQ(joined(closer.texts),
              joined({Texts::require(10065), Texts::require(10105), Texts::require(10063)}));
    EXPECT_TRUE(closer.blocked.isEmpty()) << closer.blocked.join(u'|').toStdString();
    EXPECT_EQ(Frm_USB::instance(), nullptr);
}

// A test project analysed, saved and opened again from the File menu: the loggers, period,
// limits, figures, verdict and report page come back, analysed again from the files; with the
// files gone the workspace says so once and keeps the stored figures.
TEST_F(Workspace, reopenedTestProjectBringsItsAnalysisBack)
{
    // Analyses, saves and reopens the project twice: with the logger files in place, and after
    // they are gone. The same set of expectations is used both times, so the stored figures have
    // to match those worked out afresh.
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    LoggerFolders folders;
    writeLoggers(folders);
    Frm_USB *usb = docked(w, 3);
    ASSERT_NE(usb, nullptr);
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    usb->Fld_Tid->setText(QStringLiteral("30"));
    usb->Fld_Tmax->setText(QStringLiteral("32"));
    const DateTime from = DateTime::fromDate(QDate(2020, 3, 2));
    // Changes the date alone and hands back the range the picker already has. Leaving out the 1st
    // takes away the day of 31 degrees.
    usb->DTPicker1[0]->setValues({usb->DTPicker1[0]->values().minimum, usb->DTPicker1[0]->values().maximum, from});
    usb->Pb_Analizar->click();
    ASSERT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << joined(prompts.texts());
    const QString verdict = usb->Lbl_Semafaro->text(), period = usb->Fld_Periodo->text();
    const QString tdMax = usb->fld_td_max->text(), tdMin = usb->fld_td_min->text();
    const DateTime until = usb->DTPicker1[1]->values().value;
    // The lowest value is now 32, which proves that the later start date was used.
    ASSERT_EQ(tdMin, QStringLiteral("32"));
    ASSERT_FALSE(verdict.isEmpty());
    // The inside temperature lies at 32 and 33 while the limit is 32, so a green light would be
    // wrong. A verdict with a time in it also makes the restoring harder to get right by chance.
    ASSERT_NE(verdict, Texts::require(10228)) << "a light other than green, with its time";
    const QString path = work.filePath(QStringLiteral("test.CLI"));
    // Figures of a logger this test does not use, as an older file may hold them.
    ProyectoUSB.TE_MAX = 17, ProyectoUSB.TE_MIN = 3, ProyectoUSB.POWER_MAX = 640;
    // Written after the record was changed above, so the file carries those figures too.
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);

    // Compares a window with what was noted before saving. The notes are captured by reference and
    // are not changed afterwards.
    const auto expectRestored = [&](Frm_USB *u) {
        EXPECT_EQ(u->Cmb_USB[0]->currentText(), QStringLiteral("IN#A1"));
        EXPECT_EQ(u->Fld_Tmax->text(), QStringLiteral("32"));
        EXPECT_EQ(u->DTPicker1[0]->values().value, from);
        EXPECT_EQ(u->DTPicker1[1]->values().value, until);
        EXPECT_EQ(u->fld_td_max->text(), tdMax);
        EXPECT_EQ(u->fld_td_min->text(), tdMin);
        EXPECT_EQ(u->Fld_Periodo->text(), period);
        EXPECT_EQ(u->Lbl_Semafaro->text(), verdict);
        EXPECT_FALSE(u->MyFrame3_1_Algo3->isHidden());
        EXPECT_FALSE(u->Image_Semafaro->pixmap().isNull()) << "the light shows";
        EXPECT_EQ(u->Pb_Analizar->property("tag").toString(), QStringLiteral("OK"));
    };

    // Opened from the File menu with the logger files in place: analysed again.
    prompts.clear();
    // The answer to the file dialog that the menu entry opens next; it has to be queued before the
    // trigger.
    prompts.reply(path);
    w.ActiveBar2->findTool(QStringLiteral("mnuFile"), QStringLiteral("menu_abrir"))->trigger();
    QApplication::processEvents();
    // The kind comes from the file.
    EXPECT_EQ(Tipo_Proyecto, 3);
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    usb = Frm_USB::instance();
    ASSERT_NE(usb, nullptr);
    expectRestored(usb);
    shot(&w, QStringLiteral("workspace_reopened.png"));
    EXPECT_FALSE(usb->MyFrame_Grafico->isHidden());
    EXPECT_FALSE(usb->Chart2D1_Indoor->showsNoData()) << "the charts come back";
    // With the files in place nothing may be said about missing ones.
    EXPECT_TRUE(prompts.texts().filter(Texts::require(31003)).isEmpty());
    w.Pb_Tab_Principal_Click(6);
    EXPECT_TRUE(prompts.texts().filter(Texts::require(9640)).isEmpty()) << joined(prompts.texts());
    // The report page is available again without a new click on Analyse.
    EXPECT_EQ(Informe_Datalogger, 1);
    EXPECT_EQ(reportGrids().fpSpread9.sheet().text(7, 11), QStringLiteral("IN#A1"));

    // The files gone, the project opened again with real message boxes: Reports first.
    QDir(folders.folder(QStringLiteral("IN"))).removeRecursively();
    MessageBoxCloser boxes;
    // Leaves the results tab, unloads the window and starts an empty project, so that nothing seen
    // after reopening can be a leftover in memory. The check below confirms that the report page
    // is gone.
    w.Pb_Tab_Principal_Click(0);
    Frm_USB::unload();
    Inicializar_Proyecto_Nuevo();
    EXPECT_EQ(Informe_Datalogger, 0);
    // Proyecto_Abrir is called without a path here; the global tells it which file to open.
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    // Reports is opened before the workspace has been shown, so the page has to be filled from the
    // stored analysis without the user visiting the results tab.
    w.Pb_Tab_Principal_Click(6);
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{Texts::require(31003)}) << joined(boxes.texts());
    EXPECT_EQ(Informe_Datalogger, 1);
    EXPECT_EQ(reportGrids().fpSpread9.sheet().text(7, 11), QStringLiteral("IN#A1"));
    EXPECT_EQ(reportGrids().fpSpread9.sheet().text(29, 11), tdMax);
    // What was stored is shown (the step, the serial); the hours per range were not stored.
    const Sheet &page9 = reportGrids().fpSpread9.sheet();
    EXPECT_EQ(page9.text(11, 11), QStringLiteral("60 s"));
    EXPECT_EQ(page9.text(8, 11), QStringLiteral("A1"));
    // Hours for each range were not saved. The page says so in words, since a zero would read as a
    // measured result.
    EXPECT_EQ(page9.text(65, 4), Texts::require(31702)) << "not 0.00 hours";
    EXPECT_EQ(page9.text(65, 5), QString());
    // Only now the results tab: it must show the same figures and must not repeat the message, as
    // the count below checks.
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    usb = Frm_USB::instance();
    ASSERT_NE(usb, nullptr);
    expectRestored(usb);
    shot(&w, QStringLiteral("workspace_reopened_files_gone.png"));
    EXPECT_EQ(boxes.texts().size(), 1) << "said once";
    EXPECT_EQ(ProyectoUSB.TD_MAX, tdMax.toInt());
    // The serial is kept in the list's tag, as it can no longer be read from the file.
    EXPECT_EQ(usb->Cmb_USB[0]->property("tag").toString(), QStringLiteral("A1"));
    // Each stored figure shows only in the fields of the loggers the test used.
    for (QLineEdit *unused : {usb->fld_te_max, usb->fld_te_min, usb->Fld_Power_Max})
        EXPECT_TRUE(unused->text().isEmpty()) << unused->objectName().toStdString();
    // The outside maximum of 17 was in the file but belongs to no logger of this test, so the page
    // leaves its cell empty as the window does.
    EXPECT_EQ(reportGrids().fpSpread9.sheet().text(34, 11), QString());
    EXPECT_EQ(usb->fpSpreadIndoorBook.sheet(3).text(3, 2), Texts::require(31702));
    EXPECT_EQ(usb->fpSpreadIndoorBook.sheet(3).text(3, 3), QString());
}

// The humidity test reopened after the whole folder of logger files is gone: one box, the inside
// humidity stored and shown in its one field and on page 9, the outside figures in theirs.
TEST_F(Workspace, reopenedHumidityTestWithoutItsFolderShowsItsInsideHumidity)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    // Declared outside the block, because they are needed after the folder has been removed.
    QString root;
    QString humidity, teMax;
    const QString path = work.filePath(QStringLiteral("kind5.CLI"));
    {
        LoggerFolders folders;
        writeLoggers(folders);
        root = folders.root.chopped(1);
        // Closes the boxes of the first half. It ends with the block, so the second half counts
        // its own messages.
        MessageBoxCloser boxes;
        Frm_USB *usb = docked(w, 5);
        ASSERT_NE(usb, nullptr);
        choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
        choose(usb->Cmb_USB[2], QStringLiteral("OUT#B2"));
        usb->Pb_Analizar->click();
        ASSERT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << joined(boxes.texts());
        humidity = usb->fld_humedad2->text();
        teMax = usb->fld_te_max->text();
        // The humidity that the generated inside files hold throughout.
        ASSERT_EQ(humidity, QStringLiteral("60"));
        ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
        w.Pb_Tab_Principal_Click(0);
        // The window is unloaded before the folder object ends, so nothing is still working on the
        // files when they are removed.
        Frm_USB::unload();
    } // the folder of the logger files goes
    // Makes sure that the whole folder is gone, which is a different case from a root that merely
    // lacks one logger.
    ASSERT_FALSE(QFileInfo::exists(root));
    MessageBoxCloser boxes;
    Inicializar_Proyecto_Nuevo();
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    // Docks with the kind that the file brought back, not with a number written here.
    Frm_USB *usb = docked(w, Tipo_Proyecto);
    ASSERT_NE(usb, nullptr);
    ASSERT_EQ(boxes.texts().size(), 1) << joined(boxes.texts());
    EXPECT_TRUE(boxes.texts().front().startsWith(Texts::require(31003)));
    EXPECT_TRUE(boxes.texts().front().contains(root)) << "the folder that is missing";
    EXPECT_EQ(usb->fld_humedad2->text(), humidity);
    EXPECT_FALSE(usb->fld_humedad2->isHidden());
    EXPECT_EQ(usb->fld_te_max->text(), teMax);
    shot(&w, QStringLiteral("workspace_reopened_kind5_folder_gone.png"));
    const Sheet &page9 = reportGrids().fpSpread9.sheet();
    EXPECT_EQ(page9.text(31, 11), humidity);
    // A row of this page can be filled and still hidden, so both are checked.
    EXPECT_FALSE(page9.isRowHidden(31));
    EXPECT_EQ(page9.text(10, 11), QStringLiteral("B2"));
    // The serial and the step of the outside logger and recording come from the stored project, as
    // no file is left to read them from.
    EXPECT_EQ(page9.text(11, 11), QStringLiteral("60 s"));
}

// Choosing with the mouse in the opened list: a refused logger leaves the list on what the
// window holds, and Analyse works with what the list shows.
TEST_F(Workspace, refusedLoggerChosenWithTheMouseLeavesTheListOnWhatTheWindowHolds)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    LoggerFolders folders;
    writeLoggers(folders);
    writeDamagedLoggers(folders);
    QtPrompts real;
    ScopedPrompts boxes(real);
    BoxCloser closer;
    Frm_USB *usb = docked(w, 4);
    ASSERT_NE(usb, nullptr);
    // Opens the list and sends a press and a release to the entry, the way a mouse choice arrives.
    // This takes another path than the keyboard helper, because the popup closes and sets the
    // list's text by itself.
    const auto click = [](QComboBox *list, const QString &entry) {
        list->showPopup();
        QApplication::processEvents();
        QAbstractItemView *view = list->view();
        const int row = list->findText(entry);
        ASSERT_GE(row, 0);
        // The position is in the coordinates of the viewport, which is also where the events are
        // sent. Sent to the view itself they would miss the entry.
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &press);
        // On release the button is named as the cause but is no longer among those held down.
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &release);
        // Several rounds, because handling one event can queue another: the popup closes, the
        // choice is handled, a box opens and is closed, and the list is set back.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
    };
    // Two reasons for refusing, an unknown format and no samples, tried in both lists.
    for (const QString &refused : {QStringLiteral("BAD"), QStringLiteral("VOID#A1234")}) {
        SCOPED_TRACE(refused.toStdString());
        click(usb->Cmb_USB[0], refused);
        EXPECT_EQ(usb->Cmb_USB[0]->currentText(), QStringLiteral("NO"));
        click(usb->Cmb_USB[2], refused);
        EXPECT_EQ(usb->Cmb_USB[2]->currentText(), QStringLiteral("NO"));
    }
    click(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    EXPECT_EQ(usb->Cmb_USB[0]->currentText(), QStringLiteral("IN#A1"));
    // With a good logger already held, a refused choice must lead back to that logger and not to
    // "NO".
    click(usb->Cmb_USB[0], QStringLiteral("BAD"));
    EXPECT_EQ(usb->Cmb_USB[0]->currentText(), QStringLiteral("IN#A1")) << "the logger the window holds";
    closer.texts.clear();
    usb->Pb_Analizar->click();
    // The analysis succeeds with IN#A1, so the refused logger was not kept behind the list's back.
    EXPECT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << joined(closer.texts);

    // The same in the dialog of the design's temperature page.
    Frm_USB::unload();
    Tipo_Proyecto = 1;
    bool ran = false;
    // Queued before the import button is clicked, to run while the dialog holds the event loop.
    QTimer::singleShot(0, [&] {
        Frm_USB *dialog = Frm_USB::instance();
        if (!dialog)
            return;
        ran = true;
        click(dialog->Cmb_USB[2], QStringLiteral("BAD"));
        EXPECT_EQ(dialog->Cmb_USB[2]->currentText(), QStringLiteral("NO"));
        closer.texts.clear();
        dialog->Pb_Analizar->click();
        // The message is the one for no logger chosen. Had the refused logger been kept, another
        // message would have come.
        EXPECT_EQ(joined(closer.texts), joined({Texts::require(10065)})) << "the list shows what the window holds";
        dialog->Pb_Cancelar->click();
    });
    w.temperaturePage()->Pb_USB[0]->click();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(closer.blocked.isEmpty()) << closer.blocked.join(u'|').toStdString();
}

// A folder of one-sample files: what is analysed is charted.
TEST_F(Workspace, oneSampleFilesAreChartedAsTheyAreAnalysed)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    LoggerFolders folders;
    // 300 files of one sample at noon. A line needs two points, so a chart that drew days singly
    // would stay empty here. The values run from 20 to 26, which gives the maximum checked below.
    for (int day = 0; day < 300; ++day) {
        const QDate date = QDate(2020, 1, 1).addDays(day);
        folders.write(QStringLiteral("ONE"), date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".TXT"),
                      QStringList{sample(date.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("12:00:00"), 20 + day % 7)},
                      QStringLiteral("S1"));
    }
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    MessageBoxCloser boxes;
    Frm_USB *usb = docked(w, 3);
    ASSERT_NE(usb, nullptr);
    choose(usb->Cmb_USB[0], QStringLiteral("ONE#S1"));
    usb->Pb_Analizar->click();
    ASSERT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << joined(boxes.texts());
    EXPECT_EQ(usb->fld_td_max->text(), QStringLiteral("26"));
    // 300 rows on top of the 2 that come before the first day.
    EXPECT_EQ(usb->analysis.FilaIndoor, 302) << "a row for every file";
    EXPECT_FALSE(usb->Chart2D1_Indoor->showsNoData());
}

// Test kind 4: the outside logger has samples in the daily hours, the inside one none. One
// message, and no verdict: neither a light nor its text.
TEST_F(Workspace, kindFourWithoutInsideSamplesInThePeriodGivesNoVerdict)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    LoggerFolders folders;
    for (int day = 1; day <= 2; ++day) {
        const QString date = QStringLiteral("%1/03/2020").arg(day, 2, 10, QChar(u'0'));
        const QString name = QStringLiteral("%1-03-2020.TXT").arg(day, 2, 10, QChar(u'0'));
        // 72 samples of 300 seconds make six hours, all before the period analysed below. At 45
        // degrees they would give a verdict if they were counted by mistake.
        folders.write(QStringLiteral("IN"), name, samplesFrom(date, 0, 72, 300, 45), QStringLiteral("A1")); // 00:00 to 05:55
        // 288 samples of 300 seconds cover the whole day, so the outside logger does have data in
        // the period.
        folders.write(QStringLiteral("OUT"), name, samplesFrom(date, 0, 288, 300, 20), QStringLiteral("B2"));
    }
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    QtPrompts real;
    ScopedPrompts boxes(real);
    BoxCloser closer;
    Frm_USB *usb = docked(w, 4);
    ASSERT_NE(usb, nullptr);
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    choose(usb->Cmb_USB[2], QStringLiteral("OUT#B2"));
    // Choosing may have opened boxes; the count below is for the analysis alone.
    closer.texts.clear();
    // The whole days of both loggers, the daily hours 12:00 to 18:00.
    for (int i : {0, 1})
        usb->DTPicker1[std::size_t(i)]->setValues({DateTime::noDate(), DateTime::noEnd(),
                                                   DateTime::fromDate(QDate(2020, 3, 1 + i), i ? QTime(23, 59) : QTime(0, 0))});
    // Times are fractions of a day: 0.5 is 12:00 and 0.75 is 18:00. The upper end, 86399 / 86400,
    // is 23:59:59, the last second before the next day.
    usb->DTPicker1[2]->setValues({DateTime(0), DateTime(86399.0 / 86400.0), DateTime(0.5)});
    usb->DTPicker1[3]->setValues({DateTime(0), DateTime(86399.0 / 86400.0), DateTime(0.75)});
    usb->Pb_Analizar->click();
    ASSERT_EQ(closer.texts.size(), 1) << joined(closer.texts);
    EXPECT_TRUE(closer.texts.at(0).startsWith(Texts::require(31002))) << joined(closer.texts);
    EXPECT_TRUE(usb->MyFrame3_1_Algo3->isHidden());
    EXPECT_TRUE(usb->Lbl_Semafaro->text().isEmpty());
    EXPECT_TRUE(usb->Image_Semafaro->pixmap().isNull());
    EXPECT_NE(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK"));
    // A failed analysis must leave the project's record as it was, since saving would otherwise
    // keep a verdict that was not reached.
    EXPECT_EQ(ProyectoUSB.VEREDICTO, 0) << "nothing stored";
    EXPECT_TRUE(closer.blocked.isEmpty()) << closer.blocked.join(u'|').toStdString();
}

// Kind 4 with both loggers: both lists, the outside figures and the light come back, and the
// lists hold the restored loggers (a refused choice returns to them).
TEST_F(Workspace, reopenedKindFourBringsBothLoggersBack)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    LoggerFolders folders;
    writeLoggers(folders);
    writeDamagedLoggers(folders);
    MessageBoxCloser boxes;
    Frm_USB *usb = docked(w, 4);
    ASSERT_NE(usb, nullptr);
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    choose(usb->Cmb_USB[2], QStringLiteral("OUT#B2"));
    usb->Pb_Analizar->click();
    ASSERT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << joined(boxes.texts());
    // Figures, period and verdict in one list, compared as a whole after reopening.
    const QStringList shown{usb->fld_td_max->text(), usb->fld_te_max->text(), usb->fld_te_min->text(),
                            usb->Fld_Periodo->text(), usb->Lbl_Semafaro->text()};
    const QString path = work.filePath(QStringLiteral("kind4.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);

    w.Pb_Tab_Principal_Click(0);
    // Unloading and starting a new project clear the memory, so the values found later come from
    // the file and the logger folder.
    Frm_USB::unload();
    Inicializar_Proyecto_Nuevo();
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    usb = docked(w, Tipo_Proyecto);
    ASSERT_NE(usb, nullptr);
    EXPECT_EQ(Tipo_Proyecto, 4);
    EXPECT_EQ(usb->Cmb_USB[0]->currentText(), QStringLiteral("IN#A1"));
    EXPECT_EQ(usb->Cmb_USB[2]->currentText(), QStringLiteral("OUT#B2"));
    EXPECT_EQ((QStringList{usb->fld_td_max->text(), usb->fld_te_max->text(), usb->fld_te_min->text(),
                           usb->Fld_Periodo->text(), usb->Lbl_Semafaro->text()}),
              shown);
    EXPECT_FALSE(usb->Chart2D1_Outdoor->showsNoData());
    // Tries a refused logger on the restored window: going back to OUT#B2 shows that the window
    // really holds it, not merely its name in the list.
    choose(usb->Cmb_USB[2], QStringLiteral("BAD"));
    EXPECT_EQ(usb->Cmb_USB[2]->currentText(), QStringLiteral("OUT#B2")) << "the logger the window holds";
    EXPECT_TRUE(boxes.texts().filter(Texts::require(31003)).isEmpty()) << joined(boxes.texts());
}

// The temperature page's import of an outside logger whose day file holds one unreadable line:
// the period offered is both days, and the page gets their figures.
TEST_F(Workspace, temperatureImportOverAnUnreadableLineTakesBothDays)
{
    Frm_Principal_NewDesign &w = start();
    LoggerFolders folders;
    for (int day = 15; day <= 16; ++day) {
        const QString date = QStringLiteral("%1/01/2025").arg(day);
        QStringList lines;
        // One sample every five minutes for a day. Index 12 is 01:00 and index 150 is 12:30.
        for (int i = 0; i < 288; ++i) {
            const QString time = QTime(0, 0).addSecs(i * 300).toString(QStringLiteral("hh:mm:ss"));
            double t = 2, h = 60;
            if (day == 15 && i == 12)
                t = -5, h = 94; // 01:00, before the unreadable line
            if (day == 16 && i == 150)
                t = 9;
            lines.append(sample(date, time, t, h));
        }
        if (day == 15)
            lines[108] = QStringLiteral("15/01/2025;09:00:00;ERR;0;60;0;10");
        folders.write(QStringLiteral("OUT"), QStringLiteral("%1-01-2025.TXT").arg(day), lines, QStringLiteral("B2"));
    }
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    MessageBoxCloser boxes;
    Tipo_Proyecto = 1;
    bool ran = false;
    DateTime offered;
    // The temperature page opens the workspace as a modal dialog, so its steps run from this timer
    // while the click below is waiting.
    QTimer::singleShot(0, [&] {
        Frm_USB *dialog = Frm_USB::instance();
        if (!dialog)
            return;
        ran = true;
        choose(dialog->Cmb_USB[2], QStringLiteral("OUT#B2"));
        // Read before the analysis, to see the period as it is offered right after the choice.
        offered = dialog->DTPicker1[0]->values().value;
        dialog->Pb_Analizar->click();
        dialog->Pb_Aceptar->click();
    });
    w.temperaturePage()->Pb_USB[0]->click();
    ASSERT_TRUE(ran);
    EXPECT_EQ(offered, DateTime::fromDate(QDate(2025, 1, 15))) << "the whole recording is offered";
    // The choice and the analysis each count the line in their message of left-out lines, in
    // the singular.
    ASSERT_FALSE(boxes.texts().isEmpty());
    // The count is part of the text: one line in one file, and the same text from the choice and
    // from the analysis. The Spanish word is in the singular.
    for (const QString &text : boxes.texts()) {
        EXPECT_EQ(text, Texts::require(31706).arg(1).arg(QStringLiteral("15-01-2025.TXT (1)")));
        EXPECT_TRUE(text.startsWith(QStringLiteral("1 línea "))) << text.toStdString();
    }
    // The maximum comes from the 16th, and the minimum and the humidity from 01:00 on the 15th,
    // before the bad line. Together they show that neither day, nor the part before that line, was
    // dropped.
    EXPECT_EQ(w.temperaturePage()->fld_te_max->text(), QStringLiteral("9"));
    EXPECT_EQ(w.temperaturePage()->fld_te_min->text(), QStringLiteral("-5"));
    EXPECT_EQ(w.temperaturePage()->fld_Humedad->text(), QStringLiteral("94"));
}

// The logger lists show the edition's word for "NO" (text 1082); what the workspace compares and
// keeps stays "NO".
TEST_F(Workspace, theListsShowTheEditionsWordForNoAndKeepNo)
{
    for (const char *edition : {"FR", "DE", "RU"}) {
        SCOPED_TRACE(edition);
        // Texts are shared by the process, so the last edition is cleared before the next one is
        // loaded and no entry of it can fill a gap.
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/") + QString::fromLatin1(edition)
                                     + QStringLiteral(".tsv")));
        // Started anew in each round, because the window takes its texts while it is being built.
        start();
        LoggerFolders folders;
        writeLoggers(folders);
        Tipo_Proyecto = 2;
        USB_ModoDialogo = -1;
        Frm_USB *usb = Frm_USB::load();
        ASSERT_NE(usb, nullptr);
        for (int list : {0, 2}) {
            EXPECT_EQ(usb->Cmb_USB[std::size_t(list)]->itemText(0), Texts::require(1082));
            // Proves that these editions do have a word of their own; otherwise the check above
            // would say little.
            EXPECT_NE(usb->Cmb_USB[std::size_t(list)]->itemText(0), QStringLiteral("NO"));
            // Logger names are not translated, and they come after the first entry.
            EXPECT_GE(usb->Cmb_USB[std::size_t(list)]->findText(QStringLiteral("IN#A1")), 1);
        }
        // What the workspace reads from a list (loggerEntryOf): the entry kept with the item.
        for (int list : {0, 2}) {
            const QComboBox *c = usb->Cmb_USB[std::size_t(list)];
            // The text shown and the entry stored with the item go in together, and the plain "NO"
            // comes out whatever the edition shows.
            EXPECT_EQ(loggerEntryOf(c->itemText(0), c->itemData(0).toString()), QStringLiteral("NO"));
            const int in = c->findText(QStringLiteral("IN#A1"));
            EXPECT_EQ(loggerEntryOf(c->itemText(in), c->itemData(in).toString()), QStringLiteral("IN#A1"));
        }
        // Takes the whole window down within the loop, workspace first, so that the next round can
        // start in another language. The fixture's own teardown runs only once, at the end.
        Frm_USB::unload();
        window.reset();
        Catalogue::releaseConnections();
        prompts.clear();
    }
}

// Files and folders the reading leaves out are named in one box with the reason: a day file
// that cannot be opened, a day file whose samples are of another day, and a logger folder that
// cannot be read.
TEST_F(Workspace, filesAndFoldersLeftOutAreNamedWithTheirReason)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    LoggerFolders folders;
    // write returns the path of the file, which is kept so that this one can be locked below. Its
    // 50 degrees would show up as the maximum if it were read after all.
    const QString unreadable = folders.write(QStringLiteral("IN"), QStringLiteral("02-03-2020.TXT"),
                                             samplesFrom(QStringLiteral("02/03/2020"), 0, 1440, 60, 50), QStringLiteral("A1"));
    folders.write(QStringLiteral("IN"), QStringLiteral("01-03-2020.TXT"),
                  samplesFrom(QStringLiteral("01/03/2020"), 0, 1440, 60, 30), QStringLiteral("A1"));
    // Named the 3rd, holding samples of the 5th.
    folders.write(QStringLiteral("IN"), QStringLiteral("03-03-2020.TXT"),
                  samplesFrom(QStringLiteral("05/03/2020"), 0, 1440, 60, 45), QStringLiteral("A1"));
    // A day that runs over midnight is of its day all the same.
    QStringList overMidnight = samplesFrom(QStringLiteral("03/03/2020"), 86340, 1, 60, 30);
    // One sample at 23:59 on the 3rd (second 86340), then 1439 on the 4th. The first sample alone
    // would point to another day than the file's name.
    overMidnight += samplesFrom(QStringLiteral("04/03/2020"), 0, 1439, 60, 30);
    folders.write(QStringLiteral("IN"), QStringLiteral("04-03-2020.TXT"), overMidnight, QStringLiteral("A1"));
    folders.write(QStringLiteral("LOCKED"), QStringLiteral("01-03-2020.TXT"),
                  samplesFrom(QStringLiteral("01/03/2020"), 0, 10, 60), QStringLiteral("L1"));
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    // Locks one file and one whole folder, and has to stay alive while the workspace reads. It
    // comes after the writing, which needs the access.
    UnreadableEntries locked({unreadable, folders.folder(QStringLiteral("LOCKED"))});
    // An administrator's process can read in spite of the permissions. Nothing could then be
    // tested, so the test is skipped, not failed.
    if (!locked.effective())
        GTEST_SKIP() << "this process reads files whatever their permissions";
    MessageBoxCloser boxes;
    Frm_USB *usb = docked(w, 3);
    ASSERT_NE(usb, nullptr);
    const QString noPermission = Texts::require(31704), otherDay = Texts::require(31705);
    // The folder is already named when the workspace loads, since filling the lists means looking
    // into the folders.
    EXPECT_EQ(joined(boxes.texts()), joined({Texts::require(31703).arg(QStringLiteral("LOCKED: ") + noPermission)}));
    EXPECT_LT(usb->Cmb_USB[0]->findText(QStringLiteral("LOCKED"), Qt::MatchStartsWith), 0);
    // From here on the boxes are those of choosing the logger.
    boxes.clear();
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    ASSERT_EQ(boxes.texts().size(), 1) << joined(boxes.texts());
    // Both files stand in one message, in the order of their days, each with its own reason.
    EXPECT_EQ(boxes.texts().front(),
              Texts::require(31703).arg(QStringLiteral("02-03-2020.TXT: ") + noPermission + QStringLiteral("\n03-03-2020.TXT: ")
                                        + otherDay));
    // The misdated samples are not taken: the recording ends with the 4th.
    EXPECT_EQ(usb->DTPicker1[1]->values().maximum.toQDateTime().date(), QDate(2020, 3, 4));
    // Kept to compare with what the analysis says later.
    const QString named = boxes.texts().front();
    boxes.clear();
    usb->Pb_Analizar->click();
    ASSERT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << joined(boxes.texts());
    EXPECT_EQ(usb->fld_td_max->text(), QStringLiteral("30")) << "neither the 50 of the unread day nor the misdated 45";
    EXPECT_EQ(joined(boxes.texts()), joined({named})) << "the analysis says it too";
}

// A test project's report, from the Reports tab: its analysis page alone (the design's
// project-data page is not listed), printed with the limits in their units and the footer at
// the end, after the tables.
TEST_F(Workspace, aTestsReportIsItsAnalysisPageWithTheFooterLast)
{
    // Analyses a kind-4 test, looks at the page list on the Reports tab, prints to a PDF and reads
    // the text back to check the order of its parts.
    Frm_Principal_NewDesign &w = start();
    w.resize(1400, 900);
    LoggerFolders folders;
    writeLoggers(folders);
    MessageBoxCloser boxes;
    Frm_USB *usb = docked(w, 4);
    ASSERT_NE(usb, nullptr);
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    choose(usb->Cmb_USB[2], QStringLiteral("OUT#B2"));
    usb->Pb_Analizar->click();
    ASSERT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << joined(boxes.texts());
    w.Pb_Tab_Principal_Click(6);
    QApplication::processEvents();
    frm_ver *viewer = frm_ver::instance();
    ASSERT_NE(viewer, nullptr);
    // Page 9 is the analysis page, and it is the whole report.
    EXPECT_EQ(PageList::listedPages(viewer->pageList()), QList<int>{9});
    EXPECT_EQ(viewer->fld_total1->text(), QStringLiteral("1"));
    EXPECT_TRUE(viewer->fpSpread9->isVisible());
    EXPECT_FALSE(viewer->fpSpread1->isVisible());
    shot(&w, QStringLiteral("workspace_test_report.png"));

    boxes.clear();
    const QDir data(ProgramPaths::dataFolder());
    // The PDF's name is not known beforehand, so the folder is listed before and after printing,
    // and the difference is the new file.
    const QStringList before = data.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    viewer->Command1->click();
    QApplication::processEvents();
    QStringList pdfs = data.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    for (const QString &old : before)
        pdfs.removeAll(old);
    ASSERT_EQ(pdfs.size(), 1) << joined(boxes.texts());
    QProcess text;
    // An outside program turns the PDF into text. -raw keeps the order in which the content was
    // written, which the comparison of positions needs, and the last dash sends the text to
    // standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), data.filePath(pdfs.first()), QStringLiteral("-")});
    // Also false when the program is not installed, so the test then stops here.
    ASSERT_TRUE(text.waitForFinished(30000));
    // Line breaks depend on the page's layout. With runs of blanks reduced to one, the texts
    // searched for are treated in the same way.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    if (const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS"); !shots.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                       data.filePath(pdfs.first()), shots + QStringLiteral("/test_report")});
    EXPECT_TRUE(printed.contains(QStringLiteral("60 s"))) << "Tp with its unit";
    EXPECT_TRUE(printed.contains(QStringLiteral("35 °C"))) << "Tc with its unit";
    const qsizetype conclusion = printed.indexOf(Texts::require(10054).simplified());
    // The last place where the tables' text occurs, so that the footer has to follow all of the
    // tables.
    const qsizetype tables = printed.lastIndexOf(Texts::require(10131).simplified());
    // Looked up by its first 30 characters, which is enough to find it.
    const qsizetype footer = printed.indexOf(Texts::require(9971).simplified().left(30));
    // indexOf gives -1 for a text that is not there, and the order below would then mean nothing.
    ASSERT_GE(conclusion, 0) << printed.toStdString();
    ASSERT_GE(tables, 0) << printed.toStdString();
    ASSERT_GE(footer, 0) << printed.toStdString();
    EXPECT_GT(footer, tables) << "the footer after the tables, not between them and the conclusion";
    // A second footer would mean that another page had been printed along with it.
    EXPECT_EQ(printed.count(Texts::require(9971).simplified().left(30)), 1) << "one footer: no page 1";
}

namespace {
// The day labels drawn past the chart's edges (cut on screen and in the picture).
QStringList dayLabelsPastTheEdge(ChartPlanView *chart)
{
    // Lists day labels that stick out on the left or right. It also reports a chart without a day
    // axis or without labels, so an empty list cannot come from having found nothing to measure.
    QStringList cut;
    const auto axes = chart->chart()->axes(Qt::Horizontal);
    auto *days = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis *>(axes.first());
    if (!days)
        return {QStringLiteral("no day axis")};
    const QStringList labels = days->categoriesLabels();
    int seen = 0;
    // The axis does not hand out its label items, so they are found in the scene by type and by
    // their text among the axis's categories.
    for (QGraphicsItem *item : chart->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || !labels.contains(text->toPlainText()))
            continue;
        ++seen;
        const QRectF box = text->sceneBoundingRect();
        // The text's own width, without the item's document margins.
        const double margin = text->document()->documentMargin();
        // The item's box includes a margin around the text; taking it off keeps a label whose
        // letters fit from being reported.
        if (box.right() - margin > chart->width() || box.left() + margin < 0)
            cut << QStringLiteral("%1 at %2..%3 of %4").arg(text->toPlainText()).arg(box.left()).arg(box.right()).arg(chart->width());
    }
    if (seen == 0)
        cut << QStringLiteral("no day label drawn");
    return cut;
}

// The risk labels that overlap one another.
QStringList labelsOnEachOther(ChartPlanView *chart, const QStringList &texts)
{
    // Collects the boxes of the labels that are shown and then compares them in pairs. Labels that
    // are missing are not reported here; labelsOnLines counts those.
    std::vector<std::pair<QString, QRectF>> boxes;
    for (QGraphicsItem *item : chart->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item); text && text->isVisible() && texts.contains(QString(text->text()).replace(u'\n', u' ')))
            boxes.emplace_back(QString(text->text()).replace(u'\n', u' '), text->sceneBoundingRect());
    QStringList found;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].second.intersects(boxes[j].second))
                found << boxes[i].first + QStringLiteral(" on ") + boxes[j].first;
    return found;
}

// The risk labels that reach out of the plot, over the axes.
QStringList labelsOutOfThePlot(ChartPlanView *chart, const QStringList &texts)
{
    QStringList found;
    // One pixel of tolerance on each side, for the rounding of positions.
    const QRectF plot = chart->chart()->plotArea().adjusted(-1, -1, 1, 1);
    for (QGraphicsItem *item : chart->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item); text && text->isVisible() && texts.contains(QString(text->text()).replace(u'\n', u' ')))
            if (!plot.contains(text->sceneBoundingRect()))
                found << QStringLiteral("%1 at %2..%3 of the plot's %4..%5").arg(text->text()).arg(text->sceneBoundingRect().left())
                             .arg(text->sceneBoundingRect().right()).arg(plot.left()).arg(plot.right());
    return found;
}

// The rectangle of one label in scene coordinates, or a null one if it is not shown; callers check
// isNull before they use it.
QRectF labelBox(ChartPlanView *chart, const QString &label)
{
    for (QGraphicsItem *item : chart->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item); text && text->isVisible() && QString(text->text()).replace(u'\n', u' ') == label)
            return text->sceneBoundingRect();
    return {};
}
} // namespace

// The chart labels of a week of kind 4 with a set-point of 25 (the inside minimum runs where the
// set-point's label would stand): every label clear of the lines and of each other, on screen
// and in the exported picture, and the last day label whole at the right edge.
TEST_F(Workspace, chartLabelsStayClearAndTheLastDayLabelWhole)
{
    Frm_Principal_NewDesign &w = start();
    w.resize(1024, 768);
    LoggerFolders folders;
    for (int day = 1; day <= 8; ++day) {
        const QString date = QStringLiteral("%1/01/2025").arg(day, 2, 10, QChar(u'0'));
        const QString name = QStringLiteral("%1-01-2025.TXT").arg(day, 2, 10, QChar(u'0'));
        // Mornings between 26.5 and 28.5, afternoons at 33 or 34. With a set-point of 25 its label
        // belongs midway between 25 and 30, at 27.5, where the morning minimum runs.
        QStringList in = samplesFrom(date, 0, 720, 60, 26.5 + day % 3, 55);
        in << samplesFrom(date, 720 * 60, 720, 60, 33 + day % 2, 55);
        folders.write(QStringLiteral("IN"), name, in, QStringLiteral("A1"));
        folders.write(QStringLiteral("OUT"), name, samplesFrom(date, 0, 1440, 60, 18 + day % 4, 40), QStringLiteral("B2"));
    }
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    MessageBoxCloser boxes;
    Frm_USB *usb = docked(w, 4);
    ASSERT_NE(usb, nullptr);
    // Has to be set before the analysis, because the bands are drawn from it.
    usb->Fld_Tc->setText(QStringLiteral("25"));
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    choose(usb->Cmb_USB[2], QStringLiteral("OUT#B2"));
    usb->Pb_Analizar->click();
    QApplication::processEvents();
    ASSERT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK")) << joined(boxes.texts());
    shot(usb, QStringLiteral("workspace_kind4_tc25.png"));
    const QStringList texts{Texts::require(10035), Texts::require(10216), QStringLiteral("RISK ZONE")};
    ChartPlanView *indoor = usb->Chart2D1_Indoor;
    EXPECT_EQ(joined(labelsOnLines(indoor, texts)), "");
    EXPECT_EQ(joined(labelsOnEachOther(indoor, texts)), "");
    EXPECT_EQ(joined(labelsOutOfThePlot(indoor, texts)), "") << "a label over the axes";
    EXPECT_EQ(joined(dayLabelsPastTheEdge(indoor)), "");
    // A second view of the same chart at the size of the exported picture. The labels are placed
    // anew for that size, so the checks on the screen chart say nothing about it. The pointer owns
    // the view.
    const std::unique_ptr<ChartPlanView> picture = indoor->reportView();
    const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS");
    if (!shots.isEmpty())
        picture->grab().save(shots + QStringLiteral("/Indoor_kind4_tc25.png"));
    EXPECT_EQ(joined(labelsOnLines(picture.get(), texts)), "");
    EXPECT_EQ(joined(labelsOnEachOther(picture.get(), texts)), "");
    EXPECT_EQ(joined(labelsOutOfThePlot(picture.get(), texts)), "");
    EXPECT_EQ(joined(dayLabelsPastTheEdge(picture.get())), "");
    // The temporary view lives until the end of this statement, long enough for the helper to use
    // it.
    EXPECT_EQ(joined(dayLabelsPastTheEdge(usb->Chart2D1_Outdoor->reportView().get())), "");
}

// Charts of one day, of a year and of 10,000 days, at the picture's size: the day labels whole,
// the labels of a one-day chart in its middle, those of a long one clear of each other.
TEST_F(Workspace, chartsOfOneDayAYearAndTenThousandDaysKeepTheirLabels)
{
    start();
    // The texts looked up below and those drawn on the chart come from the same table, so it is
    // loaded before either.
    loadEnglishTexts();
    // Makes result rows from day 0 up to the given number, one for every so many days. Column 2
    // runs from 30 to 36 and column 3 from 26 to 28, which are the first two figures passed to the
    // chart below.
    const auto rows = [](int days, int every) {
        std::vector<PerLogRow> out;
        for (int d = 0; d <= days; d += every) {
            PerLogRow r;
            r.day = DateTime::fromDate(QDate(2000, 1, 1).addDays(d));
            r.value[2] = 30 + d % 7;
            r.value[3] = 26 + d % 3;
            r.value[4] = 20;
            r.value[5] = 55;
            r.value[6] = 50;
            out.push_back(r);
        }
        return out;
    };
    const QStringList texts{Texts::require(10035), Texts::require(10216), QStringLiteral("RISK ZONE")};
    for (const int days : {0, 1, 366, 10000}) {
        SCOPED_TRACE(days);
        // Thins long spans to about 300 rows: 10000 / 300 gives a step of 33 and 304 rows, while
        // 366 / 300 gives 1 and so keeps the daily rows. The span in days, which the labels depend
        // on, stays practically the same.
        const std::vector<PerLogRow> r = rows(days, days >= 366 ? std::max(1, days / 300) : 1);
        for (int kind : {3, 4}) {
            SCOPED_TRACE(kind);
            // The chart is not shown; reportView alone gives it the size at which it is measured.
            ChartPlanView chart(WorkspaceChart::Indoor);
            chart.draw(DibujarGraficoTemperatura(true, r, {36, 26, 55, 50}, kind, 40, 25));
            const std::unique_ptr<ChartPlanView> picture = chart.reportView();
            const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS");
            if (!shots.isEmpty())
                picture->grab().save(QStringLiteral("%1/chart_kind%2_%3days.png").arg(shots).arg(kind).arg(days));
            EXPECT_EQ(joined(dayLabelsPastTheEdge(picture.get())), "");
            EXPECT_EQ(joined(labelsOnEachOther(picture.get(), texts)), "");
            // Spans of 0 and 1 day both have an axis from 0 to 1, so their labels belong at 0.5.
            if (days <= 1) {
                const QRectF plot = picture->chart()->plotArea();
                // Kind 3 has one band, kind 4 three.
                for (const QString &label : kind == 3 ? QStringList{QStringLiteral("RISK ZONE")} : texts) {
                    const QRectF box = labelBox(picture.get(), label);
                    // A label that is not drawn would give a null box, and the comparisons below
                    // would be about nothing.
                    ASSERT_FALSE(box.isNull()) << label.toStdString();
                    // An eighth of the plot has to stay free on either side, which a label pushed
                    // against an axis would not leave.
                    EXPECT_GT(box.left(), plot.left() + plot.width() / 8) << label.toStdString() << " against the axis";
                    EXPECT_LT(box.right(), plot.right() - plot.width() / 8) << label.toStdString() << " against the axis";
                }
            }
        }
    }
    // 10,000 days whose lines fill the set-point's and the limit's rooms, on a small chart: the
    // two labels find no place clear of the lines, but stay off each other.
    {
        std::vector<PerLogRow> dense = rows(10000, 10);
        // The two lines swing in opposite step: 26 and 35 on even rows, 35 and 27 on odd ones.
        // With 1001 rows on a narrow chart they cover the whole height between, where two of the
        // labels belong.
        for (std::size_t i = 0; i < dense.size(); ++i)
            dense[i].value[2] = 26 + double(i % 2) * 9, dense[i].value[3] = 27 + double((i + 1) % 2) * 8;
        ChartPlanView chart(WorkspaceChart::Indoor);
        // Lets the widget be laid out and drawn at the given size without appearing on the screen.
        chart.setAttribute(Qt::WA_DontShowOnScreen);
        chart.resize(420, 170);
        chart.show();
        chart.draw(DibujarGraficoTemperatura(true, dense, {35, 26, 55, 50}, 4, 40, 25));
        QApplication::processEvents();
        const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS");
        if (!shots.isEmpty())
            chart.grab().save(shots + QStringLiteral("/chart_kind4_10000days_small.png"));
        // Lines are not checked here, as there is no clear place to ask for. What has to hold even
        // then is that the labels do not cover one another.
        EXPECT_EQ(joined(labelsOnEachOther(&chart, texts)), "");
    }
    // The power chart (PowerLosses.jpg) of a week and of a year.
    for (const int days : {7, 366}) {
        SCOPED_TRACE(days);
        std::vector<PerLogRow> r = rows(days, 1);
        // The rows made above have no power columns, so 8 and 12 get the same slowly rising
        // difference. The two lines lie on each other, which does not matter to the day labels.
        for (PerLogRow &row : r)
            row.value[8] = row.value[12] = 8 + (row.day.days() - r.front().day.days()) / 100;
        ChartPlanView chart(WorkspaceChart::Potencias);
        // K times S is 5.5 x 2 = 11, so the first day's difference of 8 is drawn as 88.
        chart.draw(DibujarGraficoPotencia(r, 20, -5, 5.5, 2));
        const std::unique_ptr<ChartPlanView> picture = chart.reportView();
        const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS");
        if (!shots.isEmpty())
            picture->grab().save(QStringLiteral("%1/PowerLosses_%2days.png").arg(shots).arg(days));
        EXPECT_EQ(joined(dayLabelsPastTheEdge(picture.get())), "");
    }
}
