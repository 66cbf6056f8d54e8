// The data-logger workspace offscreen: docked in a test project, as a dialog of a design
// project, and after an analysis of a small generated folder.
#include "../support/main_window_fixture.h"
#include "datalogger/import/logger_choice.h"
#include "datalogger/workspace/chart_plan_view.h"
#include "datalogger/workspace/frm_usb_info_dialog.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "logger_fixture.h"
#include "common/qt_prompts_dialog.h"
#include "common/step_errors.h"
#include "project/armario.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/sheet_view.h"
#include "inputs/power_page.h"
#include "mainwindow/page_parts_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QLineSeries>
#include <QToolBar>
#include <QValueAxis>

#include <cmath>

namespace {
// Presses OK on every message box that comes up, as a user would, and notes each box that
// could not be reached because another window held the input over it.
class BoxCloser
{
public:
    BoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(25);
    }
    QStringList texts;   // the boxes closed, in order
    QStringList blocked; // the boxes that something else covered

private:
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            texts << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->done(0);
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
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    if (index == 0) {
        {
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
    QApplication::processEvents();
}

std::string joined(const QStringList &texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

class Workspace : public MainWindowTest
{
protected:
    void TearDown() override
    {
        Frm_USB::unload();
        USB_ModoDialogo = 0;
        Numero_Armarios = 0;
        Tipo_Proyecto = 1;
        MainWindowTest::TearDown();
    }
    void shot(QWidget *w, const QString &name)
    {
        const QByteArray folder = qgetenv("VETRISOL_SCREENSHOTS");
        if (!folder.isEmpty())
            w->grab().save(QString::fromLocal8Bit(folder) + u'/' + name);
    }
    // Three days of both loggers.
    void writeLoggers(LoggerFolders &folders)
    {
        for (int day = 1; day <= 3; ++day) {
            const QString date = QStringLiteral("%1/03/2020").arg(day, 2, 10, QChar(u'0'));
            const QString name = QStringLiteral("%1-03-2020.TXT").arg(day, 2, 10, QChar(u'0'));
            folders.write(QStringLiteral("IN"), name, samplesFrom(date, 0, 1440, 60, 30 + day, 60), QStringLiteral("A1"));
            folders.write(QStringLiteral("OUT"), name, samplesFrom(date, 0, 1440, 60, 20, 40), QStringLiteral("B2"));
        }
        Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    }
    // Besides: a logger in another format, and one whose file holds no sample.
    void writeDamagedLoggers(LoggerFolders &folders)
    {
        QByteArray noSeparator = loggerFileText(samplesFrom(QStringLiteral("01/03/2020"), 0, 20, 60));
        noSeparator.replace(0, noSeparator.indexOf('\r'), QByteArray(80, 'x'));
        folders.write(QStringLiteral("BAD"), QStringLiteral("01-03-2020.TXT"), noSeparator);
        folders.write(QStringLiteral("VOID"), QStringLiteral("01-03-2020.TXT"),
                      QStringList{QStringLiteral("garbage;line;1"), QStringLiteral("01/03/2020;10:00")});
    }
    Frm_USB *analyseKindTwo(LoggerFolders &folders);
};
} // namespace

TEST_F(Workspace, dockedInAKindThreeProjectFillsItsContainerWithoutButtons)
{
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
    EXPECT_EQ(usb->geometry(), w.Picture_USB->rect());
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
    EXPECT_EQ(prompts.texts().filter(Texts::require(16280)).size(), 1);
    // Limits take digits only, three at most.
    usb->Fld_Tmax->setFocus();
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
    QTimer::singleShot(0, [&] {
        if (auto *info = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            infoSize = info->size();
            shot(info, QStringLiteral("workspace_info.png"));
            info->accept();
        }
    });
    usb->Pb_Info->click();
    EXPECT_EQ(NombreImagenUSB, QStringLiteral("Tabla_Algo3.jpg"));
    EXPECT_EQ(infoSize.width(), 400 + 100 / 15);
}

// A kind-2 dialog over a one-enclosure design, analysed over both generated loggers.
Frm_USB *Workspace::analyseKindTwo(LoggerFolders &folders)
{
    writeLoggers(folders);
    Numero_Armarios = 1;
    Armarios[0] = Armario();
    Armarios[0].ALTO = 2000, Armarios[0].ANCHO = 1400, Armarios[0].PROFUNDO = 500;
    Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
    Tipo_Proyecto = 2;
    USB_ModoDialogo = -1;
    Frm_USB *usb = Frm_USB::load();
    EXPECT_EQ(usb->Cmb_USB[0]->count(), 3);
    EXPECT_EQ(usb->windowTitle(), Texts::require(10070));
    EXPECT_FALSE(usb->Pb_Aceptar->isHidden());
    usb->Cmb_USB[0]->setCurrentIndex(usb->Cmb_USB[0]->findText(QStringLiteral("IN#A1")));
    usb->Cmb_USB[2]->setCurrentIndex(usb->Cmb_USB[2]->findText(QStringLiteral("OUT#B2")));
    usb->Cmb_USB_Click(0); // reads the files of both chosen loggers
    EXPECT_EQ(usb->progressMaximum(), 6);
    EXPECT_EQ(usb->progressReached(), 6);
    prompts.clear();
    usb->show();
    usb->Pb_Analizar_Click();
    QApplication::processEvents();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    return usb;
}

TEST_F(Workspace, analysisOfAGeneratedFolderShowsChartsAndThePowerTab)
{
    Frm_Principal_NewDesign &w = start();
    LoggerFolders folders;
    Frm_USB *usb = analyseKindTwo(folders);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(usb->progressMaximum(), 6);
    EXPECT_EQ(usb->progressReached(), 6);
    EXPECT_EQ(usb->Pb_Analizar->property("tag").toString(), QStringLiteral("OK"));
    EXPECT_FALSE(usb->MyFrame_Grafico->isHidden());
    EXPECT_EQ(usb->Chart2D1_Indoor->seriesCount(), 2);
    EXPECT_FALSE(usb->Chart2D1_Indoor->showsNoData());
    EXPECT_EQ(usb->view.GraficoActual, 3);
    EXPECT_FALSE(usb->Chart2D1_Potencias->isHidden());
    EXPECT_EQ(usb->fld_td_max->text(), QStringLiteral("33"));
    EXPECT_EQ(usb->Chk_Series[0]->text(), Texts::require(10159));
    EXPECT_FALSE(usb->Chk_Series[1]->isHidden());
    EXPECT_TRUE(usb->Chk_Series[2]->isHidden());
    // Unticking a box hides its series.
    usb->Chk_Series[1]->setChecked(false);
    EXPECT_FALSE(usb->Chart2D1_Potencias->seriesShown(1));
    shot(usb, QStringLiteral("workspace_dialog_kind2_power.png"));
    usb->Pb_Boton2_Click(0);
    shot(usb, QStringLiteral("workspace_dialog_kind2_inside.png"));
    usb->Pb_Boton3_Click(1);
    EXPECT_FALSE(usb->fpSpread_Indoor->isHidden());
    EXPECT_EQ(usb->fpSpreadIndoorBook.shownSheet(), 3);
    shot(usb, QStringLiteral("workspace_dialog_kind2_table.png"));
    usb->Pb_Boton2_Click(0);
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
void expectChartAsItsLegend(Frm_USB *usb, ChartPlanView *chart)
{
    ASSERT_FALSE(chart->isHidden());
    int compared = 0;
    for (int i = 0; i < 5; ++i) {
        if (usb->Chk_Series[std::size_t(i)]->isHidden())
            continue;
        const QImage legend = usb->Img_Series[std::size_t(i)]->pixmap().toImage();
        ASSERT_FALSE(legend.isNull()) << i;
        const QColor drawn = legend.pixelColor(legend.width() / 2, legend.height() / 2); // the dot on the line
        QLineSeries *line = nullptr;
        for (QAbstractSeries *series : chart->chart()->series())
            if (series->name() == usb->Chk_Series[std::size_t(i)]->text())
                line = qobject_cast<QLineSeries *>(series);
        ASSERT_NE(line, nullptr) << usb->Chk_Series[std::size_t(i)]->text().toStdString();
        const QColor pen = line->pen().color();
        EXPECT_LT(std::abs(pen.red() - drawn.red()) + std::abs(pen.green() - drawn.green()) + std::abs(pen.blue() - drawn.blue()), 60)
            << line->name().toStdString() << ": line " << pen.name().toStdString() << ", legend " << drawn.name().toStdString();
        ++compared;
    }
    EXPECT_GE(compared, 2);
    for (QAbstractAxis *axis : chart->chart()->axes(Qt::Vertical)) {
        auto *values = qobject_cast<QValueAxis *>(axis);
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(values->tickType(), QValueAxis::TicksDynamic);
        const double step = values->tickInterval();
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9) << step;
        EXPECT_DOUBLE_EQ(std::fmod(values->tickAnchor(), step), 0.0);
    }
    // The top tick label stands half a line above the plot.
    const int labelTop = chart->y() + int(chart->chart()->plotArea().top()) - chart->fontMetrics().height() / 2;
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
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        usb->Pb_Boton2[std::size_t(tab)]->click();
        QApplication::processEvents();
        expectChartAsItsLegend(usb, std::array{usb->Chart2D1_Indoor, usb->Chart2D1_Outdoor, usb->Chart2D1_Potencias}[std::size_t(tab)]);
    }
    Frm_USB::unload();
    Tipo_Proyecto = 1;
    usb = Frm_USB::load();
    usb->Cmb_USB[2]->setCurrentIndex(usb->Cmb_USB[2]->findText(QStringLiteral("OUT#B2")));
    usb->Cmb_USB_Click(2);
    usb->show();
    usb->Pb_Analizar_Click();
    QApplication::processEvents();
    ASSERT_FALSE(usb->Chk_Series[3]->isHidden()) << "the outside humidity maximum";
    expectChartAsItsLegend(usb, usb->Chart2D1_Outdoor);
}

TEST_F(Workspace, analysisIsStoredReportedExportedAndHandedToTheDesign)
{
    Frm_Principal_NewDesign &w = start();
    LoggerFolders folders;
    Frm_USB *usb = analyseKindTwo(folders);
    ASSERT_FALSE(HasFailure());
    const QString power = usb->Fld_Power_Max->text();
    ASSERT_FALSE(power.isEmpty());

    // The record and page 9 hold the loggers' figures.
    EXPECT_EQ(ProyectoUSB.TIPO_PROYECTO2, 2);
    EXPECT_EQ(ProyectoUSB.USB_INTERNO, QStringLiteral("IN#A1"));
    EXPECT_EQ(ProyectoUSB.TD_MAX, 33);
    EXPECT_EQ(Informe_Datalogger, 1);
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
    const QDir temp(folder.file(QStringLiteral("temp")));
    for (const char *name : {"Indoor.xlsx", "Indoor_log.txt", "Outdoor.xlsx", "Outdoor_log.txt", "Indoor.jpg",
                             "Outdoor.jpg", "PowerLosses.jpg"}) {
        const QFileInfo file(temp.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.isFile() && file.size() > 0) << name;
    }
    EXPECT_FALSE(QImage(temp.filePath(QStringLiteral("PowerLosses.jpg"))).isNull());

    // Accept hands the power to the design's power page and closes the dialog.
    usb->Pb_Aceptar->click();
    EXPECT_EQ(usb->result(), QDialog::Accepted);
    EXPECT_EQ(w.powerPage()->fld_pd_desconocida2->text(), power);
    // The stabilised temperatures go; the power they give and the import button stay.
    PowerPage *page = w.powerPage();
    for (QWidget *gone : std::initializer_list<QWidget *>{page->Fld_ti, page->Fld_te, page->Lbl_Pot_Temp[0], page->Lbl_Pot_Temp[1]})
        EXPECT_TRUE(gone->isHidden()) << gone->objectName().toStdString();
    for (QWidget *kept : std::initializer_list<QWidget *>{page->MyFrame4_4_1, page->Label8, page->fld_pd_desconocida2, page->Pb_USB[1]})
        EXPECT_FALSE(kept->isHidden()) << kept->objectName().toStdString();
}

TEST_F(Workspace, everyKindLoadsAndShowsItsSetUp)
{
    start();
    for (int kind = 1; kind <= 5; ++kind) {
        Tipo_Proyecto = kind;
        USB_ModoDialogo = kind <= 2 ? -1 : 0;
        Frm_USB *usb = Frm_USB::load();
        usb->show();
        QApplication::processEvents();
        EXPECT_EQ(Tipo_Proyecto, kind);
        EXPECT_EQ(usb->Fld_TipoProyecto->text(), QString::number(kind));
        EXPECT_EQ(usb->Chk_Average->isHidden(), kind != 2 && kind != 4) << kind;
        EXPECT_FALSE(usb->Image_Armario->pixmap().isNull()) << kind;
        EXPECT_TRUE(usb->Chart2D1_Indoor->showsNoData()); // no analysis yet
        EXPECT_TRUE(usb->MyFrame_Grafico->isHidden());
        EXPECT_EQ(usb->Lbl_Armario->toPlainText(), Texts::require(10067 + 2 * kind));
        shot(usb, QStringLiteral("workspace_kind%1.png").arg(kind));
        Frm_USB::unload();
    }
    // Kind 0 loads as kind 1.
    Tipo_Proyecto = 0;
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
    QtPrompts real;
    ScopedPrompts boxes(real);
    BoxCloser closer;

    // Docked in a thermal-solution test.
    Tipo_Proyecto = 4;
    w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    Frm_USB *usb = Frm_USB::instance();
    ASSERT_NE(usb, nullptr);
    QStringList expected;
    usb->Pb_Analizar->click(); // no logger chosen
    expected << Texts::require(10065);
    choose(usb->Cmb_USB[0], QStringLiteral("BAD"));
    expected << Texts::require(10063);
    EXPECT_EQ(usb->Cmb_USB[0]->currentIndex(), 0) << "the refused logger is not left chosen";
    choose(usb->Cmb_USB[0], QStringLiteral("VOID#A1234"));
    expected << Texts::require(30271).arg(QStringLiteral("VOID"))
             << Texts::require(30272).arg(2).arg(QStringLiteral("01-03-2020.TXT (2)"));
    EXPECT_EQ(usb->Cmb_USB[0]->currentIndex(), 0);
    choose(usb->Cmb_USB[0], QStringLiteral("IN#A1"));
    choose(usb->Cmb_USB[2], QStringLiteral("IN#A1"));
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
    EXPECT_TRUE(days.startsWith(QStringLiteral(" 2 "))) << days.toStdString();
    shot(usb, QStringLiteral("workspace_docked_kind4_light.png"));

    // A period without samples: one message, and the last analysis stays on screen.
    const DateTime before = DateTime::fromDate(QDate(2019, 1, 1));
    for (int i : {0, 1})
        usb->DTPicker1[std::size_t(i)]->setValues({DateTime::noDate(), DateTime::noEnd(), before});
    usb->Pb_Analizar->click();
    expected << Texts::require(31002);
    EXPECT_EQ(joined(closer.texts), joined(expected));
    EXPECT_EQ(usb->Fld_Periodo->text(), days);
    EXPECT_EQ(usb->fld_td_max->text(), QStringLiteral("33"));
    EXPECT_EQ(usb->Lbl_Semafaro->text(), Texts::require(10228));
    EXPECT_EQ(ProyectoUSB.TD_MAX, 33);
    EXPECT_TRUE(closer.blocked.isEmpty()) << closer.blocked.join(u'|').toStdString();

    // The dialog of the design's power page: one logger is not enough for the power test.
    Frm_USB::unload();
    closer.texts.clear();
    Tipo_Proyecto = 1;
    Numero_Armarios = 1;
    Armarios[0] = Armario();
    Armarios[0].ALTO = 2000, Armarios[0].ANCHO = 1400, Armarios[0].PROFUNDO = 500;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        Frm_USB *dialog = Frm_USB::instance();
        if (!dialog)
            return;
        ran = true;
        dialog->Pb_Analizar->click();
        choose(dialog->Cmb_USB[0], QStringLiteral("IN#A1"));
        dialog->Pb_Analizar->click();
        choose(dialog->Cmb_USB[2], QStringLiteral("BAD"));
        dialog->Pb_Cancelar->click();
    });
    w.powerPage()->chk_desconocida2->setChecked(true);
    w.powerPage()->Pb_USB[1]->click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(joined(closer.texts),
              joined({Texts::require(10065), Texts::require(10105), Texts::require(10063)}));
    EXPECT_TRUE(closer.blocked.isEmpty()) << closer.blocked.join(u'|').toStdString();
    EXPECT_EQ(Frm_USB::instance(), nullptr);
}

// The logger lists show the edition's word for "NO" (text 1082); what the workspace compares and
// keeps stays "NO".
TEST_F(Workspace, theListsShowTheEditionsWordForNoAndKeepNo)
{
    for (const char *edition : {"FR", "DE", "RU"}) {
        SCOPED_TRACE(edition);
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/") + QString::fromLatin1(edition)
                                     + QStringLiteral(".tsv")));
        start();
        LoggerFolders folders;
        writeLoggers(folders);
        Tipo_Proyecto = 2;
        USB_ModoDialogo = -1;
        Frm_USB *usb = Frm_USB::load();
        ASSERT_NE(usb, nullptr);
        for (int list : {0, 2}) {
            EXPECT_EQ(usb->Cmb_USB[std::size_t(list)]->itemText(0), Texts::require(1082));
            EXPECT_NE(usb->Cmb_USB[std::size_t(list)]->itemText(0), QStringLiteral("NO"));
            EXPECT_GE(usb->Cmb_USB[std::size_t(list)]->findText(QStringLiteral("IN#A1")), 1);
        }
        // What the workspace reads from a list (loggerEntryOf): the entry kept with the item.
        for (int list : {0, 2}) {
            const QComboBox *c = usb->Cmb_USB[std::size_t(list)];
            EXPECT_EQ(loggerEntryOf(c->itemText(0), c->itemData(0).toString()), QStringLiteral("NO"));
            const int in = c->findText(QStringLiteral("IN#A1"));
            EXPECT_EQ(loggerEntryOf(c->itemText(in), c->itemData(in).toString()), QStringLiteral("IN#A1"));
        }
        Frm_USB::unload();
        window.reset();
        Catalogue::releaseConnections();
        prompts.clear();
    }
}
