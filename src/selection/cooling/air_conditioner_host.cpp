/*
 * Connects the air-conditioner selection to the mounting fit, the alternatives panel and the
 * globals for page validation and unit count. ProgramAirConditionerHost repacks arguments and
 * results between the selection's structs and the routines that do the work. The free functions
 * hand out the current host and window: an installed one comes first, then a static host or the
 * window source. Installed pointers are not owned, so they must be withdrawn before their objects
 * go.
 */
#include "selection/cooling/air_conditioner_host.h"

#include "common/main_state.h"
#include "results/fixed_unit_count.h"
#include "results/measurements.h"
#include "results/mounting_fit.h"
#include "results/possible_solutions.h"
#include "selection/cooling/air_conditioner_window.h"

#include <algorithm>

FitCounts ProgramAirConditionerHost::fit(qint16 position, const QString &kind, const QString &model,
                                         const QString &mounting, double alto, double ancho, double altoTaladro,
                                         double anchoTaladro, double peso, qint16 numero, std::span<Armario> armarios)
{
    // The fan-box question is the fit's own (Armario_Admite_Fanbox for the project's installation).
    const MountingUnit unit{alto, ancho, altoTaladro, anchoTaladro, peso};
    const MountingTotals t = CalculosSiEntraPorMedidas(position, kind, model, mounting, unit, numero, armarios,
                                                        roofPosition(position));
    // The values are matched by position, so their order must follow FitCounts; all are qint16,
    // and a swap would still compile.
    return FitCounts{t.Unidades_Detras_Total, t.Unidades_Puerta_Total, t.Unidades_Lateral_Total,
                     t.Unidades_Techo_Total, t.Unidades_Total, t.Unidades_Max_Total};
}
void ProgramAirConditionerHost::alternatives(const AlternativesRequest &r)
{
    MeasurementsPanelArgs a;
    a.Modo_Colocacion = r.position;
    a.Td_Max = r.td_max;
    a.Te_Max = r.te_max;
    a.Td_Min = r.td_min;
    a.Te_Min = r.te_min;
    a.Tension = r.tension;
    a.Radiacion = r.radiacion;
    a.Tipo_Equipo = r.kind;
    a.Modelo = r.model;
    a.Modelo_Lateral = r.side.Modelo;
    a.Modelo_Techo = r.roof.Modelo;
    a.Unidades_Detras_Total = r.sideFit.rear;
    a.Unidades_Puerta_Total = r.sideFit.door;
    a.Unidades_Lateral_Total = r.sideFit.side;
    a.Unidades_Techo_Total = r.sideFit.roof;
    // This is the count by size alone; sideFit.admitted, which also considers weight, is not
    // passed on.
    a.Unidades_Total = r.sideFit.fit;
    // The panel takes 16-bit counts. Clamping turns 40000 into 32767, where a bare cast would wrap
    // to -25536.
    a.Unidades_Necesarias = qint16(std::clamp<qint32>(r.sideUnits, -32768, 32767));
    a.Solucion_Techo = r.roofFound;
    a.Unidades_Techo_Total_Techo = r.roofFaceCount;
    a.Unidades_Total_Techo = r.roofFit;
    a.Unidades_Necesarias_Techo = qint16(std::clamp<qint32>(r.roofUnits, -32768, 32767));
    a.Numero_Armarios = r.numero;
    a.Armarios = r.armarios;
    a.Recalculo = r.silent;
    CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados(a);
}
void ProgramAirConditionerHost::backToSolutionPage() { Validacion_Paginas = QStringLiteral("SI"); }
qint16 ProgramAirConditionerHost::fixedCountFlag() const { return Numero_Climatizadores_Fijado; }
qint32 ProgramAirConditionerHost::userCount() const { return Numero_Climatizadores_Usuario; }
void ProgramAirConditionerHost::setUserCount(qint32 count) { Numero_Climatizadores_Usuario = count; }

namespace {
AirConditionerHost *installedHost = nullptr;
AirConditionerWindow *installedWindow = nullptr;

// A function-local static is built on first use, so a source can be set even during static
// initialisation. The returned reference lets the setter assign to it.
std::function<AirConditionerWindow *()> &windowSource()
{
    static std::function<AirConditionerWindow *()> source;
    return source;
}
} // namespace

AirConditionerHost &airConditionerHost()
{
    static ProgramAirConditionerHost program;
    // Installing nullptr brings the program's own host back.
    return installedHost ? *installedHost : program;
}

void setAirConditionerHost(AirConditionerHost *host) { installedHost = host; }

AirConditionerWindow *airConditionerWindow()
{
    if (installedWindow)
        return installedWindow;
    // The source is asked on each call and its answer is not stored. Without a source the result
    // is nullptr, so callers must check.
    return windowSource() ? windowSource()() : nullptr;
}
void setAirConditionerWindow(AirConditionerWindow *window) { installedWindow = window; }
void setAirConditionerWindowSource(std::function<AirConditionerWindow *()> source) { windowSource() = std::move(source); }
