/*
 * Connects the input pages and fields to the main window through small host objects, so that they
 * call an interface instead of the window itself. Each host forwards a request to the window or to
 * another page, for example reading the outside temperature for the power page. installInputHosts
 * creates one host of each kind as a child of the window, which therefore owns them. Three hosts
 * hold a guarded pointer and fall back to a default when the window or a page is absent, while the
 * project data host needs a live window.
 */
#include "mainwindow/input_hosts_window.h"

#include "common/tool_tip_widget.h"
#include "enclosure/enclosure_page.h"
#include "inputs/input_field_host.h"
#include "inputs/input_field_widget.h"
#include "inputs/power_page.h"
#include "inputs/power_page_host.h"
#include "inputs/project_data_page.h"
#include "inputs/project_data_page_host.h"
#include "inputs/temperature_page.h"
#include "inputs/temperature_page_host.h"
#include "mainwindow/command_bar_widget.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "thermal/solution_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace {
// Indexes of the window's tabs, in the order the help guide also uses: 0 is project data and 2 is
// temperature.
constexpr int projectDataPageIndex = 0;
constexpr int temperaturePageIndex = 2;

// Serves the input fields through one global registration rather than per page, so the host
// created last is the one in use.
class WindowInputFieldHost : public QObject, public InputFieldHost
{
public:
    explicit WindowInputFieldHost(Frm_Principal_NewDesign *window) : QObject(window), m_window(window)
    {
        current = this;
        InputFields::setHost(this);
    }
    ~WindowInputFieldHost() override
    {
        // Unregisters only if no later host has taken over. If window B's host was installed after
        // window A's, closing A must leave B's registration alone.
        if (current == this) {
            current = nullptr;
            InputFields::setHost(nullptr);
        }
    }

    QString helpText(const QLineEdit *field) const override
    {
        if (!m_window || !m_window->toolTips())
            return QString();
        return m_window->toolTips()->ToolText(const_cast<QLineEdit *>(field));
    }
    // The two status text methods below use the bar without checking it, so callers must get true
    // here first.
    bool hasStatusBar() const override { return m_window && m_window->ActiveBar2; }
    QString statusText() const override { return m_window->ActiveBar2->statusText(); }
    void setStatusText(const QString &text) override { m_window->ActiveBar2->setStatusText(text); }

private:
    static inline WindowInputFieldHost *current = nullptr;
    QPointer<Frm_Principal_NewDesign> m_window;
};

class WindowTemperaturePageHost : public QObject, public TemperaturePageHost
{
public:
    explicit WindowTemperaturePageHost(Frm_Principal_NewDesign *window) : QObject(window), m_window(window) {}

    void showTemperaturePage() override
    {
        if (m_window)
            m_window->Pb_Tab_Principal_Click(temperaturePageIndex);
    }
    bool indoorInstallation() const override
    {
        return m_window && m_window->projectDataPage && m_window->projectDataPage->Chk_TipoProyecto[0]->isChecked();
    }
    // If the solution page does not exist yet the values are dropped, not kept for later. Caption
    // and text are applied independently, each only if its widget exists.
    void setWaterTemperature(const QString &caption, const QString &text) override
    {
        SolutionPage *solution = m_window ? m_window->solutionPage() : nullptr;
        if (!solution)
            return;
        if (solution->SSFrame_Intercambiadores_Aire_Agua03)
            solution->SSFrame_Intercambiadores_Aire_Agua03->setCaption(caption);
        if (solution->Fld_Temperatura_Agua)
            solution->Fld_Temperatura_Agua->setText(text);
    }

private:
    QPointer<Frm_Principal_NewDesign> m_window;
};
class WindowPowerPageHost : public QObject, public PowerPageHost
{
public:
    explicit WindowPowerPageHost(Frm_Principal_NewDesign *window) : QObject(window), m_window(window) {}

    // False tells the caller that focus has not moved, either because the band is missing or
    // because it takes no focus.
    bool focusCommandBar() override
    {
        QWidget *bar = m_window && m_window->ActiveBar2 ? m_window->ActiveBar2->band(QStringLiteral("tbStandard")) : nullptr;
        if (!bar || bar->focusPolicy() == Qt::NoFocus)
            return false;
        bar->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Goes through the toolbar's click handler by tool name, unlike the temperature host, which
    // clicks a tab by index.
    void showStepFour() override
    {
        if (m_window)
            m_window->ActiveBar2_ToolClick(QStringLiteral("Paso4"));
    }
    // Returns the field's text as typed, without parsing it; an empty string also stands for a
    // page that does not exist.
    QString outsideMaxTemperature() const override
    {
        TemperaturePage *temperature = m_window ? m_window->temperaturePage() : nullptr;
        return temperature ? temperature->fld_te_max->text() : QString();
    }
    // Without an enclosure page the result is 0, the same as the first position. With the page
    // present but nothing selected, the list gives -1, so callers must expect that too.
    int mountingPosition() const override
    {
        EnclosurePage *enclosure = m_window ? m_window->enclosurePage() : nullptr;
        return enclosure ? enclosure->lst_modo_colocacion->currentIndex() : 0;
    }

private:
    QPointer<Frm_Principal_NewDesign> m_window;
};
// Uses a plain pointer with no null checks, relying on being the window's child: calls are valid
// only while the window is alive.
class WindowProjectDataPageHost : public QObject, public ProjectDataPageHost
{
public:
    explicit WindowProjectDataPageHost(Frm_Principal_NewDesign *window) : QObject(window), m_window(window) {}

    void showProjectDataPage() override { m_window->Pb_Tab_Principal_Click(projectDataPageIndex); }
    bool pagesBuilt() const override { return m_window->pagesBuilt(); }
    void whenPagesBuilt(std::function<void()> work) override { m_window->whenPagesBuilt(std::move(work)); }
    EnclosurePage *enclosurePage() const override { return m_window->enclosurePage(); }
    TemperaturePage *temperaturePage() const override { return m_window->temperaturePage(); }
    QWidget *windowRoot() const override { return m_window; }
    // The index is used directly, so it must be a valid page number.
    QWidget *pagePanel(int page) const override { return m_window->C1Elastic1_Principal[page]; }
    // Exactly one of the two view tools is shown. The layout is recalculated after both changes,
    // so that the bar reflects the final visibility.
    void showInstallationViewTool(bool indoor) override
    {
        const QString band = QStringLiteral("tbStandard");
        m_window->ActiveBar2->tool(band, QStringLiteral("tVista1"))->setVisible(indoor);
        m_window->ActiveBar2->tool(band, QStringLiteral("tVista2"))->setVisible(!indoor);
        m_window->ActiveBar2->RecalcLayout();
    }
    void layOutWindow() override { m_window->Ajustar_Controles_Pantalla(0); }

private:
    Frm_Principal_NewDesign *m_window;
};
} // namespace

void installInputHosts(Frm_Principal_NewDesign *window, ProjectDataPage *projectData, TemperaturePage *temperature,
                       PowerPage *power)
{
    // Each call creates new hosts, and earlier ones stay alive until their window is destroyed, so
    // once per window is enough.
    projectData->setHost(new WindowProjectDataPageHost(window));
    // The result is not kept because the constructor registers the host and the window owns it.
    new WindowInputFieldHost(window);
    temperature->setHost(new WindowTemperaturePageHost(window));
    power->setHost(new WindowPowerPageHost(window));
}
