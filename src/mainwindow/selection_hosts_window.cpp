/*
 * Links the cooling and selection code to the main window through two host objects. The cooling
 * host is tied to the window it was built with, hands out that window's pages and can turn it to
 * the solution page. The fields host keeps no window and asks for the current one at each call.
 */
#include "mainwindow/selection_hosts_window.h"

#include "mainwindow/main_window.h"
#include "selection/cooling/air_conditioner_inputs_page.h"
#include "selection/cooling/air_to_water_inputs_page.h"
#include "selection/cooling/cooling_inputs_host.h"
#include "selection/selection_fields_host.h"

#include <QPointer>

namespace {
// The window's pages while it lives; the solution page is the wizard's fifth.
class MainWindowCoolingInputs : public CoolingInputsHost
{
public:
    explicit MainWindowCoolingInputs(Frm_Principal_NewDesign &window) : m_window(&window) {}
    CoolingPages pages() const override
    {
        CoolingPages pages;
        // The QPointer turns null when the window is destroyed; the pages are then returned as
        // default-constructed.
        if (m_window) {
            pages.solution = m_window->solutionPage();
            pages.projectData = m_window->projectDataPage;
            pages.temperature = m_window->temperaturePage();
            pages.enclosure = m_window->enclosurePage();
        }
        return pages;
    }
    void showSolutionPage() override
    {
        // Tabs count from 0, so 4 is the fifth page.
        if (m_window)
            m_window->Pb_Tab_Principal_Click(4);
    }

private:
    QPointer<Frm_Principal_NewDesign> m_window;
};

// The main window shown now, whichever it is.
class MainWindowSelectionFields : public SelectionFieldsHost
{
public:
    const QWidget *fieldsWindow() const override { return Frm_Principal_NewDesign::instance(); }
};
} // namespace

void installSelectionHosts(Frm_Principal_NewDesign &window)
{
    static MainWindowCoolingInputs *cooling = nullptr;
    auto *next = new MainWindowCoolingInputs(window);
    installAirConditionerInputs(*next);
    installAirToWaterInputs(*next);
    // Deleted only after both installers have received the new host, so neither is left holding a
    // deleted one. On the first call the pointer is null and the delete does nothing.
    delete cooling;
    cooling = next;
    static MainWindowSelectionFields fields;
    setSelectionFieldsHost(&fields);
}
