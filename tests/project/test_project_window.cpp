// The project on the main window: the new-project reset, the basket grid, the colour lists,
// Save and Open through the window's controls, the chooser, the logo and the family tiles.
#include "project_test_support.h"
#include "../support/print_qt.h"
#include "../support/cooling_project.h"
#include "../support/edition_texts.h"
#include "../support/tile_ink.h"
#include "../support/main_window_fixture.h"
#include "../support/message_box_closer.h"
#include "../support/small_disk.h"
#include "../support/cooling_project.h"
#include "../support/unwritable_folder.h"

#include "../support/modal_answers.h"

#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/qt_prompts_dialog.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_drawing.h"
#include "mainwindow/command_bar_widget.h"
#include "enclosure/enclosure_page.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "thermal/solution_page.h"
#include "inputs/temperature_page.h"
#include "mainwindow/wizard_tab_widget.h"
#include "enclosure/basket_grid_panel.h"
#include "project/company_logo.h"
#include "inputs/company_logo_panel.h"
#include "enclosure/enclosure_colours_panel.h"
#include "enclosure/installation_positions_panel.h"
#include "thermal/calculation_window.h"
#include "project/new_project_dialog.h"
#include "project/project_file_lock.h"
#include "project/project_file_window.h"
#include "project/project_reset_window.h"
#include "project/project_state.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"
#include "common/tree_list_widget.h"
#include "thermal/calculation_results.h"
#include "thermal/effective_surface.h"
#include "thermal/heat_transfer.h"
#include "thermal/outdoor_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QPushButton>
#include <QKeyEvent>
#include <QLockFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QFileDialog>
#include <QTest>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <optional>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace ProjectTest;
using Kind = ScriptedPrompts::Kind;

namespace {

// Qt's warnings while it lives (a text given an argument it has no place for, say).
struct QtWarnings
{
    QtWarnings()
    {
        texts.clear();
        previous = qInstallMessageHandler(&QtWarnings::record);
    }
    ~QtWarnings() { qInstallMessageHandler(previous); }
    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("QString::")))
            texts << message;
    }
    static inline QStringList texts;
    QtMessageHandler previous = nullptr;
};

class ProjectWindow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Error_Fichero_Mostrado.clear();
        Tipo_Proyecto = 0;
    }
    QAction *tool(const char *band, const char *name) const
    {
        return window->ActiveBar2->tool(QLatin1String(band), QLatin1String(name));
    }
    void addToBasket(const QString &reference, double alto, double ancho, double profundo)
    {
        AnadirArmarioEnCesta(Numero_Armarios, Armarios, alto, ancho, profundo, QStringLiteral("CHAPA ACERO"),
                             reference, window->enclosurePage()->fpSpread_Armarios, 0, QStringLiteral("SF"));
    }

};

} // namespace

TEST_F(ProjectWindow, resetGivesTheDefaultsOfANewProject)
{
    Frm_Principal_NewDesign &w = start();
    ProjectDataPage *data = w.projectDataPage;
    TemperaturePage *temperature = w.temperaturePage();
    EnclosurePage *enclosure = w.enclosurePage();
    SolutionPage *solution = w.solutionPage();

    // Dirty the project, then reset.
    data->fld_cliente->setText(QStringLiteral("Cliente"));
    data->Chk_TipoProyecto[1]->setChecked(true);
    solution->chk_climatizacion->setChecked(true);
    Numero_Armarios = 2;
    Armarios[0].Unidades_Max_Techo = 3;
    K_Usuario = 7;
    Color_Armario = QStringLiteral("RAL 7032");
    Coeficiente_Solar_Color = 0.55;
    Informe_Climatizadores = 1;
    Rocio1 = 4.5;
    Fichero_Proyecto = QStringLiteral("/tmp/obra.CLI");
    w.powerPage()->Fld_ti->setText(QStringLiteral("40"));
    w.powerPage()->showStabilisedTemperatures(false); // as after a data-logger hand-over
    Inicializar_Proyecto_Nuevo();

    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(data->fld_cliente->text().isEmpty());
    EXPECT_EQ(data->fld_fecha->text(), NewProject::todayText());
    EXPECT_FALSE(data->Chk_TipoProyecto[0]->isChecked());
    EXPECT_FALSE(data->Chk_TipoProyecto[1]->isChecked());
    EXPECT_TRUE(data->Chk_AreaInstalacion[0]->isChecked());
    EXPECT_TRUE(data->MyFrame_1_1_2->isHidden());
    EXPECT_EQ(data->Lst_Tension->currentIndex(), 3);
    EXPECT_EQ(data->Lst_Tension->currentText(), QStringLiteral("230 V (Corriente alterna)"));
    EXPECT_EQ(data->fld_tension->text(), QStringLiteral("230"));
    EXPECT_EQ(data->fld_frecuencia->text(), QStringLiteral("50"));
    EXPECT_EQ(data->Lst_metros_pulgadas->currentIndex(), 0);
    EXPECT_TRUE(data->picResized->isHidden());
    EXPECT_TRUE(data->MyButton_Importar_Logo->isHidden());
    EXPECT_EQ(enclosure->lst_material->count(), 4);
    EXPECT_EQ(enclosure->lst_material->currentIndex(), -1);
    EXPECT_EQ(enclosure->Lst_Material_Outdoor->itemText(2), QStringLiteral("HD POLYESTER"));
    EXPECT_EQ(enclosure->lst_modo_colocacion->count(), 7);
    EXPECT_EQ(enclosure->lst_modo_colocacion->currentText(), QStringLiteral("Situado contra una pared"));
    EXPECT_TRUE(enclosure->Chk_Modo_Colocacion[1]->isChecked());
    EXPECT_TRUE(enclosure->Chk_Modo_Colocacion[1]->text().isEmpty());
    EXPECT_EQ(enclosure->C1Elastic_Modo_Colocacion[0]->toolTip(), Cargar_Texto(213));
    EXPECT_EQ(selectedColourOf(enclosure->PropertiesListColors[0]).key, QStringLiteral("RAL 7035"));
    EXPECT_EQ(enclosure->fpSpread_Armarios->property("tag").toString(), QStringLiteral("0"));
    EXPECT_EQ(enclosure->fpSpread_Armarios->rowCount(), 1);
    EXPECT_EQ(temperature->fld_td_max->text(), QStringLiteral("35"));
    EXPECT_EQ(temperature->fld_td_min->text(), QStringLiteral("10"));
    // The twins hold the same temperatures, so that a switch of scale shows them.
    EXPECT_EQ(temperature->fld_td_max_Fahrenheit->text(), QStringLiteral("95"));
    EXPECT_EQ(temperature->fld_td_min_Fahrenheit->text(), QStringLiteral("50"));
    EXPECT_EQ(temperature->Lst_Tipo_Temperatura->currentIndex(), 0);
    EXPECT_EQ(temperature->fld_Humedad->text(), QStringLiteral("70"));
    EXPECT_EQ(temperature->Fld_Radiacion->text(), QStringLiteral("1000"));
    EXPECT_TRUE(w.powerPage()->chk_desconocida->isChecked());
    EXPECT_EQ(w.powerPage()->Fld_simultaneidad->text(), QStringLiteral("80"));
    EXPECT_EQ(solution->Lst_CoeficienteSeguridad->currentText(), QStringLiteral("20 %"));
    EXPECT_FALSE(solution->chk_climatizacion->isChecked());
    EXPECT_FALSE(solution->Pb_SistemaControl[0]->isEnabled());
    EXPECT_EQ(Numero_Armarios, 0);
    EXPECT_EQ(Armarios[0].Unidades_Max_Techo, 3); // the fit limits stay
    EXPECT_EQ(K_Usuario, 0);
    // The colour shown is the project's colour: the reset leaves none of the last project's.
    EXPECT_EQ(Color_Armario, QStringLiteral("RAL 7035"));
    EXPECT_EQ(Coeficiente_Solar_Color, 0.5);
    EXPECT_EQ(Informe_Climatizadores, 0);
    EXPECT_EQ(Tipo_Proyecto, 1);
    EXPECT_EQ(ProyectoUSB.ESGRADOSCENTIGRADOS, -1);
    EXPECT_TRUE(ProyectoUSB.FECHAINICIO.isNoDate());
    // Not part of the reset.
    EXPECT_EQ(Rocio1, 4.5);
    EXPECT_EQ(Fichero_Proyecto, QStringLiteral("/tmp/obra.CLI"));
    // The measured temperatures of the last project are cleared with it.
    EXPECT_TRUE(w.powerPage()->Fld_ti->text().isEmpty());
    EXPECT_FALSE(w.powerPage()->Fld_te->isHidden());
}

TEST_F(ProjectWindow, resetInTheUnitedStatesEdition)
{
    Frm_Principal_NewDesign &w = start();
    Idioma = 6;
    Inicializar_Proyecto_Nuevo();
    EXPECT_EQ(w.projectDataPage->Lst_Frecuencia->currentText(), QStringLiteral("60"));
    EXPECT_EQ(w.projectDataPage->fld_frecuencia->text(), QStringLiteral("60"));
    EXPECT_EQ(w.projectDataPage->Lst_metros_pulgadas->currentIndex(), 1);
    EXPECT_EQ(w.temperaturePage()->Lst_Tipo_Temperatura->currentIndex(), 1);
    EXPECT_TRUE(w.temperaturePage()->Chk_Temperatura[1]->isChecked());
    EXPECT_EQ(w.temperaturePage()->fld_td_max_Fahrenheit->text(), QStringLiteral("95"));
    EXPECT_EQ(w.temperaturePage()->fld_td_min_Fahrenheit->text(), QStringLiteral("50"));
    EXPECT_EQ(w.temperaturePage()->fld_td_min->text(), QStringLiteral("10"));
    // The fields on show are those of the chosen scale.
    EXPECT_TRUE(w.temperaturePage()->fld_td_max->isHidden());
    EXPECT_FALSE(w.temperaturePage()->fld_td_max_Fahrenheit->isHidden());
    EXPECT_EQ(w.temperaturePage()->Fld_h_Pies->text(), QStringLiteral("3"));
}

TEST_F(ProjectWindow, damagedLogoCostsOneBoxAndTheResetCompletes)
{
    Frm_Principal_NewDesign &w = start();
    QFile logo(folder.file(QStringLiteral("bmp/logo_empresa.jpg")));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("not a picture");
    logo.close();
    w.projectDataPage->fld_cliente->setText(QStringLiteral("x"));
    Inicializar_Proyecto_Nuevo();
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().icon, Prompts::Icon::Critical);
    EXPECT_TRUE(w.projectDataPage->picResized->isHidden());
    EXPECT_EQ(Tipo_Proyecto, 1); // the last steps still ran
}

TEST_F(ProjectWindow, basketGridShowsTheSuite)
{
    Frm_Principal_NewDesign &w = start();
    QTableWidget *grid = w.enclosurePage()->fpSpread_Armarios;
    addToBasket(QStringLiteral("SF200.080.040"), 2000, 800, 400);
    addToBasket(QStringLiteral("SF200.060.040"), 2000, 600, 400);
    addToBasket(QStringLiteral("SF200.080.040"), 2000, 800, 400);
    addToBasket(QStringLiteral("SF180.080.040"), 1800, 800, 400); // another height
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(4017));
    EXPECT_EQ(prompts.last().icon, Prompts::Icon::Critical);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->property("tag").toString(), QStringLiteral("3"));
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("SF200.060.040"));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral(" 2000x 600x 400"));
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("Armarios de pie"));
    EXPECT_EQ(grid->item(1, 0)->background().color(), QColor(224, 224, 224));
    EXPECT_EQ(grid->item(2, 0)->background().color(), QColor(255, 255, 255));
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);

    const QString shot = QStringLiteral("/tmp/vetrisol_enclosure_page.png");
    w.resize(1280, 860);
    w.Pb_Tab_Principal_Click(1);
    QApplication::processEvents();
    w.grab().save(shot);

    EliminarArmarioEnCesta(Numero_Armarios, Armarios, grid, 0, 1);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("SF200.060.040"));
    EXPECT_EQ(grid->item(1, 0)->background().color(), QColor(224, 224, 224));
    EliminarArmarioEnCesta(Numero_Armarios, Armarios, grid, 0, 1);
    EliminarArmarioEnCesta(Numero_Armarios, Armarios, grid, 0, 1);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->property("tag").toString(), QStringLiteral("0"));
    prompts.clear();
    EliminarArmarioEnCesta(Numero_Armarios, Armarios, grid, 0, 1);
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(4021));
}

TEST_F(ProjectWindow, colourListsFollowTheMaterial)
{
    Frm_Principal_NewDesign &w = start();
    QTreeWidget *steel = w.enclosurePage()->PropertiesListColors[0];
    QTreeWidget *polyester = w.enclosurePage()->PropertiesListColors[1];
    ASSERT_EQ(steel->topLevelItemCount(), 7);
    const ColourItem unpainted = colourItemOf(steel->topLevelItem(6));
    EXPECT_EQ(unpainted.caption, QStringLiteral("Sin pintar"));
    EXPECT_EQ(unpainted.secondText, QStringLiteral("Sin pintar"));
    EXPECT_EQ(unpainted.key, QStringLiteral("No color"));
    EXPECT_EQ(colourItemOf(steel->topLevelItem(1)).data, 0.55);

    const struct { const char *material; bool list0, list1; } cases[] = {
        {"CHAPA ACERO", true, false}, {"ACERO INOXIDABLE", true, false}, {"  POLYESTER ", false, true},
        {"ALUMINIO", false, false}, {"chapa acero", false, false}, {"Madera", false, false}};
    for (const auto &c : cases) {
        ColoresArmarioVisualizar(QString::fromUtf8(c.material), steel, polyester);
        EXPECT_EQ(!steel->isHidden(), c.list0) << c.material;
        EXPECT_EQ(!polyester->isHidden(), c.list1) << c.material;
    }
    // Reloading replaces the items.
    ColoresArmarioCargar(QStringLiteral("CHAPA ACERO"), Ruta_Base_Datos(), steel);
    EXPECT_EQ(steel->topLevelItemCount(), 7);
}

TEST_F(ProjectWindow, saveAndOpenGiveBackTheControls)
{
    Frm_Principal_NewDesign &w = start();
    ProjectDataPage *data = w.projectDataPage;
    data->fld_cliente->setText(QStringLiteral("Compañía Eléctrica"));
    data->fld_proyecto->setText(QStringLiteral("Línea 4"));
    data->Chk_TipoProyecto[1]->setChecked(true);
    data->Chk_AreaInstalacion[1]->setChecked(true);
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("42"));
    w.temperaturePage()->fld_te_min->setText(QStringLiteral("-10"));
    w.powerPage()->chk_conocida->setChecked(true);
    w.powerPage()->fld_pd_conocida->setText(QStringLiteral("1500"));
    addToBasket(QStringLiteral("SF200.080.040"), 2000, 800, 400);
    addToBasket(QStringLiteral("SF200.060.040"), 2000, 600, 400);
    w.enclosurePage()->lst_modo_colocacion->setCurrentIndex(4);
    w.enclosurePage()->PropertiesListColors[0]->setCurrentItem(w.enclosurePage()->PropertiesListColors[0]->topLevelItem(4));
    K_Usuario = 0;
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);

    Inicializar_Proyecto_Nuevo();
    EXPECT_TRUE(data->fld_cliente->text().isEmpty());
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(data->fld_cliente->text(), QStringLiteral("Compañía Eléctrica"));
    EXPECT_EQ(data->fld_proyecto->text(), QStringLiteral("Línea 4"));
    EXPECT_TRUE(data->Chk_TipoProyecto[1]->isChecked());
    EXPECT_FALSE(data->Chk_TipoProyecto[0]->isChecked());
    EXPECT_TRUE(data->Chk_AreaInstalacion[1]->isChecked());
    EXPECT_EQ(w.temperaturePage()->fld_te_max->text(), QStringLiteral("42"));
    EXPECT_EQ(w.temperaturePage()->fld_te_min_Fahrenheit->text(), QStringLiteral("14"));
    EXPECT_TRUE(w.powerPage()->chk_conocida->isChecked());
    EXPECT_FALSE(w.powerPage()->chk_desconocida->isChecked());
    EXPECT_EQ(w.powerPage()->fld_pd_conocida->text(), QStringLiteral("1500"));
    EXPECT_EQ(w.enclosurePage()->lst_modo_colocacion->currentIndex(), 4);
    EXPECT_TRUE(w.enclosurePage()->Chk_Modo_Colocacion[4]->isChecked());
    EXPECT_EQ(Numero_Armarios, 2);
    EXPECT_EQ(w.enclosurePage()->fpSpread_Armarios->rowCount(), 2);
    EXPECT_EQ(w.enclosurePage()->fpSpread_Armarios->item(1, 0)->text(), QStringLiteral("SF200.060.040"));
    // The suite is drawn (as outlines: this program folder has no dwg/) in the file's colour.
    QStringList drawn;
    for (const DrawingEntity &e : w.enclosurePage()->VDPro1->drawing().entities())
        if (const auto *r = std::get_if<DrawingRectangle>(&e))
            drawn << QStringLiteral("%1,%2 %3x%4").arg(r->corner.x()).arg(r->corner.y()).arg(r->width).arg(r->height);
    EXPECT_EQ(drawn, QStringList({"0,0 800x2000", "800,0 600x2000"}));
    EXPECT_EQ(w.enclosurePage()->VDPro1->drawing().layer(QStringLiteral("0"))->colour, DrawingColour::entry(249));
    // The colour the file names is the project's colour, with its solar coefficient.
    EXPECT_EQ(selectedColourOf(w.enclosurePage()->PropertiesListColors[0]).key, QStringLiteral("RAL 6005"));
    EXPECT_EQ(Color_Armario, QStringLiteral("RAL 6005"));
    EXPECT_EQ(Coeficiente_Solar_Color, 0.85);
    EXPECT_TRUE(tool("mnuFile", "menu_guardar")->isEnabled());
    EXPECT_EQ(Error_Fichero_Mostrado, QStringLiteral("NO"));
}

TEST_F(ProjectWindow, unreadableFileLeavesANewProjectThatSavesOnlyUnderANewName)
{
    Frm_Principal_NewDesign &w = start();
    const QString path = work.filePath(QStringLiteral("roto.CLI"));
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("truncated.cli")), path));
    w.projectDataPage->fld_cliente->setText(QStringLiteral("antes"));
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(60) + QStringLiteral("\r\n") + Cargar_Texto(61));
    EXPECT_TRUE(w.projectDataPage->fld_cliente->text().isEmpty()); // reset, not half a project
    EXPECT_FALSE(tool("mnuFile", "menu_guardar")->isEnabled());
    EXPECT_EQ(Fichero_Proyecto, path);
}

TEST_F(ProjectWindow, tooLargeFileIsRefusedBeforeItIsRead)
{
    Frm_Principal_NewDesign &w = start();
    const QString path = work.filePath(QStringLiteral("grande.CLI"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes = fileBytes(fixture(QStringLiteral("layout2_two_enclosures.cli")));
        bytes.append(QByteArray(5 * 1024 * 1024, ' '));
        file.write(bytes);
    }
    w.projectDataPage->fld_cliente->setText(QStringLiteral("antes"));
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(60) + QStringLiteral("\r\n") + Cargar_Texto(31477).arg(4));
    EXPECT_TRUE(w.projectDataPage->fld_cliente->text().isEmpty());
    EXPECT_EQ(Numero_Armarios, 0);
    EXPECT_FALSE(tool("mnuFile", "menu_guardar")->isEnabled());
}

TEST_F(ProjectWindow, openThenSaveWritesBackTheFamilyOfTheFile)
{
    Frm_Principal_NewDesign &w = start();
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("layout2_two_enclosures.cli")), path));
    const auto savedFamily = [&] {
        const QString saved = work.filePath(QStringLiteral("guardado.CLI"));
        EXPECT_EQ(Escribir_Fichero_Proyecto(saved), ProjectWriteResult::Written);
        return IniFile::readString(saved, QStringLiteral("APARATO"), QStringLiteral("APARATO"));
    };
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    ASSERT_TRUE(prompts.shown().isEmpty());
    for (int family = 1; family <= 5; ++family)
        EXPECT_FALSE(w.solutionPage()->familyCheck(family)->isChecked()) << family;
    EXPECT_EQ(savedFamily(), QStringLiteral("2"));

    // Any change of a family box gives the boxes the say.
    w.solutionPage()->chk_calefactoras->setChecked(true);
    w.solutionPage()->chk_calefactoras->setChecked(false);
    EXPECT_EQ(savedFamily(), QStringLiteral("NINGUNO"));

    Proyecto_Abrir();
    Inicializar_Proyecto_Nuevo();
    EXPECT_EQ(savedFamily(), QStringLiteral("NINGUNO"));
}

TEST_F(ProjectWindow, newCommandWithTheChooser)
{
    Frm_Principal_NewDesign &w = start();
    w.projectDataPage->fld_cliente->setText(QStringLiteral("antes"));
    // The chooser answers with its second picture as soon as it is shown.
    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *chooser = qobject_cast<Frm_Nuevo *>(top))
                chooser->Image2_Click(1);
    });
    prompts.answer(Prompts::Answer::No);
    w.ActiveBar2_ToolClick(QStringLiteral("tNew"));
    EXPECT_EQ(Tipo_Proyecto, 2);
    EXPECT_TRUE(w.projectDataPage->fld_cliente->text().isEmpty());
    EXPECT_EQ(tool("StatusBar", "status2")->text(), Cargar_Texto(140));
    EXPECT_FALSE(tool("mnuFile", "menu_guardar")->isEnabled());
    EXPECT_TRUE(w.Pb_Tab_Principal[2]->isHidden()); // the screens of a data-logger test
}

// From a test project on its data-logger tab, File New and a thermal design: the new project
// opens on Project Data, without the question of leaving a thermal solution, and leaves it
// without one either.
TEST_F(ProjectWindow, newDesignFromATestProjectOpensOnProjectDataWithoutAQuestion)
{
    Frm_Principal_NewDesign &w = start();
    Tipo_Proyecto = 3;
    w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    ASSERT_FALSE(w.Picture_USB->isHidden());
    MessageBoxCloser boxes;
    QTimer chooserHand;
    QObject::connect(&chooserHand, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *chooser = qobject_cast<Frm_Nuevo *>(top); chooser && chooser->isVisible())
                chooser->Image2_Click(0); // a thermal design
    });
    chooserHand.start(40);
    tool("mnuFile", "menu_nuevo")->trigger();
    chooserHand.stop();
    QApplication::processEvents();
    EXPECT_EQ(Tipo_Proyecto, 1);
    EXPECT_TRUE(boxes.texts().filter(Texts::require(9991)).isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_FALSE(w.C1Elastic1_Principal[1]->isHidden()) << "Project Data shown";
    EXPECT_TRUE(w.C1Elastic1_Principal[6]->isHidden()) << "no Results page";
    w.Pb_Tab_Principal_Click(1);
    QApplication::processEvents();
    EXPECT_TRUE(boxes.texts().filter(Texts::require(9991)).isEmpty()) << boxes.texts().join(u'|').toStdString();
}

TEST_F(ProjectWindow, chooserLightsPicturesAndClosesOnlyThroughOne)
{
    Idioma = 0;
    Frm_Nuevo chooser;
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Nuevo Proyecto"));
    EXPECT_EQ(chooser.size(), QSize(665, 248));
    EXPECT_TRUE(chooser.OKButton->isHidden());
    EXPECT_EQ(chooser.picturesLoaded(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(chooser.Image2[k]->property("tag").toString(), QStringLiteral("\\bmp\\0%1_OFF_ES.gif").arg(k + 1));
    EXPECT_TRUE(prompts.shown().isEmpty());

    chooser.pointerOver(2);
    chooser.pointerOver(2);
    EXPECT_EQ(chooser.picturesLoaded(), 6);
    EXPECT_EQ(chooser.Image2[2]->property("tag").toString(), QStringLiteral("\\bmp\\03_ON_ES.gif"));
    chooser.pointerOver(3);
    EXPECT_EQ(chooser.picturesLoaded(), 8); // the two that change
    chooser.pointerOver(-1);
    EXPECT_EQ(chooser.picturesLoaded(), 9);

    chooser.show();
    QApplication::processEvents();
    chooser.grab().save(QStringLiteral("/tmp/vetrisol_new_project_chooser.png"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&chooser, &escape);
    chooser.close();
    EXPECT_TRUE(chooser.isVisible());
    USB_ModoDialogo = -1;
    chooser.Image2_Click(4);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(Tipo_Proyecto, 5);
    EXPECT_EQ(USB_ModoDialogo, 0);

    Idioma = 6;
    Frm_Nuevo english;
    EXPECT_EQ(english.Image2[0]->property("tag").toString(), QStringLiteral("\\bmp\\01_OFF.gif"));
}

TEST_F(ProjectWindow, logoIsFittedShownAndWritten)
{
    QLabel original, resized;
    const auto picture = [this](const char *name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(0, 120, 60));
        const QString path = work.filePath(QLatin1String(name));
        image.save(path, QByteArray(name).endsWith(".JPG") ? "JPG" : nullptr);
        return path;
    };
    const struct { const char *name; int w, h; QSize fitted; } cases[] = {
        {"ancho.bmp", 284, 52, {142, 26}}, {"cuadrado.JPG", 100, 100, {52, 52}}, {"pequeno.gif.bmp", 71, 13, {142, 26}}};
    for (const auto &c : cases) {
        Reescalar_Pictures(picture(c.name, c.w, c.h), &original, &resized);
        EXPECT_EQ(resized.pixmap().size(), c.fitted) << c.name;
        EXPECT_FALSE(resized.isHidden()) << c.name;
        QImageReader reader(logoFileToRead());
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray("bmp")) << c.name;
        EXPECT_EQ(reader.read().size(), c.fitted) << c.name;
    }
    const QByteArray logo = fileBytes(logoFileToRead());

    // Another extension, or none: nothing happens.
    Reescalar_Pictures(picture("otro.png", 300, 100), &original, &resized);
    Reescalar_Pictures(work.filePath(QStringLiteral("sinpunto")), &original, &resized);
    EXPECT_TRUE(prompts.shown().isEmpty());
    // Damaged content: one box, the previous logo kept.
    QFile broken(work.filePath(QStringLiteral("roto.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("garbage");
    broken.close();
    Reescalar_Pictures(broken.fileName(), &original, &resized);
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("  # ")));
    EXPECT_EQ(fileBytes(logoFileToRead()), logo);

    // A logo file that cannot be written: the fitted picture is shown, then the failure box.
    ASSERT_TRUE(QFile::remove(logoFileToWrite()));
    ASSERT_TRUE(QDir().mkpath(logoFileToWrite()));
    prompts.clear();
    resized.hide();
    Reescalar_Pictures(picture("ancho.bmp", 284, 52), &original, &resized);
    EXPECT_FALSE(resized.isHidden());
    ASSERT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("Error en 'Reescalar_Pictures' # ")));
}

TEST_F(ProjectWindow, familyTilesFollowThePossibleFamilies)
{
    Frm_Principal_NewDesign &w = start();
    SolutionPage *page = w.solutionPage();
    for (int family = 1; family <= 5; ++family)
        page->familyCheck(family)->setEnabled(true);
    page->chk_climatizacion->setEnabled(false);
    const QColor before = page->C1Elastic_5_2_3->textColor();
    Actualizar_Imagenes_Familias();
    EXPECT_FALSE(page->C1Elastic_5_2_2->isEnabled());
    EXPECT_EQ(page->C1Elastic_5_2_2->textColor(), QColor(255, 0, 0));
    // The caption as painted on the disabled tile: red ink, none on a possible tile.
    const auto redInk = redInkOfCaption;
    EXPECT_GT(redInk(page->C1Elastic_5_2_2), 10);
    EXPECT_EQ(redInk(page->C1Elastic_5_2_3), 0);
    EXPECT_TRUE(page->C1Elastic_5_2_3->isEnabled());
    EXPECT_EQ(page->C1Elastic_5_2_3->textColor(), before);
    EXPECT_EQ(page->C1Elastic_5_2_2->picture().toImage(),
              PageParts::programPicture(QStringLiteral("\\bmp\\Climatizadoresb.jpg")).toImage());
    EXPECT_EQ(page->C1Elastic_5_2_1->picture().toImage(),
              PageParts::programPicture(QStringLiteral("\\bmp\\ventiladores_malverton.jpg")).toImage());
    // Possible again: the page's colour comes back.
    page->chk_climatizacion->setEnabled(true);
    Actualizar_Imagenes_Familias();
    EXPECT_TRUE(page->C1Elastic_5_2_2->isEnabled());
    EXPECT_FALSE(page->C1Elastic_5_2_2->textColor().isValid());
    EXPECT_EQ(redInk(page->C1Elastic_5_2_2), 0);
}

namespace {
// The outdoor project of the sun-load case: one heavy-duty steel enclosure 2000 x 800 x 600
// against a wall, 45 °C outside, 30 °C wanted inside, 1000 W/m², 2100 W dissipated.
void fillOutdoorSunProject(Frm_Principal_NewDesign &w)
{
    w.projectDataPage->Chk_TipoProyecto[1]->click();
    AnadirArmarioEnCesta(Numero_Armarios, Armarios, 2000, 800, 600, QStringLiteral("CHAPA ACERO"),
                         QStringLiteral("ZHA200.080.060"), w.enclosurePage()->fpSpread_Armarios, 0, QStringLiteral("ZRTHD"));
    w.enclosurePage()->lst_modo_colocacion->setCurrentIndex(1);
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("45"));
    w.temperaturePage()->fld_te_min->setText(QStringLiteral("10"));
    w.temperaturePage()->fld_td_max->setText(QStringLiteral("30"));
    w.temperaturePage()->Fld_Radiacion->setText(QStringLiteral("1000"));
    w.powerPage()->chk_conocida->click();
    w.powerPage()->fld_pd_conocida->setText(QStringLiteral("2100"));
}
} // namespace

// Until a colour is clicked, the colour shown is the one the sun load uses. By hand, for the
// enclosure of fillOutdoorSunProject (W 0.8, H 2.0, D 0.6 m, against a wall):
//   sun-exposed S = 0.85·W·D + 0.5·W·H + 0.6·H·D + 0.2·H·D = 0.408 + 0.8 + 0.72 + 0.24 = 2.168 m²
//   effective surface Ae = 1.4·W·D + 0.9·W·H + 0.5·W·H + 2·0.9·H·D = 0.672 + 1.44 + 0.8 + 2.16
//                        = 5.072 m²
//   steel sheet k = 5.5 W/m²K
//   sun term with RAL 7035 (0.5): 2.168 · 1000 · 0.5 = 1084 W falling on the walls.
//   With a coefficient of 0 there is no sun term and the power to remove is the indoor one,
//   2100 + k·Ae·(45 - 30) = 2100 + 418.44 = 2518.44 W; with the shown colour's 0.5 the sun
//   adds some 350 W of it (the rest leaves the hot walls again), about an eighth more.
TEST_F(ProjectWindow, theSunLoadOfANewProjectIsThatOfTheColourShown)
{
    Frm_Principal_NewDesign &w = start();
    EnclosurePage *page = w.enclosurePage();
    fillOutdoorSunProject(w);
    QTreeWidget *steel = page->PropertiesListColors[0];
    ASSERT_FALSE(steel->isHidden());
    EXPECT_EQ(selectedColourOf(steel).key, QStringLiteral("RAL 7035"));
    EXPECT_EQ(Coeficiente_Solar_Color, 0.5);
    EXPECT_EQ(Color_Armario, QStringLiteral("RAL 7035"));

    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    QApplication::processEvents();
    const std::span<const Armario> set(Armarios.data(), std::size_t(Numero_Armarios));
    const SetDimensions block = setDimensions(Numero_Armarios, set);
    EXPECT_NEAR(solarExposedSurface(1, block), 2.168, 1e-9);
    EXPECT_NEAR(*blockEffectiveSurface(1, block), 5.072, 1e-9);
    EXPECT_EQ(heatTransferCoefficient(Numero_Armarios, set, 0), 5.5);
    OutdoorModelContext shown;
    shown.Coeficiente_Solar_Color = 0.5;
    shown.heavyDuty = true;
    OutdoorModelContext none = shown;
    none.Coeficiente_Solar_Color = 0;
    const double withSun = *insideTemperature(1, 45, 30, 2100, 1000, true, Numero_Armarios, set, shown).PSIS;
    const double withoutSun = *insideTemperature(1, 45, 30, 2100, 1000, true, Numero_Armarios, set, none).PSIS;
    EXPECT_NEAR(withoutSun, 2518.44, 1e-6);
    EXPECT_NEAR(Potencia_A_Evacuar, withSun, 1e-6);
    EXPECT_GT(Potencia_A_Evacuar, 2518.44 + 300);

    // Another colour clicked, then another material's list: the coefficient follows the list shown.
    steel->setCurrentItem(steel->topLevelItem(4));
    EXPECT_EQ(Coeficiente_Solar_Color, 0.85);
    w.Pb_Tab_Principal_Click(1);
    page->Lst_Material_Outdoor->setCurrentIndex(2); // HD polyester
    ASSERT_FALSE(page->PropertiesListColors[1]->isHidden());
    EXPECT_EQ(Coeficiente_Solar_Color, selectedColourOf(page->PropertiesListColors[1]).data);
    EXPECT_EQ(Color_Armario, selectedColourOf(page->PropertiesListColors[1]).secondText);
    page->Lst_Material_Outdoor->setCurrentIndex(3); // HD aluminium: no colour list, no colour
    EXPECT_TRUE(page->PropertiesListColors[0]->isHidden() && page->PropertiesListColors[1]->isHidden());
    EXPECT_EQ(Coeficiente_Solar_Color, 0);
    EXPECT_TRUE(Color_Armario.isEmpty());
    Numero_Armarios = 0;
}

// A heavy-duty polyester suite in RAL 7032 comes back from its file in the polyester list,
// whatever range the tree shows; a colour the list lacks is kept and told once.
TEST_F(ProjectWindow, openGivesBackTheColourOfAPolyesterSuite)
{
    Frm_Principal_NewDesign &w = start();
    EnclosurePage *page = w.enclosurePage();
    w.projectDataPage->Chk_TipoProyecto[1]->click();
    AnadirArmarioEnCesta(Numero_Armarios, Armarios, 2000, 750, 500, QStringLiteral("POLYESTER"),
                         QStringLiteral("QMH200.075.050"), page->fpSpread_Armarios, 0, QStringLiteral("QMHD"));
    page->Lst_Material_Outdoor->setCurrentIndex(2);
    QTreeWidget *polyester = page->PropertiesListColors[1];
    ASSERT_FALSE(polyester->isHidden());
    polyester->setCurrentItem(polyester->topLevelItem(1));
    ASSERT_EQ(Color_Armario, QStringLiteral("RAL 7032"));
    const QString path = work.filePath(QStringLiteral("poliester.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);

    MessageBoxCloser boxes;
    Inicializar_Proyecto_Nuevo();
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'|'));
    EXPECT_TRUE(page->PropertiesListColors[0]->isHidden());
    ASSERT_FALSE(polyester->isHidden());
    EXPECT_EQ(selectedColourOf(polyester).key, QStringLiteral("RAL 7032"));
    EXPECT_EQ(Color_Armario, QStringLiteral("RAL 7032"));
    EXPECT_EQ(Coeficiente_Solar_Color, 0.55);
    EXPECT_EQ(page->VDPro1->drawing().paletteEntry(249), selectedColourOf(polyester).value);

    // The same file naming a colour the catalogue does not hold.
    IniFile file;
    file.load(path);
    file.setValue(QStringLiteral("ARMARIO"), QStringLiteral("COLOR1"), QStringLiteral("RAL 3020"));
    ASSERT_TRUE(file.save(path));
    Inicializar_Proyecto_Nuevo();
    Proyecto_Abrir();
    EXPECT_EQ(boxes.texts(), QStringList{Cargar_Texto(31100)});
    EXPECT_FALSE(polyester->isHidden());
    EXPECT_EQ(polyester->currentItem(), nullptr);
    EXPECT_EQ(Color_Armario, QStringLiteral("RAL 3020"));
    double most = 0;
    for (int i = 0; i < polyester->topLevelItemCount(); ++i)
        most = std::max(most, colourItemOf(polyester->topLevelItem(i)).data);
    EXPECT_EQ(Coeficiente_Solar_Color, most);
    // Saved again, the file keeps the colour it named.
    const QString again = work.filePath(QStringLiteral("poliester2.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(again), ProjectWriteResult::Written);
    IniFile saved;
    ASSERT_TRUE(saved.load(again));
    EXPECT_EQ(saved.value(QStringLiteral("ARMARIO"), QStringLiteral("COLOR1")), QStringLiteral("RAL 3020"));
    Numero_Armarios = 0;
}

TEST_F(ProjectWindow, twoWindowsOnOneFileNeitherLosesTheOthersSave)
{
    QtPrompts realBoxes;
    ScopedPrompts real(realBoxes);
    ModalAnswers user;
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    const QString lock = ProjectFileSession::lockFileOf(path);
    const auto client = [&] { return IniFile::readString(path, QStringLiteral("PROJECTO"), QStringLiteral("CLIENTE")); };
    const auto status = [](Frm_Principal_NewDesign &w) {
        return w.ActiveBar2->tool(QStringLiteral("StatusBar"), QStringLiteral("status2"))->text();
    };

    // The first window saves the project: the file is its own.
    Frm_Principal_NewDesign &a = start();
    a.projectDataPage->fld_cliente->setText(QStringLiteral("Primero"));
    user.file(path);
    a.ActiveBar2_ToolClick(QStringLiteral("tSaveAs"));
    ASSERT_EQ(client(), QStringLiteral("Primero"));
    EXPECT_TRUE(QFileInfo::exists(lock));

    // The second window opens it: told once that it is in use, it takes it read-only.
    auto b = std::make_unique<Frm_Principal_NewDesign>();
    b->Form_Load(QString());
    b->show();
    QApplication::setActiveWindow(b.get());
    QApplication::processEvents();
    user.button(QMessageBox::No);  // save the current project first?
    user.file(path);
    user.button(QMessageBox::Yes); // open read-only?
    b->ActiveBar2_ToolClick(QStringLiteral("tOpen"));
    ASSERT_TRUE(user.done());
    ASSERT_EQ(user.titles.size(), 2);
    EXPECT_EQ(user.titles.last(), Cargar_Texto(31201));
    EXPECT_TRUE(user.texts.last().contains(QStringLiteral("obra.CLI")));
    EXPECT_EQ(user.folders.last(), work.path()) << "the dialog opens where the last file was";
    EXPECT_EQ(b->projectDataPage->fld_cliente->text(), QStringLiteral("Primero"));
    EXPECT_EQ(status(*b), QStringLiteral("obra.CLI") + Cargar_Texto(31206));

    // The first window changes and saves: nothing asked, the file is its own.
    QApplication::setActiveWindow(&a);
    QApplication::processEvents();
    ASSERT_EQ(Frm_Principal_NewDesign::instance(), &a);
    a.projectDataPage->fld_cliente->setText(QStringLiteral("Segundo"));
    const int boxes = user.titles.size();
    a.ActiveBar2_ToolClick(QStringLiteral("tSave"));
    EXPECT_EQ(user.titles.size(), boxes);
    EXPECT_EQ(client(), QStringLiteral("Segundo"));

    // The read-only window's Save goes to Save As; the file in use is refused there.
    QApplication::setActiveWindow(b.get());
    QApplication::processEvents();
    b->projectDataPage->fld_cliente->setText(QStringLiteral("Tercero"));
    user.file(path);
    user.button(QMessageBox::Yes); // replace the existing file?
    user.button(QMessageBox::Ok);  // it is in use
    user.file(QString());          // the dialog again: cancelled
    b->ActiveBar2_ToolClick(QStringLiteral("tSave"));
    ASSERT_TRUE(user.done());
    EXPECT_EQ(user.titles.at(user.titles.size() - 1), Cargar_Texto(31201));
    EXPECT_EQ(client(), QStringLiteral("Segundo"));

    // The first program ends: its lock goes with it.
    window.reset();
    EXPECT_FALSE(QFileInfo::exists(lock));
    QApplication::setActiveWindow(b.get());
    QApplication::processEvents();

    // Now the second window may write the file, but the file changed since it read it.
    user.file(path);
    user.button(QMessageBox::Yes);    // replace?
    user.button(QMessageBox::Cancel); // it changed: do not save
    b->ActiveBar2_ToolClick(QStringLiteral("tSave"));
    ASSERT_TRUE(user.done());
    EXPECT_EQ(user.titles.last(), Cargar_Texto(31204));
    EXPECT_EQ(client(), QStringLiteral("Segundo"));
    EXPECT_EQ(status(*b), QStringLiteral("obra.CLI") + Cargar_Texto(31206));

    user.file(path);
    user.button(QMessageBox::Yes); // replace?
    user.button(QMessageBox::Yes); // overwrite the changed file
    b->ActiveBar2_ToolClick(QStringLiteral("tSave"));
    ASSERT_TRUE(user.done());
    EXPECT_EQ(client(), QStringLiteral("Tercero"));
    EXPECT_EQ(status(*b), QStringLiteral("obra.CLI"));
    EXPECT_TRUE(QFileInfo::exists(lock));
    b.reset();
    EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST_F(ProjectWindow, chooserAndTilesAnswerTheKeyboard)
{
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
    };
    Idioma = 0;
    {
        Frm_Nuevo chooser;
        chooser.show();
        QApplication::setActiveWindow(&chooser);
        QApplication::processEvents();
        // The focus starts on the first picture, lit like one under the mouse.
        ASSERT_EQ(QApplication::focusWidget(), chooser.Image2[0]);
        EXPECT_EQ(chooser.Image2[0]->property("tag").toString(), QStringLiteral("\\bmp\\01_ON_ES.gif"));
        press(Qt::Key_Down);   // row 2, left: type 3
        EXPECT_EQ(QApplication::focusWidget(), chooser.Image2[2]);
        EXPECT_EQ(chooser.Image2[2]->property("tag").toString(), QStringLiteral("\\bmp\\03_ON_ES.gif"));
        EXPECT_EQ(chooser.Image2[0]->property("tag").toString(), QStringLiteral("\\bmp\\01_OFF_ES.gif"));
        press(Qt::Key_Right);  // row 2, right: type 2
        EXPECT_EQ(QApplication::focusWidget(), chooser.Image2[1]);
        press(Qt::Key_Tab);    // on along the rows: row 3, left: type 5
        EXPECT_EQ(QApplication::focusWidget(), chooser.Image2[4]);
        press(Qt::Key_Up);     // back up, keeping the column
        EXPECT_EQ(QApplication::focusWidget(), chooser.Image2[2]);
        press(Qt::Key_Escape); // still no way out but a choice
        EXPECT_TRUE(chooser.isVisible());
        press(Qt::Key_Return);
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_EQ(Tipo_Proyecto, 3);
    }

    // A family tile: Space ticks its family; ticking the box colours the tile as a click does.
    Frm_Principal_NewDesign &w = start();
    QApplication::setActiveWindow(&w);
    SolutionPage *s = w.solutionPage();
    const QColor plain = s->C1Elastic_5_2_3->backgroundColor();
    s->C1Elastic_5_2_3->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), s->C1Elastic_5_2_3);
    press(Qt::Key_Space);
    EXPECT_TRUE(s->chk_inter_aire->isChecked());
    const QColor chosen = s->C1Elastic_5_2_3->backgroundColor();
    EXPECT_NE(chosen, plain);
    s->chk_climatizacion->click();
    EXPECT_TRUE(s->chk_climatizacion->isChecked());
    EXPECT_EQ(s->C1Elastic_5_2_2->backgroundColor(), chosen);
    s->chk_climatizacion->click();
    EXPECT_EQ(s->C1Elastic_5_2_2->backgroundColor(), plain);
}

TEST_F(ProjectWindow, characterTheCodePageCannotHoldIsRefusedWhenTyped)
{
    QtPrompts realBoxes;
    ScopedPrompts real(realBoxes);
    ModalAnswers user;
    Frm_Principal_NewDesign &w = start();
    QApplication::setActiveWindow(&w);
    QLineEdit *client = w.projectDataPage->fld_cliente;
    client->setFocus();
    QApplication::processEvents();
    const auto typed = [&](const QString &text) {
        for (const QChar c : text) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            QApplication::sendEvent(client, &event);
        }
        QApplication::processEvents();
    };
    const auto pasted = [&](const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(client, &event);
        QApplication::processEvents();
    };
    struct Case { const char *codePage; QString refused; QString kept; };
    const Case cases[] = {
        {"windows-1252", QStringLiteral("Жд"), QStringLiteral("Société")},
        {"windows-1251", QStringLiteral("éè"), QStringLiteral("Общество")},
    };
    for (const Case &c : cases) {
        IniFile::setAnsiCodePage(c.codePage);
        client->clear();
        typed(c.kept);
        EXPECT_EQ(client->text(), c.kept);
        EXPECT_TRUE(user.titles.isEmpty());
        // Typed: refused with a message.
        user.button(QMessageBox::Ok);
        typed(c.refused.left(1));
        ASSERT_TRUE(user.done()) << c.codePage;
        EXPECT_EQ(client->text(), c.kept);
        user.texts.clear();
        // Two characters it cannot hold among others, pasted at once: one message, the rest kept.
        user.button(QMessageBox::Ok);
        pasted(QStringLiteral(" ") + c.refused + QStringLiteral("1"));
        ASSERT_TRUE(user.done()) << c.codePage;
        EXPECT_EQ(user.texts.size(), 1);
        EXPECT_TRUE(user.texts.last().contains(c.refused)) << qPrintable(user.texts.last());
        EXPECT_EQ(client->text(), c.kept + QStringLiteral(" 1"));
        EXPECT_EQ(client->cursorPosition(), client->text().size());
        user.texts.clear();
        // Pasted in the middle: the caret stays where the next letter belongs.
        client->setText(c.kept);
        client->setCursorPosition(3);
        user.button(QMessageBox::Ok);
        pasted(c.refused.left(1) + QStringLiteral("1"));
        ASSERT_TRUE(user.done()) << c.codePage;
        EXPECT_EQ(client->text(), c.kept.left(3) + QStringLiteral("1") + c.kept.mid(3));
        EXPECT_EQ(client->cursorPosition(), 4) << c.codePage;
        user.texts.clear();
        user.titles.clear();
    }
    IniFile::setAnsiCodePage("windows-1252");
}

// A project saved by one edition and opened in another whose code page lacks some of its
// letters: a key typed at the end of the customer keeps every letter there, a character that
// code page lacks is refused alone, and Ctrl+Z gives back the customer as read.
TEST_F(ProjectWindow, aKeyTypedIntoATextFromAnotherEditionKeepsItsLetters)
{
    struct Case
    {
        int savedBy;
        const char *savedCodePage;
        int openedIn;
        const char *openedCodePage;
        QString customer;
        QString lacking;
    };
    const Case cases[] = {
        {5, "windows-1251", 4, "windows-1252", QStringLiteral("ООО «Ёлка-Щит» Жёлтый"), QStringLiteral("Щ")},
        {2, "windows-1252", 5, "windows-1251", QStringLiteral("Cœur de l'usine é ç œ"), QStringLiteral("œ")},
    };
    Frm_Principal_NewDesign &w = start();
    QApplication::setActiveWindow(&w);
    QLineEdit *client = w.projectDataPage->fld_cliente;
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.customer.toStdString());
        MessageBoxCloser boxes;
        ASSERT_TRUE(loadEditionTexts(c.savedBy));
        IniFile::setAnsiCodePage(c.savedCodePage);
        client->setText(c.customer);
        ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
        ASSERT_TRUE(loadEditionTexts(c.openedIn));
        IniFile::setAnsiCodePage(c.openedCodePage);
        client->clear();
        Fichero_Proyecto = path;
        Proyecto_Abrir();
        ASSERT_EQ(client->text(), c.customer);
        boxes.clear();

        QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(client->width() - 4, client->height() / 2));
        ASSERT_EQ(client->cursorPosition(), c.customer.size());
        QTest::keyClick(client, Qt::Key_X);
        EXPECT_EQ(client->text(), c.customer + u'x');
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();

        // Typed, or pasted with a digit: the lacking character alone is refused and named.
        QKeyEvent lacking(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c.lacking);
        QApplication::sendEvent(client, &lacking);
        EXPECT_EQ(client->text(), c.customer + u'x');
        QGuiApplication::clipboard()->setText(c.lacking + u'1');
        QTest::keyClick(client, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(client->text(), c.customer + QStringLiteral("x1"));
        // Paste from the field's own menu.
        QGuiApplication::clipboard()->setText(c.lacking + u'2');
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(4, 4), client->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(client, &menuAsked);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().contains(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
                paste = action;
        ASSERT_NE(paste, nullptr);
        menu->close();
        paste->trigger();
        EXPECT_EQ(client->text(), c.customer + QStringLiteral("x12"));
        const QString told = Cargar_Texto(31600).arg(c.lacking);
        EXPECT_EQ(boxes.texts(), (QStringList{told, told, told}));

        for (int undo = 0; undo < 3 && client->text() != c.customer; ++undo)
            QTest::keyClick(client, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(client->text(), c.customer);
        QTest::keyClick(client, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(client->text(), c.customer) << "the text as read is where undo stops";
    }
    IniFile::setAnsiCodePage("windows-1252");
}

// A damaged program folder, driven as a user would: start, save, open again and walk the pages.
// A missing picture folder, or a catalogue lacking one of the tables read at start, gives one
// message in the user's words naming what is missing, and the program goes on.
TEST_F(ProjectWindow, aMissingPictureFolderOrCatalogueTableIsToldOnceByName)
{
    struct Case
    {
        const char *table; // empty: the bmp folder is missing
    };
    const Case cases[] = {{""}, {"COLORES_ARMARIOS"}, {"CONTROL"}, {"TREEVIEW_DISSIPATED_POWER"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        ProgramFolder damaged;
        ProgramPaths::setProgramFolder(damaged.path());
        Catalogue::releaseConnections();
        const QString catalogue = damaged.file(QStringLiteral("BDD/VETRISOL6.sqlite"));
        QString expected;
        if (table.isEmpty()) {
            ASSERT_TRUE(QDir(damaged.file(QStringLiteral("bmp"))).removeRecursively());
            expected = Cargar_Texto(31604).arg(damaged.file(QStringLiteral("bmp")));
        } else {
            const QString linked = QFileInfo(catalogue).symLinkTarget();
            ASSERT_TRUE(QFile::remove(catalogue));
            ASSERT_TRUE(QFile::copy(linked, catalogue));
            QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
                db.setDatabaseName(catalogue);
                ASSERT_TRUE(db.open());
                QSqlQuery drop(db);
                ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE \"%1\"").arg(table))) << drop.lastError().text().toStdString();
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("damage"));
            expected = Cargar_Texto(31603).arg(catalogue, table);
        }
        MessageBoxCloser boxes;
        Frm_Principal_NewDesign &w = start();
        // Cold enough outside for heaters, whose control devices the catalogue lists.
        fillHeaterProject(w);
        const QString project = work.filePath(QStringLiteral("obra.CLI"));
        ASSERT_EQ(Escribir_Fichero_Proyecto(project), ProjectWriteResult::Written);
        Fichero_Proyecto = project;
        Proyecto_Abrir();
        for (int tab = 1; tab <= 5; ++tab) {
            w.Pb_Tab_Principal_Click(tab);
            QApplication::processEvents();
        }
        QApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList{expected});
        EXPECT_TRUE(w.isVisible());
        window.reset();
        Catalogue::releaseConnections();
    }
    ProgramPaths::setProgramFolder(folder.path());
}

// The project on a disk that filled behind the program: Ctrl+S tells the user the save failed
// and the file keeps what it held (it used to be replaced by an empty file, without a word).
TEST_F(ProjectWindow, saveOnAFullDiskKeepsTheFileAndSaysSo)
{
    if (SmallDisk::runsElsewhere())
        return;
    QtPrompts realBoxes;
    ScopedPrompts real(realBoxes);
    ModalAnswers user;
    const QString path = SmallDisk::folder() + QStringLiteral("/obra.CLI");
    Frm_Principal_NewDesign &w = start();
    w.projectDataPage->fld_cliente->setText(QStringLiteral("Primero"));
    user.file(path);
    w.ActiveBar2_ToolClick(QStringLiteral("tSaveAs"));
    ASSERT_TRUE(user.done());
    const QByteArray before = fileBytes(path);
    ASSERT_TRUE(before.contains("CLIENTE=Primero"));

    SmallDisk::fill();
    w.projectDataPage->fld_cliente->setText(QStringLiteral("Segundo"));
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    user.button(QMessageBox::Ok);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(user.done()) << "no message after the failed save";
    EXPECT_EQ(user.titles.last(), Cargar_Texto(62));
    // The box shows one line end for each CR LF.
    EXPECT_EQ(user.texts.last(), Cargar_Texto(1073) + u'\n' + Cargar_Texto(1074) + u'\n' + Cargar_Texto(31601).arg(path));
    EXPECT_EQ(fileBytes(path), before);
    // No temporary file is left beside it.
    QStringList expected{QStringLiteral("filler"), QStringLiteral("obra.CLI"),
                         QFileInfo(ProjectFileSession::lockFileOf(path)).fileName()};
    expected.sort();
    EXPECT_EQ(QDir(SmallDisk::folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

namespace {
class ProjectWindowEdition : public ProjectWindow, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ProjectWindow::SetUp();
        ASSERT_TRUE(loadEditionTexts(GetParam()));
    }
    QString status() const { return tool("StatusBar", "status2")->text(); }
    // The project fixture copied under the given name in the work folder.
    QString projectFile(const QString &name) const
    {
        const QString path = work.filePath(name);
        QFile::copy(QStringLiteral(VETRISOL_FIXTURES_DIR "/project/layout2_two_enclosures.cli"), path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }
};

// The next file dialog once armed: the folder it opens in and the name it offers, then
// cancelled.
class FileDialogWatch
{
public:
    FileDialogWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_timer.stop();
            seen = true;
            folder = dialog->directory().absolutePath();
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            dialog->reject();
        });
    }
    void arm()
    {
        seen = false;
        folder.clear();
        name.clear();
        m_timer.start();
    }
    bool seen = false;
    QString folder, name;

private:
    QTimer m_timer;
};

// HOME in a folder of its own, which has no Documents folder.
class HomeWithoutDocuments
{
public:
    HomeWithoutDocuments()
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")), m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")).toLocal8Bit());
    }
    ~HomeWithoutDocuments()
    {
        qputenv("HOME", m_home);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home, m_config;
    bool m_hadConfig;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, ProjectWindowEdition, ::testing::ValuesIn(kWalkedEditions));

// The program started with a project names its file in the status bar, as File > Open does.
TEST_P(ProjectWindowEdition, openingFromTheCommandLineNamesTheFileInTheStatusBar)
{
    MessageBoxCloser boxes;
    const QString path = projectFile(QStringLiteral("obra.CLI"));
    window = std::make_unique<Frm_Principal_NewDesign>();
    window->Form_Load(path);
    Idioma = GetParam();
    if (!window->isVisible())
        window->show();
    QApplication::processEvents();
    EXPECT_EQ(Fichero_Proyecto, path);
    EXPECT_EQ(Numero_Armarios, 2);
    EXPECT_EQ(status(), QStringLiteral("obra.CLI"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'|'));
}

// Save As on a new project opens in a folder that exists with no name filled in; on a project
// with a file it offers that file's folder and name.
TEST_P(ProjectWindowEdition, saveAsOpensInAnExistingFolderWithTheProjectsOwnName)
{
    HomeWithoutDocuments home;
    MessageBoxCloser boxes;
    start(GetParam());
    ASSERT_TRUE(Fichero_Proyecto.isEmpty());
    FileDialogWatch seen;
    seen.arm();
    tool("mnuFile", "menu_guardar_como")->trigger();
    ASSERT_TRUE(seen.seen);
    EXPECT_TRUE(QFileInfo(seen.folder).isDir()) << qPrintable(seen.folder);
    EXPECT_EQ(seen.folder, QDir(home.path()).absolutePath());
    EXPECT_EQ(seen.name, QString());

    window.reset();
    const QString path = projectFile(QStringLiteral("obra.CLI"));
    window = std::make_unique<Frm_Principal_NewDesign>();
    window->Form_Load(path);
    QApplication::processEvents();
    seen.arm();
    tool("mnuFile", "menu_guardar_como")->trigger();
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.folder, QDir(work.path()).absolutePath());
    EXPECT_EQ(seen.name, QStringLiteral("obra.CLI"));
    EXPECT_EQ(Fichero_Proyecto, path) << "cancelled: the project keeps its file";
}

// Ctrl+S does what the toolbar's Save does: on a new project it asks for a name, on a project
// with a file it saves there without asking.
TEST_P(ProjectWindowEdition, ctrlSDoesWhatTheToolbarSaveDoes)
{
    MessageBoxCloser boxes;
    Frm_Principal_NewDesign &w = start(GetParam());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_FALSE(tool("mnuFile", "menu_guardar")->isEnabled());
    FileDialogWatch seen;
    seen.arm();
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(seen.seen) << "Ctrl+S on a new project asks for a name";

    // Saved under a name, Save is on and the key saves without a dialog.
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    ModalAnswers user;
    user.file(path);
    tool("tbStandard", "tSave")->trigger();
    ASSERT_TRUE(user.done());
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_TRUE(tool("mnuFile", "menu_guardar")->isEnabled());
    w.projectDataPage->fld_cliente->setText(QStringLiteral("Cliente del teclado"));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    seen.arm();
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(seen.seen);
    QApplication::processEvents();
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("PROJECTO"), QStringLiteral("CLIENTE")),
              QStringLiteral("Cliente del teclado"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'|'));
}

// A catalogue that is missing, empty or damaged when the program starts: one box in the
// edition's words names the file and what is wrong; a project saved with it and opened
// without it keeps its colours and every value it read when it is saved again.
TEST_F(ProjectWindow, aCatalogueThatCannotBeUsedIsToldOnceAndAProjectKeepsItsValues)
{
    Frm_Principal_NewDesign &w = start();
    w.projectDataPage->Chk_TipoProyecto[1]->click();
    EnclosurePage *page = w.enclosurePage();
    AnadirArmarioEnCesta(Numero_Armarios, Armarios, 2000, 750, 500, QStringLiteral("POLYESTER"),
                         QStringLiteral("QMH200.075.050"), page->fpSpread_Armarios, 0, QStringLiteral("QMHD"));
    page->Lst_Material_Outdoor->setCurrentIndex(2);
    page->PropertiesListColors[1]->setCurrentItem(page->PropertiesListColors[1]->topLevelItem(1));
    ASSERT_EQ(Color_Armario, QStringLiteral("RAL 7032"));
    const QString path = work.filePath(QStringLiteral("colores.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
    IniFile written;
    ASSERT_TRUE(written.load(path));
    ASSERT_FALSE(written.value(QStringLiteral("ARMARIO"), QStringLiteral("COLOR0")).isEmpty());
    window.reset();
    Numero_Armarios = 0;

    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    const QString catalogue = folder.file(QStringLiteral("BDD/VETRISOL6.sqlite"));
    const QString shown = QDir::toNativeSeparators(catalogue);
    struct Case { QByteArray content; bool exists; int text; };
    const Case cases[] = {{{}, false, 31471}, {{}, true, 31472}, {QByteArray(5000, 'x'), true, 31474}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QFile::remove(catalogue);
        if (c.exists) {
            QFile file(catalogue);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        Catalogue::releaseConnections();
        MessageBoxCloser boxes;
        window = std::make_unique<Frm_Principal_NewDesign>();
        window->Form_Load(QString());
        Idioma = 1;
        window->show();
        QApplication::processEvents();
        ASSERT_EQ(boxes.texts().size(), 1) << qPrintable(boxes.texts().join(u'|'));
        EXPECT_EQ(boxes.texts().front(), Cargar_Texto(c.text).arg(shown));
        for (const QString &text : boxes.texts().front().split(u' '))
            EXPECT_FALSE(text.startsWith(QLatin1String("-2147"))) << qPrintable(text);

        // Open and Save without the catalogue: no further box, the file's values kept.
        boxes.clear();
        Fichero_Proyecto = path;
        Proyecto_Abrir();
        const QString again = work.filePath(QStringLiteral("again.CLI"));
        ASSERT_EQ(Escribir_Fichero_Proyecto(again), ProjectWriteResult::Written);
        EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'|'));
        IniFile saved;
        ASSERT_TRUE(saved.load(again));
        // PD: the equipment method writes its unset power as 0 once read, with a catalogue too;
        // FECHAGUARDADO: the time of the save.
        for (const QString &section : written.sections())
            for (const QString &key : written.keys(section))
                if (key != QLatin1String("PD") && key != QLatin1String("FECHAGUARDADO"))
                    EXPECT_EQ(saved.value(section, key), written.value(section, key)) << qPrintable(section + u'.' + key);
        window.reset();
        Numero_Armarios = 0;
    }
}

// Lock files beside a project, opened through the window: one that cannot be read as a lock
// (empty, cut short, other bytes, a folder that cannot be removed) is left from a copy that
// ended and opens the project without a word; a lock of another copy is named in the box with
// how to let it go.
TEST_F(ProjectWindow, aLockFileThatIsNoLockIsStaleAndAHeldFileNamesItsLock)
{
    QtPrompts realBoxes;
    ScopedPrompts real(realBoxes);
    ModalAnswers user;
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    const QString lock = ProjectFileSession::lockFileOf(path);
    start().projectDataPage->fld_cliente->setText(QStringLiteral("Mio"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
    const auto open = [&](QMessageBox::StandardButton readOnly) {
        window.reset();
        Frm_Principal_NewDesign &w = start();
        QApplication::setActiveWindow(&w);
        user.titles.clear();
        user.texts.clear();
        user.button(QMessageBox::No); // save the current project first?
        user.file(path);
        if (readOnly != QMessageBox::NoButton)
            user.button(readOnly);
        w.ActiveBar2_ToolClick(QStringLiteral("tOpen"));
        return user.done();
    };
    const auto writeLock = [&](const QByteArray &bytes) {
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QByteArray noLocks[] = {QByteArray(), QByteArray("12"), QByteArray("\x00\xff\x13garbage\n\n", 12)};
    for (const QByteArray &bytes : noLocks) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        writeLock(bytes);
        ASSERT_TRUE(open(QMessageBox::NoButton));
        EXPECT_FALSE(user.titles.contains(Cargar_Texto(31201))) << qPrintable(user.texts.join(u'|'));
        EXPECT_EQ(window->projectDataPage->fld_cliente->text(), QStringLiteral("Mio"));
        qint64 pid = 0;
        QString host, application;
        EXPECT_TRUE(QLockFile(lock).getLockInfo(&pid, &host, &application)) << "taken over";
        EXPECT_EQ(pid, QCoreApplication::applicationPid());
    }
    window.reset();
    ASSERT_FALSE(QFileInfo::exists(lock));
    ASSERT_TRUE(QDir().mkpath(lock + QStringLiteral("/inside")));
    ASSERT_TRUE(open(QMessageBox::NoButton));
    EXPECT_FALSE(user.titles.contains(Cargar_Texto(31201))) << qPrintable(user.texts.join(u'|'));
    EXPECT_EQ(window->projectDataPage->fld_cliente->text(), QStringLiteral("Mio"));
    window.reset();
    ASSERT_TRUE(QDir(lock).removeRecursively());

    // A live lock of a copy on another computer: held, and the box says where its lock is.
    writeLock(QByteArray("4242\nvetrisol7\notherhost\n"));
    ASSERT_TRUE(open(QMessageBox::No));
    ASSERT_EQ(user.titles.size(), 2);
    EXPECT_EQ(user.titles.last(), Cargar_Texto(31201));
    EXPECT_TRUE(user.texts.last().contains(QStringLiteral("otherhost, 4242")));
    EXPECT_TRUE(user.texts.last().contains(Cargar_Texto(31476).arg(QDir::toNativeSeparators(lock))))
        << qPrintable(user.texts.last());
    EXPECT_TRUE(QFileInfo::exists(lock));
}

// A file over the size bound, or one holding NUL bytes, opened: the box says which, and the
// project is a new one that Save does not write over the file.
// A project written again by a Windows editor as "Unicode" (UTF-16 with a byte-order mark, either
// byte order) opens with its accents, whatever code page it names.
TEST_F(ProjectWindow, aProjectSavedAsUtf16WithItsMarkOpens)
{
    Frm_Principal_NewDesign &w = start();
    const QString customer = QStringLiteral("Société Œuvre");
    w.projectDataPage->fld_cliente->setText(customer);
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
    QFile source(path);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString text = IniFile::decode(source.readAll(), "1252");
    source.close();
    ASSERT_TRUE(text.contains(QStringLiteral("CODEPAGE=1252")));
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(int(encoding));
        QStringEncoder encode(encoding, QStringEncoder::Flag::WriteBom);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(encode(text));
        file.close();
        w.projectDataPage->fld_cliente->clear();
        MessageBoxCloser boxes;
        Fichero_Proyecto = path;
        Proyecto_Abrir();
        EXPECT_EQ(boxes.texts(), QStringList());
        EXPECT_EQ(w.projectDataPage->fld_cliente->text(), customer);
    }
}

TEST_F(ProjectWindow, openNamesWhyAFileIsNoProjectFile)
{
    Frm_Principal_NewDesign &w = start();
    w.projectDataPage->fld_cliente->setText(QStringLiteral("Mio"));
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
    QFile source(path);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray project = source.readAll();
    source.close();

    struct Case { QByteArray bytes; QString cause; };
    QByteArray withNul = project;
    withNul.insert(project.indexOf("CLIENTE"), '\0');
    const Case cases[] = {
        {project + QByteArray(IniFile::MaxFileSize, ' '), Cargar_Texto(31477).arg(4)},
        {withNul, Cargar_Texto(31478)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cause.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        MessageBoxCloser boxes;
        Fichero_Proyecto = path;
        QtWarnings warnings;
        Proyecto_Abrir();
        EXPECT_EQ(warnings.texts, QStringList());
        EXPECT_EQ(boxes.texts(), QStringList{Cargar_Texto(60) + u'\n' + c.cause}); // the box shows one line end
        EXPECT_TRUE(w.projectDataPage->fld_cliente->text().isEmpty());
        EXPECT_FALSE(w.ActiveBar2->tool(QStringLiteral("mnuFile"), QStringLiteral("menu_guardar"))->isEnabled());
        EXPECT_EQ(QFileInfo(path).size(), c.bytes.size());
    }
}

// A file written elsewhere holding one equipment line twice, opened and saved again: the two
// quantities are kept as their sum; a repeat with another power is told, the last one kept.
TEST_F(ProjectWindow, aRepeatedEquipmentLineIsKeptAsItsSumOrTold)
{
    start();
    const QString path = work.filePath(QStringLiteral("repetida.CLI"));
    const auto openAndSave = [&](const QByteArray &count, const QByteArray &extra, QStringList &shown) {
        QByteArray bytes = fileBytes(fixture(QStringLiteral("layout2_two_enclosures.cli")));
        bytes.replace("NUMERO= 4", "NUMERO= " + count);
        bytes.replace("[ARMARIO]", extra + "\r\n[ARMARIO]");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        MessageBoxCloser boxes;
        Fichero_Proyecto = path;
        Proyecto_Abrir();
        const QString again = work.filePath(QStringLiteral("otra.CLI"));
        EXPECT_EQ(Escribir_Fichero_Proyecto(again), ProjectWriteResult::Written);
        shown = boxes.texts();
        IniFile saved;
        EXPECT_TRUE(saved.load(again));
        return saved;
    };
    const auto linesOf = [](const IniFile &saved, int kind, int model) {
        QStringList quantities;
        for (const QString &section : saved.sections())
            if (section.startsWith(QLatin1String("POTENCIA_"))
                && saved.value(section, QStringLiteral("TIPO")).trimmed() == QString::number(kind)
                && saved.value(section, QStringLiteral("MODELO")).trimmed() == QString::number(model))
                quantities << saved.value(section, QStringLiteral("CANTIDAD")).trimmed() + u'/'
                                  + saved.value(section, QStringLiteral("CANTIDAD2")).trimmed();
        return quantities;
    };

    QStringList shown;
    IniFile saved = openAndSave("5", "[POTENCIA_4]\r\nTIPO=4\r\nMODELO=2\r\nCANTIDAD=2\r\nVOLTAJE=1\r\n"
                                     "SIMULTANEIDAD=80\r\n", shown);
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(u'|'));
    EXPECT_EQ(linesOf(saved, 4, 2), QStringList{QStringLiteral("5/")});

    const QByteArray other = "[POTENCIA_4]\r\nTIPO=19\r\nMODELO=1\r\nCANTIDAD=1\r\nCANTIDAD2=150\r\n"
                             "DESCRIPCION=Variador\r\nSIMULTANEIDAD=90\r\n\r\n";
    // The same line again with the same power: added.
    saved = openAndSave("6", other + QByteArray(other).replace("_4]", "_5]").replace("CANTIDAD=1", "CANTIDAD=2"), shown);
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(u'|'));
    EXPECT_EQ(linesOf(saved, 19, 1), QStringList{QStringLiteral("3/150")});
    // With another power: told, the last one kept.
    saved = openAndSave("6", other + QByteArray(other).replace("_4]", "_5]").replace("=150", "=200"), shown);
    EXPECT_EQ(shown, QStringList{Cargar_Texto(31479).arg(1)});
    EXPECT_EQ(linesOf(saved, 19, 1), QStringList{QStringLiteral("1/200")});
    EXPECT_EQ(linesOf(saved, 4, 2), QStringList{QStringLiteral("3/")});
}

// File > Open from the results or the reports page, No to saving first, then No to losing the
// thermal solution: the whole Open is given up; the project, its results and the page on show
// stay as they were.
TEST_F(ProjectWindow, openGivenUpOnTheSolutionQuestionKeepsTheResultsOnShow)
{
    const QString other = work.filePath(QStringLiteral("otra.CLI"));
    ASSERT_TRUE(QFile::copy(fixture(QStringLiteral("layout2_two_enclosures.cli")), other));
    for (const int page : {5, 6}) {
        SCOPED_TRACE(page);
        Frm_Principal_NewDesign &w = start();
        fillCoolingProject(w);
        w.projectDataPage->fld_cliente->setText(QStringLiteral("Cliente de antes"));
        for (int tab = 1; tab <= 4; ++tab)
            w.Pb_Tab_Principal_Click(tab);
        w.solutionPage()->chk_climatizacion->setChecked(true);
        w.Pb_Tab_Principal[5]->click();
        w.Pb_Tab_Principal[page]->click();
        QApplication::processEvents();
        QWidget *output = page == 5 ? static_cast<QWidget *>(frm_resultados::instance()) : frm_ver::instance();
        ASSERT_FALSE(w.C1Elastic1_Principal[page + 1]->isHidden());
        ASSERT_TRUE(output->isVisible());
        const QString shown = frm_resultados::instance()->text2->toPlainText();
        ASSERT_FALSE(shown.isEmpty());
        const QString status = tool("StatusBar", "status2")->text();

        QtPrompts realBoxes;
        ScopedPrompts real(realBoxes);
        ModalAnswers user;
        user.button(QMessageBox::No); // save the current project first?
        user.file(other);
        user.button(QMessageBox::No); // the thermal solution will be deleted
        tool("mnuFile", "menu_abrir")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(user.done());
        ASSERT_EQ(user.texts.size(), 2);
        EXPECT_EQ(user.texts.last(), Cargar_Texto(9991));
        EXPECT_FALSE(w.C1Elastic1_Principal[page + 1]->isHidden()) << "the page stays on show";
        EXPECT_TRUE(output->isVisible()) << "with its results";
        EXPECT_EQ(frm_resultados::instance()->text2->toPlainText(), shown);
        EXPECT_EQ(Informe_Climatizadores, 1);
        EXPECT_EQ(w.projectDataPage->fld_cliente->text(), QStringLiteral("Cliente de antes"));
        EXPECT_TRUE(Fichero_Proyecto.isEmpty());
        EXPECT_EQ(tool("StatusBar", "status2")->text(), status);
        window.reset();
        Numero_Armarios = 0;
    }
}

// A Save As that cannot write (a folder the user may not write into, a name the system
// refuses) leaves the project in its file: the status bar names that file, also while the box
// says that the new one could not be made, and the next Save writes there.
TEST_F(ProjectWindow, aFailedSaveAsLeavesTheProjectInItsFile)
{
    QtPrompts realBoxes;
    ScopedPrompts real(realBoxes);
    Frm_Principal_NewDesign &w = start();
    const QString path = work.filePath(QStringLiteral("obra.CLI"));
    ModalAnswers user;
    user.file(path);
    tool("mnuFile", "menu_guardar_como")->trigger();
    ASSERT_TRUE(user.done());
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_EQ(tool("StatusBar", "status2")->text(), QStringLiteral("obra.CLI"));
    // The box that says the file could not be made: what the status bar says while it is
    // open, then closed with its OK.
    QStringList whileBoxes;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        whileBoxes << tool("StatusBar", "status2")->text();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
    });
    look.start(10);

    const QString closed = work.filePath(QStringLiteral("cerrada"));
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("cerrada")));
    struct Case { QString target; bool unwritable; };
    const Case cases[] = {
        {closed + QStringLiteral("/nueva.CLI"), true},
        // Typed with a folder that is not there: no file can be made under that name.
        {work.filePath(QStringLiteral("falta/nueva.CLI")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.target));
        std::optional<UnwritableFolder> guard;
        if (c.unwritable)
            guard.emplace(closed);
        whileBoxes.clear();
        user.file(c.target);
        tool("mnuFile", "menu_guardar_como")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(user.done());
        EXPECT_EQ(whileBoxes, QStringList{QStringLiteral("obra.CLI")});
        EXPECT_FALSE(QFileInfo::exists(c.target));
        EXPECT_EQ(tool("StatusBar", "status2")->text(), QStringLiteral("obra.CLI"));
        EXPECT_EQ(Fichero_Proyecto, path);
    }
    w.projectDataPage->fld_cliente->setText(QStringLiteral("Guardado luego"));
    tool("tbStandard", "tSave")->trigger();
    EXPECT_EQ(IniFile::readString(path, QStringLiteral("PROJECTO"), QStringLiteral("CLIENTE")),
              QStringLiteral("Guardado luego"));
}

// A project reopened shows on its enclosure page the range of the basket's last enclosure,
// with its reference, so that Add puts in an enclosure of that range, whatever range the
// installation type and area of the project would choose by themselves.
TEST_F(ProjectWindow, aReopenedProjectsEnclosurePageStandsOnTheRangeOfItsBasket)
{
    struct Case { bool publicArea; QString range; QStringList references; QString byItself; };
    const Case cases[] = {
        // ZRTHD plain, where an outdoor public area chooses ZRTHD anti-posting.
        {true, QStringLiteral("2001"), {QStringLiteral("ZHP150.060.040")}, QStringLiteral("2000")},
        // An SF suite, where an outdoor private area chooses V7NHD stainless.
        {false, QStringLiteral("3010"), {QStringLiteral("SF200.080.040"), QStringLiteral("SF200.060.040")},
         QStringLiteral("2004")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.range));
        QtPrompts realBoxes;
        ScopedPrompts real(realBoxes);
        Frm_Principal_NewDesign &w = start();
        EnclosurePage *page = w.enclosurePage();
        TreeList *tree = page->dxTreeList2;
        const auto nodeOf = [&](const QString &range) -> QTreeWidgetItem * {
            for (QTreeWidgetItem *node : tree->allNodes())
                if (node->childCount() == 0 && tree->value(node, QStringLiteral("ID_ENCLOSURE")).toString() == range)
                    return node;
            return nullptr;
        };
        const auto chosenRange = [&] {
            return page->Nodo_Armario_Seleccionado
                       ? tree->value(page->Nodo_Armario_Seleccionado, QStringLiteral("ID_ENCLOSURE")).toString()
                       : QString();
        };
        w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
        w.projectDataPage->Chk_AreaInstalacion[c.publicArea ? 0 : 1]->setChecked(true);
        ASSERT_EQ(chosenRange(), c.byItself);
        w.fld_estat->clear(); // the enclosure page of a project whose data are not complete
        w.Pb_Tab_Principal[1]->click();
        QApplication::processEvents();
        ASSERT_FALSE(w.C1Elastic1_Principal[2]->isHidden());
        for (const QString &reference : c.references) {
            tree->setCurrentItem(nodeOf(c.range));
            ASSERT_EQ(chosenRange(), c.range);
            page->Lst_Referencia->setCurrentIndex(page->Lst_Referencia->findText(reference));
            page->Pb_Anadir->click();
        }
        ASSERT_EQ(Numero_Armarios, c.references.size());
        const QString path = work.filePath(c.range + QStringLiteral(".CLI"));
        ModalAnswers user;
        user.file(path);
        tool("mnuFile", "menu_guardar_como")->trigger();
        ASSERT_TRUE(user.done());

        // The page left on another range, and the project opened again.
        tree->setCurrentItem(nodeOf(c.byItself));
        ASSERT_EQ(chosenRange(), c.byItself);
        user.button(QMessageBox::No); // save the current project first?
        user.file(path);
        tool("mnuFile", "menu_abrir")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(user.done());
        ASSERT_EQ(Numero_Armarios, c.references.size());
        EXPECT_EQ(chosenRange(), c.range);
        EXPECT_EQ(tree->currentItem(), nodeOf(c.range));
        EXPECT_EQ(page->Lst_Referencia->currentText(), c.references.last());

        w.fld_estat->clear();
        w.Pb_Tab_Principal[1]->click();
        QApplication::processEvents();
        if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS"))
            w.grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/reopened_range_%1.png").arg(c.range));
        page->Pb_Anadir->click();
        ASSERT_EQ(Numero_Armarios, c.references.size() + 1);
        EXPECT_EQ(Armarios[Numero_Armarios - 1].REFERENCIA, c.references.last());
        window.reset();
        Numero_Armarios = 0;
    }
}

// One colour, one drawing: the suite the user drew and coloured by hand looks the same after
// the project is saved and opened again, outdoors (the colour list shown) and indoors (no
// colour list, so no colour).
TEST_F(ProjectWindow, theSuiteDrawsTheSameByHandAndFromItsFile)
{
    for (const bool indoor : {false, true}) {
        SCOPED_TRACE(indoor ? "indoor" : "outdoor");
        Frm_Principal_NewDesign &w = start();
        ProjectDataPage *data = w.projectDataPage;
        data->Chk_TipoProyecto[indoor ? 0 : 1]->setChecked(true);
        w.powerPage()->chk_conocida->setChecked(true);
        w.powerPage()->fld_pd_conocida->setText(QStringLiteral("500"));
        addToBasket(QStringLiteral("SF200.080.040"), 2000, 800, 400);
        addToBasket(QStringLiteral("SF200.060.040"), 2000, 600, 400);
        Drawing &drawing = w.enclosurePage()->VDPro1->drawing();
        CargarPlanoAutocad(Numero_Armarios, Armarios, drawing, 0);
        // The light grey of the steel list, as a user picks it (the list is hidden indoors).
        QTreeWidget *steel = w.enclosurePage()->PropertiesListColors[0];
        QTreeWidgetItem *light = nullptr;
        for (int i = 0; i < steel->topLevelItemCount() && !light; ++i)
            if (colourItemOf(steel->topLevelItem(i)).key == QLatin1String("RAL 7035"))
                light = steel->topLevelItem(i);
        ASSERT_TRUE(light);
        steel->setCurrentItem(nullptr);
        steel->setCurrentItem(light);
        EXPECT_EQ(steel->isHidden(), indoor);
        const QColor lines = drawing.resolve(DrawingColour(), QStringLiteral("0"));
        const QColor ground = drawing.backgroundColour();
        EXPECT_EQ(lines == colourItemOf(light).value, !indoor);

        const QString path = work.filePath(QStringLiteral("colour.CLI"));
        ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
        Inicializar_Proyecto_Nuevo();
        Fichero_Proyecto = path;
        Proyecto_Abrir();
        QApplication::processEvents();
        EXPECT_EQ(Numero_Armarios, 2);
        EXPECT_EQ(steel->isHidden(), indoor);
        EXPECT_EQ(drawing.resolve(DrawingColour(), QStringLiteral("0")), lines);
        EXPECT_EQ(drawing.backgroundColour(), ground);
        window.reset();
        Numero_Armarios = 0;
    }
}
