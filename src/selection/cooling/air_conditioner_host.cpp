#include "selection/cooling/air_conditioner_host.h"

#include "mainwindow/pending_subsystems.h"
#include "selection/cooling/air_conditioner_window.h"

namespace {
// The neighbours' placeholders until the program installs its own host.
class PendingHost : public AirConditionerHost
{
public:
    FitCounts fit(qint16, const QString &, const QString &, const QString &mounting, double, double, double, double,
                  double, qint16 numero, std::span<Armario> armarios) override
    {
        return pendingAirConditionerFit(mounting, numero, armarios);
    }
    void alternatives(const AlternativesRequest &request) override { pendingAirConditionerAlternatives(request); }
    void backToSolutionPage() override { pendingSetValidacionPaginas(); }
    qint16 fixedCountFlag() const override { return pendingNumeroClimatizadoresFijado(); }
    qint32 userCount() const override { return pendingNumeroClimatizadoresUsuario(); }
    void setUserCount(qint32 count) override { pendingNumeroClimatizadoresUsuario() = count; }
};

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
    static PendingHost pending;
    return installedHost ? *installedHost : pending;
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
