// The heater family on the main window and the sample catalogue: the heater page loaded by the
// solution page, its layout, the control-device buttons and the run's results.
#include "../support/cooling_project.h"
#include "../support/edition_texts.h"
#include "../support/main_window_fixture.h"
#include "selection_fields_fake.h"
#include "../support/message_box_closer.h"
#include "enclosure/enclosure_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include <QComboBox>
#include <QLineEdit>
#include "common/number_text.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/sheet.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "selection/heating/control_chooser_widget.h"
#include "selection/heating/control_device_dialog.h"
#include "selection/heating/control_devices.h"
#include "selection/heating/heater_page_rules.h"
#include "selection/heating/heater_panel.h"
#include "selection/heating/heater_state.h"
#include "thermal/calculation_results.h"
#include "thermal/calculation_window.h"
#include "thermal/solution_page.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace {

class HeaterWindow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    }
    void TearDown() override
    {
        Numero_Armarios = 0;
        Dispositivo_Control.clear();
        Dispositivo_Control_2.clear();
        MainWindowTest::TearDown();
    }

    // 50 W in the steel enclosure, -3 °C and 80 % outside: the walls carry the heat away and
    // the enclosure risks frost and condensation.
    Frm_Principal_NewDesign &startColdHumid(int language = 1, // the English edition
                                            const QString &outsideMinimum = QStringLiteral("-3"))
    {
        if (language != 1)
            EXPECT_TRUE(loadEditionTexts(language));
        Frm_Principal_NewDesign &w = start(language);
        fillHeaterProject(w, outsideMinimum);
        for (int tab = 1; tab <= 4; ++tab)
            w.Pb_Tab_Principal_Click(tab);
        QApplication::processEvents();
        return w;
    }

    static void screenshot(QWidget &widget, const char *name)
    {
        if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS"))
            widget.grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + u'/' + QLatin1String(name));
    }
};

TEST_F(HeaterWindow, aColdHumidProjectTicksHeatersAndItsPageShowsRisksRangesAndPower)
{
    Frm_Principal_NewDesign &w = startColdHumid();
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(u'|'));
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(page->chk_calefactoras->isChecked());
    ASSERT_TRUE(page->heaterPanel);
    Frm_ResistenciasCalefactoras *panel = page->heaterPanel;
    EXPECT_EQ(panel->parentWidget(), page->Picture_Fanbox);
    EXPECT_TRUE(panel->isVisibleTo(&w));

    const Qt::CheckState rows[4] = {Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Unchecked};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(panel->prpMenu->topLevelItem(r)->checkState(0), rows[r]) << "row " << r + 1;
    EXPECT_EQ(Tipo_Calefactora, 4); // 230 V: every range valid, the ultrathin one preselected
    EXPECT_FALSE(Ninguna_Gama_Valida);
    EXPECT_GT(Potencia_Calefaccion, 0);
    EXPECT_EQ(panel->Lbl_PotenciaTotal->text(), heaterPowerLabel(Potencia_Calefaccion, localeDecimalSeparator().at(0)));
    for (int t = 1; t <= 4; ++t)
        EXPECT_FALSE(panel->C1Elastic_2_2[t]->icon().isNull()) << "tile " << t;
    EXPECT_FALSE(panel->Pix5->pixmap().isNull());
    EXPECT_FALSE(panel->chooser->model().text(4).isEmpty());
    EXPECT_FALSE(Dispositivo_Control.isEmpty());

    // The layout pass sizes the page's frame from the tile frames, at any window size.
    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000), QSize(1024, 768)}) {
        w.resize(size);
        QApplication::processEvents();
        const int expected = std::min(page->MyFrame5_2->width() + page->MyFrame5_3->width() + 3, panel->width());
        EXPECT_EQ(panel->MyFrame_ResistenciasCalefactoras->width(), expected) << size.width();
        EXPECT_EQ(panel->size(), page->Picture_Fanbox->contentsRect().size());
        screenshot(w, size.width() > 1024 ? "heater_page_large.png" : "heater_page.png");
    }

    // The run proposes heaters of the ultrathin range, sized in inches as the project asks;
    // page 8 is present and the air-conditioner frames are hidden.
    w.projectDataPage->Lst_metros_pulgadas->setCurrentIndex(1);
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    frm_resultados *results = frm_resultados::instance();
    const QString text2 = results->text2->toPlainText();
    EXPECT_TRUE(text2.contains(QLatin1String("HU-"))) << qPrintable(text2);
    EXPECT_TRUE(results->Text6->toPlainText().endsWith(QLatin1String(" in"))) << qPrintable(results->Text6->toPlainText());
    EXPECT_TRUE(results->Panel_Soluciones->SSFrame_Medidas->isHidden());
    EXPECT_TRUE(results->Panel_Soluciones->Label1->isHidden());
    EXPECT_EQ(Informe_Resistencias, 1);
    screenshot(w, "heater_results.png");
}

// A re-run at another voltage, as the results window's voltage command starts it, works the
// heater page out again for that voltage. At -3 °C and 80 % the page has risk rows 1 and 2
// (-5 <= -3 < 10, 80 > 60): at 230 V all four ranges are valid and the ultrathin one (type 4)
// is taken; at 400 V only tiles 1 and 2 are, so the first of 4, 1, 2, 3 is tile 1, aluminium,
// type 2, and the run proposes 400 V heaters of it. A tile the user clicked stays chosen
// while it stays valid, and only then.
TEST_F(HeaterWindow, aRunAtAnotherVoltageWorksTheHeaterPageOutAgain)
{
    Frm_Principal_NewDesign &w = startColdHumid();
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(page->heaterPanel);
    ASSERT_EQ(Tipo_Calefactora, 4);
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    frm_resultados *results = frm_resultados::instance();
    ASSERT_TRUE(results->text2->toPlainText().contains(QLatin1String("HU-")));
    MessageBoxCloser boxes;
    const auto rerunAt = [&](int voltageEntry) {
        results->Panel_Soluciones->Pb_CalculoVoltaje_Click(voltageEntry);
        QApplication::processEvents(); // the run starts once the command has returned
        return results->text2->toPlainText();
    };

    const QString at400 = rerunAt(4);
    EXPECT_EQ(w.projectDataPage->fld_tension->text(), QStringLiteral("400"));
    EXPECT_EQ(Tipo_Calefactora, 2);
    EXPECT_FALSE(page->heaterPanel->C1Elastic_2_2[4]->isEnabled());
    EXPECT_TRUE(at400.contains(QRegularExpression(QStringLiteral("UNITS HA-\\d+-400 "))))
        << qPrintable(at400);
    EXPECT_FALSE(at400.contains(QLatin1String("HU-"))) << qPrintable(at400);

    page->heaterPanel->C1Elastic_2_2[2]->click(); // insulated, type 0
    ASSERT_EQ(Tipo_Calefactora, 0);
    const QString at230 = rerunAt(3);
    EXPECT_EQ(Tipo_Calefactora, 0) << "the user's tile is still valid at 230 V";
    EXPECT_TRUE(at230.contains(QRegularExpression(QStringLiteral("UNITS HI-\\d+-230 "))))
        << qPrintable(at230);

    // The ultrathin tile clicked at 230 V is not valid at 400 V: it does not stay chosen there.
    page->heaterPanel->C1Elastic_2_2[4]->click();
    ASSERT_EQ(Tipo_Calefactora, 4);
    const QString clickedAt400 = rerunAt(4);
    EXPECT_EQ(Tipo_Calefactora, 2);
    EXPECT_TRUE(clickedAt400.contains(QRegularExpression(QStringLiteral("UNITS HA-\\d+-400 "))))
        << qPrintable(clickedAt400);
    EXPECT_FALSE(clickedAt400.contains(QLatin1String("HU-"))) << qPrintable(clickedAt400);
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'|'));
}

// A run on an input of the heater page changed since the page was loaded (as the results
// window's commands start one, without the solution page between) works the heater page out
// again: the heating power moves and pages 1 and 8 show the new figure.
TEST_F(HeaterWindow, aRunAfterAnInputOfTheHeaterPageChangedGivesTheNewHeatingPower)
{
    struct Case
    {
        const char *input;
        std::function<void(Frm_Principal_NewDesign &)> change;
    };
    const Case cases[] = {
        {"fld_te_min", [](Frm_Principal_NewDesign &w) { w.temperaturePage()->fld_te_min->setText(QStringLiteral("-12")); }},
        {"fld_td_min", [](Frm_Principal_NewDesign &w) { w.temperaturePage()->fld_td_min->setText(QStringLiteral("15")); }},
        {"fld_Humedad", [](Frm_Principal_NewDesign &w) { w.temperaturePage()->fld_Humedad->setText(QStringLiteral("95")); }},
        {"lst_modo_colocacion", [](Frm_Principal_NewDesign &w) { w.enclosurePage()->lst_modo_colocacion->setCurrentIndex(3); }},
        {"enclosure height", [](Frm_Principal_NewDesign &) { Armarios[0].ALTO *= 1.5; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        Frm_Principal_NewDesign &w = startColdHumid();
        ASSERT_TRUE(w.solutionPage()->chk_calefactoras->isChecked());
        w.Pb_Tab_Principal_Click(5);
        QApplication::processEvents();
        // Read afresh after each run: the run loads page 8's template again, which replaces its sheet.
        const auto page1 = [] { return reportGrids().fpSpread1.sheet().text(50, 14); };
        const auto page8 = [] { return reportGrids().fpSpread6.sheet().text(17, 9); };
        const double before = Potencia_Calefaccion;
        const QString before1 = page1(), before8 = page8();
        ASSERT_GT(before, 0);
        ASSERT_EQ(before1, before8);

        c.change(w);
        Calculos_Totales();
        EXPECT_NE(Potencia_Calefaccion, before);
        EXPECT_NE(page8(), before8);
        EXPECT_EQ(page1(), page8());
        EXPECT_NEAR(leadingNumber(page8()), Potencia_Calefaccion, 0.005);
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(u'|'));
    }
}

// The heater page worked out again within a run touches the balance's values; the run works
// the balance out again before the selections, so that page 1 reads as after a fresh run.
TEST_F(HeaterWindow, aRunAfterAnInputChangeFillsPageOneAsAFreshRunDoes)
{
    const auto pageOne = [] {
        const Sheet &page = reportGrids().fpSpread1.sheet();
        QStringList cells;
        for (int row = 1; row <= page.rowCount(); ++row)
            for (int col = 1; col <= page.columnCount(); ++col)
                cells << QStringLiteral("(%1, %2) %3").arg(row).arg(col).arg(page.text(row, col));
        return cells;
    };
    Frm_Principal_NewDesign &changed = startColdHumid();
    changed.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    changed.temperaturePage()->fld_te_min->setText(QStringLiteral("-12"));
    Calculos_Totales();
    const QStringList afterChange = pageOne();
    const double heating = Potencia_Calefaccion;

    Frm_Principal_NewDesign &fresh = startColdHumid(1, QStringLiteral("-12"));
    fresh.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    EXPECT_EQ(Potencia_Calefaccion, heating);
    const QStringList freshRun = pageOne();
    ASSERT_EQ(afterChange.size(), freshRun.size());
    for (qsizetype i = 0; i < freshRun.size(); ++i)
        EXPECT_EQ(afterChange.at(i).toStdString(), freshRun.at(i).toStdString());
    EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.texts().join(u'|'));
}

TEST_F(HeaterWindow, bothControlSystemButtonsOpenTheDialog)
{
    Frm_Principal_NewDesign &w = startColdHumid();
    SolutionPage *page = w.solutionPage();
    struct Case
    {
        int family, button;
        bool secondFunction;
    };
    for (const Case c : {Case{5, 1, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(c.button);
        page->familyCheck(c.family)->setEnabled(true);
        page->familyCheck(c.family)->setChecked(true);
        ASSERT_TRUE(page->Pb_SistemaControl[c.button]->isEnabled());
        bool opened = false;
        QWidget *owner = nullptr;
        int functionRow = -1;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<Frm_DipositivoControl *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            owner = dialog->parentWidget();
            functionRow = static_cast<QListWidget *>(dialog->chooser->list(3))->currentRow();
            dialog->Pb_Aceptar->click();
        });
        page->Pb_SistemaControl[c.button]->click();
        ASSERT_TRUE(opened);
        EXPECT_EQ(owner, &w);
        EXPECT_EQ(functionRow, c.secondFunction ? 1 : 0);
        EXPECT_FALSE(Dispositivo_Control.isEmpty());
    }
}

class HeaterWindowEdition : public HeaterWindow, public ::testing::WithParamInterface<int>
{
};

INSTANTIATE_TEST_SUITE_P(Editions, HeaterWindowEdition, ::testing::ValuesIn(kWalkedEditions));

// The six control-device lists work, and are drawn as enabled lists: their entries in the
// text colour of an enabled list, not greyed.
TEST_P(HeaterWindowEdition, theControlDeviceListsLookAsEnabledAsTheyAre)
{
    Frm_Principal_NewDesign &w = startColdHumid(GetParam());
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(page->heaterPanel);
    ControlChooserWidget *chooser = page->heaterPanel->chooser;
    // The darkest ink of a list's entry, as max(r, g, b): near 0 for black text.
    const auto darkestInk = [](QWidget *list) {
        const QImage painted = list->grab().toImage();
        int darkest = 255;
        for (int y = 3; y < painted.height() - 3; ++y)
            for (int x = 4; x < painted.width() - 24; ++x) {
                const QColor c = painted.pixelColor(x, y);
                darkest = std::min(darkest, std::max({c.red(), c.green(), c.blue()}));
            }
        return darkest;
    };
    for (int i = 0; i < 6; ++i) {
        auto *list = qobject_cast<QComboBox *>(chooser->list(i));
        ASSERT_TRUE(list) << i;
        EXPECT_TRUE(list->isEnabled()) << i;
        ASSERT_FALSE(list->currentText().trimmed().isEmpty()) << i;
        EXPECT_LT(darkestInk(list), 60) << i << " " << qPrintable(list->currentText());
        EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::ButtonText).name(),
                  QApplication::palette(list).color(QPalette::Active, QPalette::ButtonText).name()) << i;
    }
    screenshot(w, GetParam() == 0 ? "heater_page_sp.png" : GetParam() == 6 ? "heater_page_usa.png" : "heater_page_en.png");
}

} // namespace


namespace {

// Pictures that cannot be read give plain placeholders; the ranges and the preselection stand.
TEST(HeaterPagePictures, DrawnWhenShippedPlaceholdersWhenUnreadable)
{
    Texts::clear();
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    QTemporaryDir empty;
    struct Case
    {
        QString folder;
        QSize tile, operation;
    };
    for (const Case &c : {Case{QStringLiteral(VETRISOL_PROGRAM_DIR), QSize(120, 120), QSize(120, 160)},
                          Case{empty.path(), QSize(61, 61), QSize(92, 123)}}) {
        SCOPED_TRACE(c.folder.toStdString());
        ProgramPaths::setProgramFolder(c.folder);
        QWidget area;
        Frm_ResistenciasCalefactoras page(&area);
        page.Form_Load({QStringLiteral("-3"), QStringLiteral("50"), QStringLiteral("400"), [] { return 120.0; }, {}});
        EXPECT_EQ(Tipo_Calefactora, 2); // 400 V: the aluminium range first
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(page.C1Elastic_2_2[t]->icon().availableSizes().value(0), c.tile) << "tile " << t;
        EXPECT_EQ(page.Pix5->pixmap().size(), c.operation);
        EXPECT_EQ(page.prpMenu->topLevelItem(0)->icon(0).availableSizes().value(0), QSize(16, 16));
        Catalogue::releaseConnections();
    }
    ProgramPaths::setProgramFolder(QString());
    Potencia_Calefaccion = 0;
    Tipo_Calefactora = 0;
}

} // namespace

// The run's heater branch writes the dimensions in the unit of its host's list, not the main window's.
TEST_F(HeaterWindow, theReportTakesTheLengthUnitOfItsHost)
{
    Frm_Principal_NewDesign &w = startColdHumid();
    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    // Read afresh after each run: the run loads page 8's template again, which replaces its sheet.
    const auto size = [] { return reportGrids().fpSpread6.sheet().text(26, 9); };
    ASSERT_TRUE(size().endsWith(QStringLiteral(" mm"))) << qPrintable(size());

    FakeSelectionFields fields;
    auto *units = new QComboBox(&fields.window);
    units->setObjectName(QStringLiteral("Lst_metros_pulgadas"));
    units->addItems({QStringLiteral("mm"), QStringLiteral("in")});
    units->setCurrentIndex(1);
    setSelectionFieldsHost(&fields);
    Calculos_Totales();
    QApplication::processEvents();
    EXPECT_TRUE(size().endsWith(QStringLiteral(" in"))) << qPrintable(size());
}
