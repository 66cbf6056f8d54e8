/*
 * Connects the heater selection run to the program's windows and globals.
 * Calculo_Resistencias_Calefactoras gathers the run's arguments, the shared heating values and the
 * chosen length unit into one context, and returns what heaterSelectionRun makes of it. Captions,
 * footer and the display of the solution go in as callbacks, which the run can call when it needs
 * them. Without results panels it returns 0 and starts nothing.
 */
#include "selection/heating/heater_inputs_view.h"

#include "common/texts.h"
#include "common/main_state.h"
#include "report/report_captions.h"
#include "report/report_pages.h"
#include "report/sheet_services.h"
#include "report/workbook.h"
#include "results/results_panels.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "selection/heating/heater_run.h"
#include "selection/heating/heater_state.h"
#include "selection/selection_fields_host.h"
#include "thermal/calculation_results.h"
#include "thermal/calculation_run.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

void showHeaterSolution(frm_resultados &results)
{
    results.Pb_Boton2_Click(2);
    ResultsSolutionsPanel *panel = results.Panel_Soluciones;
    if (!panel)
        return;
    panel->hideUnitFitControls();
    for (QPushButton *button : panel->Pb_CalculoVoltaje)
        button->hide();
    panel->Label1->hide();
}

qint16 Calculo_Resistencias_Calefactoras(FamilyArguments &args)
{
    ResultsPanels *panels = resultsPanels();
    if (!panels)
        return 0;
    ReportGrids &grids = reportGrids();
    HeaterRunContext context;
    context.Modo_Colocacion = args.mode;
    context.fld_tension = args.voltage;
    context.Numero_Armarios = args.count;
    // The span only borrows the caller's enclosures. A null set or a negative count gives an empty
    // span; cast directly, a count of -1 would become a huge length.
    context.Armarios = std::span<Armario>(args.set, args.set ? std::size_t(std::max<qint16>(args.count, 0)) : 0);
    context.Potencia_Calefaccion = Potencia_Calefaccion;
    context.Tipo_Calefactora = Tipo_Calefactora;
    context.Ninguna_Gama_Valida = Ninguna_Gama_Valida;
    context.Potencia_A_Evacuar = Potencia_A_Evacuar;
    context.Marca_Propia = Marca_Propia;
    context.Idioma = Idioma;
    // A list with nothing selected reports -1, which becomes 0, the first entry. Without the
    // window or its list the context keeps its initial value.
    if (const QWidget *main = selectionFieldsWindow())
        if (const auto *units = main->findChild<QComboBox *>(QStringLiteral("Lst_metros_pulgadas")))
            context.Lst_metros_pulgadas = std::max(units->currentIndex(), 0);
    context.panels = panels;
    context.fpSpread1 = &grids.fpSpread1;
    context.fpSpread6 = &grids.fpSpread6;
    context.writeCaptions = [&grids] { poner_mensajes_excel(grids, 6, CaptionInputs{}); };
    context.showSolution = [] {
        // The window is looked up when the callback runs, so a missing one merely shows nothing.
        if (frm_resultados *results = frm_resultados::instance())
            showHeaterSolution(*results);
    };
    context.footer = [](Workbook &grid, int row) { CrearFooter_fpSpread(grid, 6, qint16(row), 1, 18); };
    return heaterSelectionRun(context);
}
