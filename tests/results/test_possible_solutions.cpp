// The measurements panel's content and shortfalls, and the proposals over recording stand-ins
// of the selections and the required-power routine.
#include "fit_catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "results/fixed_unit_count.h"
#include "report/sheet.h"
#include "results/measurements.h"
#include "results/possible_solutions.h"
#include "results/solutions_panels.h"
#include "thermal/calculation_results.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Records every re-run; answers -1 where `fits` says so.
class RecordingRerun : public SelectionRerun
{
public:
    // A snapshot of one re-run. The first enclosure is copied and the two global unit counts are
    // read at once, because the search changes them between calls.
    struct Call
    {
        QString tipo;
        QString tension;
        qint16 count;
        Armario first;
        qint32 units;
        qint16 fixed;
    };
    // Refuses everything unless a test replaces it, so a proposal appears only where a test asks
    // for one.
    std::function<bool(const Call &)> fits = [](const Call &) { return false; };
    // Runs within the re-run, after the call is recorded. Tests throw from here to break off a
    // search halfway.
    std::function<void()> inside;
    QList<Call> calls;

    // The number of units to try does not come as an argument but through the globals
    // Numero_Climatizadores_Usuario and Numero_Climatizadores_Fijado, which is why they are part
    // of the record.
    qint16 rerun(const QString &tipo, const SelectionInputs &inputs, qint16 n, std::span<Armario> set) override
    {
        const Call call{tipo, inputs.Tension, n, set.empty() ? Armario{} : set[0], Numero_Climatizadores_Usuario,
                        Numero_Climatizadores_Fijado};
        calls.append(call);
        // Leaves a trace in the enclosure it was given. The tests then look for the 3 in the
        // alternatives and for its absence in the project's own set.
        set[0].Unidades_Puerta = 3; // as a fit would leave it
        if (inside)
            inside();
        return fits(call) ? -1 : 0;
    }
};

// Notes which enclosures the power was computed for and overwrites both global powers with values
// no test starts from, so a search that fails to restore them is noticed.
class RecordingPower : public RequiredPower
{
public:
    QStringList references;
    void compute(const SelectionInputs &, qint16, std::span<Armario> set) override
    {
        references.append(set[0].REFERENCIA);
        Potencia_A_Evacuar = 9999;
        Potencia_Disipada = 8888;
    }
};

// Runs possibleSolutions with the two recorders in place of the real selection and power routines,
// over the fixture catalogue. The recorders show what was tried, the returned Proposals what was
// offered.
class PossibleSolutions : public FitCatalogueTest
{
protected:
    // The routine works through global variables that outlive a test, so they all start from known
    // values here. The powers 500 and 400 are the ones expected back after a search.
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
        Numero_Climatizadores_Fijado = 0;
        Numero_Climatizadores_Usuario = -1;
        Potencia_A_Evacuar = 500;
        Potencia_Disipada = 400;
        clearAlternatives();
    }

    // One unit fits and two are needed, so the measurements do not fit and there is reason to look
    // for proposals.
    MeasurementsPanelArgs args(const QString &tipo, const QString &tension, std::vector<Armario> &set)
    {
        MeasurementsPanelArgs a;
        a.Tipo_Equipo = tipo;
        a.Tension = tension;
        a.Numero_Armarios = qint16(set.size());
        a.Armarios = set;
        a.Unidades_Total = 1;
        a.Unidades_Necesarias = 2;
        return a;
    }

    // Besides the size it fills the material, the family and the correction range, which the
    // search for larger enclosures uses or hands on to its alternatives.
    static Armario enclosure(const QString &reference, double alto, double ancho, double profundo)
    {
        Armario a;
        a.REFERENCIA = reference;
        a.ALTO = alto;
        a.ANCHO = ancho;
        a.PROFUNDO = profundo;
        a.MATERIAL = QStringLiteral("STEEL");
        a.FAMILIA = QStringLiteral("SF");
        a.ARMARIOS_CORRECTION = QStringLiteral("RA");
        return a;
    }

    RecordingRerun rerun;
    RecordingPower power;
};

TEST_F(PossibleSolutions, panelContentAndDecision)
{
    // Three numbers are kept apart here: the faces add up to 2 + 1 + 1 = 4, the total passed in is
    // 9, and 5 are needed. Row 6 shows the 4, yet the verdict compares 9 with 5 and says it fits.
    MeasurementsPanelArgs a;
    a.Modelo_Lateral = QStringLiteral("CL-1");
    a.Unidades_Lateral_Total = 2;
    a.Unidades_Puerta_Total = 1;
    a.Unidades_Detras_Total = 1;
    a.Unidades_Total = 9; // row 6 shows the faces, whatever this says
    a.Unidades_Necesarias = 5;
    MeasurementsContent c = measurementsContent(a);
    EXPECT_EQ(c.rows[1].column1, QStringLiteral("Solución lateral"));
    EXPECT_EQ(c.rows[1].value, QStringLiteral("CL-1"));
    EXPECT_EQ(c.rows[2].column3, QStringLiteral("Peso que soporta en Kgs"));
    EXPECT_EQ(c.rows[6].value, QStringLiteral("4"));
    EXPECT_EQ(c.rows[7].column1, QStringLiteral("Aparatos necesarios"));
    EXPECT_FALSE(c.rows[8].written);
    EXPECT_FALSE(c.roofShown);
    // Without a roof solution the roof rows are not written, so a grid keeps what it had there.
    EXPECT_FALSE(c.rows[11].writeValue);
    EXPECT_TRUE(c.fits); // the size-only verdict of argument 16

    struct Case
    {
        const char *name;
        qint16 total, needed, roof, roofTotal, roofNeeded;
        bool fits;
    };
    // Either the sides or the roof may satisfy the need. The roof counts only when Solucion_Techo
    // is set: in the last row 5 units against 1 needed do not help.
    const Case cases[] = {
        {"side fits", 3, 3, 0, 0, 0, true},
        {"nothing needed, nothing fits", 0, 0, 0, 0, 0, true},
        {"roof fits", 1, 3, -1, 2, 2, true},
        {"roof short", 1, 3, -1, 1, 2, false},
        {"roof values without roof solution", 1, 3, 0, 5, 1, false},
    };
    for (const Case &k : cases) {
        MeasurementsPanelArgs b;
        b.Unidades_Total = k.total;
        b.Unidades_Necesarias = k.needed;
        b.Solucion_Techo = k.roof;
        b.Unidades_Total_Techo = k.roofTotal;
        b.Unidades_Necesarias_Techo = k.roofNeeded;
        EXPECT_EQ(measurementsContent(b).fits, k.fits) << k.name;
    }

    a.Unidades_Lateral_Total = 30000;
    a.Unidades_Puerta_Total = 30000;
    c = measurementsContent(a);
    // 30000 + 30000 + 1 is beyond 16 bits. The value stops at 32767 and the flag tells the caller
    // that it did.
    EXPECT_TRUE(c.row6Overflow);
    EXPECT_EQ(c.rows[6].value, QStringLiteral("32767"));
}

TEST_F(PossibleSolutions, shortfallsMarkedFromTheGrid)
{
    Sheet grid(13, 3);
    // The side is short, 1 of 3, while the roof has 2 of 2. Only the side rows may turn red.
    MeasurementsPanelArgs a;
    a.Unidades_Lateral_Total = 1;
    a.Unidades_Necesarias = 3;
    a.Solucion_Techo = -1;
    a.Modelo_Techo = QStringLiteral("R-1");
    a.Unidades_Total_Techo = 2;
    a.Unidades_Necesarias_Techo = 2;
    applyMeasurementsContent(grid, measurementsContent(a));
    const QColor red(255, 0, 0);
    EXPECT_EQ(grid.cellOrDefault(1, 1).fore, red);
    EXPECT_EQ(grid.cellOrDefault(6, 3).fore, red);
    EXPECT_TRUE(grid.cellOrDefault(7, 2).font.bold);
    EXPECT_NE(grid.cellOrDefault(3, 1).fore, red);
    EXPECT_NE(grid.cellOrDefault(9, 1).fore, red);
    EXPECT_FALSE(grid.isRowHidden(12));
    // Column 3 is hidden but still filled and coloured, so its content can be checked like the
    // others.
    EXPECT_TRUE(grid.isColumnHidden(3));
    EXPECT_EQ(grid.text(2, 3), QStringLiteral("Peso que soporta en Kgs"));

    // A run without roof solution hides the roof rows and keeps their old values; the side
    // look is reset.
    MeasurementsPanelArgs b;
    b.Unidades_Lateral_Total = 4;
    b.Unidades_Necesarias = 3;
    // Written over the same grid, to show what a second run resets and what it leaves behind.
    applyMeasurementsContent(grid, measurementsContent(b));
    EXPECT_TRUE(grid.isRowHidden(9));
    EXPECT_EQ(grid.text(9, 2), QStringLiteral("R-1"));
    EXPECT_NE(grid.cellOrDefault(1, 1).fore, red);
    // With 4 of 3 units the red has to be taken back explicitly, since the earlier colour stays in
    // the cell otherwise.
    EXPECT_EQ(grid.cellOrDefault(1, 1).fore, QColor(0, 149, 48));

    // The shortfalls are worked out from cell texts. An empty text reads 0, and halves go to the
    // even number: "1.5" reads 2, and so does "2.5".
    const MeasurementShortfalls s = measurementShortfalls(QStringLiteral("1"), QString(), QStringLiteral("1.5"),
                                                          QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3"));
    EXPECT_TRUE(s.side); // 1 + 0 + 2 < 4
    // 1 + 0 + 2 equals the 3 needed, so this is not a shortfall.
    EXPECT_FALSE(measurementShortfalls(QStringLiteral("1"), QString(), QStringLiteral("2.5"), QStringLiteral("3"),
                                       QString(), QString())
                     .side); // 2.5 reads 2
    EXPECT_TRUE(s.roof);
}

TEST_F(PossibleSolutions, voltageProposal)
{
    // The re-run accepts 400 V alone, so a proposal proves that it was called with the changed
    // voltage.
    rerun.fits = [](const RecordingRerun::Call &c) { return c.tension == QStringLiteral("400"); };
    struct Case
    {
        QString tipo;
        QString tension;
        bool proposed;
    };
    // The voltage is read as a number, so "230.0" counts as 230. A set at 220 or already at 400
    // gets no proposal, and neither does the air exchanger.
    const Case cases[] = {
        {QStringLiteral("CLIMATIZADOR"), QStringLiteral("230"), true},
        {QStringLiteral("CLIMATIZADOR"), QStringLiteral("230.0"), true},
        {QStringLiteral("INTERCAMBIADORES_AGUA"), QStringLiteral("230"), true},
        {QStringLiteral("CLIMATIZADOR"), QStringLiteral("220"), false},
        {QStringLiteral("CLIMATIZADOR"), QStringLiteral("400"), false},
        {QStringLiteral("INTERCAMBIADORES_AIRE"), QStringLiteral("230"), false},
    };
    for (const Case &k : cases) {
        // The enclosures have no reference, which keeps the search for larger ones out of the
        // recorded calls.
        std::vector<Armario> set{enclosure(QString(), 2000, 800, 600), enclosure(QString(), 2000, 800, 600)};
        rerun.calls.clear();
        const Proposals p = possibleSolutions(args(k.tipo, k.tension, set), rerun, power, path);
        EXPECT_EQ(!p.voltage.isEmpty(), k.proposed) << qPrintable(k.tipo + k.tension);
        if (k.proposed) {
            EXPECT_EQ(p.voltage, QStringList{QStringLiteral("Permite calcular la solución, para una tensión de 400 V")});
            EXPECT_EQ(p.voltageTag, QStringLiteral("400"));
            EXPECT_EQ(rerun.calls.first().count, 2); // the project's own set
        }
    }
}

TEST_F(PossibleSolutions, unitCountProposal)
{
    // Accepting even numbers alone separates the counts tried from the counts offered.
    rerun.fits = [](const RecordingRerun::Call &c) { return c.units % 2 == 0; };
    // Returns the proposals together with the unit counts of the re-runs, in the order tried. At
    // 400 V and without a reference neither of the other two searches runs, so the recorded calls
    // all come from the unit counts.
    const auto countsTried = [&](std::vector<Armario> set) {
        rerun.calls.clear();
        const Proposals p = possibleSolutions(args(QStringLiteral("CLIMATIZADOR"), QStringLiteral("400"), set), rerun, power, path);
        QList<qint32> tried;
        for (const RecordingRerun::Call &c : rerun.calls) {
            // -1 marks the count as fixed while it is being tried.
            EXPECT_EQ(c.fixed, -1);
            tried.append(c.units);
        }
        return std::make_pair(p, tried);
    };
    // One enclosure 4000 wide is tried with 2 and 3 units. The 3 is refused, which leaves "2" on
    // the list.
    auto [wide, tried] = countsTried({enclosure(QString(), 2000, 4000, 600)});
    EXPECT_EQ(tried, (QList<qint32>{2, 3}));
    EXPECT_EQ(wide.unitCounts, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(wide.countsTried);
    // The fixed flag is put back after the search, while the count keeps the last number tried.
    EXPECT_EQ(Numero_Climatizadores_Fijado, 0);
    EXPECT_EQ(Numero_Climatizadores_Usuario, 3);

    // At 3999 nothing is tried, so the limit of 4000 is inclusive. countsTried tells this apart
    // from a search that found nothing.
    auto [narrow, none] = countsTried({enclosure(QString(), 2000, 3999, 600)});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(narrow.countsTried);

    // Three enclosures of 800 are not enough for a search, but six are. They go up to 18 and the
    // single one goes up to 3, three units for each enclosure.
    EXPECT_TRUE(countsTried(std::vector<Armario>(3, enclosure(QString(), 2000, 800, 600))).second.isEmpty());
    const QList<qint32> six = countsTried(std::vector<Armario>(6, enclosure(QString(), 2000, 800, 600))).second;
    // 2 to 18 are 17 counts. The ASSERT protects first() and last() from an empty list.
    ASSERT_EQ(six.size(), 17);
    EXPECT_EQ(six.first(), 2);
    EXPECT_EQ(six.last(), 18);
}

TEST_F(PossibleSolutions, largerEnclosuresOfTheSubfamily)
{
    // Refuses the starting enclosure S0, so it is examined like the others but not offered.
    rerun.fits = [](const RecordingRerun::Call &c) { return c.first.REFERENCIA != QStringLiteral("S0"); };
    std::vector<Armario> set{enclosure(QStringLiteral("S0"), 1800, 800, 400)};
    // Set on the project's enclosure to see it again on the alternatives.
    set[0].CONJUNTOARMARIOS = -1;
    const Proposals p = possibleSolutions(args(QStringLiteral("INTERCAMBIADORES_AIRE"), QStringLiteral("230"), set), rerun,
                                          power, path);
    // Same size, taller though narrower, larger; not the smaller one nor the deleted one.
    EXPECT_EQ(power.references, (QStringList{QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S5")}));
    // S1 is offered although its 600 is less than the 800 of S0, because it is taller, 2000
    // against 1800.
    EXPECT_EQ(p.enclosures, (QStringList{QStringLiteral("S1 : 2000 x 600 x 400"), QStringLiteral("S5 : 2000 x 1000 x 500")}));
    // An air exchanger at 230 V, alone and 800 wide, meets the conditions of neither other search.
    EXPECT_TRUE(p.voltage.isEmpty());
    EXPECT_TRUE(p.unitCounts.isEmpty());
    // The list holds one element more than the count, and it is blank, as checked below. Code that
    // walks the alternatives has to go by Numero_Armarios_Alternativos and not by the size.
    ASSERT_EQ(Numero_Armarios_Alternativos, 2);
    ASSERT_EQ(Armarios_Alternativos.size(), 3u);
    const Armario &alt = Armarios_Alternativos[1];
    EXPECT_EQ(alt.REFERENCIA, QStringLiteral("S5"));
    EXPECT_EQ(alt.MATERIAL, QStringLiteral("STEEL"));
    EXPECT_EQ(alt.CONJUNTOARMARIOS, -1);
    EXPECT_EQ(alt.ARMARIOS_CORRECTION, QStringLiteral("RA")); // its range kept
    EXPECT_EQ(alt.Unidades_Puerta, 3);                         // as the re-run left it
    EXPECT_TRUE(Armarios_Alternativos[2].REFERENCIA.isEmpty());
    // Each candidate is re-run on its own, not as part of a set.
    for (const RecordingRerun::Call &c : rerun.calls)
        EXPECT_EQ(c.count, 1);
    // RecordingPower left 9999 and 8888, so these values show that the search put the old ones
    // back.
    EXPECT_EQ(Potencia_A_Evacuar, 500);
    EXPECT_EQ(Potencia_Disipada, 400);
    EXPECT_EQ(set[0].Unidades_Puerta, 0); // the project's set is not searched on
}

TEST_F(PossibleSolutions, noSearchWithoutOneCatalogueEnclosure)
{
    // Accepts everything, so an empty list can only mean that no enclosure was searched for or
    // found.
    rerun.fits = [](const RecordingRerun::Call &) { return true; };
    const auto search = [&](std::vector<Armario> set) {
        power.references.clear();
        return possibleSolutions(args(QStringLiteral("INTERCAMBIADORES_AIRE"), QStringLiteral("230"), set), rerun, power, path)
            .enclosures;
    };
    // Two enclosures, both with a reference: the search is for a single one.
    EXPECT_TRUE(search({enclosure(QStringLiteral("S0"), 1800, 800, 400), enclosure(QStringLiteral("S1"), 2000, 600, 400)})
                    .isEmpty());
    EXPECT_TRUE(search({enclosure(QString(), 1800, 800, 400)}).isEmpty());        // special
    EXPECT_TRUE(search({enclosure(QStringLiteral("ZZ"), 1800, 800, 400)}).isEmpty()); // not in the catalogue
    EXPECT_TRUE(power.references.isEmpty());
    EXPECT_EQ(Numero_Armarios_Alternativos, 0);
    // Having nothing to search for is a normal outcome and shows no message.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(PossibleSolutions, powersRestoredWhenTheSearchFails)
{
    // At 400 V and 800 wide neither the voltage nor the unit counts are tried, so the exception is
    // thrown in the middle of the enclosure search, while the global powers may be changed.
    rerun.inside = [] { throw Failure(5, QStringLiteral("Test"), QStringLiteral("re-run failed")); };
    std::vector<Armario> set{enclosure(QStringLiteral("S0"), 1800, 800, 400)};
    const Proposals p = possibleSolutions(args(QStringLiteral("CLIMATIZADOR"), QStringLiteral("400"), set), rerun, power, path);
    EXPECT_TRUE(p.enclosures.isEmpty());
    EXPECT_EQ(Potencia_A_Evacuar, 500);
    EXPECT_EQ(Potencia_Disipada, 400);
    EXPECT_FALSE(prompts.shown().isEmpty());
    // possibleSolutions does not let the exception out. It shows it under the name of the panel
    // routine and returns what it has.
    EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("Error en 'CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados'")));

    // An unreadable catalogue: the box, no alternatives.
    prompts.clear();
    // An empty function is skipped by rerun(), so only the catalogue can fail from here on.
    rerun.inside = nullptr;
    EXPECT_TRUE(possibleSolutions(args(QStringLiteral("CLIMATIZADOR"), QStringLiteral("400"), set), rerun, power,
                                  dir->filePath(QStringLiteral("missing.sqlite")))
                    .enclosures.isEmpty());
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
}

// Panels that keep what the routine writes.
class RecordingPanels : public SolutionsPanels
{
public:
    Sheet grid{13, 3};
    // Keyed by the name of the control, with its index in brackets where it has one, as in
    // "Lbl_Solucion(1)".
    std::map<QString, bool> shown;
    std::map<QString, QString> captions;
    std::map<int, QStringList> entries;
    QString tag;
    Sheet &measurementsGrid() override { return grid; }
    void measurementsGridChanged() override {}
    void setPanelShown(const QString &c, bool s) override { shown[c] = s; }
    // A control that was not mentioned yet counts as hidden. at() is used because operator[] would
    // insert an entry and is not available in a const method.
    bool isPanelShown(const QString &c) const override { return shown.count(c) && shown.at(c); }
    void setPanelCaption(const QString &c, const QString &t) override { captions[c] = t; }
    void setSolutionEntries(int i, const QStringList &e) override { entries[i] = e; }
    // Drops the index and keeps the last tag, which is enough while one list is given a tag.
    void setSolutionTag(int, const QString &t) override { tag = t; }
};

TEST_F(PossibleSolutions, panelRoutineShowsTheFramesAndLists)
{
    // The routine finds panels and re-run through global pointers, and this object lives only as
    // long as the test. The pointers have to be cleared before it ends.
    RecordingPanels panels;
    setSolutionsPanels(&panels);
    setSelectionRerun(&rerun);
    rerun.fits = [](const RecordingRerun::Call &c) { return c.tension == QStringLiteral("400"); };
    std::vector<Armario> set{enclosure(QString(), 2000, 800, 600)};
    MeasurementsPanelArgs a = args(QStringLiteral("CLIMATIZADOR"), QStringLiteral("230"), set);
    // One unit fits where two are needed, so the solutions frame comes up. The voltage proposal
    // fills list 0 and leaves its tag, while label 1 stays hidden because one enclosure 800 wide
    // has no unit counts to try.
    CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados(a);
    EXPECT_TRUE(panels.isPanelShown(QStringLiteral("SSFrame_Medidas")));
    EXPECT_TRUE(panels.isPanelShown(QStringLiteral("SSFrame_Soluciones")));
    EXPECT_TRUE(panels.isPanelShown(QStringLiteral("Lst_Solucion_Lateral(0)")));
    EXPECT_FALSE(panels.isPanelShown(QStringLiteral("Lbl_Solucion(1)")));
    EXPECT_EQ(panels.tag, QStringLiteral("400"));
    EXPECT_EQ(panels.captions[QStringLiteral("SSFrame_Medidas")], QStringLiteral("Medidas"));
    EXPECT_EQ(panels.grid.cellOrDefault(7, 1).fore, QColor(255, 0, 0));

    // Units that fit hide the solutions frame.
    a.Unidades_Total = 2;
    // Run on the same panels, where the frame is still shown from the first call, so the routine
    // has to hide it and cannot just leave it alone.
    CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados(a);
    EXPECT_FALSE(panels.isPanelShown(QStringLiteral("SSFrame_Soluciones")));
    // Takes the local panels and the fixture's recorder out of the globals before both are
    // destroyed.
    setSelectionRerun(nullptr);
    setSolutionsPanels(nullptr);
}

} // namespace
