#include "../support/cooling_project.h"
#include "../support/edition_texts.h"
#include "../support/tile_ink.h"
#include "../support/message_box_closer.h"
#include "../support/main_window_fixture.h"
#include "common/failure.h"
#include "common/qt_prompts_dialog.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_page.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "mainwindow/wizard_tab_widget.h"
#include "selection/heating/heater_panel.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"
#include "selection/heating/heater_panel_state.h"
#include "selection/ventilation/fan_box.h"
#include "thermal/calculation_results.h"
#include "thermal/solution_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

namespace {
class SolutionPageTest : public MainWindowTest
{
protected:
    void TearDown() override
    {
        Numero_Armarios = 0;
        MainWindowTest::TearDown();
    }

    Frm_Principal_NewDesign &startComplete()
    {
        Frm_Principal_NewDesign &w = start();
        fillCoolingProject(w);
        prompts.clear();
        return w;
    }

    void walkTo(Frm_Principal_NewDesign &w, int page)
    {
        for (int tab = 1; tab <= page; ++tab)
            w.Pb_Tab_Principal_Click(tab);
        QApplication::processEvents();
    }

    static bool shown(QWidget *widget) { return widget->isVisibleTo(widget->window()); }
};
} // namespace

TEST_F(SolutionPageTest, enteringThePageEnablesThePossibleFamilies)
{
    Frm_Principal_NewDesign &w = startComplete();
    walkTo(w, 4);
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(QLatin1Char('|')));
    SolutionPage *page = w.solutionPage();
    EXPECT_TRUE(shown(page));
    const bool expected[5] = {true, true, true, true, false};
    for (int family = 1; family <= 5; ++family) {
        EXPECT_EQ(page->familyCheck(family)->isEnabled(), expected[family - 1]) << family;
        EXPECT_FALSE(page->familyCheck(family)->isChecked()) << family;
        EXPECT_EQ(page->tile(family)->isEnabled(), expected[family - 1]) << family;
    }
    EXPECT_EQ(page->Lbl_Titulo[3]->text(), Cargar_Texto(9010));
    // 800 W through about 2 m² of steel: far above 55 °C without a solution.
    EXPECT_EQ(page->Label15->text(), Cargar_Texto(9018) + QStringLiteral(" > 55 ") + Texts::require(7052));
    EXPECT_FALSE(page->Picture1->isHidden());
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty()) {
        page->C1Elastic_5_2_Click(2);
        w.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/solution_page.png"));
    }
    EXPECT_FALSE(page->Chk_Certificacion[1]->isEnabled());
}

TEST_F(SolutionPageTest, ticksShowTheirPanelsAndStayExclusive)
{
    Frm_Principal_NewDesign &w = startComplete();
    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();

    page->C1Elastic_5_2_Click(1);
    EXPECT_TRUE(shown(page->SSFrame_Ventiladores));
    EXPECT_EQ(page->chk_ventilador->property("tag").toString(), QStringLiteral("NORMAL"));
    EXPECT_TRUE(page->Chk_IP[0]->isChecked());
    EXPECT_TRUE(page->chk_ventilador2[0]->isChecked());
    EXPECT_TRUE(page->Chk_Color[1]->isChecked());
    EXPECT_TRUE(page->Pb_SistemaControl[0]->isEnabled());

    page->C1Elastic_5_2_Click(2);
    EXPECT_FALSE(page->chk_ventilador->isChecked());
    EXPECT_FALSE(shown(page->SSFrame_Ventiladores));
    EXPECT_EQ(page->tile(1)->backgroundColor(), SolutionPage::tileColor);
    EXPECT_TRUE(shown(page->SSFrame_Climatizadores));
    EXPECT_TRUE(page->Chk_ClimatizadorTipo[0]->isChecked());
    EXPECT_TRUE(page->Chk_Certificacion2[0]->isChecked());

    page->chk_inter_agua->setChecked(true);
    EXPECT_FALSE(page->chk_climatizacion->isChecked());
    EXPECT_TRUE(shown(page->SSFrame_Intercambiadores_Aire_Agua));
    EXPECT_TRUE(page->Chk_Caudal[3]->isChecked());
    EXPECT_FALSE(page->chk_200->isChecked());
    for (int k : {9, 10, 11})
        EXPECT_FALSE(page->Chk_Caudal[k]->isEnabled());

    EXPECT_TRUE(prompts.shown().isEmpty());
    page->chk_calefactoras->setChecked(true);
    EXPECT_FALSE(page->chk_inter_agua->isChecked());
    EXPECT_EQ(Pagina_Calefactoras_Visible, -1);
    ASSERT_TRUE(page->heaterPanel);
    EXPECT_EQ(page->heaterPanel->parentWidget(), page->Picture_Fanbox);
    // 10 °C and 50 % outside: the heater page finds no risk.
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(9102)});
    page->chk_calefactoras->setChecked(false);
    EXPECT_EQ(Pagina_Calefactoras_Visible, 0);
    EXPECT_FALSE(page->heaterPanel);
}

TEST_F(SolutionPageTest, aVoltageThatDoesNotSuitRefusesTheFamily)
{
    Frm_Principal_NewDesign &w = startComplete();
    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();
    page->chk_ventilador->setChecked(true);
    w.projectDataPage->fld_tension->setText(QStringLiteral("115"));
    page->chk_climatizacion->setChecked(true);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(4110)});
    EXPECT_FALSE(page->chk_climatizacion->isChecked());
    EXPECT_FALSE(shown(page->SSFrame_Climatizadores));
    EXPECT_TRUE(page->chk_ventilador->isChecked());
}

// As warm outside as wanted inside (30 / 30 °C) and the walls not enough: outside air cannot
// cool, so the fans' tile is refused in red and the line under the tiles says why; the air
// conditioners stay offered.
TEST_F(SolutionPageTest, outsideAsWarmAsWantedInsideRefusesTheFansAndSaysWhy)
{
    Frm_Principal_NewDesign &w = startComplete();
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("30"));
    w.temperaturePage()->fld_td_max->setText(QStringLiteral("30"));
    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(shown(page));
    EXPECT_FALSE(page->chk_ventilador->isEnabled());
    EXPECT_EQ(page->tile(1)->textColor(), QColor(255, 0, 0));
    EXPECT_TRUE(page->chk_climatizacion->isEnabled());
    EXPECT_TRUE(page->Lbl_Titulo[2]->text().contains(Texts::require(9019))) << qPrintable(page->Lbl_Titulo[2]->text());
    EXPECT_TRUE(shown(page->Lbl_Titulo[2]));
}

TEST_F(SolutionPageTest, theResultsAndReportsPagesShowTheirWindows)
{
    Frm_Principal_NewDesign &w = startComplete();
    walkTo(w, 4);
    // No family ticked: back to the solution page with message 77.
    w.Pb_Tab_Principal_Click(5);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(77)});
    EXPECT_TRUE(shown(w.solutionPage()));

    prompts.clear();
    w.solutionPage()->C1Elastic_5_2_Click(3);
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(QLatin1Char('|')));
    frm_resultados *results = frm_resultados::instance();
    EXPECT_EQ(results->parentWidget(), w.Picture_Resultados);
    EXPECT_TRUE(shown(results));
    EXPECT_FALSE(results->VDPro1->isHidden()); // shown on its page, the drawing page 3
    EXPECT_TRUE(results->VDPro1->drawing().isShown());
    EXPECT_FALSE(results->Text12->text().trimmed().isEmpty());
    const QByteArray shots = qgetenv("VETRISOL_SCREENSHOTS");
    if (!shots.isEmpty())
        w.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/results_page.png"));

    w.Pb_Tab_Principal_Click(6);
    QApplication::processEvents();
    frm_ver *viewer = frm_ver::instance();
    EXPECT_EQ(viewer->parentWidget(), w.Picture_Informes);
    EXPECT_TRUE(shown(viewer));
    EXPECT_EQ(viewer->fld_numero1->text(), QStringLiteral("1"));
    if (!shots.isEmpty())
        w.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/reports_page.png"));
}

TEST_F(SolutionPageTest, anIncompletePageSendsTheUserBack)
{
    Frm_Principal_NewDesign &w = startComplete();
    w.temperaturePage()->fld_Humedad->clear();
    walkTo(w, 3);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(9632)});
    EXPECT_TRUE(shown(w.temperaturePage()));
}

TEST_F(SolutionPageTest, waterTemperatureField)
{
    Frm_Principal_NewDesign &w = startComplete();
    SolutionPage *page = w.solutionPage();
    QLineEdit *water = page->Fld_Temperatura_Agua;
    EXPECT_EQ(water->text(), QStringLiteral("20"));
    water->clear();
    for (const char *key : {"3", "-", ".", "a", "1"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QLatin1String(key));
        QApplication::sendEvent(water, &press);
    }
    EXPECT_EQ(water->text(), QStringLiteral("31"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(water, &out);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(262)});
    EXPECT_EQ(water->text(), QStringLiteral("30"));
}

TEST_F(SolutionPageTest, aFailingTickIsReportedAndTheProgramGoesOn)
{
    Frm_Principal_NewDesign &w = startComplete();
    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();
    page->hooks.wallExchange = [] { throw Failure(11, QStringLiteral("Vetrisol"), QStringLiteral("Division by zero")); };
    page->chk_calefactoras->setEnabled(true);
    page->chk_calefactoras->setChecked(true);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QLatin1String("chk_calefactoras_Click")));
    EXPECT_TRUE(page->chk_calefactoras->isChecked());
}

// Outdoors the sun decides: walls that would carry the power in the shade do not make the
// enclosure need nothing. Real message boxes, closed as the user would.
TEST_F(SolutionPageTest, anOutdoorSetInTheSunIsOfferedCooling)
{
    Frm_Principal_NewDesign &w = startComplete();
    // 50 W in the 1000 x 600 x 400 steel enclosure: at 35 °C inside its walls carry about 59 W.
    w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
    w.powerPage()->fld_pd_conocida->setText(QStringLiteral("50"));
    w.temperaturePage()->Fld_Radiacion->setText(QStringLiteral("1000"));
    Coeficiente_Solar_Color = 0.6;

    QtPrompts real(&w);
    ScopedPrompts realBoxes(real);
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->accept();
        }
    });
    closer.start(20);

    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(shown(page));
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join(u'|'));
    for (int family = 1; family <= 4; ++family)
        EXPECT_TRUE(page->familyCheck(family)->isEnabled()) << family;
    EXPECT_GT(Potencia_A_Evacuar, 0);
    // The temperature shown is above the 35 °C wanted.
    const QString caption = page->Label15->text();
    ASSERT_TRUE(caption.startsWith(Cargar_Texto(9018)));
    const QRegularExpressionMatch shownTemperature =
        QRegularExpression(QStringLiteral("(= +|> )(-?\\d+) ?") + Texts::require(7052) + u'$').match(caption);
    ASSERT_TRUE(shownTemperature.hasMatch()) << qPrintable(caption);
    EXPECT_GT(shownTemperature.captured(2).toInt(), 35) << qPrintable(caption);

    // In the shade the walls suffice: one box says no equipment is needed.
    w.Pb_Tab_Principal_Click(2);
    w.temperaturePage()->Fld_Radiacion->setText(QStringLiteral("0"));
    walkTo(w, 4);
    EXPECT_EQ(boxes, QStringList{Cargar_Texto(399)});
    for (int family = 1; family <= 5; ++family)
        EXPECT_FALSE(page->familyCheck(family)->isEnabled()) << family;
    EXPECT_LE(Potencia_A_Evacuar, 0);
    Coeficiente_Solar_Color = 0;
}

namespace {
class SolutionPageEdition : public SolutionPageTest, public ::testing::WithParamInterface<int>
{
protected:
    Frm_Principal_NewDesign &startEdition()
    {
        EXPECT_TRUE(loadEditionTexts(GetParam()));
        Frm_Principal_NewDesign &w = start(GetParam());
        fillCoolingProject(w);
        return w;
    }
    // The set takes fan boxes.
    static void fanBoxSet(Frm_Principal_NewDesign &w, const QString &voltage)
    {
        fillFanBoxProject(w);
        w.projectDataPage->fld_tension->setText(voltage);
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, SolutionPageEdition, ::testing::ValuesIn(kWalkedEditions));

// 40 °C outside refuses fans (red caption); at 25 °C they are possible again and the ticked
// tile carries no red caption.
TEST_P(SolutionPageEdition, aCaptionIsRedExactlyWhileItsFamilyIsRefused)
{
    Frm_Principal_NewDesign &w = startEdition();
    MessageBoxCloser boxes;
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("40"));
    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(shown(page));
    const bool hidesUnits = GetParam() == 6;
    const std::vector<int> refused = hidesUnits ? std::vector<int>{1} : std::vector<int>{1, 3};
    for (int family : refused) {
        EXPECT_FALSE(page->familyCheck(family)->isEnabled()) << family;
        EXPECT_EQ(page->tile(family)->textColor(), QColor(255, 0, 0)) << family;
        EXPECT_GT(redInkOfCaption(page->tile(family)), 10) << family;
    }

    w.Pb_Tab_Principal_Click(2);
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("25"));
    walkTo(w, 4);
    for (int family : refused) {
        QCheckBox *box = page->familyCheck(family);
        ASSERT_TRUE(box->isEnabled()) << family;
        EXPECT_FALSE(page->tile(family)->textColor().isValid()) << family;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        ASSERT_TRUE(box->isChecked()) << family;
        EXPECT_EQ(page->tile(family)->backgroundColor(), SolutionPage::chosenTileColor) << family;
        EXPECT_EQ(redInkOfCaption(page->tile(family)), 0) << family;
    }
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        w.grab().save(QStringLiteral("%1/solution_possible_again_%2.png").arg(QString::fromLocal8Bit(dir)).arg(GetParam()));
}

// An outdoor set that takes fan boxes refuses the exchangers, and at 400 V the fans: each
// refusal has its line on the page.
TEST_P(SolutionPageEdition, everyRefusedFamilySaysWhy)
{
    Frm_Principal_NewDesign &w = startEdition();
    MessageBoxCloser boxes;
    fanBoxSet(w, QStringLiteral("230"));
    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(shown(page));
    const QString exchangers = Texts::require(9020), fanBoxVoltage = Texts::require(9021);
    ASSERT_FALSE(exchangers.trimmed().isEmpty());
    ASSERT_FALSE(fanBoxVoltage.trimmed().isEmpty());
    EXPECT_TRUE(page->chk_ventilador->isEnabled());
    EXPECT_FALSE(page->chk_inter_aire->isEnabled());
    EXPECT_FALSE(page->chk_inter_agua->isEnabled());
    // The United States edition does not offer the exchangers at all.
    const bool hidesUnits = GetParam() == 6;
    EXPECT_EQ(page->Lbl_Titulo[2]->text().contains(exchangers), !hidesUnits) << qPrintable(page->Lbl_Titulo[2]->text());
    EXPECT_FALSE(page->Lbl_Titulo[2]->text().contains(fanBoxVoltage));
    EXPECT_TRUE(shown(page->Lbl_Titulo[2]));
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        w.grab().save(QStringLiteral("%1/solution_fan_box_%2.png").arg(QString::fromLocal8Bit(dir)).arg(GetParam()));

    w.Pb_Tab_Principal_Click(0);
    w.projectDataPage->fld_tension->setText(QStringLiteral("400"));
    walkTo(w, 4);
    EXPECT_FALSE(page->chk_ventilador->isEnabled());
    EXPECT_TRUE(page->Lbl_Titulo[2]->text().contains(fanBoxVoltage)) << qPrintable(page->Lbl_Titulo[2]->text());

    // The longest line, four reasons: it shows whole in its room.
    w.Pb_Tab_Principal_Click(2);
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("56"));
    w.temperaturePage()->fld_td_max->setText(QStringLiteral("56.5"));
    walkTo(w, 4);
    QLabel *line = page->Lbl_Titulo[2];
    EXPECT_TRUE(line->text().contains(Texts::require(9008)));
    EXPECT_EQ(line->text().contains(exchangers), !hidesUnits);
    EXPECT_LE(line->heightForWidth(line->width()), line->height()) << qPrintable(line->text());
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        w.grab().save(QStringLiteral("%1/solution_longest_reasons_%2.png").arg(QString::fromLocal8Bit(dir)).arg(GetParam()));
}

// The results window after a run: only the sub-tab of the page on show is highlighted, after
// the first run (fan boxes, which leave the window on the page it opens with), after the
// other runs and after the user clicks another tab.
TEST_P(SolutionPageEdition, theResultsWindowHighlightsOnlyTheTabOnShow)
{
    Frm_Principal_NewDesign &w = startEdition();
    MessageBoxCloser boxes;
    // The tabs drawn in bold; all four share one shading.
    const auto highlighted = [](frm_resultados *results) {
        QList<int> tabs;
        QSet<QRgb> shadings;
        for (int i = 0; i < 4; ++i) {
            QPushButton *tab = results->Pb_Boton2[i];
            tab->ensurePolished();
            shadings << tab->grab().toImage().pixel(tab->width() / 2, 3);
            if (tab->font().bold())
                tabs << i;
        }
        EXPECT_EQ(shadings.size(), 1);
        return tabs;
    };
    const auto run = [&](int family) {
        walkTo(w, 4);
        SolutionPage *page = w.solutionPage();
        EXPECT_TRUE(page->familyCheck(family)->isEnabled()) << family;
        page->C1Elastic_5_2_Click(family);
        w.Pb_Tab_Principal_Click(5);
        QApplication::processEvents();
        frm_resultados *results = frm_resultados::instance();
        EXPECT_TRUE(shown(results)) << family;
        return results;
    };

    fanBoxSet(w, QStringLiteral("230"));
    frm_resultados *results = run(1);
    EXPECT_EQ(highlighted(results), QList<int>{results->vaTabPro1->currentIndex()});
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        w.grab().save(QStringLiteral("%1/results_%2_fanbox.png").arg(QString::fromLocal8Bit(dir)).arg(GetParam()));

    w.Pb_Tab_Principal_Click(0);
    fillCoolingProject(w);
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("25"));
    for (int family : {1, 3}) {
        if (GetParam() == 6 && family == 3)
            continue;  // the United States edition offers no exchangers
        results = run(family);
        EXPECT_EQ(results->vaTabPro1->currentIndex(), 2) << family;
        EXPECT_EQ(highlighted(results), QList<int>{2}) << family;
        QTest::mouseClick(results->Pb_Boton2[1], Qt::LeftButton);
        EXPECT_EQ(results->vaTabPro1->currentIndex(), 1);
        EXPECT_EQ(highlighted(results), QList<int>{1}) << family;
        w.Pb_Tab_Principal_Click(4);
        w.solutionPage()->familyCheck(family)->setChecked(false);
    }
}

// A user who moves between fields by the keyboard sees the focus drawn. Data shown, another
// page, the solution ticked again and the results page entered again by the mouse: the focus
// that leaves the solution page goes to the tab on show, not to "Data" beside the bold "Results".
TEST_P(SolutionPageEdition, theFocusLeftOnTheResultsTabsIsOnTheTabOnShow)
{
    Frm_Principal_NewDesign &w = startEdition();
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("25"));
    MessageBoxCloser boxes;
    QApplication::setActiveWindow(&w);
    QLineEdit *customer = w.projectDataPage->fld_cliente;
    QTest::mouseClick(customer, Qt::LeftButton);
    QTest::keyClicks(customer, QStringLiteral("Ruiz"));
    QTest::keyClick(customer, Qt::Key_Tab);
    ASSERT_TRUE(w.testAttribute(Qt::WA_KeyboardFocusChange));

    // As on a desktop, the window is active again once a box it opened has closed.
    const auto clickTab = [&](int tab) {
        QTest::mouseClick(w.Pb_Tab_Principal[tab], Qt::LeftButton);
        QApplication::processEvents();
        QApplication::setActiveWindow(&w);
    };
    const auto tickAndRun = [&] {
        for (int tab = 1; tab <= 4; ++tab)
            if (!shown(w.solutionPage()))
                clickTab(tab);
        QCheckBox *fans = w.solutionPage()->familyCheck(1);
        ASSERT_TRUE(shown(fans)) << qPrintable(boxes.texts().join(u'|'));
        if (!fans->isChecked())
            QTest::mouseClick(fans, Qt::LeftButton, {}, QPoint(8, fans->height() / 2));
        ASSERT_TRUE(fans->isChecked());
        clickTab(5);
        ASSERT_TRUE(shown(frm_resultados::instance())) << qPrintable(boxes.texts().join(u'|'));
    };
    const auto focusOnTabs = [&](frm_resultados *results) {
        QList<int> tabs;
        for (int i = 0; i < 4; ++i) {
            QPushButton *tab = results->Pb_Boton2[i];
            // The style draws the focus over the whole tab.
            if (tab->hasFocus() || tab->grab().toImage().pixel(tab->width() / 2, 3) != qRgb(255, 255, 255))
                tabs << i;
        }
        return tabs;
    };

    tickAndRun();
    frm_resultados *results = frm_resultados::instance();
    QTest::mouseClick(results->Pb_Boton2[0], Qt::LeftButton);
    ASSERT_EQ(results->vaTabPro1->currentIndex(), 0);
    EXPECT_EQ(focusOnTabs(results), QList<int>{0}) << "the clicked tab";

    clickTab(3); // the solution is given up, then asked for again
    clickTab(5);
    tickAndRun();
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        w.grab().save(QStringLiteral("%1/results_%2_again.png").arg(QString::fromLocal8Bit(dir)).arg(GetParam()));
    ASSERT_EQ(results->vaTabPro1->currentIndex(), 2);
    EXPECT_EQ(focusOnTabs(results), QList<int>{2}) << qPrintable(boxes.texts().join(u'|'));

    // Tab still walks along the tabs, and a click takes the focus with the page.
    QTest::keyClick(results->Pb_Boton2[2], Qt::Key_Tab);
    EXPECT_TRUE(results->Pb_Boton2[3]->hasFocus());
    QTest::mouseClick(results->Pb_Boton2[1], Qt::LeftButton);
    EXPECT_EQ(focusOnTabs(results), QList<int>{1});
    results->Pb_Boton2_Click(0); // a page turned by a selection
    EXPECT_EQ(focusOnTabs(results), QList<int>{0});
}

// The United States edition does not offer the air conditioners nor either heat exchanger: a
// click on their tiles chooses nothing and opens no options, and a run after the clicks
// proposes none of them. In the English edition the same clicks choose the families.
TEST_P(SolutionPageEdition, aFamilyTheEditionHidesIsNotOfferedByItsTile)
{
    Frm_Principal_NewDesign &w = startEdition();
    MessageBoxCloser boxes;
    walkTo(w, 4);
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(shown(page));
    const bool hides = GetParam() == 6;
    QWidget *const options[5] = {page->SSFrame_Ventiladores, page->SSFrame_Climatizadores, nullptr,
                                 page->SSFrame_Intercambiadores_Aire_Agua, nullptr};
    for (int family : {2, 3, 4}) {
        SCOPED_TRACE(family);
        QCheckBox *box = page->familyCheck(family);
        EXPECT_EQ(box->isHidden(), hides);
        ASSERT_EQ(box->isEnabled(), true) << "possible for this project";
        EXPECT_EQ(page->tile(family)->isEnabled(), !hides);
        QTest::mouseClick(page->tile(family), Qt::LeftButton, {}, page->tile(family)->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(box->isChecked(), !hides);
        EXPECT_EQ(page->tile(family)->backgroundColor() == SolutionPage::chosenTileColor, !hides);
        if (options[family - 1])
            EXPECT_EQ(shown(options[family - 1]), !hides);
        if (hides)
            EXPECT_EQ(page->tile(family)->textColor(), QColor()) << "not offered, not refused";
    }
    if (!hides)
        return;
    // The run then has no family ticked: the user stays on the solution page.
    for (int family = 1; family <= 5; ++family)
        EXPECT_FALSE(page->familyCheck(family)->isChecked()) << family;
    boxes.clear();
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    EXPECT_TRUE(shown(page));
    EXPECT_FALSE(boxes.texts().isEmpty());
    EXPECT_FALSE(Texts::contains(77) && !boxes.texts().isEmpty() && !boxes.texts().contains(Cargar_Texto(77)))
        << boxes.texts().join(u'|').toStdString();
}
