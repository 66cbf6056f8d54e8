// The layout pass of the main window: the geometry of main_layout applied to the pages, and
// the docked windows given their size.
#include "mainwindow/main_window.h"

#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "inputs/continent_map_panel.h"
#include "mainwindow/main_layout.h"
#include "common/page_parts_widget.h"
#include "selection/heating/heater_panel.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "mainwindow/results_page.h"
#include "thermal/solution_page.h"
#include "inputs/temperature_page.h"
#include "enclosure/enclosure_page.h"
#include "common/window_rules.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>

namespace {
int px(float twips) { return qRound(twips / float(WindowRules::twipsPerPixel)); }
float tw(int pixels) { return float(WindowRules::twips(pixels)); }

QRectF inTwips(const QRect &r) { return QRectF(tw(r.x()), tw(r.y()), tw(r.width()), tw(r.height())); }

void reportStepFailure(const Failure &failure)
{
    Prompts::instance().message(failure.description(), programTitle);
}

// A docked window (the results window, the report viewer) when it has been created. It is not
// created here: it docks itself into its place, at the size the pass gives that place, when
// it is first shown, and building it at every start would slow the start down.
template <typename Window>
Window *existingWindow(QWidget *dock)
{
    if (auto *docked = dock ? dock->findChild<Window *>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        return docked;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(w))
            return window;
    return nullptr;
}
} // namespace

void Frm_Principal_NewDesign::Ajustar_Controles_Pantalla(int Solo_Potencia)
{
    // A failed step shows its text under the program's title, and the pass goes on. A test
    // that fails counts as false, so the steps it guards do not run.
    const auto report = reportStepFailure;
    const auto step = [&report](auto &&action) { runGuarded(action, report); };
    const auto test = [&report](auto &&condition) {
        bool value = false;
        runGuarded([&] { value = condition(); }, report);
        return value;
    };
    const auto designOf = [this] {
        QHash<QString, QRectF> design;
        const auto &controls = namedControls();
        for (auto it = controls.cbegin(); it != controls.cend(); ++it)
            if (it.value())
                design.insert(it.key(), inTwips(it.value()->geometry()));
        return design;
    };

    MainLayout::Inputs in;
    const QRect page = C1Elastic1_Principal[1]->geometry();
    in.PW = tw(page.width());
    in.PH = tw(page.height());
    in.outerWidth = tw(frameGeometry().width());
    in.indoor = test([this] { return projectDataPage->Chk_TipoProyecto[0]->isChecked(); });
    in.outdoor = test([this] { return projectDataPage->Chk_TipoProyecto[1]->isChecked(); });
    // A solution page not filled yet has nothing ticked.
    in.heatersTicked = m_pagesBuilt && test([this] { return solutionPage()->chk_calefactoras->isChecked(); });
    // The data-logger workspace when it is loaded; never created here.
    Frm_USB *workspace = Frm_USB::instance();
    in.workspaceOpen = workspace != nullptr;
    in.chartMaximised = workspace && test([workspace] { return workspace->chartMaximised(); });
    in.design = designOf();

    const MainLayout::Result out = MainLayout::layout(in, Solo_Potencia);

    // Before the pages not on show are filled (the start), their controls are placed once
    // they are, by the same pass on the same inputs.
    QSet<QString> later;
    for (const MainLayout::Placement &placement : out.placements) {
        if (!m_pagesBuilt && !namedControls().value(placement.name)) {
            later.insert(placement.name);
            continue;
        }
        step([this, &placement] { place(placement); });
    }
    if (m_pagesBuilt) {
        layOutPages(out);
    } else {
        whenPagesBuilt([this, in, Solo_Potencia, later, designOf] {
            MainLayout::Inputs filled = in;
            filled.design = designOf();
            const MainLayout::Result pass = MainLayout::layout(filled, Solo_Potencia);
            for (const MainLayout::Placement &placement : pass.placements)
                if (later.contains(placement.name))
                    runGuarded([this, &placement] { place(placement); }, reportStepFailure);
            layOutPages(pass);
        });
    }
    if (!out.fullPass)
        return;

    step([this] {
        for (PageFrame *frame : projectDataPage->MyFrame_1_1)
            frame->setCaptionPointSize(12);
    });
    step([this, &out] {
        if (auto *results = existingWindow<frm_resultados>(Picture_Resultados))
            results->resize(px(float(out.resultsWindow.width())), px(float(out.resultsWindow.height())));
    });
    if (workspace && out.resizeWorkspace) {
        step([this] { Picture_USB->raise(); });
        if (out.restoreWorkspaceChart)
            step([workspace] { workspace->MaximizarMinimizarGrafico(); });
        step([workspace] { workspace->Form_Resize(); });
    }
    step([this, &out] {
        if (frm_ver *viewer = existingWindow<frm_ver>(Picture_Informes))
            viewer->resize(px(float(out.reportViewer.width())), px(float(out.reportViewer.height())));
    });
}

void Frm_Principal_NewDesign::place(const MainLayout::Placement &placement)
{
    QWidget *w = control(placement.name);
    if (!w)
        throw Failure(424, QStringLiteral("Vetrisol"), QStringLiteral("Object required: ") + placement.name);
    const QRect g = w->geometry();
    w->setGeometry(placement.left ? px(*placement.left) : g.x(), placement.top ? px(*placement.top) : g.y(),
                   placement.width ? px(*placement.width) : g.width(),
                   placement.height ? px(*placement.height) : g.height());
}

// The pass's settings on the pages (2) to (5), which are filled by then.
void Frm_Principal_NewDesign::layOutPages(const MainLayout::Result &out)
{
    const auto step = [](auto &&action) { runGuarded(action, reportStepFailure); };
    // The power page's equipment grid.
    step([this, &out] {
        QTableWidget *grid = powerPage()->fpSpread_MaterialDisipaPotencia;
        if (grid->columnCount() < 2)
            grid->setColumnCount(2);
        grid->setHorizontalHeaderItem(0, new QTableWidgetItem(Cargar_Texto(425)));
        grid->setHorizontalHeaderItem(1, new QTableWidgetItem(Cargar_Texto(9924)));
        for (int column = 3; column <= 7; ++column)
            if (column <= grid->columnCount())
                grid->setColumnHidden(column - 1, true);
        grid->setColumnWidth(1, px(out.equipmentColumn2));
    });
    step([this] { powerPage()->MyFrame4_3_1->setFrameColor(Qt::white); });
    if (!out.fullPass)
        return;
    step([this, &out] {
        QTableWidget *grid = enclosurePage()->fpSpread_Armarios;
        for (int column = 0; column < 3 && column < grid->columnCount(); ++column)
            grid->setColumnWidth(column, px(out.basketColumns[column]));
        enclosurePage()->Pix2->setFrameShape(QFrame::NoFrame);
        for (PageFrame *frame : {enclosurePage()->MyFrame1, enclosurePage()->MyFrame5, enclosurePage()->MyFrame1_b,
                                 enclosurePage()->MyFrame3, enclosurePage()->MyFrame6, enclosurePage()->MyFrame6b})
            frame->setFrameColor(Qt::white);
    });
    step([this, &out] {
        TemperaturePage *t = temperaturePage();
        if (out.temperatureView == MainLayout::TemperatureView::Indoor) {
            t->MyFrame_3_3_1->hide();
            t->DescriptionBox1->show();
            t->Image_Temperature->show();
            t->Image_Temperature->update();
        } else if (out.temperatureView == MainLayout::TemperatureView::Outdoor) {
            t->DescriptionBox1->hide();
            t->Image_Temperature->hide();
            t->MyFrame_3_3_1->show();
            Colocar_Mapa_Continentes(t, *out.continentMapWidth);
        }
    });
    if (out.resizeHeaterPanel)
        step([this] { solutionPage()->loadHeaterPanel()->Form_Resize(); });
}
