#include "selection/cooling/air_conditioner_host.h"

#include "mainwindow/main_state.h"
#include "mainwindow/pending_subsystems.h"
#include "results/fixed_unit_count.h"
#include "selection/cooling/air_conditioner_window.h"

FitCounts ProgramAirConditionerHost::fit(qint16, const QString &, const QString &, const QString &mounting, double,
                                         double, double, double, double, qint16 numero, std::span<Armario> armarios)
{
    return pendingAirConditionerFit(mounting, numero, armarios);
}
void ProgramAirConditionerHost::alternatives(const AlternativesRequest &request)
{
    pendingAirConditionerAlternatives(request);
}
void ProgramAirConditionerHost::backToSolutionPage() { Validacion_Paginas = QStringLiteral("SI"); }
qint16 ProgramAirConditionerHost::fixedCountFlag() const { return Numero_Climatizadores_Fijado; }
qint32 ProgramAirConditionerHost::userCount() const { return pendingNumeroClimatizadoresUsuario(); }
void ProgramAirConditionerHost::setUserCount(qint32 count) { pendingNumeroClimatizadoresUsuario() = count; }

namespace {
AirConditionerHost *installedHost = nullptr;
AirConditionerWindow *installedWindow = nullptr;

std::function<AirConditionerWindow *()> &windowSource()
{
    static std::function<AirConditionerWindow *()> source;
    return source;
}
} // namespace

AirConditionerHost &airConditionerHost()
{
    static ProgramAirConditionerHost program;
    return installedHost ? *installedHost : program;
}

void setAirConditionerHost(AirConditionerHost *host) { installedHost = host; }

AirConditionerWindow *airConditionerWindow()
{
    if (installedWindow)
        return installedWindow;
    return windowSource() ? windowSource()() : nullptr;
}
void setAirConditionerWindow(AirConditionerWindow *window) { installedWindow = window; }
void setAirConditionerWindowSource(std::function<AirConditionerWindow *()> source) { windowSource() = std::move(source); }
