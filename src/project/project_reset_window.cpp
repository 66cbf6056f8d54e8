#include "common/picture_format.h"
#include "project/project_reset_window.h"

#include "common/error_box.h"
#include "common/mouse_pointer_widget.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "common/version_helpers.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_page.h"
#include "common/page_parts_widget.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "thermal/solution_page.h"
#include "inputs/temperature_page.h"
#include "power/equipment_list.h"
#include "power/equipment_tree_panel.h"
#include "project/basket_grid_panel.h"
#include "project/company_logo.h"
#include "project/enclosure_colours_panel.h"
#include "project/installation_positions_panel.h"
#include "project/new_project_defaults.h"
#include "project/project_pages_host.h"
#include "selection/heating/control_devices.h"
#include "project/project_state.h"
#include "report/report_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

void setOptionChecked(QAbstractButton *button, bool on)
{
    if (!button || button->isChecked() == on)
        return;
    if (!on && button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(on);
}

void fillList(QComboBox *list, const QStringList &entries)
{
    // Filling a list chooses nothing: no change handler runs.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1);
}

namespace {
// A failing step shows the failure's text alone and the reset goes on.
void step(const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        const Failure failure = currentFailure();
        Prompts::instance().message(failure.description(), QString(), Prompts::Icon::Critical,
                                    Prompts::Buttons::Ok);
    }
}
} // namespace

void Inicializar_Proyecto_Nuevo()
{
    ProjectPagesHost *w = projectPagesHost();
    if (!w || !w->projectDataPage())
        return;
    ProjectDataPage *data = w->projectDataPage();
    const bool us = Idioma == 6;

    w->whenShown([] { setBusyPointer(); });                                                 // 1
    step([] { Numero_Equipos = 1; });                                                       // 2
    step([&] {                                                                              // 3
        for (QLineEdit *box : {data->fld_cliente, data->fld_responsable, data->fld_proyecto, data->fld_lugar})
            box->clear();
    });
    step([&] { data->fld_fecha->setText(NewProject::todayText()); });                       // 4
    step([&] {                                                                              // 5
        data->Lbl_metros_pulgadas->setText(Texts::require(9200));
        fillList(data->Lst_metros_pulgadas, NewProject::lengthUnitEntries());
    });
    step([&] {                                                                              // 6
        setOptionChecked(data->Chk_TipoProyecto[0], false);
        setOptionChecked(data->Chk_TipoProyecto[1], false);
    });
    step([&] {                                                                              // 7
        setOptionChecked(data->Chk_AreaInstalacion[0], true);
        setOptionChecked(data->Chk_AreaInstalacion[1], false);
        data->MyFrame_1_1_2->hide();
        if (Es_Version_6_0() != 0) {
            setOptionChecked(data->Chk_TipoProyecto[0], true);
            data->Chk_TipoProyecto[1]->hide();
        }
    });
    step([&] {                                                                              // 8
        fillList(data->Lst_Tension, NewProject::voltageEntries());
        data->Lst_Tension->setCurrentIndex(NewProject::VoltageIndex);
    });
    step([&] {                                                                              // 9
        data->fld_tension->setText(QStringLiteral("230"));
        data->fld_frecuencia->setText(QStringLiteral("50"));
    });
    step([&] {                                                                              // 10
        fillList(data->Lst_Frecuencia, NewProject::frequencyEntries());
        data->Lst_Frecuencia->setCurrentIndex(NewProject::frequencyIndex(Idioma));
        data->fld_frecuencia->setText(NewProject::frequencyText(Idioma));
    });
    step([&] { data->fld_intensidad->setText(QStringLiteral("200")); });                    // 11
    step([&] {                                                                              // 12: the company logo
        const QString logo = logoFileToRead();
        if (QFileInfo(logo).isFile()) {
            const QImage picture = readPictureByContent(logo);
            if (picture.isNull())
                throw Failure(481, QStringLiteral("Vetrisol"), QStringLiteral("Invalid picture: ") + logo);
            data->picResized->setPixmap(QPixmap::fromImage(picture));
            data->picResized->resize(LogoWidth, LogoHeight);
            data->picResized->show();
        } else {
            data->picResized->hide();
        }
        data->picResized->setStyleSheet(QStringLiteral("background: white;"));
    });
    step([&] {                                                                              // 13
        for (PageFrame *frame : data->MyFrame_1_1) {
            frame->setCaptionPointSize(12);
            frame->update();
        }
    });
    step([&] {                                                                              // 14
        data->picResized->hide();
        data->MyButton_Importar_Logo->hide();
    });
    // The window is shown before the pages that are not on show are filled and the catalogue
    // is read for them.
    step([&] { w->showWindow(); });                                                         // 16
    w->runWorkAfterShow();
    EnclosurePage *enclosure = w->enclosurePage();
    TemperaturePage *temperature = w->temperaturePage();
    PowerPage *power = w->powerPage();
    SolutionPage *solution = w->solutionPage();
    step([&] { enclosure->loadCatalogueTree(); });                                          // 15
    step([&] {                                                                              // 17
        QTreeWidgetItem *node = enclosure->dxTreeList2->topLevelItem(0);
        for (int level = 1; node && level < 4; ++level)
            node = node->child(0);
        if (node)
            enclosure->dxTreeList2_OnChangeNode(nullptr, node);
    });
    step([&] { data->Lst_metros_pulgadas->setCurrentIndex(NewProject::lengthUnitIndex(Idioma)); }); // 19
    step([&] { enclosure->MyFrame5->setGeometry(enclosure->MyFrame1->geometry()); });        // 20
    step([&] {                                                                              // 21
        const QSignalBlocker quiet(enclosure->lst_material);
        enclosure->lst_material->clear();
        for (QLineEdit *box : {enclosure->fld_alto2, enclosure->fld_ancho2, enclosure->fld_profundo2,
                               enclosure->fld_precio2})
            box->clear();
    });
    step([&] {                                                                              // 22
        fillList(enclosure->lst_material, NewProject::materialEntries());
        fillList(enclosure->Lst_Material_Outdoor, NewProject::outdoorMaterialEntries());
    });
    step([] { K_Usuario = 0; });                                                            // 23
    step([&] {                                                                              // 24
        Cargar_Modos_Colocacion();
        enclosure->lst_modo_colocacion->setCurrentIndex(NewProject::PositionIndex);
        setOptionChecked(enclosure->Chk_Modo_Colocacion[NewProject::PositionIndex], true);
    });
    for (QTreeWidget *list : enclosure->PropertiesListColors)                               // 25
        step([list] {
            if (list->topLevelItemCount() > 0)
                list->setCurrentItem(list->topLevelItem(0));
        });
    step([] { VaciarCestaDeLaCompraArmarios(); });                                          // 26
    step([&] { enclosure->VDPro1->drawing().clear(); });                                     // 27
    step([] { USB_ModoDialogo = 0; });                                                      // 28
    step([&] {                                                                              // 29
        fillList(temperature->Lst_Tipo_Temperatura, NewProject::temperatureScaleEntries());
        temperature->Lst_Tipo_Temperatura->setCurrentIndex(0);
        solution->Fld_Temperatura_Agua->setText(QStringLiteral("20"));
    });
    step([&] {                                                                              // 30
        temperature->Chk_Temperatura[0]->setText(Texts::require(6831));
        temperature->Chk_Temperatura[1]->setText(Texts::require(6832));
        setOptionChecked(temperature->Chk_Temperatura[0], true);
    });
    step([&] {                                                                              // 31
        for (QLineEdit *twin : {temperature->fld_te_max_Fahrenheit, temperature->fld_te_min_Fahrenheit,
                                temperature->fld_td_max_Fahrenheit, temperature->fld_td_min_Fahrenheit})
            twin->clear();
        temperature->fld_te_max->clear();
        temperature->fld_te_min->clear();
        temperature->fld_td_max->setText(QStringLiteral("35"));
        temperature->fld_td_min->setText(QStringLiteral("10"));
        temperature->syncTwinsFromRecord();
    });
    step([&] {                                                                              // 32
        temperature->fld_h->setText(QStringLiteral("1"));
        temperature->syncTwinsFromRecord();
    });
    if (us)                                                                                 // 33
        step([&] {
            temperature->Lst_Tipo_Temperatura->setCurrentIndex(1);
            setOptionChecked(temperature->Chk_Temperatura[1], true);
            solution->Fld_Temperatura_Agua->setText(QStringLiteral("68"));
            temperature->fld_td_max_Fahrenheit->setText(QStringLiteral("95"));
        });
    step([&] {                                                                              // 34
        temperature->fld_Humedad->show();
        if (temperature->Label6[7])
            temperature->Label6[7]->show();
        temperature->fld_Humedad->setText(QStringLiteral("70"));
    });
    step([&] { temperature->Fld_Radiacion->setText(QStringLiteral("1000")); });             // 35
    step([&] {                                                                              // 36
        setOptionChecked(power->chk_desconocida, true);
        setOptionChecked(power->chk_conocida, false);
        setOptionChecked(power->chk_desconocida2, false);
    });
    step([&] {                                                                              // 37
        power->fld_pd_conocida->clear();
        power->fld_pd_desconocida->clear();
        power->fld_pd_desconocida2->clear();
    });
    step([] {                                                                               // 38
        Te_Medida = 0;
        Ti_Medida = 0;
    });
    step([&] {
        // The measured temperatures of the last project must not give this one its power.
        power->Fld_ti->clear();
        power->Fld_te->clear();
        power->showStabilisedTemperatures(true);
    });
    step([&] { Cargar_Arbol_Potencia_Disipada(power->dxTreeList4_1); });                    // 39
    step([&] {                                                                              // 41
        power->MyFrame4_3->move(power->MyFrame4_3->x(), power->MyFrame4_2->y());
        power->MyFrame4_4->move(power->MyFrame4_4->x(), power->MyFrame4_2->y());
    });
    step([&] { power->Fld_simultaneidad->setText(QStringLiteral("80")); });                 // 42
    step([&] {                                                                              // 43
        Vaciar_Hoja(power->fpSpread_MaterialDisipaPotencia);
        power->fld_pd_desconocida->clear();
    });
    step([&] {                                                                              // 44
        fillList(solution->Lst_Unidad, NewProject::powerUnitEntries());
        solution->Lst_Unidad->setCurrentIndex(NewProject::PowerUnitIndex);
    });
    step([&] {                                                                              // 45
        fillList(solution->Lst_CoeficienteSeguridad, NewProject::safetyMarginEntries());
        solution->Lst_CoeficienteSeguridad->setCurrentIndex(NewProject::SafetyMarginIndex);
    });
    step([&] { solution->SSFrame8->move(solution->SSFrame7->x(), solution->SSFrame8->y()); }); // 46
    step([&] {                                                                              // 47
        solution->Pb_SistemaControl[0]->setEnabled(false);
        solution->Pb_SistemaControl[1]->setEnabled(false);
    });
    step([] { clearControlDeviceChoice(); });                                               // 48
    for (int family = 1; family <= 5; ++family)                                             // 49
        step([&, family] { setOptionChecked(solution->familyCheck(family), false); });
    step([&] {                                                                              // 50
        // The colour shown is the project's colour from the start; with none shown, none.
        if (!takeShownColour(enclosure->PropertiesListColors[0], enclosure->PropertiesListColors[1])) {
            Coeficiente_Solar_Color = 0;
            Color_Armario.clear();
        }
        Texto_Ubicacion.clear();
    });
    step([] {                                                                               // 51
        Tipo_Proyecto = 1;
        Aparato_Leido = 0;
        Colores_Sin_Lista = {};
    });
    step([] { ProyectoUSB = newProyectoUSB(Tipo_Proyecto); });                              // 52
    step([] {                                                                               // 53
        Informe_Ventiladores = 0;
        Informe_Climatizadores = 0;
        Informe_Intercambiador_Agua = 0;
        Informe_Intercambiador_Aire = 0;
        Informe_Resistencias = 0;
        Informe_Datalogger = 0;
    });
}
