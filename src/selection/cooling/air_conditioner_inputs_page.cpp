/*
 * Reads the air-conditioner choices from the widgets of the program's pages and registers three
 * things with the selection: a source of choices, a host for the page change and the roof
 * position, and a source for the results window. Registering reads no choice yet; the registered
 * functions ask for the pages, or for the window, anew at each call.
 */
#include "selection/cooling/air_conditioner_inputs_page.h"

#include "enclosure/enclosure_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "thermal/solution_page.h"
#include "results/results_window.h"
#include "selection/cooling/air_conditioner_host.h"
#include "selection/cooling/air_conditioner_results_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <memory>

AirConditionerChoices readAirConditionerChoices(const CoolingPages &pages)
{
    AirConditionerChoices o;
    if (const SolutionPage *p = pages.solution) {
        o.chk_climatizacion = p->chk_climatizacion && p->chk_climatizacion->isChecked();
        o.chk_inter_aire = p->chk_inter_aire && p->chk_inter_aire->isChecked();
        o.range = -1;
        // The first checked box wins: with boxes 1 and 2 both checked range is 1, and with none
        // checked it stays -1.
        for (int i = 0; i < 3; ++i)
            if (p->Chk_ClimatizadorTipo[i] && p->Chk_ClimatizadorTipo[i]->isChecked()) {
                o.range = i;
                break;
            }
        // Read in reverse: only a checked box 0 turns these two off, so they are true when box 0
        // is unchecked or missing.
        o.stainless = !(p->Chk_Material_Intercambiador2[0] && p->Chk_Material_Intercambiador2[0]->isChecked());
        o.ul = !(p->Chk_Certificacion2[0] && p->Chk_Certificacion2[0]->isChecked());
        o.Lst_Unidad = p->Lst_Unidad ? p->Lst_Unidad->currentIndex() : 0;
        o.Label15 = p->Label15 ? p->Label15->text() : QString();
    }
    if (const ProjectDataPage *p = pages.projectData) {
        // A missing widget keeps the struct's initial text here, whereas a missing list read for
        // its index counts as 0.
        if (p->Lst_Frecuencia)
            o.Lst_Frecuencia = p->Lst_Frecuencia->currentText();
        if (p->fld_frecuencia)
            o.fld_frecuencia = p->fld_frecuencia->text();
        o.Lst_metros_pulgadas = p->Lst_metros_pulgadas ? p->Lst_metros_pulgadas->currentIndex() : 0;
    }
    if (const TemperaturePage *p = pages.temperature) {
        o.Lst_Tipo_Temperatura = p->Lst_Tipo_Temperatura ? p->Lst_Tipo_Temperatura->currentIndex() : 0;
        if (p->fld_td_max_Fahrenheit)
            o.fld_td_max_Fahrenheit = p->fld_td_max_Fahrenheit->text();
        if (p->fld_te_max_Fahrenheit)
            o.fld_te_max_Fahrenheit = p->fld_te_max_Fahrenheit->text();
    }
    return o;
}

namespace {
// The program's host, the solution page shown first on a refusal.
class InputsAirConditionerHost : public ProgramAirConditionerHost
{
public:
    explicit InputsAirConditionerHost(CoolingInputsHost &host) : m_host(&host) {}
    void backToSolutionPage() override
    {
        m_host->showSolutionPage();
        ProgramAirConditionerHost::backToSolutionPage();
    }

protected:
    qint16 roofPosition(qint16 position) const override
    {
        const EnclosurePage *page = m_host->pages().enclosure;
        // Without the page or its list the position passed in stands. An existing list wins over
        // it, even with nothing chosen, when Qt gives index -1.
        if (!page || !page->lst_modo_colocacion)
            return position;
        return qint16(page->lst_modo_colocacion->currentIndex());
    }

private:
    CoolingInputsHost *m_host;
};
} // namespace

void installAirConditionerInputs(CoolingInputsHost &inputs)
{
    CoolingInputsHost *source = &inputs;
    setAirConditionerChoicesSource([source] { return readAirConditionerChoices(source->pages()); });
    static InputsAirConditionerHost *host = nullptr;
    delete host;
    host = new InputsAirConditionerHost(inputs);
    setAirConditionerHost(host);
    setAirConditionerWindowSource([]() -> AirConditionerWindow * {
        static QPointer<frm_resultados> shown;
        static std::unique_ptr<AirConditionerResultsPanel> panel;
        frm_resultados *window = frm_resultados::instance();
        // QPointer turns null when its window is destroyed, so the panel is rebuilt for a new
        // window even at the same address.
        if (!panel || shown != window) {
            panel = std::make_unique<AirConditionerResultsPanel>(*window);
            shown = window;
        }
        return panel.get();
    });
}
