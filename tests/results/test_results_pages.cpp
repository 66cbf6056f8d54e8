// The results window's pages, tabs, drawing commands, close request and side panels, offscreen.
#include "../support/main_window_fixture.h"

#include "enclosure/drawing_view.h"
#include "common/main_state.h"
#include "mainwindow/main_window.h"
#include "results/fixed_unit_count.h"
#include "report/sheet.h"
#include "results/drawing_commands.h"
#include "results/measurements.h"
#include "results/possible_solutions.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Exercises the results window docked in a started main window. SetUp brings the main window to a
// fixed size before creating the results window, which takes its parent and size from a picture
// area there. The tests then follow page switching, closing, drawing commands and unit readout,
// and finally the path from measured shortfall through a selection re-run to the proposals on
// show. The closing flag, the re-run hook and the unit list are shared state, so a test that
// changes one puts it back.
class ResultsPages : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main = &start();
        main->resize(1400, 900);
        // Lets pending resize and layout events settle, so that the picture area has its real
        // size.
        QApplication::processEvents();
        results = std::make_unique<frm_resultados>();
    }
    void TearDown() override
    {
        // While this flag is 0 a close request only hides the window; 1 lets it close. It returns
        // to 0 so the next test starts with the normal behaviour.
        Cerrando_Aplicacion = 1;
        // Must go before the main window: once docked, this window is a Qt child of it, and the
        // parent would delete it while the unique_ptr still owns it.
        results.reset();
        Cerrando_Aplicacion = 0;
        MainWindowTest::TearDown();
    }

    Frm_Principal_NewDesign *main = nullptr;
    std::unique_ptr<frm_resultados> results;
};

TEST_F(ResultsPages, docksIntoThePictureAreaAndSwitchesPages)
{
    results->show();
    QApplication::processEvents();
    QWidget *picture = main->findChild<QWidget *>(QStringLiteral("Picture_Resultados"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(results->parentWidget(), picture);
    // The contents rectangle leaves out the picture's frame, so the docked window does not cover
    // the border.
    EXPECT_EQ(results->size(), picture->contentsRect().size());
    // Page 2 is the one on show before any tab is clicked.
    EXPECT_EQ(results->vaTabPro1->currentIndex(), 2);
    EXPECT_EQ(results->Pb_Boton2[0]->text(), QStringLiteral("Datos"));
    EXPECT_EQ(results->Pb_Boton2[3]->text(), QStringLiteral("CAD del armario"));

    results->Pb_Boton2[0]->click();
    EXPECT_EQ(results->vaTabPro1->currentIndex(), 0);
    // The highlighted tab is recognised by the bold font in its style sheet, as there is no
    // separate selected state to query here.
    EXPECT_TRUE(results->Pb_Boton2[0]->styleSheet().contains(QStringLiteral("bold;")));
    EXPECT_FALSE(results->Pb_Boton2[1]->styleSheet().contains(QStringLiteral("bold;")));
    results->Pb_Boton2_Click(3);
    EXPECT_EQ(results->vaTabPro1->currentIndex(), 3);
    results->Pb_Boton2_Click(7); // no such page: the page on show keeps its highlighted tab
    EXPECT_EQ(results->vaTabPro1->currentIndex(), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(results->Pb_Boton2[i]->styleSheet().contains(QStringLiteral("bold;")), i == 3) << i;
    EXPECT_TRUE(results->fld_auxiliar3->isHidden());
    EXPECT_TRUE(results->Fld_Outdoor_Algorithm->isHidden());
}

TEST_F(ResultsPages, closeRequestHidesTheWindowWithItsContent)
{
    results->show();
    results->text2->setPlainText(QStringLiteral("kept"));
    // close() returns false because the request is refused and turned into hiding; the object and
    // its text survive for the next show.
    EXPECT_FALSE(results->close());
    EXPECT_TRUE(results->isHidden());
    EXPECT_EQ(results->text2->toPlainText(), QStringLiteral("kept"));
    EXPECT_TRUE(main->isEnabled());
    Cerrando_Aplicacion = 1;
    EXPECT_TRUE(results->close());
    Cerrando_Aplicacion = 0;
}

TEST_F(ResultsPages, drawingCommandsByNameAndWord)
{
    // A command has two spellings, a toolbar name such as miZoomIn and an upper-case word such as
    // REDRAW. Matching is case-sensitive, and miPrint is a toolbar name without being a drawing
    // command.
    EXPECT_EQ(drawingCommand(QStringLiteral("miZoomIn")), DrawingCommand::ZoomIn);
    EXPECT_EQ(drawingCommand(QStringLiteral("REDRAW")), DrawingCommand::Redraw);
    EXPECT_EQ(drawingCommand(QStringLiteral("LAYERS")), DrawingCommand::Layers);
    EXPECT_FALSE(drawingCommand(QStringLiteral("mizoomin")).has_value());
    EXPECT_FALSE(drawingCommand(QStringLiteral("zoom_in")).has_value());
    EXPECT_FALSE(drawingCommand(QStringLiteral("miPrint")).has_value());

    results->show();
    results->Pb_Boton2_Click(3);
    const QTransform before = results->VDPro1->transform();
    EXPECT_TRUE(results->DoCommand(QStringLiteral("miZoomIn")));
    EXPECT_NE(results->VDPro1->transform(), before);
    EXPECT_TRUE(results->DoCommand(QStringLiteral("ZOOM_OUT")));
    // Zooming in and then out must return to the starting scale, so the two factors are
    // reciprocal; the tolerance allows for floating-point rounding.
    EXPECT_NEAR(results->VDPro1->transform().m11(), before.m11(), 1e-9);
    EXPECT_TRUE(results->DoCommand(QStringLiteral("ZOOM_PREVIOUS")));
    EXPECT_FALSE(results->DoCommand(QStringLiteral("miUnknown")));
    EXPECT_FALSE(results->DoCommand(QStringLiteral("redraw")));
    EXPECT_FALSE(results->DoCommand(QStringLiteral("miPrint")));
    // No override cursor may be left on the application's stack, not even after the refused
    // commands, or the pointer would stay changed everywhere.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(prompts.shown().isEmpty());

    // The toolbar: six tools by name.
    QStringList tools;
    for (QAction *a : results->ActiveBar21->actions())
        tools.append(a->objectName());
    // The list comparison also fixes the order of the tools. miPrint is among them although
    // DoCommand refuses it.
    EXPECT_EQ(tools, (QStringList{QStringLiteral("miZoomWindow"), QStringLiteral("miExtends"), QStringLiteral("miZoomIn"),
                                  QStringLiteral("miZoomOut"), QStringLiteral("miPan"), QStringLiteral("miPrint")}));
}

TEST_F(ResultsPages, inchReadoutOfDimensions)
{
    // The second argument is the unit index: 1 divides millimetres by 25.4 and keeps two decimals
    // (1000 / 25.4 = 39.37), 0 leaves the number as it is.
    EXPECT_EQ(dimensionReadout(1000, 1), QStringLiteral("39.37"));
    EXPECT_EQ(dimensionReadout(600, 1), QStringLiteral("23.62"));
    EXPECT_EQ(dimensionReadout(1000, 0), QStringLiteral("1000"));
    auto *units = main->findChild<QComboBox *>(QStringLiteral("Lst_metros_pulgadas"));
    ASSERT_NE(units, nullptr);
    LinearDimension d;
    d.from = QPointF(0, 0);
    d.to = QPointF(1000, 0);
    // The same dimension is read twice with only the list changed, so the drawing looks up the
    // unit when the text is asked for, not when the drawing is made.
    units->setCurrentIndex(1);
    EXPECT_EQ(results->VDPro1->drawing().dimensionText(d), QStringLiteral("39.37"));
    units->setCurrentIndex(0);
    EXPECT_EQ(results->VDPro1->drawing().dimensionText(d), QStringLiteral("1000"));
}

TEST_F(ResultsPages, shortfallShowsRedRowsAndTheProposals)
{
    results->show();
    std::vector<Armario> set(1);
    set[0].ALTO = 2000;
    set[0].ANCHO = 800;
    set[0].PROFUNDO = 600;
    MeasurementsPanelArgs args;
    args.Tipo_Equipo = QStringLiteral("CLIMATIZADOR");
    args.Tension = QStringLiteral("230");
    args.Modelo_Lateral = QStringLiteral("CL 2000");
    // The sides hold 0 units, the door 1 and the back 1, 2 in total against 3 needed. The missing
    // unit is what turns the rows red and starts the search for proposals.
    args.Unidades_Lateral_Total = 0;
    args.Unidades_Puerta_Total = 1;
    args.Unidades_Detras_Total = 1;
    args.Unidades_Total = 2;
    args.Unidades_Necesarias = 3;
    args.Numero_Armarios = 1;
    args.Armarios = set;
    CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados(args);
    ResultsSolutionsPanel *panel = results->Panel_Soluciones;
    EXPECT_FALSE(panel->SSFrame_Medidas->isHidden());
    EXPECT_EQ(panel->SSFrame_Medidas->title(), QStringLiteral("Medidas"));
    const Sheet &grid = panel->measurementsGrid();
    EXPECT_EQ(grid.cellOrDefault(1, 1).fore, QColor(255, 0, 0));
    EXPECT_EQ(grid.cellOrDefault(7, 2).fore, QColor(255, 0, 0));
    EXPECT_EQ(grid.text(6, 2), QStringLiteral("2"));
    // No selection re-runs yet: nothing checks out and the solutions frame stays hidden.
    EXPECT_TRUE(panel->SSFrame_Soluciones->isHidden());
    // Proposals are indexed from 0 but numbered from 1 in their captions, so index 2 reads "3-".
    EXPECT_EQ(panel->Lbl_Solucion[2]->text(), QStringLiteral("3- Otra posible solución sería aumentar las dimensiones del armario:"));
    EXPECT_EQ(panel->Pb_NumeroClimatizadores->text(), QStringLiteral("Nº climatizadores"));

    // A list filled by code runs no command; only the user's choice does.
    panel->setSolutionEntries(1, {QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(panel->Lst_Solucion_Lateral[1]->currentIndex(), -1);
    EXPECT_TRUE(prompts.shown().isEmpty());

    // A selection that fits at 400 V: proposal 0 shows its entry.
    struct At400 : SelectionRerun
    {
        // -1 stands for a selection that fits and 0 for one that does not. The arguments say 230,
        // so a fit can only come from a proposal that tries 400 in its place.
        qint16 rerun(const QString &, const SelectionInputs &inputs, qint16, std::span<Armario>) override
        {
            return inputs.Tension == QStringLiteral("400") ? -1 : 0;
        }
    } at400;
    setSelectionRerun(&at400);
    CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados(args);
    // The pointer refers to a local object, so it must be withdrawn before at400 goes out of
    // scope.
    setSelectionRerun(nullptr);
    EXPECT_FALSE(panel->SSFrame_Soluciones->isHidden());
    EXPECT_FALSE(panel->Lst_Solucion_Lateral[0]->isHidden());
    // The proposal of a larger enclosure stays hidden: the re-run ignores dimensions and accepts
    // nothing but 400.
    EXPECT_TRUE(panel->Lst_Solucion_Lateral[2]->isHidden());
    EXPECT_EQ(panel->Lst_Solucion_Lateral[0]->count(), 1);
    EXPECT_EQ(panel->solutionTag(0), QStringLiteral("400"));
    EXPECT_TRUE(prompts.shown().isEmpty());

    // The window is rendered on every run, which exercises painting; the image is saved only when
    // the environment variable names a folder.
    QImage shot = results->grab().toImage();
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/results_page2.png"));
    results->Pb_Boton2_Click(0);
    if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
        results->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/results_page0.png"));
}

} // namespace
