/*
 * Shows the basket of enclosures in a table widget and carries out the add and remove commands on
 * it. Both commands change the caller's count and set through the basket functions, and redraw the
 * whole grid only when those report message 0. The redraw writes the grid's "tag" property and the
 * removal reads it back, so the tag a removal works with is the one the last redraw left.
 */
#include "enclosure/basket_grid_panel.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "project/project_state.h"

#include <QComboBox>
#include <QTableWidget>

void ActualizarListaCestaDeLaCompra(qint16 count, std::span<const Armario> set, QTableWidget *grid,
                                    qint16 lengthUnit)
{
    const QString procedure = QStringLiteral("ActualizarListaCestaDeLaCompra");
    if (!grid)
        return;
    const QList<BasketGridRow> rows = basketGridRows(count, set, lengthUnit);
    runStep(procedure, [&] {
        grid->clearContents();
        // The rows must exist before the cells are filled, because setItem needs a place for each
        // item. Only rows are sized here: the grid must come with its three columns.
        grid->setRowCount(int(rows.size()));
    });
    runStep(procedure, [&] { grid->setProperty("tag", basketGridTag(count)); });
    const QFont font(QStringLiteral("MS Sans Serif"), 10);
    for (int r = 0; r < rows.size(); ++r) {
        runStep(procedure, [&] {
            const QString cells[3] = {rows[r].referencia, rows[r].dimensiones, rows[r].familia};
            // Rows 2, 4, 6 ... grey, the others white (counted from 1).
            const QColor background = (r + 1) % 2 == 0 ? QColor(224, 224, 224) : QColor(255, 255, 255);
            for (int c = 0; c < 3; ++c) {
                auto *item = new QTableWidgetItem(cells[c]);
                // Leaving out the editable flag lets the user select a cell but not type in it.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setFont(font);
                item->setForeground(QColor(98, 100, 105));
                item->setBackground(background);
                // The grid takes ownership of the item, so nothing here deletes it.
                grid->setItem(r, c, item);
            }
        });
    }
    runStep(procedure, [&] {
        grid->setFrameShape(QFrame::NoFrame);
        grid->resizeColumnsToContents();
        grid->setCurrentCell(0, 0);
    });
}

void AnadirArmarioEnCesta(qint16 &count, std::span<Armario> set, double alto, double ancho, double profundo,
                          const QString &material, const QString &referencia, QTableWidget *grid,
                          qint16 lengthUnit, const QString &correction, const FamilyLookup &lookup)
{
    int message = 0;
    const bool added = runStep(QStringLiteral("AnadirArmarioEnCesta"), [&] {
        // A caller that passes no lookup gets the one built on the catalogue database. The call
        // sits inside the step, so a failure while opening that lookup also ends the command
        // before any redraw.
        message = addEnclosureToBasket(count, set, alto, ancho, profundo, material, referencia, correction,
                                       lookup ? lookup : catalogueFamilyLookup(Ruta_Base_Datos()));
    });
    if (!added)
        return;
    if (message != 0) {
        Prompts::instance().message(Cargar_Texto(message), QString(), Prompts::Icon::Critical, Prompts::Buttons::Ok);
        return;
    }
    ActualizarListaCestaDeLaCompra(count, set, grid, lengthUnit);
}

void EliminarArmarioEnCesta(qint16 &count, std::span<Armario> set, QTableWidget *grid, qint16 lengthUnit,
                            qint32 row)
{
    int message = 0;
    // With no grid the tag is empty; the removal is still tried, and the redraw then returns at
    // once.
    const QString tag = grid ? grid->property("tag").toString() : QString();
    if (!runStep(QStringLiteral("EliminarArmarioEnCesta"),
                 [&] { message = removeEnclosureFromBasket(count, set, tag, row); }))
        return;
    if (message != 0) {
        Prompts::instance().message(Cargar_Texto(message), QString(), Prompts::Icon::Critical, Prompts::Buttons::Ok);
        return;
    }
    ActualizarListaCestaDeLaCompra(count, set, grid, lengthUnit);
}
