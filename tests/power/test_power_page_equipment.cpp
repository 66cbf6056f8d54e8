// The equipment tree on the dissipated-power page of the main window, offscreen: typing a
// quantity, the grid and the total, and the equipment kept through Save, New and Open.
#include "../support/main_window_fixture.h"

#include "common/tree_list_widget.h"
#include "common/catalogue.h"
#include "inputs/power_checks.h"
#include "inputs/power_page.h"
#include "power/equipment_list.h"
#include "power/equipment_tree_panel.h"
#include "report/report_pages.h"
#include "thermal/calculation_results.h"
#include "project/project_file.h"
#include "project/project_file_window.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

class PowerPageEquipment : public MainWindowTest
{
protected:
    QTreeWidgetItem *node(qint64 id) const
    {
        for (QTreeWidgetItem *n : tree()->allNodes())
            if (n->data(0, Qt::UserRole + 1).toLongLong() == id)
                return n;
        return nullptr;
    }
    TreeList *tree() const { return window->powerPage()->dxTreeList4_1; }
    QTableWidget *grid() const { return window->powerPage()->fpSpread_MaterialDisipaPotencia; }

    // The user focuses a line's cell, opens its editor, types the value and presses Enter.
    void type(qint64 id, const char *field, int value)
    {
        QTreeWidgetItem *line = node(id);
        line->parent()->setExpanded(true);
        const QModelIndex index = tree()->indexFromItem(line, tree()->columnOf(QLatin1String(field)));
        tree()->setFocus();
        tree()->setCurrentIndex(index);
        static_cast<QAbstractItemView *>(tree())->edit(index);
        QApplication::processEvents();
        // The column's spin editor (0 to 100000).
        auto *editor = tree()->viewport()->findChild<QAbstractSpinBox *>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        for (const QChar c : QString::number(value)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(PowerPageEquipment, typingAQuantityFillsTheGridAndTheTotalAndTheProjectKeepsIt)
{
    Frm_Principal_NewDesign &w = start();
    w.fld_estat->clear();  // the page checks off: the power page of an empty project
    w.Pb_Tab_Principal_Click(3);
    w.resize(1280, 860);
    QApplication::processEvents();
    PowerPage *page = w.powerPage();
    ASSERT_GT(tree()->topLevelItemCount(), 10);

    type(1404, "Qty", 2);   // contactor 65 A, 14 W, simultaneity 80
    EXPECT_EQ(tree()->value(node(1404), QStringLiteral("Qty")).toString(), QStringLiteral("2"));
    EXPECT_EQ(page->fld_pd_desconocida->text(), QStringLiteral("22"));
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(grid()->item(0, 0)->text(), QStringLiteral("2"));
    type(1101, "Qty", 10);  // miniature breaker, 2.2 W
    EXPECT_EQ(page->fld_pd_desconocida->text(), QStringLiteral("40"));
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->item(0, 2)->text(), QStringLiteral("1101"));
    page->grab().save(QDir::temp().filePath(QStringLiteral("power_page_equipment.png")));

    // A new simultaneity gives a new total and the rows carry it.
    page->Fld_simultaneidad->setText(QStringLiteral("50"));
    page->Fld_simultaneidad_LostFocus();
    EXPECT_EQ(page->fld_pd_desconocida->text(), QStringLiteral("25")); // (2 x 14 + 10 x 2.2) x 0.5
    EXPECT_EQ(grid()->item(1, 5)->text(), QStringLiteral("50"));

    // A double click on a grid row selects its line.
    page->fpSpread_MaterialDisipaPotencia_DblClick(1);
    EXPECT_EQ(tree()->focusedNode(), node(1404));

    const QString path = work.filePath(QStringLiteral("equipos.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
    EXPECT_EQ(Numero_Equipos, 3);

    Inicializar_Proyecto_Nuevo();
    EXPECT_EQ(tree()->value(node(1404), QStringLiteral("Qty")).toString(), QStringLiteral("0"));
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(page->fld_pd_desconocida->text().isEmpty());

    Fichero_Proyecto = path;
    Proyecto_Abrir();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(tree()->value(node(1404), QStringLiteral("Qty")).toString(), QStringLiteral("2"));
    EXPECT_EQ(tree()->value(node(1101), QStringLiteral("Qty")).toString(), QStringLiteral("10"));
    EXPECT_EQ(page->fld_pd_desconocida->text(), QStringLiteral("25")); // the file's total, not recomputed
    EXPECT_EQ(page->Fld_simultaneidad->text(), QStringLiteral("50"));
    EXPECT_EQ(grid()->rowCount(), 2);
}

// A catalogue whose tree has more lines than the list keeps: 80 are entered, the 81st is
// refused with one message, and the total, the grid, report page 2 and the reopened file all
// describe the same 80 lines.
TEST_F(PowerPageEquipment, theEightyFirstLineIsRefusedWhenItIsEntered)
{
    {
        // The sample catalogue copied, with fifteen more lines of 1 W in the PLC group.
        const QString catalogue = folder.file(QStringLiteral("BDD/VETRISOL6.sqlite"));
        QFile::remove(catalogue);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VETRISOL_PROGRAM_DIR "/BDD/VETRISOL6.sqlite"), catalogue));
        QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("more_lines"));
        db.setDatabaseName(catalogue);
        ASSERT_TRUE(db.open());
        for (int i = 1; i <= 15; ++i) {
            QSqlQuery insert(db);
            ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, "
                                                   "Texto, Qty, Potencia, Qty_Tipo, Texto_IdPanel, Qty_Id) VALUES (%1, 1008, "
                                                   "1, 0, 'Extra %2', '0', '1', 'INTEGER', 0, %3)")
                                        .arg(9000 + i).arg(i).arg(90 + i)))
                << qPrintable(insert.lastError().text());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("more_lines"));

    Frm_Principal_NewDesign &w = start();
    w.fld_estat->clear();
    w.Pb_Tab_Principal_Click(3);
    w.resize(1280, 860);
    QApplication::processEvents();
    PowerPage *page = w.powerPage();

    // Lines of a fixed power in tree order: 79 entered earlier, the 80th and 81st typed now.
    QList<qint64> lines;
    for (QTreeWidgetItem *n : tree()->allNodes())
        if (n->childCount() == 0 && tree()->value(n, QStringLiteral("Potencia_Tipo")).toString().isEmpty()
            && tree()->value(n, QStringLiteral("Potencia")).toDouble() > 0)
            lines.append(n->data(0, Qt::UserRole + 1).toLongLong());
    ASSERT_GT(lines.size(), MaxEquipos);
    {
        const QSignalBlocker quiet(tree());
        for (int i = 0; i < MaxEquipos - 1; ++i)
            tree()->setValue(node(lines.at(i)), QStringLiteral("Qty"), QStringLiteral("1"));
    }
    type(lines.at(MaxEquipos - 1), "Qty", 2);
    ASSERT_TRUE(prompts.shown().isEmpty());
    const QString eighty = page->fld_pd_desconocida->text();
    ASSERT_EQ(grid()->rowCount(), MaxEquipos);

    type(lines.at(MaxEquipos), "Qty", 3);
    QApplication::processEvents(); // the box comes once the editor has closed
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(30150)});
    EXPECT_EQ(tree()->value(node(lines.at(MaxEquipos)), QStringLiteral("Qty")).toString(), QStringLiteral("0"));
    EXPECT_EQ(page->fld_pd_desconocida->text(), eighty);
    EXPECT_EQ(grid()->rowCount(), MaxEquipos);
    // A line already listed still takes a new quantity.
    type(lines.at(0), "Qty", 4);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(tree()->value(node(lines.at(0)), QStringLiteral("Qty")).toString(), QStringLiteral("4"));
    const QString total = page->fld_pd_desconocida->text();
    EXPECT_NE(total, eighty);

    // Report page 2 lists the 80 lines under the same total, without a further message.
    Potencia_Disipada = dxTreelistPotencia_Recalcular_PD(tree(), nullptr);
    qint16 row = 13;
    dxTreelistPotencia_Guardar_Datos(tree(), nullptr, row, true);
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(row, 13 + MaxEquipos);
    const Sheet &page2 = reportGrids().fpSpread2.sheet();
    EXPECT_TRUE(page2.text(13, 3).startsWith(QStringLiteral("4 ")));
    EXPECT_FALSE(page2.text(13 + MaxEquipos - 1, 3).isEmpty());
    EXPECT_TRUE(page2.text(13 + MaxEquipos, 3).isEmpty());

    // Saved and reopened: the file's total is what its tree adds up to.
    const QString path = work.filePath(QStringLiteral("ochenta.CLI"));
    ASSERT_EQ(Escribir_Fichero_Proyecto(path), ProjectWriteResult::Written);
    EXPECT_EQ(Numero_Equipos, MaxEquipos + 1);
    EXPECT_EQ(prompts.texts().size(), 1);
    Inicializar_Proyecto_Nuevo();
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(page->fld_pd_desconocida->text(), total);
    EXPECT_EQ(Inputs::equipmentTotalText(dxTreelistPotencia_Recalcular_PD(tree(), nullptr)), total);
    EXPECT_EQ(grid()->rowCount(), MaxEquipos);

    // The 81st entered by typing a power: the power goes back to 0, the quantity stays.
    QTreeWidgetItem *typedPower = nullptr;
    for (QTreeWidgetItem *n : tree()->allNodes())
        if (n->childCount() == 0 && tree()->value(n, QStringLiteral("Potencia_Tipo")).toString() == QLatin1String("INTEGER")) {
            typedPower = n;
            break;
        }
    ASSERT_NE(typedPower, nullptr);
    const qint64 id = typedPower->data(0, Qt::UserRole + 1).toLongLong();
    {
        const QSignalBlocker quiet(tree());
        tree()->setValue(typedPower, QStringLiteral("Qty"), QStringLiteral("2"));
        tree()->setValue(typedPower, QStringLiteral("Potencia"), QStringLiteral("0"));
    }
    type(id, "Potencia", 50);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), (QStringList{Cargar_Texto(30150), Cargar_Texto(30150)}));
    EXPECT_EQ(tree()->value(node(id), QStringLiteral("Potencia")).toDouble(), 0);
    EXPECT_EQ(tree()->value(node(id), QStringLiteral("Qty")).toString(), QStringLiteral("2"));
    EXPECT_EQ(page->fld_pd_desconocida->text(), total);
    EXPECT_EQ(grid()->rowCount(), MaxEquipos);
    Numero_Equipos = 1;
}
