// The dissipated-power estimate on plain trees: kinds, factors, transformer losses, the
// equipment list, its write-back, the search, the grid rows, page 2 and the cell rules.
#include "equipment_tree_fixture.h"

#include "common/failure.h"
#include "common/texts.h"
#include "power/equipment_grid.h"
#include "power/equipment_list.h"
#include "power/equipment_total.h"
#include "power/power_report_sheet.h"
#include "report/workbook.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace EquipmentFixture;

namespace {
// One line of equipment and its expected watts. Quantity, power, voltage and simultaneity are
// texts, as in the cells and the field they come from.
struct TotalCase
{
    int kind;
    const char *qty;
    const char *power;
    const char *voltage;
    const char *simultaneity;
    double expected;
};
} // namespace

TEST(EquipmentTotal, linePowerByKindVoltageAndSimultaneity)
{
    // Base is quantity x power x simultaneity / 100. Kind 5 also takes a voltage factor: 10 x 20 =
    // 200 W becomes 179.2 at 230 V, a factor of 0.896, while 115 V or no voltage leaves 200. Kind
    // 4 ignores the voltage. Kind 14 ignores the power and counts 1 W a piece, 3 x 0.8 = 2.4. Kind
    // 12 takes the transformer's loss, not its rating: 3 x 34 x 0.8 = 81.6.
    const TotalCase cases[] = {
        {5, "10", "20", "230 V", "100", 179.2},
        {5, "10", "20", "24 V", "100", 370},
        {5, "10", "20", "400 V", "100", 152.5242},
        {5, "10", "20", "115 V", "100", 200},
        {5, "10", "20", "", "100", 200},
        {4, "10", "20", "24 V", "100", 200},
        {4, "10", "20", "400 V", "100", 200},
        {13, "2", "100", "", "100", 23.998},
        {14, "3", "0", "", "80", 2.4},
        {14, "3", "55", "", "80", 2.4},
        {7, "2", "100", "", "80", 160},
        {7, "2", "100", "", "0", 0},
        {7, "2.5", "10", "", "100", 20},      // 2.5 counts as 2
        {7, "3.5", "10", "", "100", 40},      // 3.5 as 4
        {7, "0", "10", "", "100", 0},
        {7, "40000", "2", "", "100", 80000},  // beyond 16 bits, still counted
        {7, "2", "7,25", "", "100", 14.5},
        {12, "3", "100", "", "80", 81.6},
        {12, "0", "100", "", "100", 0},
    };
    for (const TotalCase &c : cases) {
        // The line gets model 1 by default, which for kind 12 also picks the loss table.
        const EquipmentTree tree = oneLine(c.kind, QLatin1String(c.qty), QLatin1String(c.power), QLatin1String(c.voltage));
        // Node -1 stands for the whole tree.
        EXPECT_NEAR(equipmentTotal(tree, -1, QLatin1String(c.simultaneity)), c.expected, 1e-9)
            << "kind " << c.kind << " qty " << c.qty << " power " << c.power << " voltage " << c.voltage;
    }
}

TEST(EquipmentTotal, workedTotalAndNearestKind)
{
    // At simultaneity 80 the parts are 143.36 for the contactors (200 x 0.896 x 0.8), 19.1984 for
    // the supplies (23.998 x 0.8), 160 for the breakers and 65.6 for the small devices, together
    // 388.1584.
    EquipmentTree tree(Fields);
    const int contactors = group(tree, -1, 1, QStringLiteral("Contactors"), 5, QStringLiteral("230 V"));
    line(tree, contactors, 2, QStringLiteral("C"), QStringLiteral("10"), QStringLiteral("20"), 1);
    const int transformers = group(tree, -1, 3, QStringLiteral("Transformers"), 12);
    // The nearest non-zero kind wins: a kind 13 group under a kind 12 group.
    const int supplies = group(tree, transformers, 4, QStringLiteral("Supplies"), 13);
    line(tree, supplies, 5, QStringLiteral("S"), QStringLiteral("2"), QStringLiteral("100"), 1, true);
    const int breakers = group(tree, -1, 6, QStringLiteral("Breakers"), 1);
    // Kind 0 says nothing about the lines below it, so line B takes kind 1 from the group one
    // level up.
    const int inner = group(tree, breakers, 7, QStringLiteral("Inner"), 0);
    line(tree, inner, 8, QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("100"), 1);
    const int small = group(tree, -1, 9, QStringLiteral("Small"), 14);
    line(tree, small, 10, QStringLiteral("D"), QStringLiteral("82"), QStringLiteral("0"), 1);
    const double total = equipmentTotal(tree, -1, QStringLiteral("80"));
    EXPECT_NEAR(total, 388.1584, 1e-9);
    EXPECT_EQ(qint64(std::floor(total)), 388);
    // The argument is the node's index in the order of adding, not its key: index 4 is line S with
    // key 5, and index 7 is line B with key 8.
    EXPECT_EQ(lineKind(tree, 4), 13);
    EXPECT_EQ(lineKind(tree, 7), 1);
    // Starting from a group sums that group alone: 82 pieces x 1 W x 0.8.
    EXPECT_NEAR(equipmentTotal(tree, small, QStringLiteral("80")), 65.6, 1e-9);
    // A line without any kind above it counts as an ordinary line.
    EXPECT_NEAR(equipmentTotal(oneLine(0, QStringLiteral("2"), QStringLiteral("5")), -1, QStringLiteral("100")), 10, 1e-9);
    // An empty tree is a valid input and gives 0.
    EXPECT_EQ(equipmentTotal(EquipmentTree(Fields), -1, QStringLiteral("80")), 0);
}

TEST(EquipmentTotal, unreadableLineIsReportedAndAddsNothing)
{
    EquipmentTree tree(Fields);
    const int g = group(tree, -1, 1, QStringLiteral("G"), 7);
    // A quantity of 1E12 is far beyond the 32-bit CANTIDAD of a list record, so this line cannot
    // be counted.
    line(tree, g, 2, QStringLiteral("A"), QStringLiteral("1E12"), QStringLiteral("5"), 1);
    line(tree, g, 3, QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("5"), 2);
    QList<int> reported;
    const double total = equipmentTotal(tree, -1, QStringLiteral("100"),
                                        [&](const Failure &, int kind, int node) { reported << kind << node; });
    EXPECT_EQ(total, 10);
    EXPECT_EQ(reported, (QList<int>{7, 1}));
}

TEST(EquipmentTotal, powerTextsWithDecimalComma)
{
    EXPECT_EQ(Texto_a_Numero(QStringLiteral("7.25")), 7.25);
    EXPECT_EQ(Texto_a_Numero(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(Texto_a_Numero(QStringLiteral(",5")), 0.5);
    EXPECT_EQ(Texto_a_Numero(QStringLiteral("12,")), 12);
    // The comma is the decimal sign and the point before it does not group thousands: "1.000"
    // counts as 1, and ",5" adds a half.
    EXPECT_EQ(Texto_a_Numero(QStringLiteral("1.000,5")), 1.5);
    // An empty cell counts as 0 and is no error.
    EXPECT_EQ(Texto_a_Numero(QString()), 0);
}

TEST(TransformerLoss, tablesAtTheirPointsBetweenAndBeyond)
{
    // The id picks the table, and a rating between two points is interpolated: 112.5 and 450 with
    // id 11 give values between their neighbours. Past the last point of id 11 the loss grows in
    // proportion, so 1260, twice 630, gives 2 x 11929 = 23858. Id 10 and ratings of 0 or less give
    // 0.
    const struct { double rating; int id; double loss; } cases[] = {
        {100, 1, 34}, {35, 1, 18}, {20, 1, 17}, {7000, 1, 435}, {8000, 1, 400}, {565, 1, 109.5},
        {630, 11, 11929}, {10, 11, 771}, {112.5, 11, 3110}, {450, 11, 8047.5},
        {1260, 11, 23858},          // beyond 630 kVA in proportion to the last point
        {700, 11, 11929.0 * 700 / 630},
        {500, 10, 0}, {0, 1, 0}, {-5, 11, 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(transformerUnitLoss(c.rating, c.id), c.loss, 1e-9) << c.rating << " id " << c.id;
    // Just past the last point the loss must go on rising, without a drop where the table ends.
    EXPECT_GT(transformerUnitLoss(631, 11), 11929);
}

namespace {
// A tree with one line of each stored kind.
EquipmentTree mixedTree()
{
    // Nodes get the indices 0 to 11 in the order they are added, apart from their keys 10 to 42.
    // The write-back test below names its nodes by these indices, so a line inserted here shifts
    // its expected values.
    EquipmentTree tree(Fields);
    const int relays = group(tree, -1, 10, QStringLiteral("Relays"), 5, QStringLiteral("400 V"));
    line(tree, relays, 11, QStringLiteral("Timer"), QStringLiteral("3.5"), QStringLiteral("2"), 3);
    // Quantity 0: left out of the list, yet still a target when a saved record names model 4.
    line(tree, relays, 12, QStringLiteral("Idle"), QStringLiteral("0"), QStringLiteral("2"), 4);
    const int trafos = group(tree, -1, 20, QStringLiteral("Trafos"), 12);
    const int single = group(tree, trafos, 21, QStringLiteral("1ph"), 0);
    line(tree, single, 22, QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("1500.5"), 2, true);
    const int small = group(tree, -1, 30, QStringLiteral("Small"), 14);
    line(tree, small, 31, QStringLiteral("Dev"), QStringLiteral("6"), QStringLiteral("0"), 1);
    line(tree, small, 32, QStringLiteral("Dev2"), QStringLiteral("1"), QStringLiteral("0"), 2);
    const int other = group(tree, -1, 40, QStringLiteral("Other"), 19);
    line(tree, other, 41, QString(), QStringLiteral("1"), QStringLiteral(".5"), 1, true, true);
    // It has a quantity but a power of 0, which leaves it out as well.
    line(tree, other, 42, QStringLiteral("Fan"), QStringLiteral("3"), QStringLiteral("0"), 2, true, true);
    return tree;
}
} // namespace

TEST(EquipmentList, builtFromTheTreeByKind)
{
    const QList<EquipmentListLine> lines = listedEquipmentLines(mixedTree(), QStringLiteral("80"));
    // Five of the seven lines are listed. Idle has no quantity and Fan no power; the two small
    // devices stay although their power is 0, as kind 14 does not use it.
    ASSERT_EQ(lines.size(), 5);
    const Equipo_Potencia &relay = lines[0].record;
    // The quantity 3.5 is stored as 4, and the voltage text "400 V" of the group as the number
    // 400.
    EXPECT_EQ(std::tie(relay.TIPO, relay.MODELO, relay.CANTIDAD, relay.VOLTAJE, relay.SIMULTANEIDAD),
              std::make_tuple(qint16(5), qint16(3), qint32(4), qint16(400), qint16(80)));
    EXPECT_EQ(lines[0].description, QStringLiteral("Relays/Timer 400 V"));
    const Equipo_Potencia &trafo = lines[1].record;
    // CANTIDAD2 holds the rating as a whole number, 1500, while the report text below keeps the
    // 1500.5 that was typed.
    EXPECT_EQ(std::tie(trafo.TIPO, trafo.MODELO, trafo.CANTIDAD, trafo.CANTIDAD2),
              std::make_tuple(qint16(12), qint16(2), qint32(2), qint32(1500)));
    EXPECT_EQ(equipmentReportLineText(lines[1]), QStringLiteral("2 Trafos/1ph/T 1500.5 VA"));
    EXPECT_EQ(lines[2].record.TIPO, 14);
    EXPECT_EQ(lines[2].record.MODELO, 1);
    EXPECT_EQ(lines[2].description, QStringLiteral("Small/Dev"));
    EXPECT_EQ(lines[4].record.TIPO, 19);
    // A line without text is stored with a single space as its description, not with an empty one.
    EXPECT_EQ(lines[4].record.DESCRIPCION, QStringLiteral(" "));
    // The report text is quantity, path and power as typed. With no line text the path ends at the
    // slash.
    EXPECT_EQ(equipmentReportLineText(lines[4]), QStringLiteral("1 Other/ .5 W"));
    for (const EquipmentListLine &l : lines)
        EXPECT_EQ(l.record.SIMULTANEIDAD, 80);

    // Every build sets the voltage: a group without voltage text gives 0, not an older value.
    EquipmentTree noVoltage = oneLine(5, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(listedEquipmentLines(noVoltage, QStringLiteral("80")).first().record.VOLTAJE, 0);
    EXPECT_TRUE(listedEquipmentLines(EquipmentTree(Fields), QStringLiteral("80")).isEmpty());
}

TEST(EquipmentList, keepsEightyLinesAndCountsTheRest)
{
    EquipmentTree tree(Fields);
    const int g = group(tree, -1, 1, QStringLiteral("G"), 7);
    for (int i = 1; i <= 83; ++i)
        line(tree, g, 100 + i, QStringLiteral("L%1").arg(i), QStringLiteral("1"), QStringLiteral("1"), i);
    std::array<Equipo_Potencia, MaxEquipos + 1> list;
    // A marker in slot 0, to show that storing leaves that slot alone.
    list[0].TIPO = 99;
    qint16 count = 0;
    // Returns how many lines did not fit, 83 - 80 = 3. The count is one more than the lines kept,
    // as the records fill slots 1 to 80.
    EXPECT_EQ(storeEquipmentList(listedEquipmentLines(tree, QStringLiteral("80")), list, count), 3);
    EXPECT_EQ(count, MaxEquipos + 1);
    EXPECT_EQ(list[0].TIPO, 99);
    // The first 80 lines are kept in tree order, so the last slot holds model 80.
    EXPECT_EQ(list[80].MODELO, 80);
}

TEST(EquipmentList, writtenBackIntoTheTree)
{
    const EquipmentTree tree = mixedTree();
    // Here the records start at index 0, as the function takes just the records to write, without
    // the unused first slot of the stored list.
    const std::array<Equipo_Potencia, 6> records{{
        {5, 4, 7, 0, 24, 90, QString()},
        {12, 2, 1, 630, 0, 0, QString()},
        {7, 9, 5, 0, 0, 80, QString()},          // no such kind: skipped
        {14, ModeloNoGuardado, 9, 0, 0, 0, QString()},
        {14, 2, 4, 0, 0, 0, QString()},
        {19, 2, 2, 150, 0, 0, QStringLiteral("Drive")},
    }};
    // The tree is const and stays as it is: the result is a list of cell writes for the caller to
    // carry out.
    const EquipmentWriteBack back = equipmentWriteBack(tree, records);
    // A simultaneity of 0 does not replace an earlier value: 90 comes first, then 80, and the
    // zeros after it change nothing.
    EXPECT_EQ(back.simultaneity, QStringLiteral("80")); // the last record with one, also a skipped one
    EXPECT_EQ(back.skipped, 1);
    using F = EquipmentField;
    // The writes follow the records, quantity first. A voltage goes to the group, so {5, 4, 7, 0,
    // 24} sets node 2 to 7 and its group, node 0, to "24 V". For kinds 12 and 19 the second
    // quantity becomes the power, and kind 19 also gets its text back.
    const QList<EquipmentCellWrite> expected{
        {2, F::Qty, QStringLiteral("7")}, {0, F::Coeficiente_Tension, QStringLiteral("24 V")},
        {5, F::Qty, QStringLiteral("1")}, {5, F::Potencia, QStringLiteral("630")},
        {7, F::Qty, QStringLiteral("9")},   // an older file's small devices: the group's first line
        {8, F::Qty, QStringLiteral("4")},
        {11, F::Qty, QStringLiteral("2")}, {11, F::Potencia, QStringLiteral("150")},
        {11, F::Texto, QStringLiteral("Drive")},
    };
    // Must hold before the loop, which reads both lists by the same index.
    ASSERT_EQ(back.writes.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(back.writes[i] == expected[i]) << i << ": node " << back.writes[i].node << " field "
                                                   << int(back.writes[i].field) << " " << qPrintable(back.writes[i].text);
}

TEST(EquipmentSearch, dataMatchesTheWholeKeyAndOtherColumnsTheWholeText)
{
    EquipmentTree tree(Fields);
    // Keys and Qty_Id values overlap on purpose: 12 is the group's key and line B's Qty_Id, 2 is
    // B's key and A's Qty_Id. A search in the wrong column would return another node.
    const int g = group(tree, -1, 12, QStringLiteral("G"), 7);
    line(tree, g, 20, QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("1"), 2);
    line(tree, g, 2, QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("1"), 12);
    // Node 2 has the key 2. The keys 12 and 20 come earlier in the tree and contain a 2, but do
    // not match.
    EXPECT_EQ(findEquipmentNode(tree, g, QStringLiteral("2"), QStringLiteral("Data")), 2);
    // The group the search starts from can itself be the result.
    EXPECT_EQ(findEquipmentNode(tree, g, QStringLiteral("12"), QStringLiteral("Data")), 0);
    EXPECT_EQ(findEquipmentNode(tree, g, QStringLiteral("20"), QStringLiteral("Data")), 1);
    EXPECT_EQ(findEquipmentNode(tree, g, QStringLiteral("5"), QStringLiteral("Data")), -1);
    // Column names are case-sensitive: "data" is not the key search and finds nothing.
    EXPECT_EQ(findEquipmentNode(tree, g, QStringLiteral("2"), QStringLiteral("data")), -1);
    EXPECT_EQ(findEquipmentNode(tree, g, QStringLiteral("12"), QStringLiteral("Qty_Id")), 2);
    EXPECT_EQ(findEquipmentNode(tree, g, QStringLiteral("1"), QStringLiteral("Qty_Id")), -1);
}

TEST(EquipmentGrid, rowsFollowTheTreeAfterAddUpdateAndRemove)
{
    EquipmentTree tree(Fields);
    const int g = group(tree, -1, 1, QStringLiteral("Relays"), 5, QStringLiteral("230 V"));
    const int a = line(tree, g, 2, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("1"), 1);
    const int b = line(tree, g, 3, QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("1"), 2);
    const int c = line(tree, g, 4, QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("1"), 3);
    // Builds list and rows afresh from the tree on each call, so the rows cannot keep anything
    // from before an edit.
    auto rows = [&] { return equipmentGridRows(tree, listedEquipmentLines(tree, QStringLiteral("80"))); };
    QList<EquipmentGridRow> r = rows();
    ASSERT_EQ(r.size(), 2);
    // The cells are quantity, description, tree key, kind, model, simultaneity and voltage, all as
    // text.
    EXPECT_EQ(r[0], (EquipmentGridRow{"2", "Relays/A 230 V", "2", "5", "1", "80", "230"}));
    // Line C with key 4 comes second, because B has a quantity of 0.
    EXPECT_EQ(r[1][2], QStringLiteral("4"));
    EXPECT_EQ(equipmentGridRowBackground(1), QColor(224, 224, 224));
    EXPECT_EQ(equipmentGridRowBackground(2), QColor(255, 255, 255));

    tree.setText(b, EquipmentField::Qty, QStringLiteral("4"));   // added, in tree order
    tree.setText(a, EquipmentField::Qty, QStringLiteral("5"));   // updated
    tree.setText(c, EquipmentField::Qty, QStringLiteral("0"));   // removed
    // Node 0 is the group. Its voltage is part of the description and the last cell of each of its
    // lines, so one change shows in both rows.
    tree.setText(0, EquipmentField::Coeficiente_Tension, QStringLiteral("400 V"));
    r = rows();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0], QStringLiteral("5"));
    EXPECT_EQ(r[0][1], QStringLiteral("Relays/A 400 V"));
    EXPECT_EQ(r[0][6], QStringLiteral("400"));
    EXPECT_EQ(r[1][1], QStringLiteral("Relays/B 400 V"));
    // A power set to 0 drops the line too.
    tree.setText(a, EquipmentField::Potencia, QStringLiteral("0"));
    EXPECT_EQ(rows().size(), 1);
}

TEST(PowerReportSheet, rowsTotalFooterAndClearing)
{
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    Workbook grid;
    Sheet &sheet = grid.sheet();
    // Old texts in the first list row and far below the new end, to show that a shorter page
    // leaves nothing of a longer one.
    sheet.setStaticText(13, 3, QStringLiteral("old"));
    sheet.setStaticText(40, 5, QStringLiteral("old"));
    // The fourth argument is the list count, one more than the three lines. The lines fill rows 13
    // to 15 and the total goes to row 4 + 15 = 19.
    fillPowerReportSheet(grid, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 13, 4, 850);
    EXPECT_EQ(sheet.text(10, 3), Cargar_Texto(2003));
    EXPECT_EQ(sheet.text(13, 3), QStringLiteral("a"));
    EXPECT_EQ(sheet.text(15, 3), QStringLiteral("c"));
    EXPECT_EQ(sheet.cell(13, 3)->font.size, 9);
    // The rows between the last line and the total must be blank.
    for (int row = 16; row <= 18; ++row)
        EXPECT_TRUE(sheet.text(row, 3).isEmpty()) << row;
    EXPECT_EQ(sheet.text(19, 3), QStringLiteral("DISSIPATED POWER"));
    EXPECT_EQ(sheet.text(19, 10), QStringLiteral(" 850 W"));
    EXPECT_EQ(sheet.cell(19, 10)->fore, QColor(128, 0, 0));
    EXPECT_FALSE(sheet.text(22, 1).isEmpty());
    // The sheet ends at row 27, so the old text in row 40 is gone with its row.
    EXPECT_EQ(sheet.rowCount(), 27);

    // An empty list clears row 13 too; the total keeps its fraction under a decimal comma.
    const QLocale before;
    // The default locale is shared by the whole program, so it is put back right after the fill,
    // before the checks. The total is still written with a point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    fillPowerReportSheet(grid, {}, 13, 1, 1234.5);
    QLocale::setDefault(before);
    EXPECT_TRUE(sheet.text(13, 3).isEmpty());
    // An empty list has a count of 1, which puts the total in row 16.
    EXPECT_EQ(sheet.text(16, 10), QStringLiteral(" 1234.5 W"));
    EXPECT_EQ(powerReportTotalText(0), QStringLiteral(" 0 W"));
}

TEST(EquipmentCells, editRulesAndLook)
{
    // A line without children. Its type texts decide what can be edited: Qty_Tipo opens the
    // quantity, Potencia_Tipo the power and Descripcion_Tipo the text.
    EquipmentCellFacts line;
    line.Qty_Tipo = QStringLiteral("INTEGER");
    // An empty column name means that no column has the focus, and nothing can be edited then.
    EXPECT_FALSE(isEquipmentCellEditable(QString(), line));
    EXPECT_TRUE(isEquipmentCellEditable(QStringLiteral("Qty"), line));
    EXPECT_FALSE(isEquipmentCellEditable(QStringLiteral("qty"), line));
    EXPECT_FALSE(isEquipmentCellEditable(QStringLiteral("Potencia"), line));
    line.Potencia_Tipo = QStringLiteral("INTEGER");
    line.Descripcion_Tipo = QStringLiteral("TEXT");
    EXPECT_TRUE(isEquipmentCellEditable(QStringLiteral("Potencia"), line));
    EXPECT_TRUE(isEquipmentCellEditable(QStringLiteral("Texto"), line));

    EquipmentCellFacts group;
    group.hasChildren = true;
    // A group of kind 5 with plain lines below it lets both of its coefficients be edited.
    group.Texto_IdPanel = QStringLiteral("5");
    EXPECT_TRUE(isEquipmentCellEditable(QStringLiteral("Coeficiente_Simultaneidad"), group));
    EXPECT_TRUE(isEquipmentCellEditable(QStringLiteral("Coeficiente_Tension"), group));
    // The group now holds further groups and is of kind 12; with both facts set, neither
    // coefficient can be edited.
    group.firstChildHasChildren = true;
    group.Texto_IdPanel = QStringLiteral("12");
    EXPECT_FALSE(isEquipmentCellEditable(QStringLiteral("Coeficiente_Simultaneidad"), group));
    EXPECT_FALSE(isEquipmentCellEditable(QStringLiteral("Coeficiente_Tension"), group));

    // This line's power can be edited, so the cell is grey with readable text. The default facts
    // below have no type texts, and the power is then drawn white on white.
    const EquipmentCellLook user = equipmentCellLook(QStringLiteral("Potencia"), line);
    EXPECT_EQ(user.background, QColor(224, 224, 224));
    EXPECT_EQ(user.text, QColor(98, 100, 105));
    EXPECT_FALSE(user.bold);
    const EquipmentCellLook catalogue = equipmentCellLook(QStringLiteral("Potencia"), EquipmentCellFacts{});
    EXPECT_EQ(catalogue.background, QColor(255, 255, 255));
    EXPECT_EQ(catalogue.text, catalogue.background);
    EXPECT_TRUE(equipmentCellLook(QStringLiteral("Texto"), group).bold);
}
