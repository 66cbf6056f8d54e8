/*
 * Answers what the results window, the report viewer and the data logger ask of the design window.
 * The three hosts keep no state: they look the window up when called, read its controls directly
 * or by object name, and fall back to a neutral answer when the window or control is absent.
 * Requests in the other direction, such as choosing a voltage, handing over logger results or
 * starting a calculation, are passed on to the window's pages and routines.
 */
#include "mainwindow/results_logger_hosts_widget.h"

#include "datalogger/report/design_hand_over_widget.h"
#include "datalogger/workspace/logger_workspace_host.h"
#include "inputs/project_data_page.h"
#include "mainwindow/main_window.h"
#include "project/project_state.h"
#include "report/report_viewer_host.h"
#include "results/results_host.h"
#include "thermal/thermal_balance_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The design window among the top-level windows.
QWidget *topLevelDesignWindow()
{
    // The first match in Qt's list of top-level windows is taken, whether or not it is visible.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Frm_Principal_NewDesign *>(w))
            return w;
    return nullptr;
}

class DesignResultsHost : public ResultsHost
{
public:
    bool hasDesignWindow() const override { return Frm_Principal_NewDesign::instance(); }

    // Without a window or its project data page, the project counts as indoor.
    bool isIndoorProject() const override
    {
        Frm_Principal_NewDesign *main = Frm_Principal_NewDesign::instance();
        return !main || !main->projectDataPage || main->projectDataPage->Chk_TipoProyecto[0]->isChecked();
    }

    // Returns false, and changes nothing, when there is no list to select from or the index is
    // outside it. With 4 entries, 0 to 3 are accepted.
    bool selectVoltage(int index) override
    {
        Frm_Principal_NewDesign *main = Frm_Principal_NewDesign::instance();
        if (!main || !main->projectDataPage || index < 0 || index >= main->projectDataPage->Lst_Tension->count())
            return false;
        QComboBox *list = main->projectDataPage->Lst_Tension;
        // A combo box sends no change signal when it is set to the index it already has, so in
        // that case the click handler is called directly. The voltage's follow-up work thus runs
        // even on a repeated choice.
        if (list->currentIndex() == index)
            main->projectDataPage->Lst_Tension_Click();
        else
            list->setCurrentIndex(index);
        return true;
    }

    // Index 0 also stands for a missing window or list.
    int lengthUnitsIndex() const override
    {
        if (QWidget *w = topLevelDesignWindow())
            if (auto *list = w->findChild<QComboBox *>(QStringLiteral("Lst_metros_pulgadas")))
                return list->currentIndex();
        return 0;
    }

    QWidget *resultsContainer() const override
    {
        QWidget *w = topLevelDesignWindow();
        return w ? w->findChild<QWidget *>(QStringLiteral("Picture_Resultados")) : nullptr;
    }

    // Enabling comes first because a disabled window cannot take the keyboard focus.
    void bringBack() override
    {
        if (QWidget *main = topLevelDesignWindow()) {
            main->setEnabled(true);
            main->show();
            main->activateWindow();
            main->setFocus();
        }
    }
};

class DesignReportViewerHost : public ReportViewerHost
{
public:
    std::optional<QRect> windowGeometry() const override
    {
        if (QWidget *main = topLevelDesignWindow())
            return main->geometry();
        return std::nullopt;
    }

    // A control that is not found leaves its field at the default of CaptionInputs.
    CaptionInputs captionInputs() const override
    {
        CaptionInputs inputs;
        if (QWidget *main = topLevelDesignWindow()) {
            if (auto *indoor = main->findChild<QAbstractButton *>(QStringLiteral("Chk_TipoProyecto(0)")))
                inputs.indoor = indoor->isChecked();
            if (auto *units = main->findChild<QComboBox *>(QStringLiteral("Lst_metros_pulgadas")))
                inputs.Lst_metros_pulgadas = units->currentIndex();
        }
        return inputs;
    }

    // The fields are filled one by one, so one missing control does not stop the others. findChild
    // does not fill pages (2) to (5), so a control on a page that is still empty is not found and
    // its default stays.
    PageListInputs pageListInputs() const override
    {
        PageListInputs in;
        QWidget *main = topLevelDesignWindow();
        if (!main)
            return in;
        if (auto *option = main->findChild<QAbstractButton *>(QStringLiteral("chk_desconocida")))
            in.chk_desconocida = option->isChecked();
        if (auto *field = main->findChild<QLineEdit *>(QStringLiteral("fld_pd_desconocida")))
            in.fld_pd_desconocida = field->text();
        // The value comes from the widget's "tag" property, not its checked state; an unset
        // property gives an empty string.
        if (auto *fans = main->findChild<QWidget *>(QStringLiteral("chk_ventilador")))
            in.chk_ventilador_tag = fans->property("tag").toString();
        // Kinds 2 to 5 are the ones for which projectScreens hides tabs 2 to 4. This comes from
        // the project state rather than a control, yet it too keeps its default when there is no
        // window.
        in.testProject = Tipo_Proyecto >= 2 && Tipo_Proyecto <= 5;
        return in;
    }

    QWidget *reportsContainer() const override
    {
        QWidget *main = topLevelDesignWindow();
        return main ? main->findChild<QWidget *>(QStringLiteral("Picture_Informes")) : nullptr;
    }
};

class DesignLoggerWorkspaceHost : public LoggerWorkspaceHost
{
public:
    QWidget *workspaceParent() const override { return Frm_Principal_NewDesign::instance(); }

    // -1 means that there is no window, no list or no entry selected.
    qint16 mountingMode() const override
    {
        if (auto *main = Frm_Principal_NewDesign::instance())
            if (auto *list = main->findChild<QComboBox *>(QStringLiteral("lst_modo_colocacion")))
                return qint16(list->currentIndex());
        return -1;
    }

    // Asking for the two pages fills them if needed, so the results have controls to land in even
    // if the user has not opened those pages. The target is a local object and serves this one
    // transfer only.
    void handOverResults(const HandOverSource &source) override
    {
        Frm_Principal_NewDesign *window = Frm_Principal_NewDesign::instance();
        if (!window || !window->temperaturePage() || !window->powerPage())
            return;
        DesignPagesHandOver target(window->temperaturePage(), window->powerPage());
        ::handOverResults(source, target);
    }

    void calculoSuperficie() override
    {
        if (Frm_Principal_NewDesign *window = Frm_Principal_NewDesign::instance())
            window->Calculo_Superficie();
    }

    // The routine takes no window argument, so the test only makes sure that one exists before it
    // starts.
    void calculosIniciales() override
    {
        if (Frm_Principal_NewDesign::instance())
            runCalculosIniciales();
    }
};

} // namespace

// The hosts are static, so the registered pointers stay valid after a window closes, and calling
// this again registers the same three objects. No matching removal is needed, because none of them
// stores a window.
void installResultsAndLoggerHosts()
{
    static DesignResultsHost results;
    static DesignReportViewerHost viewer;
    static DesignLoggerWorkspaceHost logger;
    setResultsHost(&results);
    setReportViewerHost(&viewer);
    setLoggerWorkspaceHost(&logger);
}
