/*
 * Compares the requests a change of wizard page sends to its host, in order, with a written list.
 * FakeWindow answers the page change's questions from its public fields and notes the requests in
 * calls; a requested tab switch starts a nested page change, so one move can record the lines of
 * two. The last two tests register a FakeDesignWindow instead, whose real controls are found by
 * object name. The checks mark Validacion_Paginas, the report flags and the fixed unit count are
 * globals that outlive a test.
 */
#include "../support/modal_answers.h"
#include "common/qt_prompts_dialog.h"
#include "common/texts.h"
#include "common/main_state.h"
#include "project/project_state.h"
#include "report/report_state.h"
#include "results/fixed_unit_count.h"
#include "thermal/calculation_window.h"
#include "thermal/design_window_host.h"
#include "thermal/page_change.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

namespace {
// Baseline in which no page is incomplete; a case spoils one copy, so the page then reported is
// due to that change. The set is indoor, which is why no radiation is given: switched to outdoor,
// the same data fails on page 2.
InputPagesState completeProject()
{
    InputPagesState s;
    s.indoor = true;
    s.fld_tension = QStringLiteral("230");
    s.fld_frecuencia = QStringLiteral("50");
    s.fld_intensidad = QStringLiteral("10");
    s.lst_modo_colocacion = 0;
    s.enclosureCount = 1;
    s.fld_te_max = QStringLiteral("35");
    s.fld_td_max = QStringLiteral("40");
    s.fld_td_min = QStringLiteral("5");
    s.fld_te_min = QStringLiteral("10");
    // Zero is a valid entry here, unlike the known power, where 0 counts as not filled in.
    s.fld_h = QStringLiteral("0");
    s.fld_Humedad = QStringLiteral("50");
    s.chk_conocida = true;
    s.fld_pd_conocida = QStringLiteral("300");
    return s;
}

// Records what the page change asks of the window; the tab handler calls the page change
// again for the page it shows, as the window's does.
class FakeWindow : public PageChangeHost
{
public:
    InputPagesState pages = completeProject();
    std::array<FamilyBoxState, 5> boxes{};
    // Kind 1 takes the path with page checks and hooks; kinds 2 and 3 are the datalogger projects,
    // whose moves record no hook.
    int kind = 1;
    // Any text here turns the page checks on; the tests empty it to turn them off.
    QString estatText = QStringLiteral("NOU");
    bool analysed = false;
    int current = 0;
    QStringList calls;

    // Stands for a click on a tab. current takes the new page before the page change runs, because
    // a refused move comes back here through switchTab: from 2 to 3 with page 2 incomplete, the
    // nested move goes from 3 to 2. Assigned after the call, current would end on 3 although page
    // 2 was shown last.
    void move(int to)
    {
        const int from = current;
        current = to;
        Validar_Pagina_y_Cambiar(*this, from, to);
    }

    int projectKind() const override { return kind; }
    QString estat() const override { return estatText; }
    InputPagesState inputPages() const override { return pages; }
    std::array<FamilyBoxState, 5> familyBoxes() const override { return boxes; }
    // The line is written before the nested move, so it precedes what that move records. The
    // brackets hold the checks mark at that moment: NO for kind 1, empty for datalogger projects.
    void switchTab(int page) override
    {
        calls << QStringLiteral("tab %1 (%2)").arg(page).arg(Validacion_Paginas);
        move(page);
    }
    void errorMessage(int n) override { calls << QStringLiteral("message %1").arg(n); }
    void calculationRun() override { calls << QStringLiteral("run"); }
    void possibleSolutions() override { calls << QStringLiteral("families (%1)").arg(Validacion_Paginas); }
    void showResults() override { calls << QStringLiteral("results"); }
    void prepareReportViewer() override { calls << QStringLiteral("viewer (%1)").arg(Validacion_Paginas); }
    void hideReportsArea() override { calls << QStringLiteral("hide reports"); }
    void pageHook(int page) override { calls << QStringLiteral("hook %1").arg(page); }
    void layoutPowerPage() override { calls << QStringLiteral("layout power"); }
    void zoomEnclosureDrawing() override { calls << QStringLiteral("zoom"); }
    void setBusyCursor(bool) override {}
    void hideDataloggerArea() override { calls << QStringLiteral("hide usb"); }
    void showDataloggerWorkspace() override { calls << QStringLiteral("usb"); }
    bool dataloggerAnalysed() const override { return analysed; }
    void dataloggerMessage(int n) override { calls << QStringLiteral("critical %1").arg(n); }
    // A failure becomes a line of calls, so one reported during a move breaks the comparison and
    // shows its description.
    void reportFailure(const Failure &f) override { calls << QStringLiteral("failure ") + f.description(); }
};

class PageChange : public ::testing::Test
{
protected:
    // The mark starts empty, so the first NO a test records was set by the page change itself. The
    // families' report flags are not reset here; the tests that read them give them a value first.
    void SetUp() override
    {
        Validacion_Paginas.clear();
        Informe_Datalogger = 0;
        Numero_Climatizadores_Fijado = 0;
    }
    FakeWindow w;
};
} // namespace

TEST_F(PageChange, completenessOfTheInputPages)
{
    struct Case { const char *name; void (*spoil)(InputPagesState &); int page; };
    const Case cases[] = {
        {"no installation kind", [](InputPagesState &s) { s.indoor = false; }, 0},
        {"blank voltage", [](InputPagesState &s) { s.fld_tension = QStringLiteral("  "); }, 0},
        {"no position", [](InputPagesState &s) { s.lst_modo_colocacion = -1; }, 1},
        {"no enclosure", [](InputPagesState &s) { s.enclosureCount = 0; }, 1},
        {"no humidity", [](InputPagesState &s) { s.fld_Humedad.clear(); }, 2},
        {"outdoor without radiation", [](InputPagesState &s) { s.indoor = false; s.outdoor = true; }, 2},
        {"known power typed as 0", [](InputPagesState &s) { s.fld_pd_conocida = QStringLiteral(" 0 "); }, 3},
        {"power on an option not chosen", [](InputPagesState &s) { s.chk_conocida = false; s.chk_desconocida = true; }, 3},
    };
    // If the baseline were already incomplete, a row could pass without its own change being
    // noticed.
    EXPECT_EQ(firstIncompleteInputPage(completeProject()), -1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InputPagesState s = completeProject();
        c.spoil(s);
        EXPECT_EQ(firstIncompleteInputPage(s), c.page);
    }
    // The power is refused by its text and not by its value: 0 with spaces around it counts as not
    // filled in, while 0.0 passes.
    InputPagesState s = completeProject();
    s.fld_pd_conocida = QStringLiteral("0.0");
    EXPECT_TRUE(inputPageComplete(3, s));
}

TEST_F(PageChange, movesAndTheirChecks)
{
    struct Case
    {
        const char *name;
        void (*spoil)(InputPagesState &);
        int from, to;
        QStringList calls;
    };
    auto none = [](InputPagesState &) {};
    auto noHumidity = [](InputPagesState &s) { s.fld_Humedad.clear(); };
    auto noPower = [](InputPagesState &s) { s.fld_pd_conocida.clear(); };
    auto noEnclosure = [](InputPagesState &s) { s.enclosureCount = 0; };
    // From 1 to 4, an incomplete page 1 brings its own message 9631 and a later incomplete page
    // the general 76; both put the user back on page 1, where the move began. The outer call then
    // still finishes for the page first asked for, hence hook 4 at the end. Going back from 3 to 1
    // is not checked, but 6 to 5 is.
    const Case cases[] = {
        {"backward between incomplete pages", [](InputPagesState &s) { s.enclosureCount = 0; s.fld_pd_conocida.clear(); }, 3, 1, {"hook 1", "zoom"}},
        {"forward from an incomplete page", noHumidity, 2, 3, {"tab 2 (NO)", "hook 2", "message 9632", "hook 3", "layout power"}},
        {"forward past a later incomplete page", noPower, 1, 4, {"tab 1 (NO)", "hook 1", "zoom", "message 76", "hook 4"}},
        {"forward from the incomplete page itself", [](InputPagesState &s) { s.enclosureCount = 0; s.fld_pd_conocida.clear(); }, 1, 4, {"tab 1 (NO)", "hook 1", "zoom", "message 9631", "hook 4"}},
        {"back to the results page re-checks", noEnclosure, 6, 5, {"tab 6 (NO)", "hook 6", "message 76", "hook 5"}},
        {"entering the solution page", none, 3, 4, {"families (NO)", "hook 4"}},
        {"reports from the solution page run", none, 4, 6, {"run", "viewer (NO)", "hook 6"}},
        {"reports from the results page do not", none, 5, 6, {"viewer (NO)", "hook 6"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One window serves the whole table, so its state is set afresh for each row. current is
        // assigned directly, so that reaching the starting page records nothing.
        w.pages = completeProject();
        c.spoil(w.pages);
        w.boxes[0] = {true, true};
        w.calls.clear();
        w.current = c.from;
        w.move(c.to);
        EXPECT_EQ(w.calls, c.calls);
    }
}

TEST_F(PageChange, theResultsPageNeedsAFamily)
{
    w.current = 4;
    // Possible but not chosen: the user is sent back to page 4 with message 77.
    w.boxes[1].enabled = true;
    w.move(5);
    EXPECT_EQ(w.calls, (QStringList{"tab 4 (NO)", "hook 4", "message 77", "hook 5"}));

    // No family possible: the flags cleared and one run, without a message.
    w.calls.clear();
    w.boxes[1].enabled = false;
    Informe_Climatizadores = 1;
    Informe_Datalogger = 1;
    w.current = 4;
    w.move(5);
    EXPECT_EQ(w.calls, (QStringList{"tab 4 (NO)", "hook 4", "run", "hook 5"}));
    EXPECT_EQ(Informe_Climatizadores, 0);
    EXPECT_EQ(Informe_Datalogger, 1);
}

TEST_F(PageChange, theFixedUnitCountLastsFromTheReportsPageOnly)
{
    w.boxes[1] = {true, true};
    // The return from page 6 runs the calculation again and must keep the -1; the same page
    // entered from 4 sets it back to 0.
    Numero_Climatizadores_Fijado = -1;
    w.current = 6;
    w.move(5);
    EXPECT_EQ(w.calls, (QStringList{"run", "results", "hook 5"}));
    EXPECT_EQ(Numero_Climatizadores_Fijado, -1);
    w.current = 4;
    w.move(5);
    EXPECT_EQ(Numero_Climatizadores_Fijado, 0);
}

TEST_F(PageChange, inputPagesClearTheReportFlagsAndSkippedChecksDoOnlyTheTail)
{
    // The table holds the addresses of the globals, so writing through flag changes the real flags
    // although the table is const.
    const std::pair<const char *, qint16 *> flags[] = {
        {"air conditioners", &Informe_Climatizadores}, {"air-to-water", &Informe_Intercambiador_Agua},
        {"air-to-air", &Informe_Intercambiador_Aire}, {"heaters", &Informe_Resistencias},
        {"fans", &Informe_Ventiladores}};
    for (int page = 0; page <= 3; ++page) {
        for (const auto &[name, flag] : flags)
            *flag = 1;
        w.current = 5;
        w.move(page);
        for (const auto &[name, flag] : flags)
            EXPECT_EQ(*flag, 0) << "page " << page << ", " << name;
    }

    w.calls.clear();
    // With the checks off, the missing enclosure brings no message, and neither a run nor the
    // report viewer is asked for.
    w.estatText.clear();
    w.pages.enclosureCount = 0;
    w.current = 3;
    w.move(6);
    EXPECT_EQ(w.calls, (QStringList{"hook 6"}));
}

// Here the message comes before the tab switch, the reverse of kind 1. Kind 3 enters page 6 once
// analysed is true; before that it gets the critical message 9640 and page 5 again with the
// datalogger workspace.
TEST_F(PageChange, dataloggerProjects)
{
    w.kind = 2;
    w.pages.enclosureCount = 0;
    w.current = 1;
    w.move(5);
    EXPECT_EQ(w.calls, (QStringList{"message 9631", "hide usb", "tab 1 ()", "hide usb", "hide reports"}));

    w.calls.clear();
    w.kind = 3;
    w.current = 5;
    w.move(6);
    EXPECT_EQ(w.calls, (QStringList{"critical 9640", "tab 5 ()", "usb", "hide reports"}));

    w.calls.clear();
    w.analysed = true;
    w.current = 5;
    w.move(6);
    EXPECT_EQ(w.calls, (QStringList{"hide usb", "viewer ()"}));
}

namespace {
// A window of plain controls named as the temperature page's; records what is asked of it.
class FakeDesignWindow : public DesignWindowHost
{
public:
    // The controls are children of plain, which deletes them. plain is declared further down but
    // already exists here, since members are built before the constructor body runs.
    FakeDesignWindow()
    {
        for (const char *name : {"fld_te_max", "fld_td_max", "fld_td_min", "fld_te_min", "fld_h", "fld_Humedad"})
            (new QLineEdit(&plain))->setObjectName(QString::fromLatin1(name));
        (new QRadioButton(&plain))->setObjectName(QStringLiteral("Chk_TipoProyecto(0)"));
    }
    void fill(const QString &text)
    {
        for (QLineEdit *field : plain.findChildren<QLineEdit *>())
            field->setText(text);
        plain.findChild<QRadioButton *>()->setChecked(!text.isEmpty());
    }

    QWidget *window() override { return &plain; }
    void buildPages() override {}
    SolutionPage *solutionPage() override { return nullptr; }
    QString pageChecksMark() const override { return mark; }
    // Records the switch without starting a nested page change, so these lists lack the lines
    // FakeWindow would add.
    void switchToPage(int page) override { calls << QStringLiteral("tab %1").arg(page); }
    void layoutPowerPage() override { calls << QStringLiteral("layout power"); }
    void showResultsArea() override { calls << QStringLiteral("results"); }
    void setReportsAreaVisible(bool visible) override { calls << QStringLiteral("reports %1").arg(visible); }
    void hideDataloggerArea() override { calls << QStringLiteral("hide usb"); }
    QWidget *showDataloggerArea() override { return nullptr; }

    QWidget plain;
    QString mark;
    QStringList calls;
};
} // namespace

// The program's page change reads the pages' controls from its window's host by name: an
// incomplete temperature page is shown again with its message only while the checks are on.
TEST(PageChangeOnTheWindowHost, theTemperaturePageIsCheckedOnTheHostsControls)
{
    const struct
    {
        QString mark, fields;
        QStringList calls;
        QStringList messages;
    } cases[] = {
        {QStringLiteral("NOU"), QString(), {"tab 2", "layout power"}, {Cargar_Texto(9632)}},
        {QStringLiteral("NOU"), QStringLiteral("30"), {"layout power"}, {}},
        {QString(), QString(), {"layout power"}, {}},
    };
    const qint32 kind = Tipo_Proyecto;
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.mark + u'/' + c.fields));
        FakeDesignWindow host;
        host.mark = c.mark;
        host.fill(c.fields);
        // The host lives for one round of the loop, so its pointer is withdrawn below before it
        // goes out of scope. The two-argument page change takes no host and works on the one
        // registered here.
        setDesignWindowHost(&host);
        Tipo_Proyecto = 1;
        Validacion_Paginas.clear();
        QtPrompts realBoxes;
        ScopedPrompts real{realBoxes};
        ModalAnswers user;
        for (int i = 0; i < c.messages.size(); ++i)
            user.button(QMessageBox::Ok);
        Validar_Pagina_y_Cambiar(2, 3);
        setDesignWindowHost(nullptr);
        Tipo_Proyecto = kind;
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(user.texts, c.messages);
        EXPECT_TRUE(user.done());
    }
}

// A family panel is worked out again when the inputs on its window's controls changed: the key
// follows the host's fields and stays while they do.
TEST(PageChangeOnTheWindowHost, theFamilyPanelsInputsFollowTheHostsFields)
{
    FakeDesignWindow host;
    host.fill(QStringLiteral("30"));
    setDesignWindowHost(&host);
    const QString loaded = familyPanelInputsKey();
    EXPECT_EQ(familyPanelInputsKey(), loaded);
    host.plain.findChild<QLineEdit *>(QStringLiteral("fld_Humedad"))->setText(QStringLiteral("80"));
    const QString humid = familyPanelInputsKey();
    // humid was read while the host was registered; the key read after this line comes without a
    // window. Both must differ from loaded.
    setDesignWindowHost(nullptr);
    EXPECT_NE(humid, loaded);
    EXPECT_NE(familyPanelInputsKey(), loaded) << "no window: no fields";
}
