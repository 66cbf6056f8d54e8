// The air-to-air exchanger selection and its output.
#include "air_conditioner_fakes.h"

#include "selection/cooling/air_to_air_output.h"
#include "selection/cooling/air_to_air_selection.h"

#include <QDir>
#include <QImage>

#include <cmath>
#include <limits>

namespace {
// Indents of nine and eighteen spaces that the output puts before its lines; the expected texts
// are built with them.
const QString b9 = QStringLiteral("         ");
const QString b18 = b9 + b9;

Datos_Equipo withOutput(double w)
{
    Datos_Equipo e;
    e.Potencia_Calculada = w;
    e.Montaje = QStringLiteral("TECHO"); // the mounting is not looked at
    return e;
}

class AirToAirTest : public ::testing::Test
{
protected:
    // Sets the global state afresh for each test: texts, program folder, catalogue, report flag,
    // power and sheet. The folder must be set before a diagram can be found, and the pictures are
    // written to its esquemas subfolder under lower-case names. The sheet gets 100 rows, which is
    // what the later row counts of 104 build on.
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
        ProgramPaths::setProgramFolder(folder.path());
        QDir(folder.path()).mkpath(QStringLiteral("esquemas"));
        for (const char *picture : {"aa_a20", "aa_a60", "aa_a90", "aa_m1"}) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::white);
            ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("esquemas/%1.jpg").arg(QLatin1String(picture)))));
        }
        useCatalogue({CatalogueFixture::fixtureFile(QStringLiteral("air_to_air.sql"))});
        options.chk_inter_aire = true;
        options.Label15 = QStringLiteral("Sin solución: 52 °C");
        armarios[0].ANCHO = 800;
        Informe_Intercambiador_Aire = 0;
        Potencia_A_Evacuar = 500;
        reportGrids().fpSpread4.reset(100, 19);
    }
    // Runs before the members are destroyed, so the database is closed by the time the temporary
    // folder is removed.
    void TearDown() override
    {
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
    }
    // Builds a new file under a new number each time, after closing the old connections, so a run
    // cannot read rows from the catalogue before. A failed build ends this helper but not the
    // calling test.
    void useCatalogue(const QStringList &files, const QStringList &texts = {})
    {
        Catalogue::releaseConnections();
        options.cataloguePath = folder.filePath(QStringLiteral("aa%1.sqlite").arg(++catalogues));
        ASSERT_EQ(CatalogueFixture::build(options.cataloguePath, files, texts), QString());
    }
    // One model of the worked texts: 20 + 30/10 = 23 W/K.
    void useOneModel(const char *peso = "12.5", const char *lookups = "NULL, NULL, NULL, NULL")
    {
        // Both arguments go into the SQL as plain text. The second one must hold four values
        // separated by commas, for CONSUMO, CAUDAL_EXTERNO, CAUDAL_INTERNO and MODELO_DIBUJO in
        // that order.
        useCatalogue({}, {QStringLiteral("INSERT INTO INTERCAMBIADORES_AIRE (MODELO, BORRADO, Rendimiento, m_50, n_50,"
                                         " Voltaje, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso,"
                                         " Ruido, CONSUMO, CAUDAL_EXTERNO, CAUDAL_INTERNO, MODELO_DIBUJO) VALUES"
                                         " ('M1', 'N', 45, 20, 30, 230, 'LATERAL', 400, 300, 150, 350, 250, %1, 52,"
                                         " %2);")
                              .arg(QLatin1String(peso), QLatin1String(lookups))});
    }

    // The defaults make a full visible run at 35 and 25, a difference of 10 K; run(0, -1) makes a
    // silent one. The power is not a parameter: it comes from the global Potencia_A_Evacuar and
    // has to be set before the call.
    AirToAirCall run(qint16 salida = -1, qint16 silencioso = 0, QString ti = QStringLiteral("35"),
                     QString te = QStringLiteral("25"))
    {
        qint16 position = 0, segundo = salida;
        QString tdMin = QStringLiteral("10"), teMin = QStringLiteral("5"), tension = QStringLiteral("230"),
                rad = QStringLiteral("0");
        return runAirToAirSelection(position, ti, te, tdMin, teMin, tension, rad, salida, segundo, numero,
                                    std::span<Armario>(armarios, MaxArmarios), silencioso, options, host, &window,
                                    reportGrids());
    }
    Sheet &sheet4() { return reportGrids().fpSpread4.sheet(); }

    QTemporaryDir folder;
    int catalogues = 0;
    // Declared before the scope that refers to it, so the scope is destroyed first and never
    // points to prompts that are gone.
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    AirConditionerChoices options;
    FakeHost host;
    FakeWindow window;
    Armario armarios[MaxArmarios];
    qint16 numero = 1;
};
} // namespace

// For 65 W/K no single unit is enough, and with two the outputs are 40, 60 and 120, so the third
// model is taken twice. Reaching the requirement exactly counts, as the rows for 60 and 20 show.
TEST(AirToAirSearch, fewestUnitsThenFirstInOrderWhateverTheMounting)
{
    const QList<Datos_Equipo> list{Datos_Equipo(), withOutput(20), withOutput(30), withOutput(60)};
    struct Case
    {
        double required;
        std::optional<SearchResult> expected;
    };
    const Case cases[] = {
        {55, SearchResult{3, 1}},  {60, SearchResult{3, 1}}, {65, SearchResult{3, 2}}, {20, SearchResult{1, 1}},
        {0, SearchResult{1, 1}},   {-5, SearchResult{1, 1}}, {60000, SearchResult{3, 1000}},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(searchAirToAirUnits(list, c.required), c.expected) << c.required;

    // No model with a positive output: the search ends at once.
    const QList<Datos_Equipo> none{Datos_Equipo(), withOutput(0), withOutput(0)};
    EXPECT_EQ(searchAirToAirUnits(none, 1), std::nullopt);
    // With nothing required, zero output is enough and the first model is returned, although the
    // same list gives no result for 1 W/K.
    EXPECT_EQ(searchAirToAirUnits(none, 0), (SearchResult{1, 1}));
}

TEST(AirToAirSearch, specificOutputAndRequirement)
{
    struct Case
    {
        double m, n, dt, expected;
    };
    const Case cases[] = {
        {20, 25, 10, 22}, {20, 35, 10, 24}, {0, 500, 10, 0}, {1, -16, 10, 0}, {54, 60, 10, 60}, {15.3, 17, 5, 19},
    };
    for (const Case &c : cases) {
        Datos_Equipo e;
        e.m = c.m;
        e.n = c.n;
        EXPECT_EQ(specificOutputAt(e, c.dt), c.expected) << c.m << " " << c.n << " " << c.dt;
    }
    EXPECT_EQ(requiredSpecificOutput(431.2, 10), 43.12);
    // Without a positive difference there is nothing to divide by, so no requirement is returned.
    // The last case divides by so small a number that the quotient overflows to infinity, and it
    // is treated the same way.
    EXPECT_EQ(requiredSpecificOutput(500, 0), std::nullopt);
    EXPECT_EQ(requiredSpecificOutput(500, -2), std::nullopt);
    EXPECT_EQ(requiredSpecificOutput(1e308, 1e-10), std::nullopt);
}

TEST_F(AirToAirTest, untickedFamilyDoesNothing)
{
    options.chk_inter_aire = false;
    const AirToAirCall call = run();
    EXPECT_EQ(call.result, 0);
    EXPECT_EQ(host.fits, 0);
    EXPECT_EQ(window.writes, 0);
    // The tab stays at -1, so not even the closing steps of a silent run took place.
    EXPECT_EQ(window.tab, -1);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(AirToAirTest, fourFirstUsableRowsInOutputOrderAndTheFit)
{
    AirToAirCall call = run();
    // A reference into call, not a copy: once call is assigned again further down, it shows the
    // newer selection.
    const Seleccion_Intercambiador_Aire &s = call.seleccion;
    QStringList models;
    for (int i = 1; i <= s.Numero_Candidatos; ++i)
        models << s.Candidatos.at(i).Modelo;
    EXPECT_EQ(models, (QStringList{"A20", "A30", "A60", "A90"}));
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.shown().first().text.contains(QLatin1String("BROKEN: n_50")));
    // 500 W over 10 K: 50 W/K, one A60.
    EXPECT_EQ(s.lateral().Modelo, QStringLiteral("A60"));
    EXPECT_EQ(s.Unidades_Necesarias_Lateral, 1);
    EXPECT_EQ(s.Potencia_Especifica_Necesaria, 50);
    EXPECT_EQ(call.result, -1);

    // 650 W: 65 W/K, one A90; the alternatives get the record twice and no roof solution.
    host.onAlternatives = [](const AlternativesRequest &r) {
        EXPECT_EQ(r.kind, QStringLiteral("INTERCAMBIADORES_AIRE"));
        EXPECT_EQ(r.model, QStringLiteral("A90"));
        EXPECT_EQ(r.side.Modelo, QStringLiteral("A90"));
        EXPECT_EQ(r.roof.Modelo, QStringLiteral("A90"));
        EXPECT_EQ(r.sideUnits, 1);
        EXPECT_EQ(r.roofFound, 0);
        EXPECT_EQ(r.roofFaceCount, 0);
        EXPECT_EQ(r.roofFit, 0);
        EXPECT_EQ(r.roofUnits, 0);
    };
    Potencia_A_Evacuar = 650;
    EXPECT_EQ(run().seleccion.lateral().Modelo, QStringLiteral("A90"));
    EXPECT_EQ(host.alternativesCalls, 2);
    // Removed because its checks expect the A90, and the next runs choose the A60.
    host.onAlternatives = nullptr;

    // Units equal to the fit count fit; one fewer does not.
    Potencia_A_Evacuar = 1000; // 100 W/K: two A60
    host.sideFit.fit = 2;
    call = run();
    EXPECT_EQ(call.seleccion.lateral().Modelo, QStringLiteral("A60"));
    EXPECT_EQ(call.seleccion.Unidades_Necesarias_Lateral, 2);
    EXPECT_EQ(call.result, -1);
    host.sideFit.fit = 1;
    EXPECT_EQ(run().result, 0);
}

// With te at 35 the difference is 0 and with 37 it is -2. Both leave no specific requirement, so
// the run ends like one without candidates, before any fit is asked for.
TEST_F(AirToAirTest, noTemperatureDifferenceIsNoCandidate)
{
    for (const char *te : {"35", "37"}) {
        SCOPED_TRACE(te);
        prompts.clear();
        // The flag and the power are set on each pass, so both temperatures are tested from the
        // same start.
        Informe_Intercambiador_Aire = 1;
        Potencia_A_Evacuar = 500;
        const AirToAirCall call = run(-1, 0, QStringLiteral("35"), QLatin1String(te));
        EXPECT_EQ(call.result, 0);
        EXPECT_FALSE(call.selected);
        EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(462)});
        EXPECT_EQ(Informe_Intercambiador_Aire, 0);
        // The starting power is recorded in the selection even when the run is refused.
        EXPECT_EQ(call.seleccion.Potencia_A_Evacuar_Inicial, 500);
        EXPECT_EQ(Potencia_A_Evacuar, 500); // the next family still sees the run's power
        prompts.clear();
        EXPECT_EQ(run(0, -1, QStringLiteral("35"), QLatin1String(te)).result, 0);
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
    // One for each visible run of the loop; the silent ones add none.
    EXPECT_EQ(host.backCalls, 2);
    EXPECT_EQ(host.fits, 0);
    EXPECT_EQ(window.writes, 0);
}

TEST_F(AirToAirTest, noUsableModelOrNoCatalogue)
{
    // Only models without output while power must be removed.
    useCatalogue({}, {QStringLiteral("INSERT INTO INTERCAMBIADORES_AIRE (MODELO, BORRADO, Rendimiento, m_50, n_50,"
                                     " Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso) VALUES"
                                     " ('Z', 'N', 10, 0, 50, 400, 300, 150, 350, 250, 9);")});
    Informe_Intercambiador_Aire = 1;
    EXPECT_EQ(run().result, 0);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(462)});
    EXPECT_EQ(Informe_Intercambiador_Aire, 0);
    EXPECT_EQ(window.tab, -1);

    // An empty table.
    useCatalogue({});
    prompts.clear();
    EXPECT_EQ(run().result, 0);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(462)});

    // A catalogue that cannot be read: its error once, the page not listed.
    options.cataloguePath = folder.filePath(QStringLiteral("missing.sqlite"));
    prompts.clear();
    Informe_Intercambiador_Aire = 1;
    EXPECT_EQ(run().result, 0);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(31471).arg(QDir::toNativeSeparators(options.cataloguePath)));
    EXPECT_EQ(Informe_Intercambiador_Aire, 0);
    // The two come from the useless model and the empty table; an unreadable catalogue does not
    // send the user back.
    EXPECT_EQ(host.backCalls, 2);
}

TEST_F(AirToAirTest, workedSpanishTextsAndSheet)
{
    useOneModel();
    // 431.2 W over 10 K needs 43.12 W/K. One M1 gives 23 and two give 46, which is the 460 W in
    // the texts. The power is shown as 431, but the search uses the exact value.
    Potencia_A_Evacuar = 431.2;
    // Room for exactly the two units needed, so the solution still counts as suitable.
    host.sideFit.fit = 2;
    ASSERT_EQ(run().result, -1);
    EXPECT_EQ(window.captions.value("Text1"), b18 + "SE RECOMIENDA UNA DE LAS OPCIONES SIGUIENTES :");
    EXPECT_EQ(window.captions.value("Text4_1"), QStringLiteral("Condiciones instalación"));
    EXPECT_EQ(window.texts.value("Text3"), b18 + "POTENCIA NECESARIA = 431 W\r\n" + b18
                                               + " 2 APARATOS M1 PROPORCIONA 460 W\r\n");
    EXPECT_EQ(window.texts.value("text2"), b9 + "A-  2 aparatos M1 (LATERAL)");
    EXPECT_EQ(window.texts.value("Text4"),
              QStringLiteral("M1 (LATERAL) APTO POR DIMENSIONES\r\n(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)"));
    EXPECT_EQ(window.texts.value("Text5"), b18 + "Consultar precio(LATERAL)");
    EXPECT_EQ(window.texts.value("text5_1"), QStringLiteral("- del conjunto"));
    EXPECT_EQ(window.captions.value("Text6_1"), QStringLiteral("Características M1"));
    // The 45 W/K is the Rendimiento stored with the model, not the 23 W/K worked out for this
    // temperature difference. The weight of 12.5 is shown here as 13, while the sheet keeps the
    // decimal.
    EXPECT_EQ(window.texts.value("Text6"), b9 + "Voltaje : 230 V\r\n" + b9 + "Potencia: 45 W/K\r\n" + b9
                                               + "Peso : 13 kg\r\n" + b9 + "Medidas: 400 x 300 x 150 mm");
    // The second argument is what the lookup returns if nothing was recorded. Passing true where
    // false is expected makes the check fail when the output never touched the item.
    EXPECT_FALSE(window.shown.value("Text6_1x", true));
    EXPECT_TRUE(window.shown.value("Fld_Temperatura"));
    EXPECT_EQ(window.captions.value("Fld_Temperatura"), options.Label15);

    struct Cell
    {
        int row, col;
        QString text;
    };
    // The model was stored with NULL for consumption and both flows, and these cells show a 0 in
    // place of each. Cells listed with an empty text must have stayed or been made empty.
    const Cell cells[] = {
        {17, 11, " 431 W"}, {19, 11, " 460 W"}, {18, 3, ""}, {18, 11, ""}, {11, 5, " 2 aparatos M1 (LATERAL)"},
        {13, 5, ""}, {23, 9, "M1"}, {22, 15, ""}, {23, 15, ""}, {25, 9, "400 x 300 x 150 mm"},
        {26, 9, " 12.5 kg"}, {27, 9, " 230 V"}, {28, 9, "50/60 Hz"}, {30, 9, " 0"}, {31, 9, " 52 dB"},
        {32, 9, " 0 m³/h"}, {33, 9, " 0 m³/h"}, {35, 9, ""}, {36, 9, "APTO"}, {37, 9, "Consultar precio"},
        {38, 9, ""}, {20, 3, options.Label15},
    };
    for (const Cell &c : cells)
        EXPECT_EQ(sheet4().text(c.row, c.col), c.text) << c.row << "," << c.col;
    // No drawing name: no diagram; the footer below row 100.
    EXPECT_EQ(Dibujo_Intercambiador_Aire, QString());
    // The footer adds four rows to the 100 of the fixture.
    EXPECT_EQ(sheet4().rowCount(), 104);
    EXPECT_EQ(sheet4().text(100, 1), Cargar_Texto(9971));
    EXPECT_EQ(Informe_Intercambiador_Aire, 1);
    EXPECT_EQ(window.tab, 2);
    EXPECT_FALSE(window.shown.value("Pb_NumeroClimatizadores", true));
    EXPECT_FALSE(window.shown.value("Pb_CalculoVoltaje(4)", true));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(AirToAirTest, unitsThatDoNotFitInchesLightWeightAndDiagram)
{
    // The lookups now hold halves, which the sheet rounds to the even number: 7.5 becomes 8 and
    // 250.5 becomes 250. The weight of 0.4 is shown as 0 in the window.
    useOneModel("0.4", "7.5, 250.5, 300, 'AA_M1'");
    options.Lst_metros_pulgadas = 1;
    Potencia_A_Evacuar = 431.2;
    // Two units are needed and one has room, so the result is 0. The texts, the sheet and the
    // report flag are written all the same, with the solution marked as not suitable.
    host.sideFit.fit = 1;
    EXPECT_EQ(run().result, 0);
    EXPECT_EQ(window.texts.value("Text4"), QStringLiteral("NO APTA LA SOLUCION LATERAL A CAUSA DE LAS DIMENSIONES\r\n"
                                                          "(SOLUCIÓN CALCULADA PARA UNA TENSIÓN DE 230 V)"));
    // The sizes are divided by 25.4 and given with one decimal: 400 mm is 15.748 in and becomes
    // 15.7.
    EXPECT_TRUE(window.texts.value("Text6").endsWith(b9 + "Peso : 0 kg\r\n" + b9 + "Medidas: 15.7 x 11.8 x 5.9 in"));
    EXPECT_EQ(sheet4().text(36, 9), QStringLiteral("NO APTO"));
    EXPECT_EQ(sheet4().text(25, 9), QStringLiteral("15.7 x 11.8 x 5.9 in"));
    EXPECT_EQ(sheet4().text(30, 9), QStringLiteral(" 8"));
    EXPECT_EQ(sheet4().text(32, 9), QStringLiteral(" 250 m³/h"));
    // The drawing name is stored in capitals and turned to lower case, which matches the picture
    // file made in SetUp.
    EXPECT_EQ(Dibujo_Intercambiador_Aire, QStringLiteral("aa_m1"));
    // Stops the test here if the cell does not exist, as the next lines follow the pointer.
    ASSERT_NE(sheet4().cell(44, 2), nullptr);
    EXPECT_EQ(sheet4().cell(44, 2)->type, CellType::Picture);
    EXPECT_TRUE(sheet4().cell(44, 2)->pictureFile.endsWith(QLatin1String("aa_m1.jpg")));
    EXPECT_EQ(sheet4().rowCount(), 104);
    EXPECT_EQ(Informe_Intercambiador_Aire, 1);
}

TEST_F(AirToAirTest, powersBeyondSixteenBits)
{
    useOneModel();
    // More than 32767, so the value would not survive being held in a signed 16-bit number
    // anywhere between the search and the texts.
    Potencia_A_Evacuar = 40000;
    ASSERT_TRUE(run(-1, 0, QStringLiteral("36"), QStringLiteral("35")).selected);
    // 40000 W/K over 50 W/K units (20 + 30/1): 800 units.
    EXPECT_EQ(window.texts.value("Text3"), b18 + "POTENCIA NECESARIA = 40000 W\r\n" + b18
                                               + " 800 APARATOS M1 PROPORCIONA 40000 W\r\n");
    EXPECT_EQ(sheet4().text(17, 11), QStringLiteral(" 40000 W"));
}

TEST_F(AirToAirTest, silentCallsWriteOnlyTheClosingStepsAndTheRunKeepsItsPower)
{
    window.tab = -1;
    const AirToAirCall silent = run(0, -1);
    EXPECT_TRUE(silent.selected);
    // Unlike the air conditioner's silent run, this one still switches the tab and hides buttons,
    // but it writes no text or caption and leaves the report flag alone.
    EXPECT_EQ(window.tab, 2);
    EXPECT_TRUE(window.texts.isEmpty());
    EXPECT_TRUE(window.captions.isEmpty());
    EXPECT_FALSE(window.shown.value("Pb_CalculoVoltaje(0)", true));
    EXPECT_EQ(Informe_Intercambiador_Aire, 0);
    EXPECT_EQ(host.alternativesCalls, 0);

    // Nested silent re-runs change the power; the output shows the run's own.
    host.onAlternatives = [&](const AlternativesRequest &) {
        for (int i = 0; i < 3; ++i) {
            Potencia_A_Evacuar = 2000 + i;
            EXPECT_TRUE(run(0, -1).selected);
        }
    };
    Potencia_A_Evacuar = 500;
    run();
    EXPECT_EQ(Potencia_A_Evacuar, 500);
    EXPECT_EQ(sheet4().text(17, 11), QStringLiteral(" 500 W"));
    // The four silent runs of this test did not ask for alternatives; if they did, the callback
    // would call itself without end.
    EXPECT_EQ(host.alternativesCalls, 1);
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1); // the broken row, once
}
