// The equipment tree on the dissipated-power page of the main window, offscreen: typing a
// quantity, the grid and the total, and the equipment kept through Save, New and Open.
#include "../support/main_window_fixture.h"

#include "common/tree_list_widget.h"
#include "inputs/power_page.h"
#include "power/equipment_list.h"
#include "project/project_file.h"
#include "project/project_file_window.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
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
    TreeList *tree() const { return window->powerPage->dxTreeList4_1; }
    QTableWidget *grid() const { return window->powerPage->fpSpread_MaterialDisipaPotencia; }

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
    PowerPage *page = w.powerPage;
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
