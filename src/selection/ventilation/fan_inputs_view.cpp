/*
 * Reads the fan options from a window's named controls into one plain input record, runs the fan
 * calculation on it, and dresses the recalculation row when the calculation calls back. Controls
 * are looked up by object name, so an absent one yields a fallback value instead of an error. The
 * calculation receives only the record, the results window and the sheet of report page 3, and the
 * callback comes only after a solution has been written.
 */
#include "selection/ventilation/fan_inputs_view.h"

#include "common/catalogue.h"
#include "common/tool_tip_widget.h"
#include "report/report_pages.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "selection/selection_fields_host.h"

#include <QGroupBox>
#include <QPushButton>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
QString fieldText(const QWidget *main, const char *name)
{
    const auto *field = main ? main->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
    return field ? field->text() : QString();
}

// `missing` stands in only for an absent list; a list with nothing selected still gives Qt's -1.
int listIndex(const QWidget *main, const char *name, int missing)
{
    const auto *list = main ? main->findChild<QComboBox *>(QLatin1String(name)) : nullptr;
    return list ? list->currentIndex() : missing;
}

const QAbstractButton *option(const QWidget *main, const QString &name)
{
    return main ? main->findChild<QAbstractButton *>(name) : nullptr;
}

bool isChosen(const QWidget *main, const QString &name)
{
    const QAbstractButton *button = option(main, name);
    return button && button->isChecked();
}
} // namespace

FanSelectionInputs fanSelectionInputs(const QWidget *main)
{
    FanSelectionInputs in;
    in.fld_h = fieldText(main, "fld_h");
    in.fld_td_max = fieldText(main, "fld_td_max");
    in.fld_te_max = fieldText(main, "fld_te_max");
    // The fallback of -1 makes an absent list look the same as one without a selection.
    in.Lst_CoeficienteSeguridad = qint16(listIndex(main, "Lst_CoeficienteSeguridad", -1));
    FanChoiceInputs &choice = in.choice;
    choice.frequency = fieldText(main, "fld_frecuencia");
    choice.voltage = fieldText(main, "fld_tension");
    choice.ral7032 = isChosen(main, QStringLiteral("Chk_Color(0)"));
    // Negated, so an absent Chk_IP(0) counts as ip55 = true, while an absent Chk_Color(0) above
    // gives false.
    choice.ip55 = !isChosen(main, QStringLiteral("Chk_IP(0)"));
    // The lowest checked option wins. With none checked, filterKind and filterCaption keep their
    // defaults.
    for (int k = 0; k < 4; ++k) {
        const QString name = QStringLiteral("chk_ventilador2(%1)").arg(k);
        if (isChosen(main, name)) {
            choice.filterKind = k;
            choice.filterCaption = option(main, name)->text();
            break;
        }
    }
    choice.hoodKind = qint16(listIndex(main, "Lst_TipoCapoIP55", 0));
    FanReportInputs &report = in.report;
    report.frequency = choice.frequency;
    report.Lst_metros_pulgadas = listIndex(main, "Lst_metros_pulgadas", 0);
    // Taken whether or not option 0 is checked: the report compares it with the chosen filter's
    // caption to select its wording.
    if (const QAbstractButton *standard = option(main, QStringLiteral("chk_ventilador2(0)")))
        report.standardFilterCaption = standard->text();
    report.Lst_Tipo_Temperatura = listIndex(main, "Lst_Tipo_Temperatura", 0);
    if (const auto *label = main ? main->findChild<QLabel *>(QStringLiteral("Label15")) : nullptr)
        report.Label15 = label->text();
    report.cataloguePath = Ruta_Base_Datos();
    return in;
}

void showFanRecalculationRow(frm_resultados &results, const FanCompletion &completion)
{
    results.Pb_Boton2_Click(2);
    ResultsSolutionsPanel *panel = results.Panel_Soluciones;
    if (!panel)
        return;
    panel->hideUnitFitControls();
    // voltageTips is indexed in step with the buttons, so it needs an entry for each of them.
    for (std::size_t i = 0; i < panel->Pb_CalculoVoltaje.size(); ++i) {
        QPushButton *button = panel->Pb_CalculoVoltaje[i];
        button->show();
        if (results.mclsToolTip) {
            // Removed before being added, so a repeated run replaces the button's tip.
            results.mclsToolTip->RemoveTool(button);
            results.mclsToolTip->AddTool(button, completion.voltageTips[i]);
        }
    }
    panel->Label1->setText(completion.label1);
    panel->Label1->show();
}

qint16 runFanSelection(const QWidget *main)
{
    frm_resultados *results = frm_resultados::instance();
    return Calculo_Ventiladores(fanSelectionInputs(main), *results, reportGrids().fpSpread7.sheet(),
                                [results](const FanCompletion &completion) {
                                    showFanRecalculationRow(*results, completion);
                                });
}

qint16 Calculo_Ventiladores(FamilyArguments &)
{
    return runFanSelection(selectionFieldsWindow());
}
