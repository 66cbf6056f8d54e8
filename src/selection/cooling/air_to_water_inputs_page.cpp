/*
 * Gathers the air-to-water choices from three pages and registers that reading as the selection's
 * source. Pages and controls may be missing; defaults or fixed choices then stand in.
 */
#include "selection/cooling/air_to_water_inputs_page.h"

#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "thermal/solution_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

AirToWaterChoices readAirToWaterChoices(const CoolingPages &pages)
{
    AirToWaterChoices o;
    if (const SolutionPage *p = pages.solution) {
        o.chk_inter_agua = p->chk_inter_agua && p->chk_inter_agua->isChecked();
        if (p->Fld_Temperatura_Agua)
            o.Fld_Temperatura_Agua = p->Fld_Temperatura_Agua->text();
        std::array<FlowOption, 12> flows;
        // A missing button leaves its default entry, so the others keep their positions.
        for (std::size_t k = 0; k < flows.size(); ++k)
            if (const QRadioButton *option = p->Chk_Caudal[k])
                flows[k] = {option->isChecked(), option->property("tag").toString()};
        o.Caudal_Agua = waterFlowOf(flows);
        // Only the first option is consulted: anything but a ticked option 0 means stainless, a
        // missing button included. The next line follows the same rule.
        o.stainless = !(p->Chk_Material_Intercambiador[0] && p->Chk_Material_Intercambiador[0]->isChecked());
        o.ul = !(p->Chk_Certificacion[0] && p->Chk_Certificacion[0]->isChecked());
        o.Label15 = p->Label15 ? p->Label15->text() : QString();
    }
    if (const ProjectDataPage *p = pages.projectData)
        o.Lst_metros_pulgadas = p->Lst_metros_pulgadas ? p->Lst_metros_pulgadas->currentIndex() : 0;
    if (const TemperaturePage *p = pages.temperature)
        o.Lst_Tipo_Temperatura = p->Lst_Tipo_Temperatura ? p->Lst_Tipo_Temperatura->currentIndex() : 0;
    return o;
}

void installAirToWaterInputs(CoolingInputsHost &host)
{
    // pages() is called inside the stored function, not at installation, so each reading uses the
    // pages the host gives then.
    CoolingInputsHost *source = &host;
    setAirToWaterChoicesSource([source] { return readAirToWaterChoices(source->pages()); });
}
