// The fan-box panel on the main window: an outdoor heavy-duty enclosure with fans ticked,
// the architectures sized and chosen, and the run's results and report page 3.
#include "common/number_text.h"
#include "inputs/power_page.h"
#include "inputs/temperature_page.h"
#include "common/tool_tip_widget.h"
#include "common/page_parts_widget.h"
#include "project/project_state.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/sheet.h"
#include "report/sheet_painter.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "enclosure/enclosure_page.h"
#include "selection/ventilation/airflow.h"
#include "selection/ventilation/fan_box.h"
#include "selection/ventilation/fan_box_panel.h"
#include "thermal/calculation_results.h"
#include "thermal/calculation_window.h"
#include "thermal/solution_page.h"

#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "selection_fields_fake.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QPlainTextEdit>
#include <functional>

namespace {
class FanBoxWindow : public MainWindowTest
{
protected:
    // One ZRTHD enclosure 1500 x 800 x 600 outdoors, free all round, 25 °C outside.
    void heavyDutyProject(bool indoor)
    {
        // The report templates and diagrams of the built program folder.
        const QString built = QStringLiteral(VETRISOL_PROGRAM_DIR "/esquemas");
        QDir().mkpath(folder.file(QStringLiteral("esquemas")));
        for (const QString &name : QDir(built).entryList(QDir::Files))
            QFile::copy(built + u'/' + name, folder.file(QStringLiteral("esquemas/") + name));
        fillFanBoxProject(*window);
        window->projectDataPage->Chk_TipoProyecto[indoor ? 0 : 1]->setChecked(true);
    }
    void tickFans(bool on)
    {
        SolutionPage *page = window->solutionPage();
        page->chk_ventilador->setEnabled(true);
        page->chk_ventilador->setChecked(on);
    }
    Frm_Ventiladores_Fanbox *panel() const
    {
        return window->solutionPage()->Picture_Fanbox->findChild<Frm_Ventiladores_Fanbox *>(
            QStringLiteral("Frm_Ventiladores_Fanbox"));
    }
    PictureTile *tile(int n) const
    {
        return panel()->findChild<PictureTile *>(QStringLiteral("C1Elastic_2_2_%1").arg(n));
    }
    // Saved when VETRISOL_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget *widget, const char *name)
    {
        const QPixmap picture = widget->grab();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("VETRISOL_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            picture.save(folder + u'/' + QLatin1String(name));
    }
};
} // namespace

TEST_F(FanBoxWindow, outdoorHeavyDutyEnclosureOffersTheArchitecturesAndReportsTheChosenKit)
{
    start();
    heavyDutyProject(false);
    ASSERT_TRUE(Armario_Admite_Fanbox(Numero_Armarios, Armarios, false));
    tickFans(true);

    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(Pagina_Fanbox_Visible, -1);
    EXPECT_FALSE(window->solutionPage()->Picture_Fanbox->isHidden());
    EXPECT_TRUE(window->solutionPage()->SSFrame_Ventiladores->isHidden());
    EXPECT_EQ(window->solutionPage()->chk_ventilador->property("tag").toString(), QStringLiteral("FANBOX"));
    const FanBoxSizing &sizing = panel()->sizing();
    EXPECT_GT(sizing.Caudal_Necesario_Fanbox, 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(sizing.architecture(n).available) << n << " " << sizing.Caudal_Necesario_Fanbox;
    EXPECT_EQ(Arquitectura_Fanbox, 1);
    EXPECT_EQ(tile(1)->backgroundColor(), QColor(0, 149, 48));
    EXPECT_FALSE(tile(1)->picture().isNull());
    EXPECT_FALSE(panel()->Pix5->pixmap().isNull());
    EXPECT_EQ(panel()->MyFrame3->caption(), Texts::require(9851));
    EXPECT_TRUE(panel()->mclsToolTip->ToolText(tile(2)).startsWith(Texts::require(276) + QStringLiteral(" : ")));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    for (int i = 0; i < 7; ++i)
        window->C1Elastic1_Principal[i]->setVisible(i == 5);
    QApplication::processEvents();
    screenshot(window.get(), "fan_box_panel.png");

    // A click moves the green and the choice.
    emit tile(3)->clicked();
    EXPECT_EQ(Arquitectura_Fanbox, 3);
    EXPECT_EQ(tile(1)->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(tile(3)->backgroundColor(), QColor(0, 149, 48));

    // The run writes the kit into the results window and report page 3.
    Calculos_Totales();
    frm_resultados *results = frm_resultados::instance();
    const QString text2 = results->text2->toPlainText();
    EXPECT_TRUE(text2.startsWith(Texts::require(9856))) << text2.toStdString();
    EXPECT_TRUE(text2.contains(QStringLiteral("FBX-230"))) << text2.toStdString();
    const Sheet &page3 = reportGrids().fpSpread7.sheet();
    EXPECT_EQ(page3.text(6, 3), Texts::require(9936));
    EXPECT_EQ(page3.text(24, 15), QStringLiteral("200 x 800 x 600 mm"));
    EXPECT_EQ(page3.text(32, 15), QStringLiteral("PLT-0800-0600-A"));
    EXPECT_EQ(Dibujo_Ventilador, QStringLiteral("arquitectura3"));
    EXPECT_EQ(page3.text(4, 3), Texts::require(9867));
    EXPECT_EQ(Informe_Ventiladores, 1);
    // The airflows in their whole form, on the results window and the page.
    static const QRegularExpression fraction(QStringLiteral("\\d\\.\\d"));
    for (const QString &airflow : {results->Text3->toPlainText(), page3.text(17, 10), page3.text(18, 10),
                                   panel()->mclsToolTip->ToolText(tile(1))})
        EXPECT_FALSE(airflow.contains(fraction)) << airflow.toStdString();
    EXPECT_EQ(leadingNumber(page3.text(17, 10)), roundHalfEven(sizing.Caudal_Necesario_Fanbox)) << page3.text(17, 10).toStdString();
    // Page 1 keeps what the run wrote there (the viewer is loaded before the run, not inside it).
    const Sheet &page1 = reportGrids().fpSpread1.sheet();
    EXPECT_EQ(page1.text(19, 11), QStringLiteral("230 V"));
    EXPECT_FALSE(page1.text(25, 11).isEmpty());
    // No alternatives and no recalculation at another voltage.
    ResultsSolutionsPanel *solutions = results->Panel_Soluciones;
    EXPECT_TRUE(solutions->SSFrame_Medidas->isHidden());
    EXPECT_TRUE(solutions->SSFrame_Soluciones->isHidden());
    EXPECT_TRUE(solutions->Label1->isHidden());
    for (QPushButton *button : solutions->Pb_CalculoVoltaje)
        EXPECT_TRUE(button->isHidden());
    results->resize(900, 700);
    results->show();
    QApplication::processEvents();
    screenshot(results, "fan_box_results.png");
    const QString folder = qEnvironmentVariable("VETRISOL_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        const SheetGeometry geometry(page3);
        QImage image(geometry.width(), geometry.height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintSheet(painter, page3, geometry, image.rect(), SheetPaintOptions{Qt::white, false, false});
        painter.end();
        image.save(folder + QStringLiteral("/fan_box_page3.png"));
    }
}

TEST_F(FanBoxWindow, theSameSetIndoorsGetsThePlainFanOptions)
{
    start();
    heavyDutyProject(true);
    tickFans(true);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(window->solutionPage()->SSFrame_Ventiladores->isHidden());
    EXPECT_TRUE(window->solutionPage()->Picture_Fanbox->isHidden());
    EXPECT_EQ(window->solutionPage()->chk_ventilador->property("tag").toString(), QStringLiteral("NORMAL"));
}

TEST_F(FanBoxWindow, noArchitectureForTheAirflowGivesMessage9858)
{
    start();
    heavyDutyProject(false);
    window->powerPage()->fld_pd_conocida->setText(QStringLiteral("5000"));
    tickFans(true);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(Arquitectura_Fanbox, 0);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(tile(n)->isEnabled()) << n;
        EXPECT_EQ(tile(n)->textColor(), QColor(255, 0, 0)) << n;
    }
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], Cargar_Texto(9858));

    // The run stops with the message and goes back to the solution page.
    prompts.clear();
    Calculos_Totales();
    EXPECT_TRUE(prompts.texts().contains(Cargar_Texto(9858))) << prompts.texts().join(u'|').toStdString();

    // Unticking unloads the panel.
    tickFans(false);
    QApplication::processEvents();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(Pagina_Fanbox_Visible, 0);
}

TEST_F(FanBoxWindow, aSizingThatFailsLeavesNoArchitectureToClick)
{
    start();
    heavyDutyProject(false);
    window->temperaturePage()->fld_td_max->setText(QStringLiteral("25"));   // inside = outside
    tickFans(true);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(Arquitectura_Fanbox, 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(tile(n)->isEnabled()) << n;
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Division by zero"));
}

// A run on inputs that changed since the panel's load sizes again, as a new load on the same
// inputs does: the required airflow V = P / (Td - Te) · 3.1 (altitude 0, no margin) grows when
// the outside maximum moves from 25 to 28 °C (10 K become 7 K). The architecture the user clicked stays chosen while it still carries the
// airflow; a run on unchanged inputs keeps the sizing and the choice.
TEST_F(FanBoxWindow, aRunOnChangedInputsSizesTheFanBoxesAgain)
{
    start();
    heavyDutyProject(false);
    tickFans(true);
    ASSERT_NE(panel(), nullptr);
    const double loaded = panel()->sizing().Caudal_Necesario_Fanbox;
    emit tile(2)->clicked();
    ASSERT_EQ(Arquitectura_Fanbox, 2);

    window->temperaturePage()->fld_te_max->setText(QStringLiteral("28"));
    Calculos_Totales();
    const double resized = panel()->sizing().Caudal_Necesario_Fanbox;
    EXPECT_GT(resized, loaded);
    ASSERT_TRUE(panel()->sizing().architecture(2).available);
    EXPECT_EQ(Arquitectura_Fanbox, 2);
    EXPECT_TRUE(frm_resultados::instance()->text2->toPlainText().startsWith(Texts::require(9854)));

    emit tile(1)->clicked();
    Calculos_Totales();
    EXPECT_EQ(Arquitectura_Fanbox, 1);
    EXPECT_EQ(panel()->sizing().Caudal_Necesario_Fanbox, resized);

    // A new load on these inputs sizes alike.
    tickFans(false);
    tickFans(true);
    ASSERT_NE(panel(), nullptr);
    EXPECT_DOUBLE_EQ(panel()->sizing().Caudal_Necesario_Fanbox, resized);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// Each input of the sizing, changed since the panel's load, sizes the fan boxes again at the
// next run: the required airflow V = P / (Td - Te) · altitude factor moves.
TEST_F(FanBoxWindow, aRunAfterAnInputOfTheSizingChangedSizesAgain)
{
    struct Case
    {
        const char *input;
        std::function<void(Frm_Principal_NewDesign &)> change;
    };
    const Case cases[] = {
        {"fld_te_max", [](Frm_Principal_NewDesign &w) { w.temperaturePage()->fld_te_max->setText(QStringLiteral("28")); }},
        {"fld_td_max", [](Frm_Principal_NewDesign &w) { w.temperaturePage()->fld_td_max->setText(QStringLiteral("38")); }},
        {"fld_h", [](Frm_Principal_NewDesign &w) { w.temperaturePage()->fld_h->setText(QStringLiteral("2000")); }},
        {"Fld_Radiacion", [](Frm_Principal_NewDesign &w) { w.temperaturePage()->Fld_Radiacion->setText(QStringLiteral("1100")); }},
        {"fld_pd_conocida", [](Frm_Principal_NewDesign &w) { w.powerPage()->fld_pd_conocida->setText(QStringLiteral("900")); }},
        {"Coeficiente_Solar_Color", [](Frm_Principal_NewDesign &) { Coeficiente_Solar_Color /= 2; }},
        {"enclosure depth", [](Frm_Principal_NewDesign &) { Armarios[0].PROFUNDO = 800; }},
    };
    const double solar = Coeficiente_Solar_Color;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        start();
        heavyDutyProject(false);
        tickFans(true);
        ASSERT_NE(panel(), nullptr);
        const double loaded = panel()->sizing().Caudal_Necesario_Fanbox;
        ASSERT_GT(loaded, 0);
        c.change(*window);
        Calculos_Totales();
        EXPECT_NE(panel()->sizing().Caudal_Necesario_Fanbox, loaded);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
        Coeficiente_Solar_Color = solar;
    }
}

// The panel sizes on the fields of its host, not on those of the main window.
TEST_F(FanBoxWindow, theSizingReadsTheFieldsOfItsHost)
{
    start();
    heavyDutyProject(false);
    tickFans(true);
    ASSERT_NE(panel(), nullptr);
    const double loaded = panel()->sizing().Caudal_Necesario_Fanbox;
    TemperaturePage *page = window->temperaturePage();
    const QString h = page->fld_h->text(), te = page->fld_te_max->text();
    const QString td = QString::number(page->fld_td_max->text().toDouble() + 10);

    FakeSelectionFields fields;
    fields.addField("fld_h", h);
    fields.addField("fld_td_max", td);
    fields.addField("fld_te_max", te);
    auto *mounting = new QComboBox(&fields.window);
    mounting->setObjectName(QStringLiteral("lst_modo_colocacion"));
    const QComboBox *shown = window->enclosurePage()->lst_modo_colocacion;
    for (int i = 0; i < shown->count(); ++i)
        mounting->addItem(shown->itemText(i));
    mounting->setCurrentIndex(shown->currentIndex());
    setSelectionFieldsHost(&fields);

    panel()->CalculoVentiladoresFanbox_VariosArmarios();
    const double expected = Calcular_Caudal_Necesario(h, td, te, 0);
    EXPECT_NE(expected, loaded);
    EXPECT_DOUBLE_EQ(panel()->sizing().Caudal_Necesario_Fanbox, expected);
}
