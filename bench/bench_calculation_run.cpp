// One calculation run per family on an outdoor suite of ten enclosures, on the main window
// offscreen: the balance, the drawing, the family's selection and the closing rows.
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "enclosure/enclosure_page.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "mainwindow/main_window.h"
#include "project/project_state.h"
#include "thermal/calculation_window.h"
#include "thermal/solution_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {
// The main window offscreen on an outdoor project of ten enclosures of one reference, 35 °C
// wanted inside, free all round; every family box enabled.
struct SuiteWindow
{
    SuiteWindow(const QString &reference, double width, double depth, const QString &range, const char *outside,
                const char *power)
    {
        ProgramPaths::setProgramFolder(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin")));
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        w.Form_Load(QString());
        Idioma = 1;
        w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
        w.projectDataPage->fld_tension->setText(QStringLiteral("230"));
        w.enclosurePage()->lst_modo_colocacion->setCurrentIndex(0);
        w.temperaturePage()->fld_te_max->setText(QLatin1String(outside));
        w.temperaturePage()->fld_td_max->setText(QStringLiteral("35"));
        w.temperaturePage()->fld_te_min->setText(QStringLiteral("0"));
        w.temperaturePage()->fld_td_min->setText(QStringLiteral("5"));
        w.temperaturePage()->fld_Humedad->setText(QStringLiteral("70"));
        w.temperaturePage()->Fld_Radiacion->setText(QStringLiteral("800"));
        w.powerPage()->chk_conocida->setChecked(true);
        w.powerPage()->fld_pd_conocida->setText(QLatin1String(power));
        for (int k = 0; k < 10; ++k) {
            Armarios[k] = Armario{};
            Armarios[k].REFERENCIA = reference;
            Armarios[k].ALTO = 2000;
            Armarios[k].ANCHO = width;
            Armarios[k].PROFUNDO = depth;
            Armarios[k].MATERIAL = QStringLiteral("STEEL SHEET");
            Armarios[k].ARMARIOS_CORRECTION = range;
        }
        Numero_Armarios = 10;
        for (int family = 1; family <= 5; ++family)
            w.solutionPage()->familyCheck(family)->setEnabled(true);
    }
    ~SuiteWindow()
    {
        Numero_Armarios = 0;
        Catalogue::releaseConnections();
    }
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    Frm_Principal_NewDesign w;
};

void runOncePerFamily(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_calculation_run";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    SuiteWindow suite(QStringLiteral("SF200.080.040"), 800, 400, QString(), "30", "2500");
    SolutionPage *page = suite.w.solutionPage();
    int family = 1;
    for (auto _ : state) {
        state.PauseTiming();
        page->familyCheck(family)->setChecked(true);
        family = family % 5 + 1;
        state.ResumeTiming();
        Calculos_Totales();
    }
}

// The fan-box branch: ten heavy-duty enclosures, the panel loaded once by the tick, then the
// run with its fan-box report page.
void runFanBoxSuite(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_calculation_run";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    SuiteWindow suite(QStringLiteral("ZHA200.080.060"), 800, 600, QStringLiteral("ZRTHD"), "25", "1500");
    suite.w.solutionPage()->chk_ventilador->setChecked(true);
    for (auto _ : state)
        Calculos_Totales();
}
} // namespace

BENCHMARK(runOncePerFamily)->Unit(benchmark::kMillisecond);
BENCHMARK(runFanBoxSuite)->Unit(benchmark::kMillisecond);
