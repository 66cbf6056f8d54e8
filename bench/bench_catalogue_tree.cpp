// Loading a 2,000-row catalogue tree onto a TreeList, parent search included. Every row hangs
// under another row chosen spread over the rows before it, so nearly every row needs a search.
#include "common/catalogue.h"
#include "common/catalogue_tree.h"
#include "common/catalogue_tree_widget.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds a SQLite catalogue in a temporary folder, then times how long Cargar_Treelist takes to
// read it onto a TreeList. The row count given to the benchmark passes through generatedCatalogue,
// which writes the table and returns its path; the timed loop then loads that path again and again
// onto one tree. Generation comes before the loop, so only the loading is measured. The temporary
// folder has to outlive the loads, and the catalogue connections are released before it is
// removed.
QString generatedCatalogue(const QTemporaryDir &dir, int rows)
{
    const QString path = dir.filePath(QStringLiteral("tree.sqlite"));
    {
        // The inner block ends the life of db and query before removeDatabase, since Qt warns that
        // a connection is still in use while such objects exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-tree"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral(
            "CREATE TABLE TREEVIEW_ARMARIOS (ID INTEGER PRIMARY KEY, PARENTID INTEGER, IMAGEINDEX INTEGER,"
            " EXPANDED INTEGER, Descripcion TEXT, TIPO TEXT, ID_ENCLOSURE TEXT, Descripcion_Larga TEXT,"
            " \"FAMILIA-ENGLISH\" TEXT, \"SUBFAMILIA-ENGLISH\" TEXT, \"MATERIAL-ENGLISH\" TEXT, FOTO TEXT,"
            " CONJUNTOS TEXT, ARMARIOS_CORRECTION TEXT, HAYARMARIOS TEXT, MARCA TEXT, CANTIDAD INTEGER)"));
        // One transaction around the inserts; without it SQLite would commit after each row and
        // the set-up would be far slower.
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO TREEVIEW_ARMARIOS VALUES (?, ?, 1, ?, NULL, ?, ?, 'Long text',"
                                     " 'Family', 'Subfamily', 'STEEL SHEET', 'armario_sf.jpg', 'SI', 'SF', NULL, NULL, 1)"));
        for (int id = 1; id <= rows; ++id) {
            // The five values are bound by position, so their order must follow the question
            // marks: ID, PARENTID, EXPANDED, TIPO, ID_ENCLOSURE.
            query.addBindValue(id);
            // The remainder lies in 0 to id - 2, so the parent is an earlier row: for id 10, 79190
            // % 9 is 8 and the parent is 9. Row 1 takes parent 0, which also avoids a division by
            // zero.
            query.addBindValue(id == 1 ? 0 : 1 + (id * 7919) % (id - 1));
            query.addBindValue(id % 50 == 0 ? -1 : 0);
            query.addBindValue(id % 3 == 0 ? QStringLiteral("ARMARIO") : QStringLiteral("CAPITULO"));
            query.addBindValue(QString::number(3000 + id));
            query.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-tree"));
    return path;
}

void loadTwoThousandRowTree(benchmark::State &state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_catalogue_tree";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    Idioma = 1;
    const QTemporaryDir dir;
    const QString path = generatedCatalogue(dir, int(state.range(0)));
    TreeList tree;
    for (auto _ : state) {
        Cargar_Treelist(&tree, path, QStringLiteral("TREEVIEW_ARMARIOS"), QStringLiteral("ORDER BY ID"), {},
                        EnclosureTreeFormKey);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
    state.counters["nodes"] = double(tree.allNodes().size());
    Catalogue::releaseConnections();
}
BENCHMARK(loadTwoThousandRowTree)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
