/*
 * Joins the page checks, the family choice and the calculation run to the live controls of the
 * wizard's window. Inputs are read by object name through the installed DesignWindowHost, and the
 * project globals supply the enclosure set and carry the computed powers from one routine to the
 * next. WindowHost passes the inputs to the core routines and carries their requests back to the
 * windows, while the family choice works on the solution page directly. That choice is cut into
 * steps that fail separately but depend on their order: the powers are computed before the
 * families are decided, and the tiles are refreshed once the boxes have their final state.
 */
#include "thermal/calculation_window.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/mouse_pointer_widget.h"
#include "common/number_text.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_drawing.h"
#include "enclosure/enclosure_page.h"
#include "common/main_state.h"
#include "common/tree_list_widget.h"
#include "common/page_parts_widget.h"
#include "selection/cooling/air_conditioner_selection.h"
#include "selection/cooling/air_to_air_selection.h"
#include "selection/cooling/air_to_water_selection.h"
#include "selection/heating/control_device_dialog.h"
#include "selection/heating/heater_inputs_view.h"
#include "selection/heating/heater_panel.h"
#include "power/equipment_tree_panel.h"
#include "project/family_tiles.h"
#include "project/project_state.h"
#include "common/window_embedding_widget.h"
#include "report/report_pages.h"
#include "report/report_viewer_window.h"
#include "selection/ventilation/fan_box.h"
#include "selection/ventilation/fan_box_panel.h"
#include "selection/ventilation/fan_inputs_view.h"
#include "report/sheet.h"
#include "results/results_window.h"
#include "thermal/balance_report.h"
#include "thermal/balance_steps.h"
#include "thermal/calculation_results.h"
#include "thermal/self_convection.h"
#include "thermal/thermal_balance_window.h"
#include "thermal/calculation_run.h"
#include "thermal/design_window_host.h"
#include "thermal/dissipated_power.h"
#include "thermal/page_change.h"
#include "thermal/page_hook.h"
#include "thermal/solution_families.h"
#include "thermal/solution_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The window of the wizard's pages; nullptr while there is none.
QWidget *window()
{
    DesignWindowHost *host = designWindowHost();
    return host ? host->window() : nullptr;
}

// A host without a window counts as having no solution page, so callers have a single nullptr to
// test for.
SolutionPage *solutionPage()
{
    DesignWindowHost *host = designWindowHost();
    return host && host->window() ? host->solutionPage() : nullptr;
}

// Finds a control by object name and type. The pages are built first, because a control on an
// unbuilt page cannot be found. The result is nullptr without a window, and also when the name
// belongs to a widget of another type.
template <typename T>
T *child(const char *name)
{
    QWidget *w = window();
    if (!w)
        return nullptr;
    designWindowHost()->buildPages();
    return w->findChild<T *>(QString::fromLatin1(name));
}

// A control that is not found reads the same as an empty field, so the name given has to match the
// object name exactly.
QString fieldText(const char *name)
{
    auto *field = child<QLineEdit>(name);
    return field ? field->text() : QString();
}

bool chosen(const char *name)
{
    auto *button = child<QAbstractButton>(name);
    return button && button->isChecked();
}

// -1 stands both for a list that is not found and for QComboBox's own "nothing selected", so
// callers handle one value for the two cases.
int listIndex(const char *name)
{
    auto *list = child<QComboBox>(name);
    return list ? list->currentIndex() : -1;
}

bool indoorProject()
{
    // The "(0)" is part of the object name, not an index applied to it.
    return chosen("Chk_TipoProyecto(0)");
}

bool projectAdmitsFanBox()
{
    return Armario_Admite_Fanbox(Numero_Armarios, Armarios, indoorProject());
}

// Reads the controls anew on each call. A routine that needs values belonging together keeps one
// copy, as Calcular_Temperatura_Autoconveccion does.
DesignInputs designInputs()
{
    return readDesignInputs(window());
}

// A view of the first Numero_Armarios entries, not a copy: the count must not exceed the entries
// in Armarios, and the view must not be kept across a change of its storage.
std::span<const Armario> projectSet()
{
    return std::span<const Armario>(Armarios.data(), Numero_Armarios);
}

// The wall exchange at the maximum temperatures, stored only.
void wallExchange()
{
    const DesignInputs in = designInputs();
    Calculo_Potencia_Autoconveccion(in.fld_td_max, in.fld_te_max, 0, Numero_Armarios, projectSet(), in,
                                    balanceTargets());
}

// No equipment needed: the required-power box and its report cell say "NO".
void showNoEquipmentNeeded()
{
    // The 18 leading blanks are the same as in dissipatedPowerPanelText, so the word starts where
    // a power figure would.
    frm_resultados::instance()->Text14->setText(QString(18, u' ') + Texts::require(1082));
    Sheet &page = reportGrids().fpSpread1.sheet();
    page.setStaticText(49, 14, Texts::require(1082));
    page.clearBlock(Block{14, 50, 14, 51}, true);
}

// The plain-fan template in the ventilation sheet of the reports, with its captions.
void loadPlainFanTemplate()
{
    // Captions and sheet set-up are written only onto a template that did load.
    if (!loadReportTemplate(reportGrids().fpSpread7, fanTemplate()))
        return;
    frm_ver *viewer = frm_ver::instance();
    viewer->poner_mensajes_excel(7);
    viewer->inicializar_fpSpread(viewer->fpSpread7);
}

void showBareFailure(const Failure &failure)
{
    BalanceSteps::bare().report(failure);
}

// The page change and the calculation run on the window of the wizard's pages.
class WindowHost final : public PageChangeHost, public CalculationRunHost
{
public:
    int projectKind() const override { return Tipo_Proyecto; }
    QString estat() const override
    {
        // Without a host the mark is empty, which differs from the "NOU" that turns the page
        // checks on.
        DesignWindowHost *host = designWindowHost();
        return host ? host->pageChecksMark() : QString();
    }
    InputPagesState inputPages() const override
    {
        // The fields are handed over as the text typed, so an empty field can still be told from a
        // zero.
        InputPagesState s;
        s.indoor = chosen("Chk_TipoProyecto(0)");
        s.outdoor = chosen("Chk_TipoProyecto(1)");
        s.fld_tension = fieldText("fld_tension");
        s.fld_frecuencia = fieldText("fld_frecuencia");
        s.fld_intensidad = fieldText("fld_intensidad");
        s.lst_modo_colocacion = listIndex("lst_modo_colocacion");
        s.enclosureCount = Numero_Armarios;
        s.fld_te_max = fieldText("fld_te_max");
        s.fld_td_max = fieldText("fld_td_max");
        s.fld_td_min = fieldText("fld_td_min");
        s.fld_te_min = fieldText("fld_te_min");
        s.fld_h = fieldText("fld_h");
        s.fld_Humedad = fieldText("fld_Humedad");
        s.Fld_Radiacion = fieldText("Fld_Radiacion");
        // The power options come from the same designInputs() reading that the balance routines
        // are given.
        const DissipatedPowerInputs power = designInputs().power;
        s.chk_conocida = power.chk_conocida;
        s.chk_desconocida = power.chk_desconocida;
        s.chk_desconocida2 = power.chk_desconocida2;
        s.fld_pd_conocida = power.fld_pd_conocida;
        s.fld_pd_desconocida = power.fld_pd_desconocida;
        s.fld_pd_desconocida2 = power.fld_pd_desconocida2;
        return s;
    }
    std::array<FamilyBoxState, 5> familyBoxes() const override
    {
        // Families count from 1 and the array from 0, so family 3 is held in boxes[2]. Without a
        // solution page the entries keep their initial state.
        std::array<FamilyBoxState, 5> boxes{};
        if (SolutionPage *page = solutionPage())
            for (int family = 1; family <= 5; ++family) {
                QCheckBox *box = page->familyCheck(family);
                boxes[family - 1] = {box->isChecked(), box->isEnabled()};
            }
        return boxes;
    }
    void switchTab(int page) override
    {
        if (DesignWindowHost *host = designWindowHost())
            host->switchToPage(page);
    }
    void errorMessage(int textNumber) override
    {
        Prompts::instance().message(Cargar_Texto(textNumber), Cargar_Texto(62));
    }
    void calculationRun() override { Calculos_Totales(); }
    void possibleSolutions() override { Calcular_Soluciones_Posibles(); }
    void showResults() override
    {
        DesignWindowHost *host = designWindowHost();
        if (!host || !host->window())
            return;
        host->showResultsArea();
        frm_resultados::instance()->show();
    }
    void prepareReportViewer() override
    {
        DesignWindowHost *host = designWindowHost();
        if (!host || !host->window())
            return;
        // The area is made visible before the viewer is shown in it.
        host->setReportsAreaVisible(true);
        frm_ver *viewer = frm_ver::instance();
        viewer->show();
        // The field is filled first because the position is read back from its text, which keeps
        // the number shown and the page positioned in agreement.
        viewer->fld_numero1->setText(QStringLiteral("1"));
        viewer->posicionar(qint16(leadingNumber(viewer->fld_numero1->text())));
        viewer->setFocus();
        viewer->inicio();
    }
    void hideReportsArea() override
    {
        if (DesignWindowHost *host = designWindowHost())
            host->setReportsAreaVisible(false);
    }
    void pageHook(int page) override { PonerFotosyTexto(qint16(page)); }
    void layoutPowerPage() override
    {
        if (DesignWindowHost *host = designWindowHost())
            host->layoutPowerPage();
    }
    void zoomEnclosureDrawing() override
    {
        if (auto *drawing = child<DrawingView>("VDPro1"))
            drawing->zoomToExtents();
    }
    void setBusyCursor(bool busy) override { busy ? setBusyPointer() : setNormalPointer(); }
    void hideDataloggerArea() override
    {
        if (DesignWindowHost *host = designWindowHost())
            host->hideDataloggerArea();
    }
    void showDataloggerWorkspace() override
    {
        DesignWindowHost *host = designWindowHost();
        QWidget *area = host ? host->showDataloggerArea() : nullptr;
        if (!area)
            return;
        // Showing the workspace loads it when it is not loaded; docked it has no title or buttons.
        showFrmUsbDocked(area);
        // Reached only when there is an area to dock into; with the early return above, the
        // results window stays as it was.
        frm_resultados::instance()->hide();
    }
    // Although const, this query can load the workspace, when none exists and a reopened test is
    // pending.
    bool dataloggerAnalysed() const override
    {
        const Frm_USB *usb = Frm_USB::instance();
        // A reopened test brings its stored analysis back when the workspace loads.
        if (!usb && ProyectoUSB.pendiente)
            usb = Frm_USB::load();
        // The state of the analysis is kept as the "tag" property of the button. A button without
        // that property gives an empty string and so counts as not analysed.
        return usb && usb->Pb_Analizar->property("tag").toString() == QLatin1String("OK");
    }
    void dataloggerMessage(int textNumber) override
    {
        Prompts::instance().message(Cargar_Texto(textNumber), QString(), Prompts::Icon::Critical);
    }

    FamilyArguments familyArguments() override
    {
        FamilyArguments a;
        a.mode = qint16(listIndex("lst_modo_colocacion"));
        a.tdMax = fieldText("fld_td_max");
        a.teMax = fieldText("fld_te_max");
        a.tdMin = fieldText("fld_td_min");
        a.teMin = fieldText("fld_te_min");
        a.voltage = fieldText("fld_tension");
        a.radiation = fieldText("Fld_Radiacion");
        a.count = Numero_Armarios;
        // A raw pointer into Armarios that goes with a.count: the arguments must be used up before
        // the set is resized.
        a.set = Armarios.data();
        return a;
    }
    // Reports the ticks alone, whether or not a box is enabled or hidden. A family taken off the
    // page must therefore be unticked as well.
    std::array<bool, 5> familyTicks() const override
    {
        std::array<bool, 5> ticks{};
        if (SolutionPage *page = solutionPage())
            for (int family = 1; family <= 5; ++family)
                ticks[family - 1] = page->familyCheck(family)->isChecked();
        return ticks;
    }
    bool powerFromEquipmentList() const override { return chosen("chk_desconocida"); }
    void initialCalculations() override { runCalculosIniciales(); }
    // Brings the panels of the ticked fan and heater families up to date before a run, and returns
    // true if at least one of them was worked out again.
    bool refreshFamilyPanels() override
    {
        SolutionPage *page = solutionPage();
        if (!page)
            return false;
        bool refreshed = false;
        if (page->chk_ventilador->isChecked())
            if (Frm_Ventiladores_Fanbox *panel = Frm_Ventiladores_Fanbox::instance())
                refreshed = panel->refreshForRun() || refreshed;
        // The heater panel is loaded again only when the key stored at its last load differs from
        // the present one. Changing fld_te_min from "5" to "0" changes the key; a second call with
        // nothing altered does no work, since the load hook stores the new key.
        if (page->chk_calefactoras->isChecked() && page->heaterPanel && page->hooks.heaterPageLoad
            && page->heaterPanel->loadedInputs != familyPanelInputsKey()) {
            page->hooks.heaterPageLoad(*page->heaterPanel);
            refreshed = true;
        }
        return refreshed;
    }
    void drawEnclosureSet() override
    {
        // This is the drawing of the results window, separate from the one named "VDPro1" on the
        // wizard's pages that zoomEnclosureDrawing looks up. It is filled, then coloured, then
        // shown; without an enclosure page the colouring is left out.
        DrawingView *drawing = frm_resultados::instance()->VDPro1;
        CargarPlanoAutocad(Numero_Armarios, projectSet(), drawing->drawing(), -1);
        // In the project's colour, as on the enclosure page.
        if (DesignWindowHost *host = designWindowHost(); host && host->window())
            if (auto *page = host->window()->findChild<EnclosurePage *>())
                page->paintInShownColour(drawing->drawing());
        drawing->show();
    }
    bool admitsFanBox() override { return projectAdmitsFanBox(); }
    qint16 fanBoxArchitecture() const override { return Arquitectura_Fanbox; }
    void selectAirToAir(FamilyArguments &a) override { Calculo_Intercambiadores_Aire_Aire(a); }
    void selectAirToWater(FamilyArguments &a) override { Calculo_Intercambiadores_Aire_Agua(a); }
    void selectAirConditioners(FamilyArguments &a) override { Calculo_Climatizadores(a); }
    void selectFans(FamilyArguments &a) override { Calculo_Ventiladores(a); }
    void selectFanBox(FamilyArguments &a) override { Calculo_Ventiladores_FANBOX_Informe(a); }
    void selectHeaters(FamilyArguments &a) override { Calculo_Resistencias_Calefactoras(a); }
    void noArchitectureMessage() override
    {
        Prompts::instance().message(Cargar_Texto(9858), QString(), Prompts::Icon::Critical);
    }
    void closingRows() override { runRellenarInformeDatosGenerales(); }
    void saveEquipmentList() override
    {
        qint16 row = 13;
        dxTreelistPotencia_Guardar_Datos(child<TreeList>("dxTreeList4_1"), nullptr, row, true);
    }
    void reportFailure(const Failure &failure) override { showBareFailure(failure); }
};

// Each step of the family choice reports its failure under text 1038 and the next one runs.
void familyStep(const std::function<void()> &step)
{
    // A failure ends only the step that raised it. What a step leaves in captured variables or
    // globals may therefore be unset when the next one reads it.
    BalanceSteps::ofText(1038, true)(step);
}
} // namespace

// WindowHost has no data members and reads everything live, so a new one for each call is enough.
// Through it the page change can come back into Calculos_Totales() and
// Calcular_Soluciones_Posibles().
void Validar_Pagina_y_Cambiar(int leftPage, int enteredPage)
{
    WindowHost host;
    Validar_Pagina_y_Cambiar(host, leftPage, enteredPage);
}

void Calculos_Totales()
{
    // The viewer's load fills its pages from their templates: it must come before the run
    // writes them, never after.
    frm_ver::instance();
    WindowHost host;
    Calculos_Totales(host);
}

// The key is compared as text: "35" and "35.0" count as different inputs, which costs one more
// load but never misses a change in a listed field. A new input that a panel's load depends on has
// to be added here, or the panel will not be refreshed when it changes.
QString familyPanelInputsKey()
{
    QStringList parts;
    for (const char *name : {"fld_tension", "fld_frecuencia", "fld_te_max", "fld_te_min", "fld_td_max", "fld_td_min",
                             "fld_h", "fld_Humedad", "Fld_Radiacion", "fld_pd_conocida", "fld_pd_desconocida",
                             "fld_pd_desconocida2"})
        parts << fieldText(name);
    for (const char *name : {"Chk_TipoProyecto(0)", "Chk_TipoProyecto(1)", "chk_conocida", "chk_desconocida",
                             "chk_desconocida2"})
        parts << QString::number(chosen(name));
    // 17 significant digits are enough to tell any two different doubles apart, so even the
    // smallest change of a coefficient or dimension alters the key.
    parts << QString::number(listIndex("lst_modo_colocacion")) << QString::number(Numero_Armarios)
          << QString::number(Coeficiente_Solar_Color, 'g', 17) << QString::number(K_Usuario, 'g', 17);
    // The second condition keeps the loop inside Armarios if the count runs ahead of the entries.
    for (int i = 0; i < Numero_Armarios && i < int(Armarios.size()); ++i) {
        const Armario &a = Armarios[i];
        parts << a.REFERENCIA << a.MATERIAL << QString::number(a.ALTO, 'g', 17) << QString::number(a.ANCHO, 'g', 17)
              << QString::number(a.PROFUNDO, 'g', 17);
    }
    // The separator is a control character not found in ordinary typed text. It keeps the fields
    // "1", "23" distinct from "12", "3", which would be the same text if simply run together.
    return parts.join(QChar(0x1f));
}

// Starts from a cleared page, computes the powers, lets decideSolutionFamilies judge them, and
// then applies the outcome to boxes, messages and tiles. Without a solution page nothing is
// computed.
void Calcular_Soluciones_Posibles()
{
    SolutionPage *page = solutionPage();
    if (!page)
        return;
    setBusyPointer();
    familyStep([&] {
        page->setMessageLine(2, QString());
        page->setMessageLine(3, QString());
    });
    // This step and the next must come before the decision, which takes its figures from
    // Potencia_Disipada and Potencia_Autoconveccion.
    familyStep([] { Calculo_Potencia_Disipada(0, designInputs(), balanceTargets()); });
    familyStep([] { wallExchange(); });
    // Ticks of an earlier visit are removed first. Each box has its own step, because unticking
    // runs the box's click and a failure there must not keep the other families ticked.
    for (int family = 1; family <= 5; ++family)
        familyStep([&] { page->familyCheck(family)->setChecked(false); });
    familyStep([&] {
        page->Pb_SistemaControl[0]->setEnabled(false);
        page->Pb_SistemaControl[1]->setEnabled(false);
    });

    // Both live outside the step because the later steps read them. If the decision fails before
    // its assignment, those steps apply a default outcome.
    SolutionFamilyInputs in;
    SolutionFamilyOutcome out;
    familyStep([&] {
        in.teMax = leadingNumber(fieldText("fld_te_max"));
        in.teMin = leadingNumber(fieldText("fld_te_min"));
        in.tdMax = leadingNumber(fieldText("fld_td_max"));
        in.tdMin = leadingNumber(fieldText("fld_td_min"));
        in.humidity = leadingNumber(fieldText("fld_Humedad"));
        in.voltage = leadingNumber(fieldText("fld_tension"));
        in.dissipated = Potencia_Disipada;
        in.walls = Potencia_Autoconveccion;
        in.fanBoxSet = projectAdmitsFanBox();
        in.language = Idioma;
        const DesignInputs di = designInputs();
        in.outdoor = !di.Chk_TipoProyecto0;
        // Only outdoor projects need this model. The required power starts as dissipated power
        // less wall exchange, so 500 W and 120 W give 380 W, and is then passed to the model along
        // with the radiation.
        if (in.outdoor) {
            // The power to remove with the sun, from the model the solution page shows the
            // inside temperature with; its failures are shown by that step below.
            in.required = Potencia_Disipada - Potencia_Autoconveccion;
            QList<Failure> shownLater;
            Calcular_Temperatura_Interior_Exterior(di.lst_modo_colocacion, in.teMax, in.tdMax, Potencia_Disipada,
                                                   leadingNumber(di.Fld_Radiacion), true, Numero_Armarios,
                                                   projectSet(), in.required, outdoorModelContext(), &shownLater);
        }
        out = decideSolutionFamilies(in, [](int n) { return Texts::require(n); });
    });

    // The enabled states; ticks change only for the heaters, each change running its click.
    familyStep([&] {
        for (int family = 1; family <= 5; ++family)
            page->familyCheck(family)->setEnabled(out.possible[family - 1]);
        if (out.showSelfConvectionPanel)
            page->Shape1->show();
    });
    // Message and results are separate steps, so the "NO" is still written if the message fails.
    if (out.noEquipment) {
        familyStep([] { Prompts::instance().message(Cargar_Texto(399), QString(), Prompts::Icon::Information); });
        familyStep([] { showNoEquipmentNeeded(); });
    }
    // With both flags set the box is ticked and then unticked. The pair is not idle, since each
    // change runs the click handler, and the order decides the final state.
    if (out.heaterTicked)
        familyStep([&] { page->chk_calefactoras->setChecked(true); });
    if (out.heaterUntickedAgain)
        familyStep([&] { page->chk_calefactoras->setChecked(false); });
    familyStep([] { Calcular_Temperatura_Autoconveccion(); });
    if (out.coolingHidden)
        familyStep([&] {
            // Unticking comes before hiding because a hidden box that stayed ticked would still be
            // reported by familyTicks and count in the run.
            for (QCheckBox *box : {page->chk_climatizacion, page->chk_inter_aire, page->chk_inter_agua}) {
                box->setChecked(false);
                box->hide();
            }
        });
    familyStep([&] {
        page->setMessageLine(2, out.overTemperatureLine);
        page->setMessageLine(3, out.humidityLine);
    });
    if (out.noSolutionMessage)
        familyStep([] { Prompts::instance().message(Texts::require(9204), QString()); });
    familyStep([&] {
        // With fan-box ranges only the third type stays selectable, and it is ticked here.
        // Otherwise all three are enabled and the present choice is left alone.
        page->Chk_ClimatizadorTipo[0]->setEnabled(!out.fanBoxRanges);
        page->Chk_ClimatizadorTipo[1]->setEnabled(!out.fanBoxRanges);
        page->Chk_ClimatizadorTipo[2]->setEnabled(true);
        if (out.fanBoxRanges)
            page->Chk_ClimatizadorTipo[2]->setChecked(true);
    });
    familyStep([&] {
        page->Chk_Certificacion[0]->setEnabled(true);
        page->Chk_Certificacion[1]->setEnabled(false);
    });
    // Comes last because the tiles copy the enabled and hidden states that the steps above set.
    familyStep([] { Actualizar_Imagenes_Familias(); });
}

// Needs the boxes of the solution page in their final state. The failure for a missing picture
// leaves this function, so the caller has to catch it, as the familyStep in
// Calcular_Soluciones_Posibles does.
void Actualizar_Imagenes_Familias()
{
    SolutionPage *page = solutionPage();
    if (!page)
        return;
    const bool fanBox = EsCasoArmarioOutdoor2(Numero_Armarios, Armarios, indoorProject(), Ruta_Base_Datos()) != 0;
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
    // the page around it is not on screen, and would turn off tiles of families that are offered.
    for (int family = 1; family <= 5; ++family) {
        // A family the edition hides (its box hidden) is not offered: its tile is off.
        const bool offered = !page->familyCheck(family)->isHidden();
        // A hidden box is passed on as not possible, like a refused one. The red mark is then
        // taken back, so red is left to families that are offered but refused.
        FamilyTileLook look = familyTileLook(family, offered && page->familyCheck(family)->isEnabled(), fanBox);
        if (!offered)
            look.markImpossible = false;
        // The picture is checked before the tile is touched: on a failure this tile and those
        // after it keep their former look, while the earlier ones are already updated.
        const QPixmap picture = PageParts::programPicture(look.picture);
        if (picture.isNull())
            throw Failure(53, QStringLiteral("Vetrisol"),
                          QStringLiteral("File not found: ") + ProgramPaths::resolve(look.picture));
        PictureTile *tile = page->tile(family);
        tile->setPicture(picture);
        tile->setEnabled(look.enabled);
        // Red exactly while the family is refused; else the page's colour.
        tile->setTextColor(look.markImpossible ? QColor(255, 0, 0) : QColor());
    }
}

// The window's side of the overload with arguments: it reads the inputs once, has that overload
// compute the inside temperature, and puts caption and warning on the solution page.
void Calcular_Temperatura_Autoconveccion()
{
    SolutionPage *page = solutionPage();
    if (!page)
        return;
    setBusyPointer();
    const BalanceSteps step(Cargar_Texto(1036).toUpper() + QStringLiteral("; Message"), false);
    const DesignInputs in = designInputs();
    // Declared outside the steps because the caption and the warning both use it; it holds 0 until
    // the calculation assigns it.
    double Ti = 0;
    step([&] {
        // The calculation collects failures in this list and still returns a temperature, so they
        // are shown afterwards, one by one.
        QList<Failure> failures;
        Ti = Calcular_Temperatura_Autoconveccion(in.power, in.fld_te_max, in.fld_td_max, in.Fld_Radiacion,
                                                 in.Chk_TipoProyecto0, in.lst_modo_colocacion, Numero_Armarios,
                                                 projectSet(), outdoorModelContext(), &failures);
        for (const Failure &failure : failures)
            showBareFailure(failure);
    });
    step([&] { page->Label15->setText(selfConvectionCaption(Ti, in.Lst_Tipo_Temperatura)); });
    // Set in both directions, so a warning from earlier inputs disappears once the temperature no
    // longer calls for it.
    page->Picture1->setVisible(selfConvectionWarning(Ti));
}

// The hooks read the controls when they are called, not now, so connecting once is enough however
// often the inputs change.
void connectSolutionPage(SolutionPage *page)
{
    page->hooks.voltageText = [] { return fieldText("fld_tension"); };
    page->hooks.admitsFanBox = [] { return projectAdmitsFanBox(); };
    page->hooks.thermalBalance = [] { runCalculosIniciales(); };
    page->hooks.wallExchange = [] { wallExchange(); };
    // The first entry, 0, is Celsius. -1, for no selection or no list, also counts as Celsius.
    page->hooks.fahrenheit = [] { return listIndex("Lst_Tipo_Temperatura") > 0; };
    page->hooks.plainFanTemplate = [] { loadPlainFanTemplate(); };
    // The captured page is the one that holds this hook, so the pointer is good for as long as the
    // page keeps it.
    page->hooks.controlDeviceChooser = [page] {
        showControlDeviceDialog(page->chk_ventilador->isChecked(), window());
    };
    page->hooks.heaterPageLoad = [](Frm_ResistenciasCalefactoras &panel) {
        QWidget *w = window();
        HeaterPageInputs in{fieldText("fld_te_min"), fieldText("fld_Humedad"), fieldText("fld_tension"), {}, {}};
        // Runs only when the panel asks for it. Both cases leave their result in
        // Potencia_Autoconveccion, so each returns the value at once, before the other can
        // overwrite it. Without a window the result is 0.
        in.normalCase = [w] {
            if (!w)
                return 0.0;
            runHeaterWallExchange(w, false);
            return Potencia_Autoconveccion;
        };
        in.humidCase = [w] {
            if (!w)
                return 0.0;
            runHeaterWallExchange(w, true);
            return Potencia_Autoconveccion;
        };
        // Stored with the load it describes: refreshFamilyPanels compares this key with the
        // current one to decide whether the panel must be loaded again.
        panel.loadedInputs = familyPanelInputsKey();
        panel.Form_Load(in);
    };
}
