// The power page's share of the project: the new-project reset, an opened file and a save.
#include "inputs/power_page.h"

#include "common/choice_controls_widget.h"
#include "common/page_parts_widget.h"
#include "power/equipment_tree_panel.h"
#include "project/project_pages_host.h"

#include <QLineEdit>
#include <QRadioButton>

// Does the one step asked for; steps that are not this page's go to default and change nothing.
// The page must have been built, as the widgets are used without a test.
void PowerPage::resetForNewProject(NewProjectStep step)
{
    using S = NewProjectStep;
    switch (step) {
    case S::PowerOptions:
        setOptionChecked(chk_desconocida, true);
        setOptionChecked(chk_conocida, false);
        setOptionChecked(chk_desconocida2, false);
        break;
    case S::ClearPowers:
        fld_pd_conocida->clear();
        fld_pd_desconocida->clear();
        fld_pd_desconocida2->clear();
        break;
    case S::ClearMeasured:
        Fld_ti->clear();
        Fld_te->clear();
        showStabilisedTemperatures(true);
        break;
    case S::EquipmentTree:
        Cargar_Arbol_Potencia_Disipada(dxTreeList4_1);
        break;
    case S::PowerFrames:
        // Only the vertical position is aligned to MyFrame4_2; the left edge of each frame stays.
        MyFrame4_3->move(MyFrame4_3->x(), MyFrame4_2->y());
        MyFrame4_4->move(MyFrame4_4->x(), MyFrame4_2->y());
        break;
    case S::Simultaneity:
        Fld_simultaneidad->setText(QStringLiteral("80"));
        break;
    case S::ClearEquipment:
        Vaciar_Hoja(fpSpread_MaterialDisipaPotencia);
        // The total is cleared too, so that it does not outlive the emptied grid.
        fld_pd_desconocida->clear();
        break;
    default:
        break;
    }
}

void PowerPage::showEquipmentTreeOfProject()
{
    dxTreelistPotencia_Abrir_Datos(dxTreeList4_1, nullptr);
}

// Call after showEquipmentTreeOfProject, since the rows are taken from the tree.
void PowerPage::showEquipmentGridOfProject()
{
    dxTreelistPotencia_AnadirNodo_Cesta(dxTreeList4_1, nullptr, fpSpread_MaterialDisipaPotencia, true);
}

void PowerPage::storeEquipmentOfProject()
{
    // A known power stores nothing. Both other methods store the tree, the measured temperatures
    // included.
    if (chk_conocida->isChecked())
        return;
    qint16 row = 13;
    dxTreelistPotencia_Guardar_Datos(dxTreeList4_1, nullptr, row, false);
}
