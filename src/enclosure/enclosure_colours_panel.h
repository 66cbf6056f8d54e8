#pragma once
// The two colour lists of the enclosure page (PropertiesListColors(0) steel, (1) polyester).
#include "project/enclosure_colours.h"

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// Fills a list with the catalogue's colours of a material's kind (its items replaced).
void ColoresArmarioCargar(const QString &material, const QString &cataloguePath, QTreeWidget *list);
// Shows the list that fits a material; a list without items stays hidden. The colour selected
// in the list now shown becomes the project's colour (takeShownColour); with neither list
// shown the project has no colour (empty, coefficient 0).
void ColoresArmarioVisualizar(const QString &material, QTreeWidget *list0, QTreeWidget *list1);

// The colour of a list's item, and of its selected item (an empty key when none).
ColourItem colourItemOf(const QTreeWidgetItem *item);
ColourItem selectedColourOf(const QTreeWidget *list);
// Makes the colour of list k the project's colour (Color_Armario, Coeficiente_Solar_Color),
// as the choice of an item by the user does.
void takeColourOfList(const QTreeWidget *list);
// Makes the selected colour of the shown list (0 before 1) the project's colour; false, and
// nothing changed, when no shown list has a selection.
bool takeShownColour(const QTreeWidget *list0, const QTreeWidget *list1);
