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
void runOncePerFamily(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_calculation_run";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ProgramPaths::setProgramFolder(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin")));
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};

    Frm_Principal_NewDesign w;
    w.Form_Load(QString());
    Idioma = 1;
    w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
    w.projectDataPage->fld_tension->setText(QStringLiteral("230"));
    w.enclosurePage->lst_modo_colocacion->setCurrentIndex(0);
    w.temperaturePage->fld_te_max->setText(QStringLiteral("30"));
    w.temperaturePage->fld_td_max->setText(QStringLiteral("35"));
    w.temperaturePage->fld_te_min->setText(QStringLiteral("0"));
    w.temperaturePage->fld_td_min->setText(QStringLiteral("5"));
    w.temperaturePage->fld_Humedad->setText(QStringLiteral("70"));
    w.temperaturePage->Fld_Radiacion->setText(QStringLiteral("800"));
    w.powerPage->chk_conocida->setChecked(true);
    w.powerPage->fld_pd_conocida->setText(QStringLiteral("2500"));
    for (int k = 0; k < 10; ++k) {
        Armarios[k] = Armario{};
        Armarios[k].REFERENCIA = QStringLiteral("SF200.080.040");
        Armarios[k].ALTO = 2000;
        Armarios[k].ANCHO = 800;
        Armarios[k].PROFUNDO = 400;
        Armarios[k].MATERIAL = QStringLiteral("STEEL SHEET");
    }
    Numero_Armarios = 10;
    SolutionPage *page = w.solutionPage;
    for (int family = 1; family <= 5; ++family)
        page->familyCheck(family)->setEnabled(true);

    int family = 1;
    for (auto _ : state) {
        state.PauseTiming();
        page->familyCheck(family)->setChecked(true);
        family = family % 5 + 1;
        state.ResumeTiming();
        Calculos_Totales();
    }
    Numero_Armarios = 0;
    Catalogue::releaseConnections();
}
} // namespace

BENCHMARK(runOncePerFamily)->Unit(benchmark::kMillisecond);

// The fan-box branch: ten heavy-duty enclosures outdoors, the panel loaded once by the tick,
// then the run with its fan-box report page.
void runFanBoxSuite(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_calculation_run";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ProgramPaths::setProgramFolder(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin")));
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};

    Frm_Principal_NewDesign w;
    w.Form_Load(QString());
    Idioma = 1;
    w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
    w.projectDataPage->fld_tension->setText(QStringLiteral("230"));
    w.enclosurePage->lst_modo_colocacion->setCurrentIndex(0);
    w.temperaturePage->fld_te_max->setText(QStringLiteral("25"));
    w.temperaturePage->fld_td_max->setText(QStringLiteral("35"));
    w.temperaturePage->fld_te_min->setText(QStringLiteral("0"));
    w.temperaturePage->fld_td_min->setText(QStringLiteral("5"));
    w.temperaturePage->fld_Humedad->setText(QStringLiteral("70"));
    w.temperaturePage->Fld_Radiacion->setText(QStringLiteral("800"));
    w.powerPage->chk_conocida->setChecked(true);
    w.powerPage->fld_pd_conocida->setText(QStringLiteral("1500"));
    for (int k = 0; k < 10; ++k) {
        Armarios[k] = Armario{};
        Armarios[k].REFERENCIA = QStringLiteral("ZHA200.080.060");
        Armarios[k].ALTO = 2000;
        Armarios[k].ANCHO = 800;
        Armarios[k].PROFUNDO = 600;
        Armarios[k].MATERIAL = QStringLiteral("STEEL SHEET");
        Armarios[k].ARMARIOS_CORRECTION = QStringLiteral("ZRTHD");
    }
    Numero_Armarios = 10;
    SolutionPage *page = w.solutionPage;
    for (int family = 1; family <= 5; ++family)
        page->familyCheck(family)->setEnabled(true);
    page->chk_ventilador->setChecked(true);
    for (auto _ : state)
        Calculos_Totales();
    Numero_Armarios = 0;
    Catalogue::releaseConnections();
}
BENCHMARK(runFanBoxSuite)->Unit(benchmark::kMillisecond);
