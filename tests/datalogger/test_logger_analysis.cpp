// The analysis: histograms, incidents, states, the evaluation of files, the driver, the
// verdict, the command's checks and plan, and a run into the result tables.
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "datalogger/import/analysis_command.h"
#include "datalogger/import/enclosure_constants.h"
#include "datalogger/import/result_tables.h"
#include "datalogger/import/sample_states.h"
#include "logger_fixture.h"
#include "project/project_state.h"

#include <cmath>

namespace {
// Leaving out the time gives midnight, so at(2020, 1, 1) stands for a plain day and compares equal
// to a sample taken at 00:00:00.
DateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return DateTime::fromDate(QDate(y, m, d), QTime(h, min, s));
}

double sum(const auto &a)
{
    double s = 0;
    for (double v : a)
        s += v;
    return s;
}

// Sheets are counted from 1. The call leaves the given sheet active in the workbook, so code that
// reads through grid.sheet() afterwards has to select its own sheet first.
QString text(Workbook &grid, int sheet, int row, int col)
{
    grid.setActiveSheet(sheet);
    return grid.sheet().text(row, col);
}

// Gives the cell itself where a test needs its number, formula or display format and not just its
// text. The result is a pointer that can be null, which is why the tests assert on it before the
// first dereference.
const Cell *cellAt(Workbook &grid, int sheet, int row, int col)
{
    grid.setActiveSheet(sheet);
    return grid.sheet().cell(row, col);
}
} // namespace

// The range functions return sheet rows, and the first range of a block is row 3. An upper bound
// belongs to the lower range: 20 °C is still in row 3 of the maximum block, 20.01 °C is in row 4.
// The same temperature is sorted separately into the maximum and the minimum block, so 20 gives
// row 3 in one and row 10 in the other.
TEST(Histograms, eachValueGoesToOneRangeOfEachGroup)
{
    const struct
    {
        double t;
        int maxRow, minRow;
    } temps[] = {{20, 3, 10}, {20.01, 4, 10}, {50, 9, 10}, {50.01, 10, 10}, {-20, 3, 3}, {10, 3, 9}};
    for (const auto &c : temps) {
        EXPECT_EQ(temperaturaMaxRange(c.t), c.maxRow) << c.t;
        EXPECT_EQ(temperaturaMinRange(c.t), c.minRow) << c.t;
    }
    // Both ends of the humidity scale have to land inside the block: 0 % in its first row, 3, and
    // 100 % in row 13.
    const std::pair<double, int> hums[] = {{80, 9}, {95, 12}, {100, 13}, {0, 3}};
    for (const auto &[h, row] : hums)
        EXPECT_EQ(humedadRange(h), row) << h;
    // Zero watts counts with the positive powers in row 4, and just a value below zero goes to row
    // 3. That matters because a sample without a temperature difference gives exactly 0 W.
    const std::pair<double, int> powers[] = {{-0.5, 3}, {0, 4}, {500, 4}, {500.01, 5}, {10000, 14}, {10000.01, 15}};
    for (const auto &[p, row] : powers)
        EXPECT_EQ(potenciaRange(p), row) << p;

    HistogramaAnalisis h;
    double minimum = 0;
    // 1800 seconds add half an hour to one slot of each group. The array index is the sheet row
    // less 3: 22 °C is in row 4 of the maximum block, so slot 1, and in row 10 of the minimum
    // block, so slot 7; 600 W is in row 5, so slot 2. The mean power of -50 W goes to slot 0 and
    // also becomes the new minimum, as it lies below the starting 0.
    AcumularHistograma(22, 70, 12, 1800, true, h, 600, -50, minimum);
    EXPECT_DOUBLE_EQ(h.HorasTemperaturaMax[1], 0.5);
    EXPECT_DOUBLE_EQ(h.HorasTemperaturaMin[7], 0.5);
    EXPECT_DOUBLE_EQ(h.HorasHumedad[4], 0.5);
    EXPECT_DOUBLE_EQ(h.HorasRocio[0], 0.5);
    EXPECT_DOUBLE_EQ(h.HorasPotencia[2], 0.5);
    EXPECT_DOUBLE_EQ(h.HorasPotenciaMedia[0], 0.5);
    EXPECT_EQ(minimum, -50);
    // With the flag false and no seconds, the lower mean power of -90 W must not replace the
    // minimum, and the half hour of power already collected stays as it is.
    AcumularHistograma(22, 70, 12, 0, false, h, 600, -90, minimum);
    EXPECT_EQ(minimum, -50);
    EXPECT_DOUBLE_EQ(sum(h.HorasPotencia), 0.5);
    InicializarHistograma(h);
    EXPECT_EQ(h, HistogramaAnalisis());
}

TEST(Incidents, textsGiveTheValuesWithTheirDecimalsAndTheTableMinutes)
{
    // The texts carry decimals, so the locale is fixed to get a decimal point whatever the
    // machine's settings are.
    LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    AnalisisUSB s;
    // The limits are the raw field texts. The spaces around 40 must be gone from the incident
    // text, which reads >40.
    const IncidentLimits limits{QStringLiteral(" 40 "), QStringLiteral("35")};
    RegistrarIncidencia(s, QStringLiteral("HUMEDAD"), 85.5, 0, 0, at(2020, 1, 1, 10), 300, limits);
    RegistrarIncidencia(s, QStringLiteral("HUMEDAD"), 84.5, 0, 0, at(2020, 1, 1, 11), 90, limits);
    RegistrarIncidencia(s, QStringLiteral("TEMPERATURA"), 41.2, 0, 0, at(2020, 1, 1, 12), 60, limits);
    RegistrarIncidencia(s, QStringLiteral("TEMPERATURA2"), 47, 0, 0, at(2020, 1, 1, 13), 60, limits);
    RegistrarIncidencia(s, QStringLiteral("DEWPOINT"), 0, 18.4, 17.6, at(2020, 1, 1, 14), 60, limits);
    // An unknown kind is still recorded and counted, with its start and duration but an empty
    // text. The count of 6 below depends on this.
    RegistrarIncidencia(s, QStringLiteral("other"), 1, 0, 0, at(2020, 1, 1, 15), 60, limits);
    ASSERT_EQ(s.NumIncidencias, 6);
    EXPECT_EQ(s.Incidencias[0].Texto, QStringLiteral("Hr (85.5%) >80%"));
    EXPECT_EQ(s.Incidencias[1].Texto, QStringLiteral("Hr (84.5%) >80%"));
    EXPECT_EQ(s.Incidencias[2].Texto, QStringLiteral("Temperature (41.2°C) >40"));
    EXPECT_EQ(s.Incidencias[3].Texto, QStringLiteral("Temperature (47°C) >35 + 10"));
    EXPECT_EQ(s.Incidencias[4].Texto, QStringLiteral("Dewpoint(18.4) > Wall Temperature (17.6)"));
    EXPECT_EQ(s.Incidencias[5].Texto, QString());
    // A value far outside the integer range has to come out in exponent form, which shows that the
    // text is not made through a whole number.
    RegistrarIncidencia(s, QStringLiteral("TEMPERATURA"), 1e30, 0, 0, at(2020, 1, 1, 16), 60, limits);
    EXPECT_EQ(s.Incidencias[6].Texto, QStringLiteral("Temperature (1e+30°C) >40")) << "never a wrapped whole number";
    // A value just over its limit never reads as the limit.
    const struct { const char *kind; double value; const char *text; } overLimit[] = {
        {"TEMPERATURA", 40.2, "Temperature (40.2°C) >40"}, {"TEMPERATURA", 40.04, "Temperature (40.04°C) >40"},
        {"TEMPERATURA2", 45.3, "Temperature (45.3°C) >35 + 10"}, {"HUMEDAD", 80.4, "Hr (80.4%) >80%"},
        {"TEMPERATURA", -0.001, "Temperature (0°C) >40"}};
    // One decimal is enough for 40.2, but 40.04 needs two, because 40.0 would look like the limit
    // it exceeds. At the other end -0.001 is shown as 0 and not as -0.
    for (const auto &c : overLimit) {
        RegistrarIncidencia(s, QLatin1String(c.kind), c.value, 0, 0, at(2020, 1, 1, 17), 60, limits);
        EXPECT_EQ(s.Incidencias.back().Texto, QString::fromUtf8(c.text));
    }
    // Drops the entries that the loop added. The list and NumIncidencias describe the same thing
    // and are changed together here and below, since the table is filled from both.
    s.Incidencias.resize(7);
    s.NumIncidencias = 7;

    Workbook indoor;
    indoor.setSheetCount(4);
    s.NumIncidencias = 150;
    // The 143 new entries are copies of the first incident. Incident i goes to row i + 3, so the
    // last one, index 149, is expected in row 152 with the humidity text.
    s.Incidencias.resize(150, s.Incidencias[0]);
    RellenarTablaIncidencias(s, indoor);
    EXPECT_EQ(text(indoor, 3, 152, 19), QStringLiteral("Hr (85.5%) >80%"));
    // A shorter list into the same workbook: three incidents fill rows 3 to 5, so row 6, which
    // held the fourth incident, and row 152 have to be emptied by the new filling.
    s.Incidencias.resize(3);
    s.NumIncidencias = 3;
    RellenarTablaIncidencias(s, indoor);
    EXPECT_EQ(text(indoor, 3, 3, 17), at(2020, 1, 1, 10).generalText());
    // Durations are kept in seconds and shown in minutes: 300 s gives 5 and 90 s gives 1.5, so the
    // fraction is not cut off.
    EXPECT_EQ(text(indoor, 3, 3, 18), QStringLiteral("5"));
    EXPECT_EQ(text(indoor, 3, 4, 18), QStringLiteral("1.5"));
    EXPECT_EQ(text(indoor, 3, 6, 19), QString());
    EXPECT_EQ(text(indoor, 3, 152, 19), QString()); // left from the longer list
}

TEST(SampleStates, warningsAlarmsAndIncidentsByTest)
{
    // The order of the four texts is Tid, Tmax, Tp and Tc: warning temperature, alarm temperature,
    // the seconds the warning has to wait, and the limit used by test 4.
    const LimitesPrueba limits = limitesDe(QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("60"),
                                           QStringLiteral("35"));
    // Test 3: 36 for two minutes warns once Tp has passed, then 41, 41, 30.
    AnalisisUSB s;
    s.PasoMuestra = 60;
    const double temps[] = {36, 36, 41, 41, 30};
    // States are 1 for normal, 2 for warning and 3 for alarm. The first 36 is over 35 but has
    // lasted no time yet, so it stays at 1; the second comes 60 s later and reaches Tp. 41 is over
    // 40 and raises the alarm at once, without waiting.
    const qint32 states[] = {1, 2, 3, 3, 1};
    for (int i = 0; i < 5; ++i) {
        EvaluarEstadoMuestra(s, 3, limits, at(2020, 1, 1, 10, i), temps[i], 50, 10, 0);
        EXPECT_EQ(s.EstadoPrueba, states[i]) << i;
    }
    // A sample counts for PasoMuestra seconds: two at 41 °C give 120 s of alarm and one warning
    // sample gives 60 s. Flags such as HayAlarma use -1 for true, not 1.
    EXPECT_EQ(s.TiempoAlarma, 120);
    EXPECT_EQ(s.TiempoAviso, 60);
    EXPECT_EQ(s.HayAlarma, -1);
    // The incident is written when the alarm ends, here by the sample at 30 °C. It keeps the time
    // of the first alarm sample, 10:02, and not the time at which it was closed. The assertion on
    // the count protects the index accesses that follow.
    ASSERT_EQ(s.NumIncidencias, 1);
    EXPECT_EQ(s.Incidencias[0].Inicio, at(2020, 1, 1, 10, 2));
    EXPECT_EQ(s.Incidencias[0].Duracion, 120);
    EXPECT_EQ(s.Incidencias[0].Valor, 41);

    // The overheating timer restarts below the floor: 36, 30, 36 never warns.
    AnalisisUSB t;
    t.PasoMuestra = 60;
    // The two warm samples are separated by a cool one, so neither reaches the 60 s of Tp. If the
    // timer merely paused at 30 °C, the last 36 would warn.
    for (double v : {36.0, 30.0, 36.0})
        EvaluarEstadoMuestra(t, 3, limits, at(2020, 1, 1), v, 50, 10, 0);
    EXPECT_EQ(t.HayAviso, 0);

    // Test 4 with Tc 35.
    const struct
    {
        double ti;
        // Seconds already spent in the current state, set directly instead of feeding many
        // samples. The wait applies to the warning band only: 45 °C warns with 600 s behind it but
        // is normal with 0, while 45.01 °C is over Tc + 10 = 45 and raises the alarm with no
        // waiting time.
        double timer;
        qint32 state;
    } test4[] = {{40, 600, 1}, {40.5, 600, 2}, {45, 600, 2}, {45, 0, 1}, {45.01, 0, 3}};
    for (const auto &c : test4) {
        AnalisisUSB u;
        u.PasoMuestra = 60;
        u.TiempoEstadoActual = c.timer;
        EvaluarEstadoMuestra(u, 4, limits, at(2020, 1, 1), c.ti, 50, 10, 0);
        EXPECT_EQ(u.EstadoPrueba, c.state) << c.ti << " " << c.timer;
    }

    // Test 5: humidity and the dew point against the wall.
    const std::pair<double, qint32> hums[] = {{60, 1}, {60.01, 2}, {80, 2}, {80.01, 3}};
    // The limits themselves belong to the milder state: 60 % is normal and 80 % is still a
    // warning. No waiting time is involved here, as a single sample into a fresh state already
    // gives 2 or 3.
    for (const auto &[h, state] : hums) {
        AnalisisUSB u;
        EvaluarEstadoMuestra(u, 5, limits, at(2020, 1, 1), 20, h, 0, 0);
        EXPECT_EQ(u.EstadoPrueba, state) << h;
    }
    // The wall is at 20 °C. A dew point more than 5 degrees below it is normal, from there up to
    // the wall temperature it is a warning, and above the wall it is an alarm. The result is kept
    // in EstadoRocio, apart from the humidity state in EstadoPrueba.
    const std::pair<double, qint32> dews[] = {{15, 1}, {15.5, 2}, {20, 2}, {20.5, 3}, {0, 1}};
    for (const auto &[d, state] : dews) {
        AnalisisUSB u;
        EvaluarEstadoMuestra(u, 5, limits, at(2020, 1, 1), 20, 50, d, 20);
        EXPECT_EQ(u.EstadoRocio, state) << d;
    }
    AnalisisUSB w;
    w.PasoMuestra = 60;
    // Five alarm samples of 85 to 89 %, one minute apart, form a single incident of 5 x 60 = 300
    // s. It starts with the first sample but reports the highest value, 89.
    for (int m = 0; m < 5; ++m)
        EvaluarEstadoMuestra(w, 5, limits, at(2020, 1, 1, 10, m), 20, 85 + m, 0, 0);
    EvaluarEstadoMuestra(w, 5, limits, at(2020, 1, 1, 10, 5), 20, 70, 0, 0); // a warning ends it
    ASSERT_EQ(w.NumIncidencias, 1);
    EXPECT_EQ(w.Incidencias[0].Inicio, at(2020, 1, 1, 10));
    EXPECT_EQ(w.Incidencias[0].Duracion, 300);
    EXPECT_EQ(w.Incidencias[0].Valor, 89);

    // Project types 1 and 2 have no states. The values passed would raise an alarm under the other
    // tests, so the zeros show that the type is what decides.
    for (qint32 tipo : {1, 2}) {
        AnalisisUSB u;
        EvaluarEstadoMuestra(u, tipo, limits, at(2020, 1, 1), 90, 99, 50, 10);
        EXPECT_EQ(u.EstadoPrueba, 0);
        EXPECT_EQ(u.NumIncidencias, 0);
    }
}

TEST(Verdict, redAmberOrGreenByTest)
{
    // The expected strings are looked up in the loaded text table, so it has to be in place before
    // the first verdict is formed.
    loadEnglishTexts();
    AnalisisUSB s;
    // A state without any flag set gives the green light for test 4, with its own recommendation
    // and without the second icon.
    Veredicto v = veredictoAnalisis(4, s);
    EXPECT_TRUE(v.mostrarSemaforo);
    EXPECT_EQ(v.Lbl_Semafaro, Cargar_Texto(10228));
    EXPECT_EQ(v.Lbl_Recomendaciones, Cargar_Texto(10238));
    EXPECT_FALSE(v.Image_Icono2);
    EXPECT_TRUE(v.imagen.endsWith(QStringLiteral("semaforo_verde.gif"), Qt::CaseInsensitive));

    s.HayAviso = -1;
    s.TiempoAviso = 3600;
    v = veredictoAnalisis(3, s);
    // The time at risk is added on a line of its own after the text of the light. One hour is
    // still written in seconds.
    EXPECT_EQ(v.Lbl_Semafaro, Cargar_Texto(10229) + QStringLiteral("\r\nTime when there is a risk: 3600 seconds"));
    EXPECT_EQ(v.Lbl_Recomendaciones, Cargar_Texto(10235));
    EXPECT_TRUE(v.Image_Icono2);

    const struct
    {
        double alarm, dew;
        const char *time;
    } red[] = {{600, 900, "900"}, {900, 600, "900"}, {700, 700, "700"}};
    // With both the humidity and the dew point in alarm, the longer of the two times is shown and
    // they are not added: 600 and 900 give 900 in either order, and two times of 700 give 700.
    for (const auto &c : red) {
        AnalisisUSB u;
        u.HayAlarma = u.HayAlarmaRocio = -1;
        u.TiempoAlarma = c.alarm;
        u.TiempoAlarmaRocio = c.dew;
        v = veredictoAnalisis(5, u);
        EXPECT_TRUE(v.Lbl_Semafaro.startsWith(Cargar_Texto(10230)));
        EXPECT_TRUE(v.Lbl_Semafaro.contains(Cargar_Texto(10081) + u' ' + QString::fromLatin1(c.time) + u' '));
        EXPECT_EQ(v.Lbl_Recomendaciones, Cargar_Texto(10244));
    }
    // Long times in hours, or days and hours.
    const std::pair<double, const char *> times[] = {{5400, "5400 seconds"}, {10800, "3 hours"}, {19800, "5.5 hours"},
                                                     {172799, "48 hours"}, {172800, "2 days"}, {7302480, "84 days 12 hours"}};
    // Below two days the time is given in hours with a decimal where needed: 19800 s is 5.5 hours,
    // and 172799 s rounds to 48 hours. From 172800 s on it is split into days and whole hours:
    // 7302480 s is 84 days and 44880 s, which is 12.47 hours and shown as 12.
    for (const auto &[seconds, shown] : times) {
        AnalisisUSB u;
        u.HayAlarma = -1;
        u.TiempoAlarma = seconds;
        EXPECT_TRUE(veredictoAnalisis(3, u).Lbl_Semafaro.endsWith(QStringLiteral("\r\nTime when there is a risk: ") + QLatin1String(shown)))
            << veredictoAnalisis(3, u).Lbl_Semafaro.toStdString();
    }
    // Type 2 has a verdict without a traffic light: the recommendation and the icon are set, the
    // light is hidden. Type 1 has no verdict at all, which fijado tells.
    v = veredictoAnalisis(2, AnalisisUSB());
    EXPECT_FALSE(v.mostrarSemaforo);
    EXPECT_EQ(v.Lbl_Recomendaciones, Cargar_Texto(10232));
    EXPECT_TRUE(v.Image_Icono2);
    EXPECT_FALSE(veredictoAnalisis(1, AnalisisUSB()).fijado);
}

namespace {
// Builds the inputs from the project type and the two list positions. A position above 0 is a
// logger, 0 is the NO entry and -1 means nothing chosen. Type 1 hides the inside list and type 3
// the outside one, yet their positions are still passed on, so a check has to look at the
// visibility too.
EntradasAnalisis entradas(qint32 tipo, int inside, int outside)
{
    EntradasAnalisis e;
    e.tipoProyecto = tipo;
    e.listas[0] = {tipo != 1, inside, inside > 0 ? QStringLiteral("IN#1") : QStringLiteral("NO")};
    e.listas[1] = {tipo != 3, outside, outside > 0 ? QStringLiteral("OUT#2") : QStringLiteral("NO")};
    // The first two pickers are the first and last day, the other two the daily time window.
    // 86399/86400 of a day is 23:59:59, so the window covers the whole day.
    e.pickers = {at(2020, 1, 1), at(2020, 1, 2), DateTime(), DateTime(86399.0 / 86400.0)};
    return e;
}
// The analysis inputs as the window hands them over after a choice of loggers.
EntradasAnalisis entradasDe(qint32 tipo, const VentanaLoggers &v)
{
    EntradasAnalisis e;
    e.tipoProyecto = tipo;
    e.listas = v.listas;
    e.marcadores = v.marcador;
    // Just the two date pickers are taken from the window; the times in places 2 and 3, and the
    // limit fields, keep the defaults of EntradasAnalisis.
    e.pickers[0] = v.pickers[0].value;
    e.pickers[1] = v.pickers[1].value;
    return e;
}
} // namespace

TEST(AnalyseCommand, checksInTheirOrder)
{
    AnalisisUSB s;
    const struct
    {
        EntradasAnalisis e;
        int message;
    } cases[] = {
        {entradas(2, -1, -1), 10065},
        {entradas(2, 0, 0), 10065},
        {entradas(1, -1, -1), 10065},
        {entradas(3, 0, 1), 10065},
        {entradas(3, 1, 1), 0}, // the hidden outside list is not compared
        {entradas(2, 1, 1), 10066},
        {entradas(4, 1, 2), 0},
        {entradas(4, 0, 2), 10065},
        {entradas(2, 1, 0), 10105},
        {entradas(5, 1, -1), 10105},
    };
    // 0 means that the analysis may go on; other numbers are the text to show. A required logger
    // that is not chosen gives 10065, the same position in both lists 10066, and a type that needs
    // a partner without one 10105. Type 4 accepts an inside logger alone as long as NO was picked
    // for the outside.
    for (const auto &c : cases)
        EXPECT_EQ(comprobarEntradasAnalisis(c.e, s), c.message) << c.e.tipoProyecto;

    EntradasAnalisis e = entradas(2, 1, 2);
    // The same first and last day is a valid period of one day. One second more on the start
    // already puts it after the end.
    e.pickers[1] = e.pickers[0];
    EXPECT_EQ(comprobarEntradasAnalisis(e, s), 0);
    e.pickers[0] = e.pickers[1].addSeconds(1);
    EXPECT_EQ(comprobarEntradasAnalisis(e, s), 10100);
    e = entradas(2, 1, 2);
    // Only the time of day of these two pickers is compared. The dates make the second one later,
    // but 22:00 to 06:00 would run over midnight and is refused.
    e.pickers[2] = at(2020, 1, 1, 22); // over midnight, although a later day
    e.pickers[3] = at(2020, 1, 3, 6);
    EXPECT_EQ(comprobarEntradasAnalisis(e, s), 10101);
    e = entradas(2, 1, 2);
    // Loggers that record at different intervals cannot be paired. The next check shows that the
    // rule is skipped for type 3, which does not use the outside logger.
    s.PasoSegundosInterno = 60;
    s.PasoSegundosExterno = 120;
    EXPECT_EQ(comprobarEntradasAnalisis(e, s), 10102);
    EXPECT_EQ(comprobarEntradasAnalisis(entradas(3, 1, 2), s), 0);
    // Clears the unequal intervals, which would otherwise stay in the state for the checks that
    // follow.
    s = AnalisisUSB();
    const struct
    {
        const char *tid, *tmax, *tp;
        int message;
    } limits[] = {{"45", "40", "60", 10103}, {"40", "40", "60", 0}, {"35", "40", "", 10104}, {"0", "0", "60", 10104}};
    // The warning temperature may equal the alarm temperature but not exceed it. An empty field or
    // a zero counts as missing and gives 10104, so two equal zeros do not pass although their
    // order is right.
    for (const auto &c : limits) {
        e = entradas(3, 1, -1);
        e.Fld_Tid = QString::fromLatin1(c.tid), e.Fld_Tmax = QString::fromLatin1(c.tmax), e.Fld_Tp = QString::fromLatin1(c.tp);
        EXPECT_EQ(comprobarEntradasAnalisis(e, s), c.message) << c.tid << " " << c.tmax;
    }
    e = entradas(5, 1, 2);
    // The two loggers carry different markers, which is refused even though the positions and the
    // limits are in order.
    e.marcadores = {QStringLiteral("0"), QStringLiteral("1")};
    EXPECT_EQ(comprobarEntradasAnalisis(e, s), 10106);
}

TEST(AnalyseCommand, planByProjectType)
{
    const QString root = QStringLiteral("/data/");
    const struct
    {
        EntradasAnalisis e;
        bool in, out, pair;
        std::array<bool, 3> tabs;
        int click;
        bool power;
    } cases[] = {
        {entradas(1, -1, 2), false, true, false, {false, true, false}, 1, false},
        {entradas(2, 1, 2), true, true, true, {true, true, true}, 2, true},
        {entradas(3, 1, -1), true, false, false, {true, false, false}, 0, false},
        {entradas(4, 1, 2), true, true, true, {true, true, false}, 0, false},
        {entradas(4, 1, 0), true, false, false, {true, false, false}, 0, false},
        {entradas(5, 1, 2), true, true, true, {true, true, false}, 0, true},
    };
    // The folder is the root followed by the part of the list text before the number sign, so IN#1
    // gives /data/IN. A side that is not used has an empty folder. Pairing needs both sides: type
    // 4 with NO for the outside gets the plan of an inside logger alone, with one tab instead of
    // two.
    for (const auto &c : cases) {
        const PlanAnalisis p = planAnalisis(c.e, root);
        EXPECT_TRUE(p.analiza);
        EXPECT_EQ(p.carpetaInterno, c.in ? QStringLiteral("/data/IN") : QString()) << c.e.tipoProyecto;
        EXPECT_EQ(p.carpetaExterno, c.out ? QStringLiteral("/data/OUT") : QString()) << c.e.tipoProyecto;
        EXPECT_EQ(p.emparejar, c.pair) << c.e.tipoProyecto;
        EXPECT_EQ(p.pestanas, c.tabs) << c.e.tipoProyecto;
        EXPECT_EQ(p.pestanaPulsada, c.click) << c.e.tipoProyecto;
        EXPECT_EQ(p.graficoPotencia, c.power) << c.e.tipoProyecto;
        EXPECT_EQ(p.ocultarHumedades, c.e.tipoProyecto >= 2 && c.e.tipoProyecto <= 4);
    }
    // The flags are indexed by the column number itself, starting at 1. Collecting the visible
    // ones makes a mismatch show up as a list of columns.
    auto visible = [&](qint32 tipo) {
        const PlanAnalisis p = planAnalisis(entradas(tipo, 1, 2), root);
        QList<int> cols;
        for (int c = 1; c <= 20; ++c)
            if (p.columnaVisibleHoja3[std::size_t(c)])
                cols.append(c);
        return cols;
    };
    EXPECT_EQ(visible(2), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(visible(5), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(visible(1).size(), 16);
}

namespace {
// Evaluates single files without the driver. State, result sheets and the list of bad lines are
// members, so several calls of run() in one test add up like the files of one analysis. prompts is
// declared before scoped because members are destroyed in reverse order and scoped refers to it.
class Evaluation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadEnglishTexts();
        // Day rows are written to sheet 2 and the tables to the sheets after it, so the sheets
        // have to exist before a file is evaluated.
        indoor.setSheetCount(4);
        outdoor.setSheetCount(4);
        // A period of a hundred years with a full daily window, so that no sample is left out
        // unless a test narrows it.
        params.ventana = {at(2000, 1, 1), at(2100, 1, 1), DateTime(), DateTime(86399.0 / 86400.0)};
    }
    void run(const QString &in, const QString &out, bool pair)
    {
        ProcesarFicheroDatalogger(state, params, in, out, pair, indoor, outdoor, bad);
    }
    LoggerFolders folders;
    AnalisisUSB state;
    ParametrosAnalisis params;
    Workbook indoor, outdoor;
    BadLines bad;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};
} // namespace

TEST_F(Evaluation, pairsInsideSamplesWithTheOutsideValuesAtTheirTime)
{
    const QString d = QStringLiteral("01/03/2020");
    const QString out = folders.write(QStringLiteral("OUT"), QStringLiteral("a.TXT"),
                                      {sample(d, QStringLiteral("10:00:00"), 20), sample(d, QStringLiteral("10:01:00"), 22),
                                       sample(d, QStringLiteral("10:02:00"), 22)});
    const QString in = folders.write(QStringLiteral("IN"), QStringLiteral("a.TXT"),
                                     {sample(d, QStringLiteral("09:59:00"), 90), sample(d, QStringLiteral("10:00:00"), 35),
                                      sample(d, QStringLiteral("10:00:30"), 35), sample(d, QStringLiteral("10:01:00"), 34),
                                      sample(d, QStringLiteral("10:05:00"), 40)});
    params.tipoProyecto = 2;
    state.PasoSegundosInterno = 60;
    state.PasoMuestra = 60;
    // Power is k x S x the temperature difference, here 5.5 x 2 = 11 W per degree. The largest
    // difference of 18 degrees gives 198 W.
    state.CoeficienteK = 5.5;
    state.SuperficieEfectiva = 2;
    run(in, out, true);
    // 09:59 is earlier than the outside recording: skipped. 10:05 takes the last pairing (22).
    EXPECT_EQ(state.TempMaxInterior.valor, 40);
    // The inside maximum is 40 and not 90, as the sample at 09:59 has no outside value to pair
    // with and is left out of the extremes too.
    EXPECT_EQ(state.TempMinInterior.valor, 34);
    EXPECT_EQ(state.IncrementoMax.valor, 18);
    EXPECT_EQ(state.IncrementoMax.fecha, at(2020, 3, 1, 10, 5));
    // The mean difference compares the averages of two neighbouring samples. For 10:01 and 10:05
    // this is 37 - 22 = 15, which beats 14.5 and 13 of the pairs before it.
    EXPECT_DOUBLE_EQ(state.IncrementoMedioMax.valor, (40 + 34) / 2.0 - (22 + 22) / 2.0);
    // The row counters point to the next free row. Row 1 is the heading, so they start at 2 and
    // stand at 3 after one file.
    EXPECT_EQ(state.FilaIndoor, 3);
    EXPECT_EQ(state.FilaOutdoor, 3);
    EXPECT_EQ(text(indoor, 2, 2, 1), at(2020, 3, 1).generalText());
    EXPECT_EQ(text(indoor, 2, 2, 12), QStringLiteral("18"));
    EXPECT_EQ(text(indoor, 2, 2, 14), QStringLiteral("22"));
    // Line 10 (09:59) was skipped; the four samples from line 11 count, 60 s each, and their
    // powers (165, 154 at 21 °C interpolated, 132, 198 W) all lie from 0 up to 500 W.
    EXPECT_DOUBLE_EQ(sum(state.HistogramaInterior.HorasTemperaturaMax), 4 / 60.0);
    EXPECT_DOUBLE_EQ(state.HistogramaInterior.HorasPotencia[1], 4 / 60.0);
    // The outside hours count each outside sample once.
    EXPECT_DOUBLE_EQ(sum(state.HistogramaExterior.HorasTemperaturaMax), 3 / 60.0);
    // A sample skipped for want of an outside value is a good line, so it must not be reported as
    // a bad one.
    EXPECT_TRUE(bad.isEmpty());
}

TEST_F(Evaluation, powerAndSmoothingOverThreeSamples)
{
    const QString d = QStringLiteral("01/03/2020");
    QStringList inLines, outLines;
    const double ti[] = {30, 34, 35};
    const double te[] = {20, 24, 25};
    for (int i = 0; i < 3; ++i) {
        const QString time = QStringLiteral("10:0%1:00").arg(i);
        inLines.append(sample(d, time, ti[i]));
        outLines.append(sample(d, time, te[i]));
    }
    const QString in = folders.write(QStringLiteral("IN"), QStringLiteral("a.TXT"), inLines);
    const QString out = folders.write(QStringLiteral("OUT"), QStringLiteral("a.TXT"), outLines);
    params.tipoProyecto = 2;
    state.PasoSegundosInterno = 60;
    // One hour per sample instead of the minute that lies between the lines, so that the number of
    // counted samples can be read directly from the hours.
    state.PasoMuestra = 3600;
    state.CoeficienteK = 5.5;
    state.SuperficieEfectiva = 2;
    run(in, out, true);
    // Lines 11 and 12 count, P = 110 W each; the mean of line 12 is (35 + 34) / 2 - (25 + 24) / 2 = 10,
    // so Pm = 110 W; line 11 forms no mean (line 10 was not counted).
    EXPECT_DOUBLE_EQ(state.HistogramaInterior.HorasPotencia[1], 2);
    EXPECT_DOUBLE_EQ(state.HistogramaInterior.HorasPotenciaMedia[1], 2);
    EXPECT_DOUBLE_EQ(state.IncrementoMedioMax.valor, 10);
    EXPECT_EQ(state.IncrementoMedioMax.fecha, at(2020, 3, 1, 10, 2));

    AnalisisUSB smooth;
    smooth.PasoMuestra = 60;
    params.tipoProyecto = 4;
    // With promedio set, a value is averaged with the smoothed value before it, not with the raw
    // one: 34 becomes (30 + 34) / 2 = 32, and 38 becomes (32 + 38) / 2 = 35. Raw neighbours would
    // give 36 as the maximum.
    params.promedio = true;
    const QString avg = folders.write(QStringLiteral("AVG"), QStringLiteral("a.TXT"),
                                      {sample(d, QStringLiteral("10:00:00"), 30), sample(d, QStringLiteral("10:01:00"), 30),
                                       sample(d, QStringLiteral("10:02:00"), 34), sample(d, QStringLiteral("10:03:00"), 38)});
    ProcesarFicheroDatalogger(smooth, params, avg, QString(), false, indoor, outdoor, bad);
    EXPECT_DOUBLE_EQ(smooth.TempMaxInterior.valor, 35); // 30, 30, 32, 35
    EXPECT_DOUBLE_EQ(smooth.HistogramaInterior.HorasTemperaturaMax[2], 1 / 60.0); // 30 (line 11)
    EXPECT_DOUBLE_EQ(smooth.HistogramaInterior.HorasTemperaturaMax[3], 2 / 60.0); // 32, 35
}

// The charts draw the rows: every file with a sample analysed gets one, a file of one sample
// too (on either side), a file without a sample in the period none.
TEST_F(Evaluation, everyFileWithAnAnalysedSampleGetsARow)
{
    const QString ten = folders.write(QStringLiteral("OUT"), QStringLiteral("a.TXT"),
                                      samplesFrom(QStringLiteral("01/03/2020"), 0, 10, 60));
    const QString one = folders.write(QStringLiteral("OUT"), QStringLiteral("b.TXT"),
                                      samplesFrom(QStringLiteral("02/03/2020"), 0, 1, 60, 21));
    run(QString(), ten, false);
    EXPECT_EQ(state.FilaOutdoor, 3);
    EXPECT_DOUBLE_EQ(state.PasoMuestra, 60); // measured between two real samples
    // All ten outside samples count, the first included, unlike on the inside where the first line
    // of a file adds no hours.
    EXPECT_DOUBLE_EQ(sum(state.HistogramaExterior.HorasHumedad), 10 / 60.0);
    // A file with a single sample has no interval of its own to measure. It still gets the next
    // row, where its one value is the maximum.
    run(QString(), one, false);
    EXPECT_EQ(state.FilaOutdoor, 4);
    EXPECT_EQ(text(outdoor, 2, 3, 1), at(2020, 3, 2).generalText());
    EXPECT_EQ(text(outdoor, 2, 3, 3), QStringLiteral("21"));

    const QString inside = folders.write(QStringLiteral("IN"), QStringLiteral("b.TXT"),
                                         samplesFrom(QStringLiteral("02/03/2020"), 0, 1, 60, 31));
    run(inside, QString(), false);
    EXPECT_EQ(state.FilaIndoor, 3);
    EXPECT_EQ(text(indoor, 2, 2, 3), QStringLiteral("31"));
    // The same file again, now outside the period: the counter must stay where it was, or an empty
    // row would appear in the charts.
    params.ventana = {at(2021, 1, 1), at(2021, 2, 1), DateTime(), DateTime(86399.0 / 86400.0)};
    run(inside, QString(), false);
    EXPECT_EQ(state.FilaIndoor, 3) << "no sample in the period, no row";
}

TEST_F(Evaluation, wallTemperatureInTheHumidityTest)
{
    const QString d = QStringLiteral("01/03/2020");
    const QString in = folders.write(QStringLiteral("IN"), QStringLiteral("a.TXT"),
                                     {sample(d, QStringLiteral("10:00:00"), 30), sample(d, QStringLiteral("10:01:00"), 30)});
    const QString out = folders.write(QStringLiteral("OUT"), QStringLiteral("a.TXT"),
                                      {sample(d, QStringLiteral("10:00:00"), 10), sample(d, QStringLiteral("10:01:00"), 10)});
    params.tipoProyecto = 5;
    state.PasoSegundosInterno = 60;
    run(in, out, true);
    // The wall is halfway between inside and outside: (30 + 10) / 2 = 20 °C, written to column 6
    // of the day row.
    EXPECT_EQ(text(indoor, 2, 2, 6), QStringLiteral("20"));
}

// Bad lines are named by the file's own samples in the period: an outside sample at the
// period's very last second is inside it; an outside file without one is not named, whatever
// the inside file of that day holds.
TEST_F(Evaluation, badLinesAreNamedByTheFilesOwnSamplesInThePeriod)
{
    const QString d = QStringLiteral("01/03/2020");
    // The unreadable value stands at 10:00:30, inside the period. Whether its file is named
    // depends on the good samples beside it, which is what the two cases vary.
    const QString bad1 = QStringLiteral("01/03/2020;10:00:30;ERR;0;50;0;10");
    params.ventana = {at(2020, 3, 1), at(2020, 3, 1, 23, 59, 59), DateTime(), DateTime(86399.0 / 86400.0)};
    params.tipoProyecto = 4;
    state.PasoSegundosInterno = state.PasoSegundosExterno = 60;
    const QString inside = folders.write(QStringLiteral("IN"), QStringLiteral("a.TXT"), samplesFrom(d, 36000, 10, 60, 30));
    struct Case
    {
        const char *what;
        QStringList outside;
        bool named;
    };
    const Case cases[] = {
        {"a sample at the period's last second", {bad1, sample(d, QStringLiteral("23:59:59"), 27)}, true},
        {"no sample of the period", {bad1, sample(QStringLiteral("02/03/2020"), QStringLiteral("00:00:00"), 27)}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The list of bad lines grows from call to call, so it is emptied before a case. The
        // outside file is written again under the same name.
        bad = BadLines();
        const QString outside = folders.write(QStringLiteral("OUT"), QStringLiteral("a.TXT"), c.outside);
        run(inside, outside, true);
        EXPECT_EQ(bad.files.contains(outside), c.named) << bad.listText().toStdString();
        // The inside file has samples in the period but no bad line, so it must not be named along
        // with its partner.
        EXPECT_FALSE(bad.files.contains(inside));
    }
    // The other way round: the inside file has no sample in the period, the outside one has.
    const QString early = folders.write(QStringLiteral("IN"), QStringLiteral("b.TXT"),
                                        samplesFrom(QStringLiteral("28/02/2020"), 0, 10, 60, 30));
    const QString outside = folders.write(QStringLiteral("OUT"), QStringLiteral("b.TXT"),
                                          {bad1, sample(d, QStringLiteral("23:59:59"), 27)});
    bad = BadLines();
    // Nothing can be paired here, as the inside samples are from the day before the period. The
    // outside file is still judged by its own sample at 23:59:59 and named.
    run(early, outside, true);
    EXPECT_TRUE(bad.files.contains(outside)) << bad.listText().toStdString();
}

// A time at risk whose hours round to a whole day carries into the days.
TEST(Verdict, aTimeAtRiskWhoseHoursRoundToADayCarries)
{
    loadEnglishTexts();
    LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString days = Texts::require(10078), hours = Texts::require(31421);
    // Hours are rounded before the split is shown. 23.7 hours round to 24 and become a further
    // day, 23.4 stay 23 hours, and the 1000 s after three full days are 0.3 hours, which round to
    // zero and leave the days alone.
    const struct { double seconds; QString shown; } cases[] = {
        {3 * 86400.0 - 1000, QStringLiteral("3 ") + days},           // 2 days 23.7 hours
        {3 * 86400.0 - 2000, QStringLiteral("2 %1 23 %2").arg(days, hours)}, // 2 days 23.4 hours
        {3 * 86400.0 + 1000, QStringLiteral("3 ") + days},
    };
    for (const auto &c : cases) {
        const QString text = veredictoGuardado(3, 3, c.seconds).Lbl_Semafaro;
        EXPECT_TRUE(text.endsWith(u' ' + c.shown)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(" 24 "))) << text.toStdString();
    }
}

namespace {
// Runs whole folders instead of single files. It keeps the fixture's state and sheets and adds the
// reset and the limits that an analysis starts with.
class Driver : public Evaluation
{
protected:
    ResultadosAnalisis analyse(qint32 tipo, const QString &in, const QString &out, bool pair)
    {
        params.tipoProyecto = tipo;
        params.limites = limitesDe(QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("35"));
        // Has to come before the dates are set, since it starts the analysis values afresh. The k
        // and S that a test puts into the state beforehand survive it, as the power test with k
        // 100 and S 10 relies on.
        ReinicializarValores(state, indoor);
        // A period of one instant, widened by the evaluated samples.
        state.FechaInicioAnalisis = state.FechaFinalAnalisis = at(2020, 3, 1, 0, 10);
        return AnalizarDataloggers(state, params, in.isEmpty() ? QString() : folders.folder(in),
                                   out.isEmpty() ? QString() : folders.folder(out), pair, indoor, outdoor);
    }
};
} // namespace

TEST_F(Driver, aMissingPartnerDayOnEitherSideIsLeftOutAndNamed)
{
    // Three days: 30 April exists on both sides, 1 May just outside and 2 May just inside. One
    // pair is therefore left to evaluate.
    for (const char *day : {"30-04-2020", "01-05-2020", "02-05-2020"}) {
        const QString name = QString::fromLatin1(day) + QStringLiteral(".TXT");
        const QString date = QString::fromLatin1(day).replace(u'-', u'/');
        if (QLatin1String(day) != QLatin1String("01-05-2020"))
            folders.write(QStringLiteral("IN"), name, samplesFrom(date, 0, 30, 60, 30));
        if (QLatin1String(day) != QLatin1String("02-05-2020"))
            folders.write(QStringLiteral("OUT"), name, samplesFrom(date, 0, 30, 60, 20));
    }
    state.PasoSegundosInterno = state.PasoSegundosExterno = 60;
    const ResultadosAnalisis r = analyse(2, QStringLiteral("IN"), QStringLiteral("OUT"), true);
    // The files without a partner are listed inside first, then outside, which is why 2 May comes
    // before 1 May. The file count and the row counter include the complete pair alone.
    EXPECT_EQ(r.sinPareja, (QStringList{QStringLiteral("02-05-2020.TXT"), QStringLiteral("01-05-2020.TXT")}));
    EXPECT_EQ(state.NumFicherosInterno, 1);
    EXPECT_EQ(state.FilaIndoor, 3);
    EXPECT_EQ(r.fld_td_max.texto, QStringLiteral("30"));
    EXPECT_EQ(r.fld_te_min.texto, QStringLiteral("20"));
    EXPECT_EQ(r.Fld_Power_Max.texto, QStringLiteral("0")); // k and S are 0 here
}

TEST_F(Driver, filesGoInTheDateOrderOfTheirNamesAndAnAlarmAcrossMidnightIsOneIncident)
{
    // 31 May 22:00 - 1 June 02:00 at 45 °C, in two files; one more stretch still open at the end.
    QStringList may = samplesFrom(QStringLiteral("31/05/2020"), 20 * 3600, 120, 60, 30);
    QStringList hot = samplesFrom(QStringLiteral("31/05/2020"), 22 * 3600, 120, 60, 45);
    // The May file has 120 minutes at 30 °C from 20:00 and 120 minutes at 45 °C from 22:00 to
    // midnight. The June file goes on at 45 °C until 02:00, cools down for an hour and ends with
    // five samples at 42 °C.
    may = may.mid(0, 120) + hot;
    QStringList june = samplesFrom(QStringLiteral("01/06/2020"), 0, 120, 60, 45)
        + samplesFrom(QStringLiteral("01/06/2020"), 2 * 3600, 60, 60, 30)
        + samplesFrom(QStringLiteral("01/06/2020"), 3 * 3600, 5, 60, 42);
    // By name, 01-06-2020 sorts before 31-05-2020. In that order the alarm would be split in two
    // and the first row would be June, so the files have to be ordered by the dates in their
    // names.
    folders.write(QStringLiteral("IN"), QStringLiteral("01-06-2020.TXT"), june);
    folders.write(QStringLiteral("IN"), QStringLiteral("31-05-2020.TXT"), may);
    state.PasoSegundosInterno = 60;
    const ResultadosAnalisis r = analyse(3, QStringLiteral("IN"), QString(), false);
    // The first alarm stays open over the change of file and lasts 240 samples x 60 s = 4 hours.
    // The second has no sample after it to end it, so it is recorded by the closing step at the
    // end of the run, with 5 minutes.
    ASSERT_EQ(state.NumIncidencias, 2);
    EXPECT_EQ(state.Incidencias[0].Inicio, at(2020, 5, 31, 22));
    EXPECT_EQ(state.Incidencias[0].Duracion, 4 * 3600);
    EXPECT_EQ(state.Incidencias[1].Inicio, at(2020, 6, 1, 3));
    EXPECT_EQ(state.Incidencias[1].Duracion, 5 * 60);
    EXPECT_EQ(text(indoor, 2, 2, 1), at(2020, 5, 31).generalText());
    EXPECT_EQ(text(indoor, 3, 3, 18), QStringLiteral("240"));
    EXPECT_TRUE(r.veredicto.Lbl_Semafaro.startsWith(Cargar_Texto(10230)));
    EXPECT_EQ(r.fld_te_max.texto, QString()); // no outside logger: empty
    // 45 °C is reached again by many later samples; the time shown with the maximum is that of the
    // first one.
    EXPECT_EQ(r.fld_td_max.tooltip, at(2020, 5, 31, 22).generalText());
}

TEST_F(Driver, resetStartsEverythingAfreshAndPowerBeyondSixteenBitsIsShown)
{
    for (const char *logger : {"IN", "OUT"})
        folders.write(QString::fromLatin1(logger), QStringLiteral("01-03-2020.TXT"),
                      samplesFrom(QStringLiteral("01/03/2020"), 0, 20, 60, QLatin1String(logger) == QLatin1String("IN") ? 80 : 20));
    state.PasoSegundosInterno = state.PasoSegundosExterno = 60;
    // With 80 °C inside and 20 °C outside the power is 100 x 10 x 60 = 60000 W, more than the
    // 32767 a signed 16-bit number can hold.
    state.CoeficienteK = 100;
    state.SuperficieEfectiva = 10;
    // Leftovers as an earlier analysis would have them. If the reset missed one, the old minimum
    // of -500 W, the dew point alarm or the step of 1 s would show in the new results.
    state.PotenciaMinima = -500;
    state.HayAlarmaRocio = -1;
    state.TiempoAlarmaRocio = 99;
    state.PasoMuestra = 1;
    const ResultadosAnalisis r = analyse(2, QStringLiteral("IN"), QStringLiteral("OUT"), true);
    EXPECT_EQ(state.HayAlarmaRocio, 0);
    EXPECT_EQ(state.TiempoAlarmaRocio, 0);
    EXPECT_EQ(state.PasoMuestra, 60);
    EXPECT_EQ(state.PotenciaMinima, 0);
    EXPECT_EQ(r.Fld_Power_Max.texto, QStringLiteral("60000"));
    EXPECT_EQ(r.Fld_Power_Min.texto, QStringLiteral("60000"));
    EXPECT_EQ(r.Fld_Periodo.texto, QStringLiteral(" 0 days ; Interval: 60 seconds"));
}

TEST(AnalyseRun, endToEndIntoSheetsTwoToFour)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    loadEnglishTexts();
    LoggerFolders folders;
    // The result sheets are filled from a template in the program folder, so the folder is pointed
    // at the resources for this run and set back to empty after it.
    ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_RESOURCES_DIR));
    for (int day = 1; day <= 3; ++day) {
        const QString date = QStringLiteral("%1/03/2020").arg(day, 2, 10, QChar(u'0'));
        const QString name = QStringLiteral("%1-03-2020.TXT").arg(day, 2, 10, QChar(u'0'));
        // A full day of 1440 one-minute samples at 31, 32 and 33 °C, so a row can be recognised by
        // its maximum. The second day gets one unreadable line, which both the choice of the
        // logger and the run have to report.
        QStringList in = samplesFrom(date, 0, 1440, 60, 30 + day, 60);
        if (day == 2)
            in.insert(100, QStringLiteral("02/03/2020;bad;1;0;1;0;1"));
        folders.write(QStringLiteral("IN"), name, in, QStringLiteral("A1"));
        folders.write(QStringLiteral("OUT"), name, samplesFrom(date, 0, 1440, 60, 20, 40), QStringLiteral("B2"));
    }
    // The enclosures are global. The measures are in millimetres, while the surface is worked out
    // in metres; the count goes back to 0 at the end so that other tests do not see this
    // enclosure.
    Numero_Armarios = 1;
    Armarios[0] = Armario();
    Armarios[0].ALTO = 2000, Armarios[0].ANCHO = 1400, Armarios[0].PROFUNDO = 500;
    Armarios[0].REFERENCIA = QStringLiteral("REF1");
    Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();

    AnalisisUSB state;
    state.RutaDataloggers = folders.root;
    VentanaLoggers v;
    v.listas[0] = {true, 1, QStringLiteral("IN#A1")};
    v.listas[1] = {true, 2, QStringLiteral("OUT#B2")};
    // Choosing the logger reads its files and fills the window's pickers and markers, which the
    // inputs below are taken from. It has to succeed before the run.
    ASSERT_TRUE(Cmb_USB_Click(0, v, state, {}));
    EXPECT_EQ(prompts.texts().size(), 1); // the bad line
    // Removes the message from the choice, so that the count of 1 at the end refers to the run
    // alone.
    prompts.clear();

    EntradasAnalisis e = entradasDe(2, v);
    e.modoColocacion = 0;
    Workbook indoor, outdoor;
    int done = 0, total = 0;
    const ResultadosAnalisis r = ejecutarAnalisis(e, state, indoor, outdoor, [&](int d, int t) { done = d, total = t; });
    ProgramPaths::setProgramFolder(QString());
    EXPECT_EQ(r.mensaje, 0);
    // Progress counts files of both loggers: three days inside and three outside.
    EXPECT_EQ(done, 6);
    EXPECT_EQ(total, 6);
    EXPECT_DOUBLE_EQ(state.CoeficienteK, 5.5);
    // With the height H, width W and depth D in metres the surface is 1.8 x H x (W + D) + 1.4 x W
    // x D: 6.84 + 0.98 = 7.82 square metres.
    EXPECT_NEAR(state.SuperficieEfectiva, 1.8 * 2 * (1.4 + 0.5) + 1.4 * 1.4 * 0.5, 1e-12);
    EXPECT_EQ(state.FilaIndoor, 5);
    EXPECT_EQ(text(indoor, 2, 4, 3), QStringLiteral("33"));
    EXPECT_EQ(text(indoor, 3, 1, 1), Cargar_Texto(10131));
    EXPECT_EQ(text(indoor, 3, 3, 1), QStringLiteral("≤ 20")); // from the template
    // All hours (line 10 of each file left out) over 30 and up to 35: row 6 of the first block.
    const Cell *hours = cellAt(indoor, 3, 6, 2);
    ASSERT_NE(hours, nullptr);
    // The first line of a file adds no hours, so a day gives 1439 minutes and three days 71.95
    // hours. 31, 32 and 33 °C fall into the same range.
    EXPECT_NEAR(hours->value, 3 * 1439 / 60.0, 1e-9);
    const Cell *pct = cellAt(indoor, 3, 6, 3);
    ASSERT_NE(pct, nullptr);
    // The share is a live formula over the hours of its block. Its stored value has to be worked
    // out too, because the next checks read the value and the display text without opening the
    // workbook elsewhere.
    EXPECT_EQ(pct->formula, QStringLiteral("100*B6/SUM(B3:B10)"));
    EXPECT_NEAR(pct->value, 100, 1e-9);
    EXPECT_EQ(pct->displayText(), QStringLiteral("100.00"));
    EXPECT_EQ(cellAt(indoor, 3, 3, 3)->displayText(), QStringLiteral("0.00"));
    const Cell *power = cellAt(indoor, 4, 4, 3);
    ASSERT_NE(power, nullptr);
    // (31 - 20) x 5.5 x 7.82 = 473 W on the first day, 516 and 559 W on the others.
    EXPECT_NEAR(power->value, 100.0 / 3, 1e-9);
    // Row 4 holds 0 to 500 W with one day of three, row 5 the range above it with the other two.
    // Equal hours per day make the shares exact thirds.
    EXPECT_NEAR(cellAt(indoor, 4, 5, 3)->value, 200.0 / 3, 1e-9);
    indoor.setActiveSheet(3);
    // Type 2 shows columns 1 to 8 of sheet 3, as planned by planAnalisis, so 9 is the first hidden
    // one.
    EXPECT_TRUE(indoor.sheet().isColumnHidden(9));
    EXPECT_FALSE(indoor.sheet().isColumnHidden(8));
    EXPECT_EQ(r.Fld_Power_Max.texto, textoEntero(13 * 5.5 * state.SuperficieEfectiva));
    EXPECT_EQ(r.veredicto.Lbl_Recomendaciones, Cargar_Texto(10232));
    const QStringList texts = prompts.texts();
    ASSERT_EQ(texts.size(), 1);
    // The message names the file and, in brackets, how many of its lines could not be read.
    EXPECT_TRUE(texts.at(0).contains(QStringLiteral("02-03-2020.TXT (1)")));
    Numero_Armarios = 0;
}

TEST(AnalyseRun, theMissingPartnerMessageCountsOneFileInTheSingular)
{
    loadEnglishTexts();
    EXPECT_EQ(missingPartnerMessage({QStringLiteral("02-05-2020.TXT")}),
              QStringLiteral("1 file has no file of the same day from the other datalogger and was left out:\n02-05-2020.TXT"));
    EXPECT_EQ(missingPartnerMessage({QStringLiteral("02-05-2020.TXT"), QStringLiteral("03-05-2020.TXT")}),
              QStringLiteral("2 files have no file of the same day from the other datalogger and were left out:\n"
                             "02-05-2020.TXT\n03-05-2020.TXT"));
    QStringList many;
    // With 21 names the sentence still gives the full number, but the list stops after the
    // twentieth and ends in three dots, so that the message box stays of a readable size.
    for (int day = 1; day <= 21; ++day)
        many << QStringLiteral("%1-05-2020.TXT").arg(day, 2, 10, QChar(u'0'));
    EXPECT_TRUE(missingPartnerMessage(many).startsWith(QLatin1String("21 files have")));
    EXPECT_TRUE(missingPartnerMessage(many).endsWith(QLatin1String("20-05-2020.TXT\n...")));
}

TEST(EnclosureConstants, coefficientAndSurfaceOfTheSet)
{
    loadEnglishTexts();
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    const struct
    {
        const char *reference;
        QString material;
        // The material is compared in upper case with outer spaces ignored. The lower-case name is
        // not recognised and gets 7 because a reference is set; the unknown WOOD without a
        // reference takes K_Usuario. The material of text 66 gives 7 with a reference and 12
        // without one.
        double k;
    } cases[] = {
        {"REF", Cargar_Texto(63).toUpper(), 5.5},
        {"REF", Cargar_Texto(64).toUpper(), 3.7},
        {"REF", QStringLiteral("  ") + Cargar_Texto(65).toUpper() + QStringLiteral(" "), 3.5},
        {"REF", Cargar_Texto(66).toUpper(), 7},
        {"", Cargar_Texto(66).toUpper(), 12},
        {"", QStringLiteral("WOOD"), 4.25},
        {"REF", Cargar_Texto(63).toLower(), 7},
    };
    K_Usuario = 4.25;
    Numero_Armarios = 2;
    for (const auto &c : cases) {
        for (int i = 0; i < 2; ++i) {
            Armarios[i] = Armario();
            Armarios[i].REFERENCIA = QString::fromLatin1(c.reference);
            Armarios[i].MATERIAL = c.material;
            // Widths of 600 and 800 mm add up to 1400, so the set has the same 7.82 square metres
            // as one enclosure of that width. Adding two separate surfaces would give more, since
            // the sides between them would count.
            Armarios[i].ALTO = 2000, Armarios[i].PROFUNDO = 500, Armarios[i].ANCHO = i == 0 ? 600 : 800;
        }
        double k = 0, S = 0;
        CalcularCoeficienteSuperficie(0, k, S);
        EXPECT_DOUBLE_EQ(k, c.k) << c.material.toStdString();
        EXPECT_NEAR(S, 7.82, 1e-12);
    }
    // Both globals are shared with the other tests and go back to zero.
    Numero_Armarios = 0;
    K_Usuario = 0;
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(AnalyseRun, everyProjectTypeFillsItsResults)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    loadEnglishTexts();
    LoggerFolders folders;
    for (const char *logger : {"IN", "OUT"}) {
        const bool in = QLatin1String(logger) == QLatin1String("IN");
        QStringList lines = samplesFrom(QStringLiteral("01/03/2020"), 0, 120, 60, in ? 38 : 20, in ? 70 : 40);
        // The last 30 minutes are hot and humid inside, 46 °C and 85 %, and run to the end of the
        // file. The alarm is therefore still open after the last sample, and types 3 to 5 list it
        // through the closing step.
        lines += samplesFrom(QStringLiteral("01/03/2020"), 7200, 30, 60, in ? 46 : 20, in ? 85 : 40);
        folders.write(QString::fromLatin1(logger), QStringLiteral("01-03-2020.TXT"), lines);
    }
    const struct
    {
        qint32 tipo;
        int inside, outside; // list positions
        bool verdict;
        int semaforo;        // text of the light, 0 for none
        // Next free rows after the run: 3 for a side with one evaluated file, 2 for a side that is
        // not used and so has no row.
        qint32 insideRows, outsideRows;
    } cases[] = {
        {1, -1, 2, false, 0, 2, 3},
        {2, 1, 2, true, 0, 3, 3},
        {3, 1, -1, true, 10230, 3, 2},
        {4, 1, 2, true, 10230, 3, 3},
        {4, 1, 0, true, 10230, 3, 2},
        {5, 1, 2, true, 10230, 3, 3},
    };
    for (const auto &c : cases) {
        prompts.clear();
        AnalisisUSB state;
        state.RutaDataloggers = folders.root;
        VentanaLoggers v;
        v.listas[0] = {c.tipo != 1, c.inside, c.inside > 0 ? QStringLiteral("IN#A1234") : QStringLiteral("NO")};
        v.listas[1] = {c.tipo != 3, c.outside, c.outside > 0 ? QStringLiteral("OUT#A1234") : QStringLiteral("NO")};
        // The first argument tells which list was used, 0 for inside and 1 for outside. Type 1 has
        // no inside logger, so its choice has to come from the outside list.
        ASSERT_TRUE(Cmb_USB_Click(c.inside > 0 ? 0 : 1, v, state, {})) << c.tipo;
        EntradasAnalisis e = entradasDe(c.tipo, v);
        Workbook indoor, outdoor;
        const ResultadosAnalisis r = ejecutarAnalisis(e, state, indoor, outdoor);
        EXPECT_EQ(r.mensaje, 0) << c.tipo;
        EXPECT_TRUE(prompts.texts().isEmpty()) << c.tipo << prompts.texts().join(u'|').toStdString();
        EXPECT_EQ(r.veredicto.fijado, c.verdict) << c.tipo;
        if (c.semaforo)
            EXPECT_TRUE(r.veredicto.Lbl_Semafaro.startsWith(Cargar_Texto(c.semaforo))) << c.tipo;
        EXPECT_EQ(state.FilaIndoor, c.insideRows) << c.tipo;
        EXPECT_EQ(state.FilaOutdoor, c.outsideRows) << c.tipo;
        // An unused side leaves its fields empty instead of showing 0, which could be taken for a
        // measured temperature.
        EXPECT_EQ(r.fld_td_max.texto, c.inside > 0 ? QStringLiteral("46") : QString()) << c.tipo;
        EXPECT_EQ(r.fld_te_max.texto, c.outside > 0 ? QStringLiteral("20") : QString()) << c.tipo;
        EXPECT_TRUE(r.Fld_Periodo.texto.startsWith(QStringLiteral(" 0 days"))) << c.tipo;
        if (c.tipo >= 3)
            EXPECT_GE(state.NumIncidencias, 1) << c.tipo;
    }
}

TEST(AnalyseRun, noSampleInThePeriodGivesOneMessageAndKeepsTheLastAnalysis)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    loadEnglishTexts();
    LoggerFolders folders;
    QStringList lines = samplesFrom(QStringLiteral("01/03/2020"), 0, 120, 60, 38, 70);
    // One unreadable line, so that the second run has a file it could wrongly name in its message.
    lines.insert(5, QStringLiteral("01/03/2020;00:04:30;ERR;0;50;0;10"));
    folders.write(QStringLiteral("IN"), QStringLiteral("01-03-2020.TXT"), lines);
    AnalisisUSB state;
    state.RutaDataloggers = folders.root;
    VentanaLoggers v;
    v.listas[0] = {true, 1, QStringLiteral("IN#A1234")};
    v.listas[1] = {false, 0, QStringLiteral("NO")};
    ASSERT_TRUE(Cmb_USB_Click(0, v, state, {}));
    EntradasAnalisis e = entradasDe(3, v);
    Workbook indoor, outdoor;
    ASSERT_EQ(ejecutarAnalisis(e, state, indoor, outdoor).mensaje, 0);
    // Kept from the first run as the measure for whether the second one has touched the sheets.
    const QString day = text(indoor, 2, 2, 1);
    ASSERT_FALSE(day.isEmpty());
    prompts.clear();

    // A day before the recording: nothing is evaluated, one message says so and why.
    e.pickers[0] = e.pickers[1] = at(2020, 2, 28);
    const ResultadosAnalisis r = ejecutarAnalisis(e, state, indoor, outdoor);
    EXPECT_EQ(r.mensaje, 31002);
    EXPECT_FALSE(r.veredicto.fijado);
    const QStringList texts = prompts.texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.at(0).startsWith(Cargar_Texto(31002)));
    EXPECT_FALSE(texts.at(0).contains(QStringLiteral("01-03-2020.TXT"))) << "a file outside the chosen period is not named";
    // State and sheets still hold the first analysis, so an empty period must be noticed before
    // the reset or the old results restored. What is on screen stays consistent with the state
    // behind it.
    EXPECT_EQ(state.FilaIndoor, 3);
    EXPECT_EQ(state.TempMaxInterior.valor, 38);
    EXPECT_EQ(state.FechaInicioAnalisis, at(2020, 3, 1));
    EXPECT_EQ(text(indoor, 2, 2, 1), day);
    EXPECT_EQ(text(indoor, 2, 2, 3), QStringLiteral("38"));
}

namespace {
// Days of one-minute samples whose values wander through the warning and alarm bands, so that
// states, incidents and extremes run across files.
void writeWanderingDays(LoggerFolders &folders, const QString &logger, int days, double base, quint32 seed)
{
    // The day number goes into the sine of the temperature, so the curve carries on over midnight
    // and episodes run from one file into the next. Samples are three minutes apart, which matches
    // the 180 s set in the state by the test.
    for (int day = 0; day < days; ++day) {
        const QDate date = QDate(2021, 2, 1).addDays(day);
        const QString text = date.toString(QStringLiteral("dd/MM/yyyy"));
        QStringList lines;
        for (int minute = 0; minute < 1440; minute += 3) {
            // A simple generator with unsigned wraparound gives the same noise on any machine.
            // seed is a copy, so calling again with the same value writes the same days.
            seed = seed * 1664525u + 1013904223u;
            // The upper 12 bits divided by 4096 give a number from 0 up to, but not including, 1.
            const double noise = double(seed >> 20) / 4096.0;
            const double t = std::round((base + 9 * std::sin((day * 1440 + minute) / 700.0) + noise) * 100) / 100;
            const double h = std::round((62 + 25 * std::sin(minute / 200.0 + day) + noise) * 10) / 10;
            // The dew point is a rough estimate, one degree below the temperature for 5 % of
            // missing humidity: 60 % gives 8 degrees less.
            lines.append(sample(text, QTime(0, 0).addSecs(minute * 60).toString(QStringLiteral("hh:mm:ss")), t, h,
                                std::round((t - (100 - h) / 5) * 100) / 100));
        }
        folders.write(logger, date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".TXT"), lines);
    }
}
} // namespace

// 30 days, within the read-ahead window, and 40, beyond it.
TEST_F(Driver, filesEvaluatedOnSeveralThreadsEndAsOneFileAfterTheOther)
{
    for (const int days : {30, 40}) {
        SCOPED_TRACE(days);
        writeWanderingDays(folders, QStringLiteral("IN"), days, 38, 5);
        writeWanderingDays(folders, QStringLiteral("OUT"), days, 24, 9);
        state.PasoSegundosInterno = state.PasoSegundosExterno = 180;
        state.CoeficienteK = 5.5, state.SuperficieEfectiva = 1.7;
        // The comparison run needs the files in the driver's order, because open episodes and the
        // first time of an extreme depend on it.
        QStringList inside = listLoggerFiles(folders.folder(QStringLiteral("IN")));
        OrdenarFicherosPorFecha(inside);
        for (const qint32 tipo : {2, 3, 4, 5}) {
            // Smoothing is switched on for type 4 alone, so both the smoothed and the raw way are
            // compared.
            params.promedio = tipo == 4;
            analyse(tipo, QStringLiteral("IN"), QStringLiteral("OUT"), true);
            // A copy, as the next type starts by resetting the shared state. The rows are read
            // into a string for the same reason.
            const AnalisisUSB run = state;
            const int columns = tipo == 2 ? 15 : 7; // the columns a file's row fills
            const QString runRows = [&] {
                QStringList rows;
                indoor.setActiveSheet(2);
                for (int r = 2; r < state.FilaIndoor; ++r)
                    for (int c = 1; c <= columns; ++c)
                        rows.append(indoor.sheet().text(r, c));
                return rows.join(u'|');
            }();

            // The same files one after the other on this thread.
            Workbook oneIndoor, oneOutdoor;
            oneIndoor.setSheetCount(4);
            // Starting from a copy brings along the intervals, k and S. The reset, the starting
            // instant, the step of 180 s and the closing of open episodes are then done by hand,
            // since these direct calls go around the driver.
            AnalisisUSB one = run;
            ReinicializarValores(one, oneIndoor);
            one.FechaInicioAnalisis = one.FechaFinalAnalisis = at(2020, 3, 1, 0, 10);
            one.PasoMuestra = 180;
            BadLines none;
            for (const QString &path : inside)
                ProcesarFicheroDatalogger(one, params, path, QString(path).replace(QStringLiteral("/IN/"), QStringLiteral("/OUT/")),
                                          true, oneIndoor, oneOutdoor, none);
            cerrarEpisodiosAbiertos(one, tipo, params.limites);
            QStringList oneRows;
            oneIndoor.setActiveSheet(2);
            for (int r = 2; r < one.FilaIndoor; ++r)
                for (int c = 1; c <= columns; ++c)
                    oneRows.append(oneIndoor.sheet().text(r, c));

            EXPECT_EQ(run.HistogramaInterior, one.HistogramaInterior) << tipo;
            EXPECT_EQ(run.HistogramaExterior, one.HistogramaExterior) << tipo;
            // Value and time are both compared: with equal extremes in different files, results
            // joined in the wrong order could have the right value with the wrong time.
            for (const auto member : {&AnalisisUSB::TempMaxInterior, &AnalisisUSB::TempMinInterior, &AnalisisUSB::HumedadMaxInterior,
                                      &AnalisisUSB::TempMaxExterior, &AnalisisUSB::HumedadMinExterior, &AnalisisUSB::IncrementoMax,
                                      &AnalisisUSB::IncrementoMedioMax}) {
                EXPECT_EQ((run.*member).valor, (one.*member).valor) << tipo;
                EXPECT_EQ((run.*member).fecha, (one.*member).fecha) << tipo;
            }
            EXPECT_EQ(run.PotenciaMinima, one.PotenciaMinima) << tipo;
            EXPECT_EQ(run.FechaInicioAnalisis, one.FechaInicioAnalisis) << tipo;
            EXPECT_EQ(run.FechaFinalAnalisis, one.FechaFinalAnalisis) << tipo;
            EXPECT_EQ(run.TiempoAviso, one.TiempoAviso) << tipo;
            EXPECT_EQ(run.TiempoAlarma, one.TiempoAlarma) << tipo;
            EXPECT_EQ(run.TiempoAlarmaRocio, one.TiempoAlarmaRocio) << tipo;
            // Stops here if the counts differ, as the loop uses one index for both lists.
            ASSERT_EQ(run.Incidencias.size(), one.Incidencias.size()) << tipo;
            for (std::size_t i = 0; i < run.Incidencias.size(); ++i) {
                EXPECT_EQ(run.Incidencias[i].Inicio, one.Incidencias[i].Inicio) << tipo << ' ' << i;
                EXPECT_EQ(run.Incidencias[i].Duracion, one.Incidencias[i].Duracion) << tipo << ' ' << i;
                EXPECT_EQ(run.Incidencias[i].Texto, one.Incidencias[i].Texto) << tipo << ' ' << i;
            }
            if (tipo >= 3)
                EXPECT_GE(run.NumIncidencias, 2) << tipo;
            EXPECT_EQ(run.FilaIndoor, days + 2) << tipo;
            // Joined to one string, so that a swapped, missing or doubled row makes the comparison
            // fail. The row counter alone would not show the order.
            EXPECT_EQ(runRows.toStdString(), oneRows.join(u'|').toStdString()) << tipo;
        }
    }
}

TEST(AnalyseRun, aFileChangedAfterTheChoiceIsReadAgain)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    loadEnglishTexts();
    LoggerFolders folders;
    const QString name = QStringLiteral("01-03-2020.TXT");
    folders.write(QStringLiteral("OUT"), name, samplesFrom(QStringLiteral("01/03/2020"), 0, 60, 60, 20));
    const QString inside = folders.write(QStringLiteral("IN"), name, samplesFrom(QStringLiteral("01/03/2020"), 0, 60, 60, 30));
    AnalisisUSB state;
    state.RutaDataloggers = folders.root;
    VentanaLoggers v;
    v.listas[0] = {true, 1, QStringLiteral("IN#A1234")};
    v.listas[1] = {true, 2, QStringLiteral("OUT#A1234")};
    ASSERT_TRUE(Cmb_USB_Click(0, v, state, {}));
    EntradasAnalisis e = entradasDe(2, v);
    {
        Workbook indoor, outdoor;
        // The first run uses what was read at the choice and sets the baseline of 30.
        EXPECT_EQ(ejecutarAnalisis(e, state, indoor, outdoor).fld_td_max.texto, QStringLiteral("30"));
    }
    // The logger's program writes the day again, hotter, with the same length of text.
    folders.write(QStringLiteral("IN"), name, samplesFrom(QStringLiteral("01/03/2020"), 0, 60, 60, 39));
    QFile file(inside);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // 30 and 39 have the same number of digits, so the size of the file does not change. The new
    // time is set a minute ahead, because writing twice within a moment could leave the same time
    // stamp and hide the change.
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    Workbook indoor, outdoor;
    const ResultadosAnalisis r = ejecutarAnalisis(e, state, indoor, outdoor);
    // The changed inside file gives the new maximum, while the untouched outside file still gives
    // 20.
    EXPECT_EQ(r.fld_td_max.texto, QStringLiteral("39"));
    EXPECT_EQ(r.fld_te_max.texto, QStringLiteral("20"));
}
