// The equipment tree on its TreeList, offscreen: the load from the catalogue, the reset, typing
// a quantity, the grid, the list written back, the search and report page 2.
#include "../common/catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "power/equipment_list.h"
#include "power/equipment_tree_panel.h"
#include "report/report_pages.h"
#include "thermal/calculation_results.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Puts the tree, the grid and the two fields on one page and loads the sample catalogue before
// each test. Typing through type() fires itemChanged, whose handler refreshes total and grid as
// the page does; the tests read the result from the widgets or from the global equipment list.
class EquipmentTreePanel : public ::testing::Test
{
protected:
    // The database is built once for the suite, as the tests just read from it. Each test still
    // loads its own tree in SetUp.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        QDir(folder->path()).mkpath(QStringLiteral("BDD"));
        // The sample tree and ten more PLC lines, so that more than 80 lines can be listed.
        QStringList more;
        // Adds keys 9001 to 9010 under node 1008, with Qty_Id 91 to 100. The quantity starts at
        // '0', so these lines stay out of the list until a test sets them.
        for (int i = 1; i <= 10; ++i)
            more << QStringLiteral("INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, "
                                   "Potencia, Qty_Tipo, Texto_IdPanel, Qty_Id) VALUES (%1, 1008, 1, 0, 'Extra %2', '0', "
                                   "'1', 'INTEGER', 0, %3);").arg(9000 + i).arg(i).arg(90 + i);
        // An empty text means the build succeeded; anything else is the error to print.
        const QString error = CatalogueFixture::build(
            folder->filePath(QStringLiteral("BDD/VETRISOL6.sqlite")),
            {QStringLiteral(VETRISOL_RESOURCES_DIR "/catalogue/70_treeview_dissipated_power.sql")}, more);
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    }
    static void TearDownTestSuite() { delete folder; }

    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        ProgramPaths::setProgramFolder(folder->path());
        // The page's part of the power page: the tree, the grid and the two fields.
        page = std::make_unique<QWidget>();
        // The calls under test often get the tree alone and still change the grid or the
        // simultaneity field, so all four widgets share one page and carry fixed object names.
        auto *layout = new QVBoxLayout(page.get());
        tree = new TreeList(page.get());
        tree->setObjectName(QStringLiteral("dxTreeList4_1"));
        grid = new QTableWidget(0, 2, page.get());
        grid->setObjectName(QStringLiteral("fpSpread_MaterialDisipaPotencia"));
        simultaneity = new QLineEdit(QStringLiteral("80"), page.get());
        simultaneity->setObjectName(QStringLiteral("Fld_simultaneidad"));
        total = new QLineEdit(page.get());
        total->setObjectName(QStringLiteral("fld_pd_desconocida"));
        for (QWidget *w : {static_cast<QWidget *>(tree), static_cast<QWidget *>(grid),
                           static_cast<QWidget *>(simultaneity), static_cast<QWidget *>(total)})
            layout->addWidget(w);
        // The page's edit reaction: a changed cell gives the new total and grid.
        QObject::connect(tree, &QTreeWidget::itemChanged, page.get(), [this](QTreeWidgetItem *node) {
            // Counts signals from the tree, so a test can prove that a load or a reset stayed
            // silent. It also counts edits made by the test itself, which is why tests set it to 0
            // first.
            ++reactions;
            double sum = 0;
            dxTreelistPotencia_Recalcular_Total(node, tree, QString(), sum);
            // The field shows whole watts, rounded down: 22.4 becomes "22".
            total->setText(QString::number(qint64(std::floor(sum))));
        });
        page->resize(900, 700);
        // Cleared before the load, so whatever prompts holds afterwards came from loading the
        // catalogue.
        prompts.clear();
        Cargar_Arbol_Potencia_Disipada(tree);
    }
    void TearDown() override
    {
        // The page goes first and takes its child widgets with it. The catalogue connections are
        // released next, before the suite can delete the folder holding the database.
        page.reset();
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
    }

    // Finds a node by its catalogue key, kept in column 0 under Qt::UserRole + 1. Gives nullptr
    // for an unknown key; type() and cell() use the result directly, so they need a key that is in
    // the tree.
    QTreeWidgetItem *node(qint64 id) const
    {
        for (QTreeWidgetItem *n : tree->allNodes())
            if (n->data(0, Qt::UserRole + 1).toLongLong() == id)
                return n;
        return nullptr;
    }
    // The user types a value into a cell.
    void type(qint64 id, const char *field, const QString &value)
    {
        // Setting the item's data emits itemChanged, so total and grid are up to date when this
        // returns, unless the tree's signals are blocked.
        node(id)->setData(tree->columnOf(QLatin1String(field)), Qt::EditRole, value);
    }
    QString cell(qint64 id, const char *field) const { return tree->value(node(id), QLatin1String(field)).toString(); }

    static QTemporaryDir *folder;
    ScriptedPrompts prompts;
    // Refers to prompts, so it must be declared after it: members are destroyed in reverse order,
    // and the scope ends first.
    ScopedPrompts scope{prompts};
    // Owns the widgets behind the raw pointers below, which are not to be used once the page is
    // reset.
    std::unique_ptr<QWidget> page;
    TreeList *tree = nullptr;
    QTableWidget *grid = nullptr;
    QLineEdit *simultaneity = nullptr;
    QLineEdit *total = nullptr;
    int reactions = 0;
};
QTemporaryDir *EquipmentTreePanel::folder = nullptr;

} // namespace

TEST_F(EquipmentTreePanel, loadsTheCatalogueTreeWithItsColumnsAndEditRules)
{
    EXPECT_EQ(prompts.shown().size(), 0);
    EXPECT_EQ(tree->topLevelItemCount(), 14);
    EXPECT_FALSE(tree->hasOption(2));
    EXPECT_FALSE(tree->hasOption(57));
    EXPECT_TRUE(tree->hasOption(50));
    for (const char *shown : {"Texto", "Qty", "Potencia"})
        EXPECT_FALSE(tree->isColumnHidden(tree->columnOf(QLatin1String(shown)))) << shown;
    EXPECT_TRUE(tree->isColumnHidden(tree->columnOf(QStringLiteral("Qty_Id"))));
    EXPECT_EQ(cell(1101, "Texto"), QStringLiteral("MCB 1P 6-16 A"));
    EXPECT_EQ(cell(1004, "Coeficiente_Tension"), QStringLiteral("230 V"));

    // Carries the answer out: -1 allows the edit, 0 refuses it. The variable is reused from call
    // to call, so going from 0 back to -1 shows that the handler writes both values.
    qint16 allow = -1;
    dxtreelist1_OnEditing(node(1101), allow, tree, QString());
    EXPECT_EQ(allow, 0); // no focused column yet
    dxtreelist1_OnEditing(node(1101), allow, tree, QStringLiteral("Qty"));
    EXPECT_EQ(allow, -1);
    dxtreelist1_OnEditing(node(1101), allow, tree, QStringLiteral("Potencia"));
    EXPECT_EQ(allow, 0);
    EXPECT_TRUE(IsNodoEditable(node(1004), QStringLiteral("Coeficiente_Tension"), tree));

    QFont font;
    QColor background, text;
    // A power the user cannot change is painted in the background colour, so its number does not
    // show.
    dxtreelist1_OnCustomDrawCell(node(1101), QStringLiteral("Potencia"), font, background, text, tree);
    EXPECT_EQ(background, QColor(255, 255, 255));
    EXPECT_EQ(text, background);
    dxtreelist1_OnCustomDrawCell(node(1001), QStringLiteral("Texto"), font, background, text, tree);
    EXPECT_TRUE(font.bold());
}

TEST_F(EquipmentTreePanel, typingAQuantityUpdatesTheTotalAndTheGrid)
{
    type(1404, "Qty", QStringLiteral("2"));      // contactor 65 A, 14 W, group at 230 V, S 80
    EXPECT_EQ(total->text(), QStringLiteral("22")); // kind 4: 2 x 14 x 0.8 = 22.4, whatever the voltage
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("2"));
    EXPECT_TRUE(grid->item(0, 1)->text().endsWith(QStringLiteral("Contactor 65 A 230 V")));
    // The grid was made with two columns; the third, hidden one is added with the rows and holds
    // the tree key that leads back from a row to its node.
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("1404"));
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_EQ(grid->property("tag").toString(), QStringLiteral("2"));

    type(1101, "Qty", QStringLiteral("40000"));   // beyond 16 bits, counted
    EXPECT_EQ(total->text(), QStringLiteral("70422")); // + 40000 x 2.2 x 0.8
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("1101")); // tree order
    // A quantity of 0 takes the line out of the grid, and the remaining line moves up to row 0.
    type(1404, "Qty", QStringLiteral("0"));
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("1101"));

    // The grid's key finds its line exactly.
    EXPECT_EQ(Treelist_BuscarNodo_Tabla(tree, nullptr, QStringLiteral("1101"), QStringLiteral("Data")), node(1101));
    // "110" is the beginning of 1101, yet it finds nothing: a part of a key is no match.
    EXPECT_EQ(Treelist_BuscarNodo_Tabla(tree, nullptr, QStringLiteral("110"), QStringLiteral("Data")), nullptr);
    EXPECT_EQ(dxTreelistPotencia_Recalcular_PD(tree, node(1004)), 0);

    page->show();
    QApplication::processEvents();
    // The picture is for looking at; no check depends on it.
    page->grab().save(QDir::temp().filePath(QStringLiteral("equipment_tree_panel.png")));
}

TEST_F(EquipmentTreePanel, theResetEmptiesEntriesWithoutTheEditReaction)
{
    type(1404, "Qty", QStringLiteral("3"));
    tree->setValue(node(1004), QStringLiteral("Coeficiente_Tension"), QStringLiteral("400 V"));
    // Set to 0 after the two edits above, so that just the reset is measured.
    reactions = 0;
    Cargar_Arbol_Potencia_Disipada(tree);  // loaded: emptied, not reloaded
    EXPECT_EQ(reactions, 0);
    EXPECT_EQ(cell(1404, "Qty"), QStringLiteral("0"));
    // The catalogue gives 230 V here, so 400 V proves that the tree was not loaded again, and that
    // the reset leaves group voltages alone.
    EXPECT_EQ(cell(1004, "Coeficiente_Tension"), QStringLiteral("400 V"));
    EXPECT_EQ(Vaciar_Hoja(grid), 1);
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_TRUE(grid->property("tag").toString().isEmpty());
}

TEST_F(EquipmentTreePanel, aSavedListComesBackWithoutRecomputingTheTotal)
{
    total->setText(QStringLiteral("850"));
    // One more than the number of records: they stand in slots 1 to 3, and slot 0 is not used.
    Numero_Equipos = 4;
    Lista_Equipos[1] = {4, 4, 2, 0, 400, 90, QString()};
    Lista_Equipos[2] = {7, 99, 5, 0, 0, 90, QString()};    // no such line: skipped
    // No model is stored here, and the quantity 12 still reaches a line, as the second grid row
    // shows.
    Lista_Equipos[3] = {14, ModeloNoGuardado, 12, 0, 0, 90, QString()};
    reactions = 0;
    dxTreelistPotencia_Abrir_Datos(tree, nullptr);
    EXPECT_EQ(reactions, 0);
    // The saved total must survive opening. Had the writes fired the edit reaction, 850 would have
    // been replaced by a sum over the tree.
    EXPECT_EQ(total->text(), QStringLiteral("850"));
    EXPECT_EQ(simultaneity->text(), QStringLiteral("90"));
    EXPECT_EQ(cell(1404, "Qty"), QStringLiteral("2"));
    EXPECT_EQ(cell(1004, "Coeficiente_Tension"), QStringLiteral("400 V"));
    dxTreelistPotencia_AnadirNodo_Cesta(tree, nullptr, grid, true);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("12"));

    // Written again, the list is what was read.
    qint16 row = 13;
    // With false the list is stored without moving the report row, so row is still 13. Two lines
    // were kept, which makes Numero_Equipos 3.
    dxTreelistPotencia_Guardar_Datos(tree, nullptr, row, false);
    EXPECT_EQ(Numero_Equipos, 3);
    EXPECT_EQ(Lista_Equipos[1].VOLTAJE, 400);
    EXPECT_EQ(Lista_Equipos[2].TIPO, 14);
    EXPECT_EQ(Lista_Equipos[2].CANTIDAD, 12);
    EXPECT_EQ(row, 13);
}

TEST_F(EquipmentTreePanel, moreThanEightyLinesAreToldOnceAndPageTwoListsTheKeptOnes)
{
    // Keeps the edit reaction from recomputing total and grid for each of the many cells set
    // below.
    const QSignalBlocker blocker(tree);
    int lines = 0;
    for (QTreeWidgetItem *n : tree->allNodes())
        if (n->childCount() == 0) {
            tree->setValue(n, QStringLiteral("Qty"), QStringLiteral("1"));
            // Lines whose power the user enters need one here, because a power of 0 would keep
            // them out of the list.
            if (tree->value(n, QStringLiteral("Potencia_Tipo")).toString() == QLatin1String("INTEGER"))
                tree->setValue(n, QStringLiteral("Potencia"), QStringLiteral("10"));
            ++lines;
        }
    // Without more than MaxEquipos lines the overflow would not be reached and the checks below
    // would prove nothing.
    ASSERT_GT(lines, MaxEquipos);
    Potencia_Disipada = 1234.5;
    qint16 row = 13;
    dxTreelistPotencia_Guardar_Datos(tree, nullptr, row, true);
    EXPECT_EQ(Numero_Equipos, MaxEquipos + 1);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(30150));
    // The row moves on by the lines kept, not by the lines found, so the first line is in row 13
    // and the last in 13 + MaxEquipos - 1.
    EXPECT_EQ(row, 13 + MaxEquipos);
    const Sheet &sheet = reportGrids().fpSpread2.sheet();
    EXPECT_TRUE(sheet.text(13, 3).startsWith(QStringLiteral("1 ")));
    EXPECT_FALSE(sheet.text(13 + MaxEquipos - 1, 3).isEmpty());
    // The total's row follows the list count: Numero_Equipos + 15, here 96 for the 80 lines kept.
    EXPECT_EQ(sheet.text(MaxEquipos + 1 + 15, 10), QStringLiteral(" 1234.5 W"));
    // The list is global, so it is left as an empty one, with the count at 1.
    Numero_Equipos = 1;
}

TEST_F(EquipmentTreePanel, withoutTheCatalogueTheTreeStaysEmptyAndTheNextResetTriesAgain)
{
    QTemporaryDir empty;
    ProgramPaths::setProgramFolder(empty.path());
    // SetUp has already filled the tree; it must be empty here, or the call would just reset the
    // entries and not try to load.
    tree->clear();
    prompts.clear();
    Cargar_Arbol_Potencia_Disipada(tree);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(dxTreelistPotencia_Recalcular_PD(tree, nullptr), 0);
    ProgramPaths::setProgramFolder(folder->path());
    // The failed load left nothing behind that blocks another attempt: an empty tree is reason
    // enough to load again.
    Cargar_Arbol_Potencia_Disipada(tree);
    EXPECT_EQ(tree->topLevelItemCount(), 14);
}
