/*
 * Lets the thermal code work on the main window through a host without state of its own. Each call
 * asks for the current window, so a replaced window is followed, and without one the calls do
 * nothing or return null or an empty string. The window's calculation methods at the end go the
 * other way and pass the window to the thermal functions.
 */
#include "mainwindow/thermal_hosts_window.h"

#include "mainwindow/main_window.h"
#include "thermal/design_window_host.h"
#include "thermal/thermal_balance_window.h"

#include <QFrame>
#include <QLineEdit>

namespace {
class MainWindowDesignHost final : public DesignWindowHost
{
public:
    QWidget *window() override { return Frm_Principal_NewDesign::instance(); }
    void buildPages() override
    {
        if (Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance())
            w->buildPages();
    }
    SolutionPage *solutionPage() override
    {
        Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance();
        return w ? w->solutionPage() : nullptr;
    }
    QString pageChecksMark() const override
    {
        Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance();
        // A missing window and a missing field both give an empty string, which the caller cannot
        // tell from a field left empty.
        return w && w->fld_estat ? w->fld_estat->text() : QString();
    }
    void switchToPage(int page) override
    {
        if (Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance())
            w->Pb_Tab_Principal_Click(page);
    }
    void layoutPowerPage() override
    {
        if (Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance())
            w->Ajustar_Controles_Pantalla(-1);
    }
    void showResultsArea() override
    {
        if (Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance()) {
            // The two areas occupy the same place on the results page, so the other one has to be
            // hidden as well; showDataloggerArea does the reverse.
            w->Picture_Resultados->show();
            w->Picture_USB->hide();
        }
    }
    void setReportsAreaVisible(bool visible) override
    {
        if (Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance())
            w->Picture_Informes->setVisible(visible);
    }
    void hideDataloggerArea() override
    {
        if (Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance())
            w->Picture_USB->hide();
    }
    QWidget *showDataloggerArea() override
    {
        Frm_Principal_NewDesign *w = Frm_Principal_NewDesign::instance();
        // The caller must expect null here; otherwise it gets the frame, already visible.
        if (!w)
            return nullptr;
        w->Picture_Resultados->hide();
        w->Picture_USB->show();
        return w->Picture_USB;
    }
};
} // namespace

void installDesignWindowHost()
{
    // Static because only its address is handed over, so it must outlive this call; calling again
    // passes the same object.
    static MainWindowDesignHost host;
    setDesignWindowHost(&host);
}

void Frm_Principal_NewDesign::Calculo_Superficie() { runCalculoSuperficie(this); }

// This and the next method run the same function and differ only in the flag, so a change in
// runHeaterWallExchange affects both.
void Frm_Principal_NewDesign::calculo_pa_calefactoras() { runHeaterWallExchange(this, false); }

void Frm_Principal_NewDesign::calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta()
{
    runHeaterWallExchange(this, true);
}
