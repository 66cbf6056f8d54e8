// The solution page's share of the new-project reset.
#include "thermal/solution_page.h"

#include "common/choice_controls_widget.h"
#include "common/page_parts_widget.h"
#include "project/new_project_defaults.h"
#include "project/project_pages_host.h"
#include "selection/heating/control_devices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Handles one step per call; a step this page has no part in reaches the default branch and
// changes nothing. The controls are used without null checks, so build() must have run first.
void SolutionPage::resetForNewProject(NewProjectStep step, int part)
{
    using S = NewProjectStep;
    switch (step) {
    case S::TemperatureScales:
        // Shares its field with the next case, so the later of the two steps decides the text: 20
        // °C and 68 °F are the same temperature (20 × 9/5 + 32 = 68).
        Fld_Temperatura_Agua->setText(QStringLiteral("20"));
        break;
    case S::UnitedStatesUnits:
        Fld_Temperatura_Agua->setText(QStringLiteral("68"));
        break;
    case S::PowerUnits:
        // Filled before the index is set, because an index can only select an entry that already
        // exists.
        fillList(Lst_Unidad, NewProject::powerUnitEntries());
        Lst_Unidad->setCurrentIndex(NewProject::PowerUnitIndex);
        break;
    case S::SafetyMargins:
        fillList(Lst_CoeficienteSeguridad, NewProject::safetyMarginEntries());
        Lst_CoeficienteSeguridad->setCurrentIndex(NewProject::SafetyMarginIndex);
        break;
    case S::SolutionFrames:
        // Only the horizontal position changes: SSFrame8 takes the left edge of SSFrame7 and keeps
        // its own y.
        SSFrame8->move(SSFrame7->x(), SSFrame8->y());
        break;
    case S::ControlButtons:
        Pb_SistemaControl[0]->setEnabled(false);
        Pb_SistemaControl[1]->setEnabled(false);
        break;
    case S::ControlDevice:
        clearControlDeviceChoice();
        break;
    case S::FamilyOff:
        // The one step that reads part, which must be a family number from 1 to 5.
        setOptionChecked(familyCheck(part), false);
        break;
    default:
        break;
    }
}
