// The dissipated-power estimate on the sample equipment tree with a quantity on every line: the
// total and the full grid rebuild, both of which run on every edit.
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "power/equipment_tree_panel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

// Times the two steps that follow an edit in the equipment tree: adding up the dissipated power
// and rebuilding the grid. runOffscreen prepares the application, texts and program folder, builds
// a Page, and passes it to the benchmark's lambda, which holds the timed loop. Page loads the tree
// and gives each leaf a quantity of 3, so its constructor depends on that preparation having been
// done first.
struct Page
{
    QWidget widget;
    // The widget owns the three children and deletes them with itself, so they need no delete
    // here.
    TreeList *tree = new TreeList(&widget);
    QTableWidget *grid = new QTableWidget(0, 2, &widget);
    QLineEdit *simultaneity = new QLineEdit(QStringLiteral("80"), &widget);

    Page()
    {
        tree->setObjectName(QStringLiteral("dxTreeList4_1"));
        grid->setObjectName(QStringLiteral("fpSpread_MaterialDisipaPotencia"));
        simultaneity->setObjectName(QStringLiteral("Fld_simultaneidad"));
        Cargar_Arbol_Potencia_Disipada(tree);
        // Mutes the tree until the constructor ends, so filling in the quantities does not set off
        // whatever listens to its changes.
        const QSignalBlocker blocker(tree);
        for (QTreeWidgetItem *node : tree->allNodes())
            if (node->childCount() == 0)
                tree->setValue(node, QStringLiteral("Qty"), QStringLiteral("3"));
    }
};

void runOffscreen(benchmark::State &state, const std::function<void(Page &, benchmark::State &)> &body)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_power";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    // The program folder the build assembles, with the sample catalogue.
    ProgramPaths::setProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    {
        // The block destroys the page before the connections are released and while the
        // application still exists, which its widgets need.
        Page page;
        body(page, state);
    }
    Catalogue::releaseConnections();
    ProgramPaths::setProgramFolder(QString());
}

void totalOfTheSampleTree(benchmark::State &state)
{
    runOffscreen(state, [](Page &page, benchmark::State &s) {
        for (auto _ : s)
            benchmark::DoNotOptimize(dxTreelistPotencia_Recalcular_PD(page.tree, nullptr));
    });
}

void gridRebuildOfTheSampleTree(benchmark::State &state)
{
    runOffscreen(state, [](Page &page, benchmark::State &s) {
        for (auto _ : s)
            dxTreelistPotencia_AnadirNodo_Cesta(page.tree, nullptr, page.grid, true);
        // Read after the loop, so it gives the grid's size after the last rebuild.
        s.counters["rows"] = page.grid->rowCount();
    });
}

} // namespace

BENCHMARK(totalOfTheSampleTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(gridRebuildOfTheSampleTree)->Unit(benchmark::kMillisecond);
