// The enclosure page's share of the project: the new-project reset, the basket grid and an
// opened file's drawing and colour.
#include "enclosure/enclosure_page.h"

#include "common/choice_controls_widget.h"
#include "common/page_parts_widget.h"
#include "common/tree_list_widget.h"
#include "enclosure/basket_grid_panel.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_colours_panel.h"
#include "enclosure/enclosure_drawing.h"
#include "enclosure/installation_positions_panel.h"
#include "project/new_project_defaults.h"
#include "project/project_pages_host.h"
#include "project/project_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>

void EnclosurePage::resetForNewProject(NewProjectStep step, int part)
{
    using S = NewProjectStep;
    switch (step) {
    case S::CatalogueTree:
        loadCatalogueTree();
        break;
    case S::FirstEnclosure: {
        QTreeWidgetItem *node = dxTreeList2->topLevelItem(0);
        for (int level = 1; node && level < 4; ++level)
            node = node->child(0);
        if (node)
            dxTreeList2_OnChangeNode(nullptr, node);
        break;
    }
    case S::SpecialSizeFrame:
        MyFrame5->setGeometry(MyFrame1->geometry());
        break;
    case S::ClearMaterialAndSize: {
        const QSignalBlocker quiet(lst_material);
        lst_material->clear();
        for (QLineEdit *box : {fld_alto2, fld_ancho2, fld_profundo2, fld_precio2})
            box->clear();
        break;
    }
    case S::Materials:
        fillList(lst_material, NewProject::materialEntries());
        fillList(Lst_Material_Outdoor, NewProject::outdoorMaterialEntries());
        break;
    case S::Positions:
        Cargar_Modos_Colocacion();
        lst_modo_colocacion->setCurrentIndex(NewProject::PositionIndex);
        setOptionChecked(Chk_Modo_Colocacion[NewProject::PositionIndex], true);
        break;
    case S::FirstColour:
        if (QTreeWidget *list = PropertiesListColors.at(size_t(part)); list->topLevelItemCount() > 0)
            list->setCurrentItem(list->topLevelItem(0));
        break;
    case S::ClearDrawing:
        VDPro1->drawing().clear();
        break;
    case S::ShownColour:
        // The colour shown is the project's colour from the start; with none shown, none.
        if (!takeShownColour(PropertiesListColors[0], PropertiesListColors[1])) {
            Coeficiente_Solar_Color = 0;
            Color_Armario.clear();
        }
        break;
    default:
        break;
    }
}

void EnclosurePage::showBasketOfProject()
{
    ActualizarListaCestaDeLaCompra(Numero_Armarios, Armarios, fpSpread_Armarios, lengthUnitIndex());
}

void EnclosurePage::drawEnclosuresOfProject()
{
    CargarPlanoAutocad(Numero_Armarios, Armarios, VDPro1->drawing(), 0);
    paintInShownColour(VDPro1->drawing());
}

void EnclosurePage::showColourOfFile(int material, const QString &colourNotInList)
{
    if (material == 0 || material == 1) {
        // The list of the suite's material shows the file's colour, whatever the tree's
        // default range left on the page.
        QTreeWidget *list = PropertiesListColors[material];
        QTreeWidget *other = PropertiesListColors[1 - material];
        if (list->topLevelItemCount() > 0) {
            other->hide();
            // Indoors no colour list shows, as when the user enters the project.
            list->setVisible(!isIndoor());
        }
        if (list->currentItem()) {
            takeColourOfList(list);
        } else if (!colourNotInList.isEmpty()) {
            // A colour the catalogue does not hold: its name is kept and the sun load is
            // taken on the safe side, with the list's most absorbing colour.
            Color_Armario = colourNotInList;
            double most = 0;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                most = std::max(most, colourItemOf(list->topLevelItem(i)).data);
            Coeficiente_Solar_Color = most;
        }
    }
    paintInShownColour(VDPro1->drawing());
}
