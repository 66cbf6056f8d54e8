/*
 * Fills the two colour lists, decides which of them is on show and copies the selected colour into
 * the project's shared state. Each row carries its whole colour in data roles, written when a list
 * is filled and read back by colourItemOf, so no second table has to keep step with the rows.
 * ColoresArmarioVisualizar sets the visibility first and takes the colour afterwards, because
 * takeShownColour skips hidden lists. The lists must be filled before that, since their item
 * counts go into the choice.
 */
#include "enclosure/enclosure_colours_panel.h"

#include "common/error_box.h"
#include "project/project_state.h"

#include <QTreeWidget>

namespace {
// The roles count up from ColourKeyRole, so a new one belongs at the end: inserted earlier it
// would shift the numbers after it.
enum Role { KeyRole = ColourKeyRole, DataRole, SecondTextRole, SwatchRole, UnpaintedRole };
}

void ColoresArmarioCargar(const QString &material, const QString &cataloguePath, QTreeWidget *list)
{
    if (!list)
        return;
    // Read before the list is cleared, so an exception while reading would leave the old rows in
    // place.
    const QList<ColourItem> items = colourItemsFor(material, cataloguePath);
    list->clear();
    list->setColumnCount(2);
    QTreeWidgetItem *selected = nullptr;
    for (const ColourItem &colour : items) {
        auto *item = new QTreeWidgetItem(list);
        item->setBackground(0, colour.value);
        item->setText(1, colour.caption);
        item->setData(0, KeyRole, colour.key);
        item->setData(0, DataRole, colour.data);
        item->setData(0, SecondTextRole, colour.secondText);
        item->setData(0, SwatchRole, colour.value);
        item->setData(0, UnpaintedRole, colour.unpainted);
        if (colour.selected)
            selected = item;
    }
    list->setColumnWidth(0, 28);
    // Made current once all the rows exist; if several colours are marked as selected, the last
    // one wins.
    if (selected)
        list->setCurrentItem(selected);
}

void ColoresArmarioVisualizar(const QString &material, QTreeWidget *list0, QTreeWidget *list1)
{
    runStep(QStringLiteral("ColoresArmarioVisualizar"), [&] {
        const ColourListsShown shown = colourListsShown(material, list0 ? list0->topLevelItemCount() : 0,
                                                        list1 ? list1->topLevelItemCount() : 0);
        if (list0)
            list0->setVisible(shown.list0);
        if (list1)
            list1->setVisible(shown.list1);
    });
    // With no list shown the material offers no colour, and the project has none.
    if (!takeShownColour(list0, list1) && (!list0 || list0->isHidden()) && (!list1 || list1->isHidden())) {
        Coeficiente_Solar_Color = 0;
        Color_Armario.clear();
    }
}

bool takeShownColour(const QTreeWidget *list0, const QTreeWidget *list1)
{
    // isHidden is the list's own flag, so a list on a page that is itself out of sight still
    // counts as shown.
    for (const QTreeWidget *list : {list0, list1}) {
        if (list && !list->isHidden() && list->currentItem()) {
            takeColourOfList(list);
            return true;
        }
    }
    return false;
}

ColourItem colourItemOf(const QTreeWidgetItem *item)
{
    ColourItem colour;
    if (!item)
        return colour;
    colour.key = item->data(0, KeyRole).toString();
    colour.caption = item->text(1);
    colour.value = item->data(0, SwatchRole).value<QColor>();
    colour.data = item->data(0, DataRole).toDouble();
    colour.secondText = item->data(0, SecondTextRole).toString();
    colour.unpainted = item->data(0, UnpaintedRole).toBool();
    return colour;
}

ColourItem selectedColourOf(const QTreeWidget *list)
{
    return list ? colourItemOf(list->currentItem()) : ColourItem();
}

void takeColourOfList(const QTreeWidget *list)
{
    if (!list || !list->currentItem())
        return;
    const ColourItem colour = selectedColourOf(list);
    Coeficiente_Solar_Color = colour.data;
    Color_Armario = colour.secondText;
}
