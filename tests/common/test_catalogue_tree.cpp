// The catalogue-tree loader: tables into tree models and onto a TreeList, brace references.
#include "catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/catalogue_tree.h"
#include "common/catalogue_tree_widget.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The column named "3" has to stay quoted, as SQLite would not take a bare digit as a name.
// Together the columns cover the cases the loader tells apart: the four tree fields, a digit name,
// a text, a whole number and a REAL.
const QString treeTable = QStringLiteral(
    "CREATE TABLE TREE_TEST (ID INTEGER, PARENTID INTEGER, IMAGEINDEX INTEGER, EXPANDED INTEGER,"
    " \"3\" TEXT, Name TEXT, Amount INTEGER, Share REAL);");

// GoogleTest builds a new fixture object for each test, so the folder, the file counter and the
// recorded prompts start fresh, while the text table and the catalogue connections are shared
// state that SetUp and TearDown have to manage.
class CatalogueTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old table is dropped first, so that the expected captions, read back through
        // Cargar_Texto or written as English words, depend on EN.tsv alone.
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        Idioma = 1;
    }
    // TearDown runs before the fixture's members are destroyed, so the connections to the test
    // catalogues are let go before QTemporaryDir deletes the files under them.
    void TearDown() override { Catalogue::releaseConnections(); }

    // Builds a new catalogue file from the statements and returns its path. The counter gives
    // c1.sqlite, c2.sqlite and so on, so one test can hold several catalogues. A failed build is
    // reported with EXPECT and the path still comes back, so later checks in the test may fail as
    // a consequence.
    QString catalogue(const QStringList &sql)
    {
        const QString path = dir.filePath(QStringLiteral("c%1.sqlite").arg(++count));
        const QString error = CatalogueFixture::build(path, {}, sql);
        EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
        return path;
    }
    // Collects one field's cell from each node in load order, which lets a test compare a whole
    // column at once. The cell is read with value(), so a position the row lacks gives an empty
    // string and the comparison fails instead of the test crashing.
    QStringList cellsOf(const CatalogueTree &tree, const QString &field) const
    {
        QStringList cells;
        const int p = tree.columnOf(field);
        for (const CatalogueTreeNode &node : tree.nodes)
            cells << node.cells.value(p);
        return cells;
    }

    QTemporaryDir dir;
    int count = 0;
    // Must be declared before the scope that refers to it: members are destroyed in reverse order,
    // so the scope ends while the prompts still exist.
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
};

} // namespace

// A row finds its parent only among the rows read before it, so the ORDER BY decides the shape.
// Row 2 names parent 9, which is read later, and therefore becomes a top node; so does row 10 with
// its NULL parent.
TEST_F(CatalogueTreeTest, rowsHangUnderParentsLoadedBeforeThem)
{
    const QString path = catalogue({treeTable, QStringLiteral(
        "INSERT INTO TREE_TEST VALUES"
        " (1, 0, 0, -1, 'x', 'Root', 5, 0.5),"
        " (2, 9, 1, 0, NULL, 'Parent comes later', 1, NULL),"
        " (3, 1, 1, 0, NULL, 'Child A', NULL, NULL),"
        " (4, 1, 7, 0, NULL, 'Child B', 2, NULL),"
        " (9, 0, 1, 0, NULL, 'Later parent', 0, NULL),"
        " (10, NULL, 1, 0, NULL, 'No parent', 0, NULL),"
        " (11, 10, 1, 0, NULL, 'Under no parent', 0, NULL);")});
    const CatalogueTree tree = readCatalogueTree(path, QStringLiteral("TREE_TEST"), QStringLiteral("ORDER BY ID"), {}, QString());
    EXPECT_TRUE(tree.failure.isEmpty()) << qPrintable(tree.failure);
    ASSERT_EQ(tree.nodes.size(), 7);
    // These are positions in the node list, not IDs, with -1 for a top node. Row 4 has PARENTID 1,
    // which sits at position 0; row 11 has PARENTID 10, which sits at position 5.
    const QList<int> parents = {-1, -1, 0, 0, -1, -1, 5};
    for (int i = 0; i < tree.nodes.size(); ++i)
        EXPECT_EQ(tree.nodes.at(i).parent, parents.at(i)) << i;
    // Only the first row has EXPANDED -1, so only its position is listed; the rows with 0 stay
    // closed.
    EXPECT_EQ(tree.toExpand, QList<int>{0});
    EXPECT_EQ(tree.nodes.at(3).imageIndex, 7);
    EXPECT_EQ(tree.nodes.at(3).id.toInt(), 4);

    // Columns: the tree fields are none; a digit name is hidden; whole numbers get a spin editor.
    ASSERT_EQ(tree.columns.size(), 4);
    // Eight fields less ID, PARENTID, IMAGEINDEX and EXPANDED leave "3", Name, Amount and Share at
    // positions 0 to 3, in table order.
    EXPECT_EQ(tree.columns.at(0).fieldName, QStringLiteral("3"));
    EXPECT_FALSE(tree.columns.at(0).visible);
    EXPECT_TRUE(tree.columns.at(1).visible);
    const CatalogueTreeColumn &amount = tree.columns.at(2);
    // Kind 6 is what the TreeList below reports as the Spin editor. The REAL column Share stays at
    // kind 0.
    EXPECT_EQ(amount.kind, 6);
    EXPECT_EQ(amount.maximum, 10000);
    EXPECT_EQ(amount.alignment, 1);
    EXPECT_EQ(tree.columns.at(3).kind, 0);
    // The NULL amount of row 3 stays an empty cell and is not turned into "0", which rows 9, 10
    // and 11 really hold.
    EXPECT_EQ(cellsOf(tree, QStringLiteral("Amount")),
              (QStringList{QStringLiteral("5"), QStringLiteral("1"), QString(), QStringLiteral("2"),
                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    // On the TreeList: the same shape, the open node, the search by ID.
    TreeList list;
    Cargar_Treelist(&list, path, QStringLiteral("TREE_TEST"), QStringLiteral("ORDER BY ID"), {}, QString());
    // The four top items are the rows with parent -1: IDs 1, 2, 9 and 10.
    ASSERT_EQ(list.topLevelItemCount(), 4);
    EXPECT_TRUE(list.topLevelItem(0)->isExpanded());
    EXPECT_EQ(list.topLevelItem(0)->childCount(), 2);
    EXPECT_TRUE(list.isColumnHidden(0));
    EXPECT_EQ(list.columnEditor(QStringLiteral("Amount")).kind, TreeList::ColumnEditor::Kind::Spin);
    // The search goes below the top level, since ID 4 is a child of the first item. It leaves the
    // hit in Nodo_Encontrado, so that is read right after a search that returned true.
    ASSERT_TRUE(Buscar_Nodo_ID(&list, nullptr, 4));
    EXPECT_EQ(list.value(Nodo_Encontrado, QStringLiteral("Name")).toString(), QStringLiteral("Child B"));
    EXPECT_FALSE(Buscar_Nodo_ID(&list, nullptr, 99));
    // A parent that is not found is no failure: rows 2 and 10 load without a message.
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(CatalogueTreeTest, failuresShowOneBoxAndTheRowsLoadAsFarAsTheyCan)
{
    // No rows: no columns, no nodes, no box.
    TreeList list;
    const QString empty = catalogue({treeTable});
    Cargar_Treelist(&list, empty, QStringLiteral("TREE_TEST"), QString(), {}, QString());
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_TRUE(list.fieldNames().isEmpty());
    EXPECT_TRUE(prompts.texts().isEmpty());

    // A missing file: the catalogue's message naming the file, once, and an empty tree.
    const QString missing = dir.filePath(QStringLiteral("missing.sqlite"));
    // The same missing file is loaded twice on purpose: the count below would be 2 if each load
    // reported it.
    Cargar_Treelist(&list, missing, QStringLiteral("TREE_TEST"), QString(), {}, QString());
    Cargar_Treelist(&list, missing, QStringLiteral("TREE_TEST"), QString(), {}, QString());
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(31471).arg(QDir::toNativeSeparators(missing)));
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_TRUE(list.isVisibleTo(nullptr) || !list.isHidden());

    // Two rows without a picture number: both load, one box.
    prompts.clear();
    // The box for the missing file was cleared just before, so the count below covers this load
    // alone. Row 2 must still hang under row 1 although both lack their IMAGEINDEX, which gives
    // one top item with one child.
    const QString broken = catalogue({treeTable, QStringLiteral(
        "INSERT INTO TREE_TEST VALUES (1, 0, NULL, 0, NULL, 'A', 1, NULL), (2, 1, NULL, 0, NULL, 'B', 2, NULL);")});
    Cargar_Treelist(&list, broken, QStringLiteral("TREE_TEST"), QStringLiteral("ORDER BY ID"), {}, QString());
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->childCount(), 1);
}

TEST_F(CatalogueTreeTest, enclosureTreeShowsTheNamesOfTheLanguage)
{
    // There is no CREATE statement: the insert uses the table that the built catalogue already
    // has.
    const QString path = catalogue({QStringLiteral(
        "INSERT INTO TREEVIEW_ARMARIOS (ID, PARENTID, IMAGEINDEX, EXPANDED, Descripcion, TIPO, ID_ENCLOSURE,"
        " \"FAMILIA-ENGLISH\", \"SUBFAMILIA-ENGLISH\", FOTO, MARCA, CANTIDAD) VALUES"
        " (1, 0, 0, -1, 'x', 'MALVERTON', NULL, 'Enclosures', 'not this', NULL, NULL, 1),"
        " (2, 1, 2, 0, 'x', 'ARMARIO', '3010', 'Floor-standing', 'SF steel', 'armario_sf.jpg', NULL, 1),"
        " (3, 1, 2, 0, 'x', 'ARMARIO', '3011', 'Floor-standing', NULL, '../etc/photo.jpg', NULL, 1),"
        " (4, 1, 2, 0, 'x', 'ARMARIO', '3012', 'Deleted', 'Deleted', NULL, 'BORRADO', 1);")});
    TreeList list;
    // AND binds tighter than OR, so the filter has two halves. Rows 1 to 3 have a NULL MARCA, for
    // which the comparison with 'BORRADO' is not true, and pass through the second half with
    // CANTIDAD 1 > 0. Row 4 fails both. The list fills the two placeholders in order.
    Cargar_Treelist(&list, path, QStringLiteral("TREEVIEW_ARMARIOS"),
                    QStringLiteral("WHERE HAYARMARIOS IS NULL AND MARCA <> ? OR MARCA IS NULL AND CANTIDAD > ? ORDER BY ID"),
                    {QStringLiteral("BORRADO"), 0}, EnclosureTreeFormKey);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    QTreeWidgetItem *root = list.topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    // The stored 'x' is replaced in these rows. The root shows its family name and not the
    // subfamily 'not this', while the children show their subfamily. A NULL subfamily gives an
    // empty text, with no fallback to 'Floor-standing'.
    EXPECT_EQ(list.value(root, QStringLiteral("Descripcion")).toString(), QStringLiteral("Enclosures"));
    EXPECT_EQ(list.value(root->child(0), QStringLiteral("Descripcion")).toString(), QStringLiteral("SF steel"));
    EXPECT_EQ(list.value(root->child(1), QStringLiteral("Descripcion")).toString(), QString());
    // Only Descripcion (and the first column) can be seen.
    for (int p = 1; p < list.columnCount(); ++p)
        EXPECT_EQ(!list.isColumnHidden(p), list.fieldNames().at(p) == QLatin1String("Descripcion")) << p;
    // Its header is the edition's word, not the field's name.
    EXPECT_EQ(list.headerItem()->text(int(list.fieldNames().indexOf(QStringLiteral("Descripcion")))),
              QStringLiteral("Description"));
    // The photo name with folder parts loads, and the load says so once.
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.last().text.contains(QLatin1String("../etc/photo.jpg")));
}

TEST_F(CatalogueTreeTest, equipmentTreeTakesItsTextsEditorsAndCaptions)
{
    const QString path = catalogue({QStringLiteral(
        "INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia,"
        " Coeficiente_Simultaneidad, Coeficiente_Tension, Texto_IdString, Descripcion) VALUES"
        " (1, 0, 0, 0, 'Group', '{425;qty}', '{455;p}', 50, 'x', 12, NULL),"
        " (2, 1, 0, 0, NULL, '{425;qty}', '3', 0, NULL, 0, 'Item {424;c} end'),"
        " (3, 1, 0, 0, 'Plain', '2', '10', 0, '400 V', 0, NULL);")});
    const CatalogueTree tree = readCatalogueTree(path, QStringLiteral("TREEVIEW_DISSIPATED_POWER"),
                                                 QStringLiteral("WHERE ID > ? ORDER BY ID"), {0}, EquipmentTreeFormKey);
    // Three sources for one text: row 1 has Texto_IdString 12, which wins over 'Group'; row 2 has
    // no Texto and takes Descripcion with its reference {424;c} expanded; row 3 has number 0 and
    // keeps its own 'Plain'.
    EXPECT_EQ(cellsOf(tree, QStringLiteral("Texto")),
              (QStringList{Cargar_Texto(12), QStringLiteral("Item Concepts end"), QStringLiteral("Plain")}));
    // The same '{425;qty}' is replaced in row 1 and stays as written in row 2.
    EXPECT_EQ(cellsOf(tree, QStringLiteral("Qty")),
              (QStringList{Cargar_Texto(425), QStringLiteral("{425;qty}"), QStringLiteral("2")}));
    EXPECT_EQ(cellsOf(tree, QStringLiteral("Potencia")).first(), Cargar_Texto(455));
    EXPECT_EQ(cellsOf(tree, QStringLiteral("Coeficiente_Tension")),
              (QStringList{QStringLiteral("230 V"), QString(), QStringLiteral("230 V")}));

    struct Expected { const char *field; int caption; int width; int kind; bool visible; };
    // The captions are text numbers, looked up again through Cargar_Texto, so the check follows
    // the loaded table and not fixed words.
    const Expected expected[] = {{"Texto", 424, 2500, 0, true}, {"Coeficiente_Simultaneidad", 423, 500, 6, false},
                                 {"Coeficiente_Tension", 439, 700, 7, false}, {"Qty", 425, 700, 6, true},
                                 {"Potencia", 455, 500, 6, true}};
    for (const Expected &e : expected) {
        const int p = tree.columnOf(QLatin1String(e.field));
        // ASSERT and not EXPECT, because at(p) below needs a valid position.
        ASSERT_GE(p, 0) << e.field;
        const CatalogueTreeColumn &c = tree.columns.at(p);
        EXPECT_EQ(c.caption, Cargar_Texto(e.caption)) << e.field;
        EXPECT_EQ(c.width, e.width) << e.field;
        EXPECT_EQ(c.kind, e.kind) << e.field;
        EXPECT_EQ(c.visible, e.visible) << e.field;
    }
    EXPECT_EQ(tree.columns.at(tree.columnOf(QStringLiteral("Coeficiente_Tension"))).pickItems,
              (QStringList{QStringLiteral("24 V"), QStringLiteral("115 V"), QStringLiteral("230 V"), QStringLiteral("400 V")}));
    // Qty may go up to 100000, ten times the limit of the whole-number column in the plain table
    // above.
    EXPECT_EQ(tree.columns.at(tree.columnOf(QStringLiteral("Qty"))).maximum, 100000);
    EXPECT_FALSE(tree.columns.at(tree.columnOf(QStringLiteral("Texto_IdPanel"))).visible);
}

TEST_F(CatalogueTreeTest, braceReferencesReplaceTheFirstOnly)
{
    struct Case { QString text; QString expected; bool fails; };
    const QString t12 = Cargar_Texto(12);
    // An empty result alone does not mean failure. Number 0 and the unreadable 'abc' give an empty
    // text without an error, and a brace that is not closed leaves the text as it was. A semicolon
    // missing after the brace, or standing before it as in "x;{12}", and a number without a text
    // such as 99999 do fail.
    const Case cases[] = {
        {QStringLiteral("no braces"), QStringLiteral("no braces"), false},
        {QStringLiteral("a {12;twelve} b"), QStringLiteral("a ") + t12 + QStringLiteral(" b"), false},
        {QStringLiteral("{12;x} and {13;y}"), t12 + QStringLiteral(" and {13;y}"), false},
        {QStringLiteral("{0;zero}"), QString(), false},
        {QStringLiteral("{abc;x}"), QString(), false},
        {QStringLiteral("{12;no close"), QStringLiteral("{12;no close"), false},
        {QStringLiteral("x;{12}"), QString(), true},
        {QStringLiteral("{12}"), QString(), true},
        {QStringLiteral("{99999;x}"), QString(), true},
    };
    for (const Case &c : cases) {
        // Fresh for each case, so that a message from one case cannot count for the next.
        QString failure;
        EXPECT_EQ(expandBraceReference(c.text, &failure), c.expected) << qPrintable(c.text);
        EXPECT_EQ(!failure.isEmpty(), c.fails) << qPrintable(c.text);
    }
    // This variant has no failure argument: it shows the failure in a box and returns an empty
    // text. The count of 1 also proves that the failing cases in the loop above showed none.
    EXPECT_EQ(Expandir_Texto_Llaves(QStringLiteral("{12}")), QString());
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
}
