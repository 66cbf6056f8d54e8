#include "mainwindow/pending_subsystems.h"

#include "common/texts.h"
#include "mainwindow/main_state.h"
#include "report/report_captions.h"
#include "report/sheet_services.h"
#include "results/results_panels.h"
#include "selection/heating/heater_run.h"
#include "selection/heating/heater_state.h"
#include "thermal/calculation_results.h"
#include "thermal/calculation_run.h"

#include <QString>
#include <algorithm>

// Completed by the air-conditioner and heat-exchanger selection.
qint16 Calculo_Intercambiadores_Aire_Aire(FamilyArguments &) { return 0; }
qint16 Calculo_Intercambiadores_Aire_Agua(FamilyArguments &) { return 0; }
// Completed by the fan-box selection.
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &) { return 0; }
// Completed by the heater selection.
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
    context.Armarios = std::span<Armario>(args.set, args.set ? std::size_t(std::max<qint16>(args.count, 0)) : 0);
    context.Potencia_Calefaccion = Potencia_Calefaccion;
    context.Tipo_Calefactora = Tipo_Calefactora;
    context.Ninguna_Gama_Valida = Ninguna_Gama_Valida;
    context.Potencia_A_Evacuar = Potencia_A_Evacuar;
    context.Marca_Propia = Marca_Propia;
    context.Idioma = Idioma;
    context.panels = panels;
    context.fpSpread1 = &grids.fpSpread1;
    context.fpSpread6 = &grids.fpSpread6;
    context.writeCaptions = [&grids] { poner_mensajes_excel(grids, 6, CaptionInputs{}); };
    context.unitsThatFit = heaterUnitsThatFit;
    context.footer = [](Workbook &grid, int row) { CrearFooter_fpSpread(grid, 6, qint16(row), 1, 18); };
    return heaterSelectionRun(context);
}

// Completed by the mounting fit: the units of the heater model that fit on the set.
qint16 heaterUnitsThatFit(const Datos_Equipo &)
{
    return 0;
}

// Completed by the heater and control-device selection.
void openControlDeviceChooser() {}

// Completed by the heater selection.
void resizeHeaterPanel() {}

