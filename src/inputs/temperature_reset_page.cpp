// The temperature page's share of the new-project reset.
#include "inputs/temperature_page.h"

#include "common/choice_controls_widget.h"
#include "common/texts.h"
#include "project/new_project_defaults.h"
#include "project/project_pages_host.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// Runs one step per call and touches just the controls of that step; steps that concern other
// pages fall through to default. The page must have been built, as the controls are used without a
// null check.
void TemperaturePage::resetForNewProject(NewProjectStep step)
{
    using S = NewProjectStep;
    switch (step) {
    case S::TemperatureScales:
        fillList(Lst_Tipo_Temperatura, NewProject::temperatureScaleEntries());
        Lst_Tipo_Temperatura->setCurrentIndex(0);
        break;
    case S::TemperatureOptions:
        Chk_Temperatura[0]->setText(Texts::require(6831));
        Chk_Temperatura[1]->setText(Texts::require(6832));
        setOptionChecked(Chk_Temperatura[0], true);
        break;
    // The Celsius fields are the record, so they are written before syncTwinsFromRecord() derives
    // the twins from them.
    case S::Temperatures:
        for (QLineEdit *twin : {fld_te_max_Fahrenheit, fld_te_min_Fahrenheit, fld_td_max_Fahrenheit,
                                fld_td_min_Fahrenheit})
            twin->clear();
        fld_te_max->clear();
        fld_te_min->clear();
        fld_td_max->setText(QStringLiteral("35"));
        fld_td_min->setText(QStringLiteral("10"));
        syncTwinsFromRecord();
        break;
    case S::Height:
        fld_h->setText(QStringLiteral("1"));
        syncTwinsFromRecord();
        break;
    // Writes the Fahrenheit twin alone. Its 95 equals 35 * 9 / 5 + 32, so it agrees with the
    // Celsius field once the Temperatures step has put 35 there.
    case S::UnitedStatesUnits:
        Lst_Tipo_Temperatura->setCurrentIndex(1);
        setOptionChecked(Chk_Temperatura[1], true);
        fld_td_max_Fahrenheit->setText(QStringLiteral("95"));
        break;
    case S::Humidity:
        // Field and label are shown as well as filled, so that a reset also undoes an earlier
        // hiding.
        fld_Humedad->show();
        if (Label6[7])
            Label6[7]->show();
        fld_Humedad->setText(QStringLiteral("70"));
        break;
    case S::Radiation:
        Fld_Radiacion->setText(QStringLiteral("1000"));
        break;
    default:
        break;
    }
}
