// The report viewer window: its controls, its load from the templates, its tabs and its navigation.
#include "../support/message_box_closer.h"
#include "../support/program_folder.h"
#include "common/program_paths.h"
#include "common/texts.h"
#include "common/scripted_prompts.h"
#include "report/report_captions.h"
#include "report/report_state.h"
#include "report/report_viewer_host.h"
#include "report/report_viewer_window.h"
#include "report/trace_log.h"
#include "report/sheet_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

// The event class the Qt test library uses to mark events as coming from the window system.
class QSpontaneKeyEvent
{
public:
    // QEvent names this class as its friend, which is what opens setSpontaneous() to it. Under
    // another name the call would not compile.
    static void mark(QEvent *event) { event->setSpontaneous(); }
};

namespace {
// Runs the viewer without the main window. Which pages it lists depends on global flags, so tests
// set those before calling inicio, and the fixture clears them afterwards.
class ViewerWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder the templates are read from, and the texts for captions and tooltips, must
        // both be set before a test builds its viewer.
        ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
    }
    void TearDown() override
    {
        // These flags outlive the viewer and would add pages to the next test.
        // Informe_Climatizadores is not among them: the test that sets it clears it itself.
        Informe_Ventiladores = Informe_Resistencias = Informe_Datalogger = 0;
        ProgramPaths::setProgramFolder(QString());
    }
    QStringList alerts() const { return prompts.texts(); }
    // Declared before scope, which refers to it: members are built in this order and destroyed in
    // reverse, so the prompts outlive their use.
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
};
} // namespace

TEST_F(ViewerWindow, buildsWithItsControlsFoundByName)
{
    // The viewer is not shown in this test, so isVisible() would be false for all its controls.
    // isVisibleTo() tells instead whether a control would appear once the viewer did.
    frm_ver viewer;
    // Controls that belong to an array carry their index in the object name, as in "Frame1(0)".
    // Renaming one breaks the search by name.
    QStringList names{QStringLiteral("C1Elastic_TabPrincipal"), QStringLiteral("SSPanel1"), QStringLiteral("Frame2"),
                      QStringLiteral("Frame1(0)"), QStringLiteral("pb_salvar1"), QStringLiteral("Pb_Salvar2"),
                      QStringLiteral("pb_imprimir"), QStringLiteral("Command1"), QStringLiteral("pb_salir"),
                      QStringLiteral("pb_previous1"), QStringLiteral("pb_next1"), QStringLiteral("pb_first1"),
                      QStringLiteral("pb_last1"), QStringLiteral("fld_numero1"), QStringLiteral("Label2(1)"),
                      QStringLiteral("fld_total1"), QStringLiteral("Text1"), QStringLiteral("Text2"),
                      QStringLiteral("status"), QStringLiteral("status2")};
    for (int n = 1; n <= 9; ++n)
        names << QStringLiteral("fpSpread%1").arg(n);
    for (int i = 0; i < 8; ++i)
        names << QStringLiteral("Pb_Boton2(%1)").arg(i);
    for (int k = 0; k < 9; ++k)
        names << QStringLiteral("pagina(%1)").arg(k);
    for (const QString &name : names)
        EXPECT_NE(viewer.findChild<QWidget *>(name), nullptr) << name.toStdString();

    EXPECT_EQ(viewer.findChild<QLabel *>(QStringLiteral("Label2(1)"))->text(), QStringLiteral("of"));
    EXPECT_EQ(viewer.pb_next1->toolTip(), QStringLiteral("Go to the next page"));
    EXPECT_EQ(viewer.Pb_Salvar2->toolTip(), QStringLiteral("Export all pages"));
    // Eight tab buttons exist, but the last, index 7, stays hidden.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(viewer.Pb_Boton2[i]->isVisibleTo(&viewer), i < 7) << i;
    // The casts give the list a single element type, which the loop needs because the controls are
    // of different classes.
    for (QWidget *hidden : {static_cast<QWidget *>(viewer.pb_salir), static_cast<QWidget *>(viewer.pb_first1),
                            static_cast<QWidget *>(viewer.pb_last1), static_cast<QWidget *>(viewer.fld_total1),
                            static_cast<QWidget *>(viewer.Text1), static_cast<QWidget *>(viewer.status)})
        EXPECT_FALSE(hidden->isVisibleTo(&viewer)) << hidden->objectName().toStdString();

    // Entering with the mouse is imitated by sending the event. The status label takes the
    // button's tooltip even though the label itself is hidden.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(viewer.pb_next1, &enter);
    EXPECT_EQ(viewer.status->text(), QStringLiteral("Go to the next page"));
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u'|').toStdString();
}

// A host standing in for the design window: its frame and its reports page.
class FakeViewerHost : public ReportViewerHost
{
public:
    std::optional<QRect> windowGeometry() const override { return QRect(40, 30, 1000, 700); }
    CaptionInputs captionInputs() const override { return {}; }
    PageListInputs pageListInputs() const override { return {}; }
    QWidget *reportsContainer() const override { return container; }

    // Not owned: the test supplies the page and must keep it alive as long as a viewer is docked
    // in it.
    QWidget *container = nullptr;
};

TEST_F(ViewerWindow, takesItsHostsFrameAndDocksIntoItsReportsPage)
{
    // The host is global and the fake one lives on this stack, so the earlier host is kept and put
    // back before the test ends.
    ReportViewerHost *const programHost = reportViewerHost();
    QWidget page;
    page.resize(1000, 640);
    FakeViewerHost host;
    host.container = &page;
    setReportViewerHost(&host);
    {
        // The inner block ends the viewer first. Docking makes it a child of the page, and a page
        // destroyed before it would try to delete an object that lives on the stack.
        frm_ver viewer;
        EXPECT_TRUE(viewer.windowState() & Qt::WindowMaximized);
        // Docking happens here: the viewer leaves its maximized window state behind and fills the
        // contents rectangle of the page.
        viewer.Form_Resize();
        EXPECT_EQ(viewer.parentWidget(), &page);
        EXPECT_EQ(viewer.geometry(), page.contentsRect());
    }
    setReportViewerHost(programHost);
}

TEST_F(ViewerWindow, loadsEveryTemplateShowsPageOneAndNavigates)
{
    frm_ver viewer;
    viewer.resize(1000, 700);
    for (const ReportPage &page : reportPages()) {
        // The page's grid number picks the view, as it differs from the page number. The sizes
        // loaded must agree with the page table.
        SheetView *grid = viewer.grid(page.grid);
        EXPECT_EQ(grid->workbook()->sheet().rowCount(), page.rows) << page.id;
        EXPECT_EQ(grid->workbook()->sheet().columnCount(), page.columns) << page.id;
        EXPECT_FALSE(grid->workbook()->settingOn(GridSetting::HorizontalGridLines)) << page.id;
        // Before any navigation page 1 is the one on show.
        EXPECT_EQ(grid->isVisibleTo(&viewer), page.id == 1) << page.id;
    }
    EXPECT_FALSE(viewer.fpSpread8->isVisibleTo(&viewer));
    EXPECT_EQ(viewer.fpSpread2->workbook()->setting(GridSetting::OperationMode), 3);

    // These two flags list pages 1, 3 and 8, so positions run from 1 to 3 and the total reads 3.
    Informe_Ventiladores = 1;
    Informe_Resistencias = 1;
    // The order of an entry into the reports: the position label first, then posicionar for that
    // position, then inicio for the tabs and the total.
    viewer.fld_numero1->setText(QStringLiteral("1"));
    viewer.posicionar(1);
    viewer.inicio();
    EXPECT_EQ(viewer.fld_total1->text(), QStringLiteral("3"));
    EXPECT_EQ(viewer.pagina[2]->text(), QStringLiteral("3"));
    // Tabs 0, 2 and 6 belong to pages 1, 3 and 8. The index is not simply the page less one.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(viewer.Pb_Boton2[i]->isVisibleTo(&viewer), i == 0 || i == 2 || i == 6) << i;
    // Positions are given in twips, 15 to a pixel: 2600 gives 173 pixels and the width 10300 gives
    // 687. Centred in 15000, the grid starts at 2350 twips, which is 157 pixels.
    EXPECT_EQ(viewer.Pb_Boton2[2]->x(), qRound(2600 / 15.0));
    EXPECT_EQ(viewer.fpSpread1->width(), qRound(10300 / 15.0));
    EXPECT_EQ(viewer.fpSpread1->x(), qRound((15000 - 10300) / 2 / 15.0));
    EXPECT_TRUE(viewer.Pb_Boton2[0]->property("current").toBool());

    // Position 2 is page 3, which is drawn in fpSpread7.
    viewer.pb_next1->click();
    EXPECT_TRUE(viewer.fpSpread7->isVisibleTo(&viewer));
    EXPECT_FALSE(viewer.fpSpread1->isVisibleTo(&viewer));
    EXPECT_EQ(viewer.fld_numero1->text(), QStringLiteral("2"));

    // A tab jumps straight to its page: this one is page 8 at position 3, drawn in fpSpread6. The
    // "current" mark must leave the earlier tab as well as reach the new one.
    viewer.Pb_Boton2[6]->click();
    EXPECT_TRUE(viewer.fpSpread6->isVisibleTo(&viewer));
    EXPECT_TRUE(viewer.Pb_Boton2[6]->property("current").toBool());
    EXPECT_FALSE(viewer.Pb_Boton2[2]->property("current").toBool());

    viewer.pb_next1->click();  // at the last position: nothing changes
    EXPECT_EQ(viewer.fld_numero1->text(), QStringLiteral("3"));
    // Its button is hidden, so the handler is called directly.
    viewer.pb_first1_Click();
    EXPECT_TRUE(viewer.fpSpread1->isVisibleTo(&viewer));
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u'|').toStdString();
}

// A template removed from the program folder, and one overwritten with other bytes: one box names
// both when the viewer loads, the log says why, and their pages show the notice, not a page.
TEST_F(ViewerWindow, templatesThatCannotBeReadAreNamedOnceAndTheirPagesAreNotShown)
{
    // The test removes and damages files, so it works in a folder of its own and not in the
    // program folder the other tests read.
    ProgramFolder folder;
    ProgramPaths::setProgramFolder(folder.path());
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("esquemas/f1book1malverton.json"))));
    {
        // The block closes the file at its end, which puts the bytes on disk before the viewer
        // reads the template.
        QFile damaged(folder.file(QStringLiteral("esquemas/f1book3malverton.json")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The length is given because the bytes contain a zero, where a plain C string would end.
        damaged.write(QByteArray("\x7f\x12\x00\xfe random bytes", 18));
    }
    // Must exist before the viewer, so that the box about the templates is caught and its text
    // kept.
    MessageBoxCloser boxes;
    frm_ver viewer;
    viewer.resize(1000, 700);
    viewer.show();
    // Lets the box that comes with loading appear and be closed before the count is checked.
    QApplication::processEvents();
    ASSERT_EQ(boxes.texts().size(), 1) << qPrintable(boxes.texts().join(u'|'));
    EXPECT_EQ(boxes.texts().front(),
              Cargar_Texto(31470).arg(QStringLiteral("f1book1malverton.json, f1book3malverton.json")));

    QFile log(traceLogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(lines.contains(QLatin1String("f1book1malverton.json: it is missing"))) << qPrintable(lines);
    EXPECT_TRUE(lines.contains(QLatin1String("f1book3malverton.json: it is no report template"))) << qPrintable(lines);

    // Page 1 is the notice; page 4 (air conditioners, grid 4) too; the fan page is the page itself.
    QLabel *notice = viewer.findChild<QLabel *>(QStringLiteral("templateNotice"));
    // The pointer is used in many lines below, so a missing label has to stop the test here.
    ASSERT_NE(notice, nullptr);
    // With both flags the pages are 1, 3 and 4. Pages 1 and 4 lost their templates and page 3 did
    // not, so going forward passes from notice to page to notice.
    Informe_Ventiladores = 1;
    Informe_Climatizadores = 1;
    viewer.fld_numero1->setText(QStringLiteral("1"));
    viewer.posicionar(1);
    viewer.inicio();
    EXPECT_FALSE(viewer.fpSpread1->isVisible());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), Cargar_Texto(31470).arg(QStringLiteral("f1book1malverton.json")));
    // The notice stands exactly where the page would have been.
    EXPECT_EQ(notice->geometry(), viewer.fpSpread1->geometry());
    // Leaving a page without a template must hide the notice as well as show the next grid.
    viewer.pb_next1->click();
    EXPECT_TRUE(viewer.fpSpread7->isVisible());
    EXPECT_FALSE(notice->isVisible());
    viewer.pb_next1->click();
    EXPECT_FALSE(viewer.fpSpread4->isVisible());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), Cargar_Texto(31470).arg(QStringLiteral("f1book3malverton.json")));
    // Moving between the pages brings no further box; the one from loading is still the sole one.
    EXPECT_EQ(boxes.texts().size(), 1);
    // Saving or printing that page says why there is nothing to write.
    viewer.pb_salvar1->click();
    viewer.pb_imprimir->click();
    // The first text is the box from loading. Saving and printing add one each, both naming just
    // the template of the page on show.
    EXPECT_EQ(boxes.texts().mid(1), QStringList(2, Cargar_Texto(31470).arg(QStringLiteral("f1book3malverton.json"))));
    // TearDown leaves this flag alone, so it is cleared here.
    Informe_Climatizadores = 0;
}

TEST_F(ViewerWindow, theUserCannotCloseItButTheProgramCan)
{
    frm_ver viewer;
    QCloseEvent fromUser;
    // The mark is what tells a close by the user from one by the program: with it the viewer
    // refuses the event.
    QSpontaneKeyEvent::mark(&fromUser);
    // event() is protected in QWidget but public in QObject, hence the cast.
    // QApplication::sendEvent would not do, as it clears the spontaneous mark before delivery.
    static_cast<QObject &>(viewer).event(&fromUser);  // as delivered from the window system
    EXPECT_FALSE(fromUser.isAccepted());
    viewer.show();
    // close() sends an event without the mark, so the viewer accepts it and hides.
    EXPECT_TRUE(viewer.close());
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(ViewerWindow, navigationReadsThePositionFromItsLabelAsCallersSetIt)
{
    frm_ver viewer;
    Informe_Ventiladores = 1;
    Informe_Resistencias = 1;  // pages 1, 3, 8
    viewer.fld_numero1->setText(QStringLiteral("1"));
    viewer.posicionar(1);
    viewer.inicio();
    // Moves to the last position, 3, so that a position remembered elsewhere than in the label
    // would show up in the steps below.
    viewer.pb_last1_Click();
    ASSERT_EQ(viewer.fld_numero1->text(), QStringLiteral("3"));

    // The main window's entry into the reports page: caption "1", then the page at that position.
    viewer.fld_numero1->setText(QStringLiteral("1"));
    viewer.posicionar(1);
    EXPECT_EQ(viewer.fld_numero1->text(), QStringLiteral("1"));
    // Goes from 1 to 2. Had the viewer counted on from its last own position, it would have stayed
    // at 3.
    viewer.pb_next1_Click();
    EXPECT_EQ(viewer.fld_numero1->text(), QStringLiteral("2"));
    EXPECT_TRUE(viewer.fpSpread7->isVisibleTo(&viewer));

    viewer.fld_numero1->setText(QStringLiteral(" 3"));  // read as a number: the blank does not matter
    // The label " 3" reads as 3, and one step back gives 2.
    viewer.pb_previous1_Click();
    EXPECT_EQ(viewer.fld_numero1->text(), QStringLiteral("2"));
}

TEST_F(ViewerWindow, tabsShowTheCaptionsOfTheLastCaptionPassAndTheTabOnShowIsBold)
{
    frm_ver viewer;
    viewer.resize(1000, 700);
    Informe_Ventiladores = 1;
    Informe_Resistencias = 1;  // pages 1, 3, 8
    viewer.fld_numero1->setText(QStringLiteral("1"));
    viewer.posicionar(1);
    viewer.inicio();
    // These captions come from the English table loaded by the fixture; inicio puts them on the
    // tabs.
    EXPECT_EQ(viewer.Pb_Boton2[0]->text(), QStringLiteral("Project Data"));
    EXPECT_EQ(viewer.Pb_Boton2[2]->text(), QStringLiteral("Fans"));
    EXPECT_EQ(viewer.Pb_Boton2[6]->text(), QStringLiteral("Resistance heaters"));

    // The fan-box report's caption pass, with the viewer on show: at once.
    viewer.show();
    // The viewer's own caption pass also updates its tabs, so no inicio is needed after it.
    viewer.poner_mensajes_excel(7.1);
    EXPECT_EQ(viewer.Pb_Boton2[2]->text(), QStringLiteral("Fanbox fans"));

    // A calculation run writes the captions without the viewer; entering the reports again shows them.
    ::poner_mensajes_excel(reportGrids(), 0, CaptionInputs{});
    // The free function writes to the shared grids and does not touch the viewer. inicio is the
    // step that carries those captions to the tabs, here from "Fanbox fans" back to "Fans".
    viewer.inicio();
    EXPECT_EQ(viewer.Pb_Boton2[2]->text(), QStringLiteral("Fans"));

    viewer.Pb_Boton2[6]->click();
    for (int i : {0, 2, 6}) {
        // A style sheet reaches a widget's font when the widget is polished. Forcing that here
        // keeps font() from returning the weight from before the tab changed.
        viewer.Pb_Boton2[i]->ensurePolished();
        EXPECT_EQ(viewer.Pb_Boton2[i]->font().bold(), i == 6) << i;
    }
    viewer.hide();
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u'|').toStdString();
}
