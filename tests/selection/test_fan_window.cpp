// The fan selection on the main window: an indoor enclosure with 1500 W to remove, fans
// ticked, written into the results window and report page 3.
#include "common/tool_tip_widget.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "selection/ventilation/fan_inputs_view.h"
#include "thermal/calculation_run.h"
#include "thermal/calculation_results.h"

#include "../support/main_window_fixture.h"
#include "selection_fields_fake.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>

namespace {
// Adds to the main window fixture a way to type into a field by its object name. The assertion
// inside setField returns from setField alone, so after a missing field the test still runs on
// with that value unset, and later checks may fail as a consequence.
class FanWindow : public MainWindowTest
{
protected:
    void setField(const char *name, const QString &text)
    {
        auto *field = window->findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_NE(field, nullptr) << name;
        field->setText(text);
    }
};
} // namespace

TEST_F(FanWindow, indoorEnclosureGetsItsFansAndTheVoltageChangesTheModel)
{
    start();
    setField("fld_td_max", QStringLiteral("35"));
    setField("fld_te_max", QStringLiteral("25"));
    setField("fld_h", QStringLiteral("1"));
    // What ticking the fan family chooses: IP 54, the standard filter, RAL 7035.
    for (const char *name : {"Chk_IP(0)", "chk_ventilador2(0)", "Chk_Color(1)"}) {
        // Searching by QAbstractButton finds check boxes and radio buttons alike. The brackets and
        // the index are part of the object name.
        auto *button = window->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->setChecked(true);
    }
    // The power is a global that the fan run reads, so no thermal calculation has to run first.
    Potencia_A_Evacuar = 1500;
    frm_resultados *results = frm_resultados::instance();

    EXPECT_EQ(runFanSelection(window.get()), 0);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const QString text2 = results->text2->toPlainText();
    EXPECT_TRUE(text2.startsWith(QStringLiteral(" 1 ") + Texts::require(31502) + u' ')) << text2.toStdString();  // one fan
    EXPECT_FALSE(text2.contains(u'+' + QStringLiteral("FH"))) << text2.toStdString();   // IP 54: no hood
    EXPECT_EQ(Informe_Ventiladores, 1);
    EXPECT_FALSE(Dibujo_Ventilador.isEmpty());
    // This test has not set fld_tension so far, so 230 V is what the run uses without an entry
    // made here.
    EXPECT_TRUE(reportGrids().fpSpread7.sheet().text(26, 7).contains(QStringLiteral(" 230 V")));

    // The recalculation row: page 2, no fit or alternatives, the five voltages with their tips.
    ResultsSolutionsPanel *panel = results->Panel_Soluciones;
    EXPECT_EQ(results->vaTabPro1->currentIndex(), 2);
    // isHidden reports the hide state of the widget itself, so it also works while the results
    // window is not on screen. isVisible would be false for every child of a window that is not
    // shown.
    EXPECT_TRUE(panel->SSFrame_Medidas->isHidden());
    EXPECT_TRUE(panel->SSFrame_Soluciones->isHidden());
    EXPECT_TRUE(panel->Pb_NumeroClimatizadores->isHidden());
    const char *volts[5] = {" 24 V", " 48 V", " 115 V", " 230 V", " 400 V"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(panel->Pb_CalculoVoltaje[i]->isHidden()) << i;
        // Button i belongs to volts[i], and the leading space in the list joins the two parts:
        // button 0 must read text 4114 followed by " 24 V".
        EXPECT_EQ(results->mclsToolTip->ToolText(panel->Pb_CalculoVoltaje[i]), Texts::require(4114) + QLatin1String(volts[i]));
    }
    EXPECT_FALSE(panel->Label1->isHidden());
    EXPECT_EQ(panel->Label1->text(), Texts::require(4115));

    // The other fields and ticks stay as they were, so the voltage alone drives the change. The
    // exact comparison below also shows that the second run replaces the cell rather than adding
    // to the earlier 230 V.
    setField("fld_tension", QStringLiteral("24"));
    EXPECT_EQ(runFanSelection(window.get()), 0);
    EXPECT_EQ(reportGrids().fpSpread7.sheet().text(26, 7), QStringLiteral(" 24 V"));
    EXPECT_TRUE(results->Text4->toPlainText().endsWith(QStringLiteral("24 V")));

    results->resize(900, 700);
    results->show();
    QApplication::processEvents();
    results->grab().save(QStringLiteral("/tmp/fan_results.png"));
}

// The run's fan branch reads the fields of the host, not those of the main window.
TEST_F(FanWindow, theRunReadsTheFieldsOfItsHost)
{
    start();
    // The window says 230 V and the host 24 V. A run that read the window would write 230 V to the
    // report and to Text4, so the two checks at the end tell the sources apart.
    setField("fld_tension", QStringLiteral("230"));
    FakeSelectionFields fields;
    fields.addField("fld_td_max", QStringLiteral("35"));
    fields.addField("fld_te_max", QStringLiteral("25"));
    fields.addField("fld_h", QStringLiteral("1"));
    fields.addField("fld_tension", QStringLiteral("24"));
    for (const char *name : {"Chk_IP(0)", "chk_ventilador2(0)", "Chk_Color(1)"})
        fields.addTick(name);
    setSelectionFieldsHost(&fields);
    Potencia_A_Evacuar = 1500;

    FamilyArguments args;
    EXPECT_EQ(Calculo_Ventiladores(args), 0);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(Informe_Ventiladores, 1);
    EXPECT_EQ(reportGrids().fpSpread7.sheet().text(26, 7), QStringLiteral(" 24 V"));
    EXPECT_TRUE(frm_resultados::instance()->Text4->toPlainText().endsWith(QStringLiteral("24 V")));
}
