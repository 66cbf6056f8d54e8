/*
 * Sorts logger samples into value ranges, turns them into hours per range, and writes those hours,
 * their percentages and the alarm incidents into the sheets of the two result tables. Samples
 * reach a histogram in one of two ways that must agree to the last bit: directly through
 * AcumularHistograma, or counted in ConteoHistograma and added later by SumarConteoHistograma.
 * RellenarTablasAnalisis then writes the histogram, while RegistrarIncidencia collects incidents
 * that RellenarTablaIncidencias lists. Range i of a table sits in row 3 + i, so bounds, array
 * sizes, block heights and captions have to change together. Cell writes go to the active sheet of
 * a workbook, which is why sheets are switched before blocks are written.
 */
#include "datalogger/import/result_tables.h"

#include "common/error_box.h"
#include "common/failure.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "report/report_pages.h"
#include "report/sheet_formula.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int kNotAvailableText = 31702; // "n/a"

// The first range whose upper bound holds v; the last when none does.
template <std::size_t N>
int rangeOf(double v, const std::array<double, N> &bounds)
{
    // Upper bounds belong to their range: with the maximum temperature bounds, 25 gives index 1
    // and 25.1 gives index 2. Above the last bound, and for a NaN, which fails every comparison,
    // the result is N, so the target array needs N + 1 elements.
    for (std::size_t i = 0; i < N; ++i) {
        if (v <= bounds[i])
            return int(i);
    }
    return int(N);
}

// Seven bounds make eight ranges, matching the arrays of 8; the dew point is sorted with these
// bounds too.
constexpr std::array<double, 7> kTempMaxBounds{20, 25, 30, 35, 40, 45, 50};
constexpr std::array<double, 7> kTempMinBounds{-20, -15, -10, -5, 0, 5, 10};
constexpr std::array<double, 10> kHumidityBounds{50, 55, 60, 65, 70, 75, 80, 85, 90, 95};

// Gives 0 to 12, one index for each of the 13 power ranges: below zero, up to 500, up to 1000,
// then steps of 1000 up to 10000, and 12 for all above.
int powerIndex(double p)
{
    if (p < 0)
        return 0;
    if (p <= 500)
        return 1;
    if (p <= 1000)
        return 2;
    // For 2300 the loop stops at k = 3 and returns 4; 10000 still falls in k = 10 and returns 11.
    for (int k = 2; k <= 10; ++k) {
        if (p <= 1000.0 * k)
            return k + 1;
    }
    return 12;
}

// The whole number of an incident value; a value beyond 32 bits (never a logged one) keeps its
// general form rather than wrapping.
QString roundedText(double v)
{
    // toInt32 reports a value out of range by throwing Failure; catching it here keeps an odd
    // value from stopping the incident being recorded.
    try {
        return QString::number(toInt32(v));
    } catch (const Failure &) {
        return QString::number(v, 'g', 15);
    }
}

// A measured value as an incident names it: up to two decimals (the hundredths a logger value
// holds), so a value just over its limit never reads as the limit.
QString valueText(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e9)
        return roundedText(v);
    const double hundredths = std::nearbyint(v * 100) / 100;
    QString text = QString::number(hundredths, 'f', 2);
    // The text has two decimals at this point, so the loop ends at the point at the latest and
    // cannot eat zeros of the whole part: "100.00" becomes "100." and then "100", "80.50" becomes
    // "80.5".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A small negative such as -0.004 rounds to negative zero, whose sign would otherwise show.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The failure handler of the table filling: shows the bare description with an OK button.
void showPlain(const Failure &failure)
{
    Prompts::instance().message(failure.description(), QString(), Prompts::Icon::None, Prompts::Buttons::Ok);
}

// Works in three guarded steps, each reported under the name of the calling procedure. Without a
// sheet or a number cell the rest is skipped, so a value is not written into a cell whose type
// could not be set.
void putNumber(const QString &procedure, qint16 row, qint16 col, double value, Workbook &grid, const QString &formula)
{
    Sheet *sheet = nullptr;
    runStep(procedure, [&] { sheet = &grid.sheet(); });
    if (!sheet)
        return;
    if (!runStep(procedure, [&] { sheet->setNumberCell(row, col, 2, 0, 10000000); }))
        return;
    // A formula takes precedence and `value` is then ignored; the percentage cells rely on this
    // and pass 0.
    runStep(procedure, [&] {
        if (!formula.isEmpty())
            setFormulaWithValue(*sheet, row, col, formula);
        else
            sheet->setValue(row, col, value);
    });
}

// Writes the hours of one quantity from row 3 down and their percentages in the column to the
// right. The hours go in first, in a loop of their own, because each percentage divides by the sum
// of the whole column and its value is stored along with the formula.
template <std::size_t N>
void writeBlock(Workbook &grid, int hoursColumn, const std::array<double, N> &hours)
{
    // Column 2 gives "B"; a single letter, so the column must lie between 1 and 26.
    const QString letter = QString(QChar(u'A' + hoursColumn - 1));
    const int last = 3 + int(N) - 1;
    for (std::size_t i = 0; i < N; ++i)
        PonerCelda_TypeNumber_Double(qint16(3 + i), qint16(hoursColumn), hours[i], grid, QString());
    for (std::size_t i = 0; i < N; ++i) {
        const int r = 3 + int(i);
        // With eight ranges in column 2, row 5 gets 100*B5/SUM(B3:B10).
        const QString formula = QStringLiteral("100*%1%2/SUM(%1%3:%1%4)").arg(letter).arg(r).arg(3).arg(last);
        PonerCelda_TypeNumber_Percentage(qint16(r), qint16(hoursColumn + 1), 0, grid, formula);
    }
}

// Splits a cell name of one column letter and a row number ("B2" is column 2, row 2). It leaves
// `sheet` as the active sheet, so callers have to choose the final one themselves.
void caption(Workbook &grid, int sheet, const char *cell, int text)
{
    grid.setActiveSheet(sheet);
    const QString name = QString::fromLatin1(cell);
    const int col = name.at(0).unicode() - 'A' + 1;
    const int row = name.mid(1).toInt();
    grid.sheet().setStaticText(row, col, Cargar_Texto(text));
}
} // namespace

int temperaturaMaxRange(double t) { return 3 + rangeOf(t, kTempMaxBounds); }
int temperaturaMinRange(double t) { return 3 + rangeOf(t, kTempMinBounds); }
int humedadRange(double h) { return 3 + rangeOf(h, kHumidityBounds); }
int potenciaRange(double p) { return 3 + powerIndex(p); }

// Assigning a fresh object resets every table at once, including any field added later.
void InicializarHistograma(HistogramaAnalisis &histograma)
{
    histograma = HistogramaAnalisis();
}

// The one temperature is counted in both the maximum and the minimum table, which differ only in
// their bounds. Each table receives the full time of the sample in exactly one range, so a table's
// sum is the total time measured.
void AcumularHistograma(double temperatura, double humedad, double puntoRocio, double segundos, bool conPotencia,
                        HistogramaAnalisis &h, double potencia, double potenciaMedia, double &potenciaMinima)
{
    const double hours = segundos / 3600.0;
    h.HorasTemperaturaMax[std::size_t(rangeOf(temperatura, kTempMaxBounds))] += hours;
    h.HorasTemperaturaMin[std::size_t(rangeOf(temperatura, kTempMinBounds))] += hours;
    h.HorasHumedad[std::size_t(rangeOf(humedad, kHumidityBounds))] += hours;
    h.HorasRocio[std::size_t(rangeOf(puntoRocio, kTempMaxBounds))] += hours;
    if (!conPotencia)
        return;
    h.HorasPotencia[std::size_t(powerIndex(potencia))] += hours;
    h.HorasPotenciaMedia[std::size_t(powerIndex(potenciaMedia))] += hours;
    // Only ever lowers the caller's value, so the caller has to set a high enough start before the
    // first sample.
    if (potenciaMedia < potenciaMinima)
        potenciaMinima = potenciaMedia;
}

// Has to pick the ranges exactly as AcumularHistograma does, or the two ways of filling a
// histogram drift apart. The minimum of the mean power is not tracked here.
void ConteoHistograma::contar(double t, double h, double d, bool conPotencia, double p, double pm)
{
    ++temperaturaMax[std::size_t(rangeOf(t, kTempMaxBounds))];
    ++temperaturaMin[std::size_t(rangeOf(t, kTempMinBounds))];
    ++humedad[std::size_t(rangeOf(h, kHumidityBounds))];
    ++rocio[std::size_t(rangeOf(d, kTempMaxBounds))];
    if (!conPotencia)
        return;
    ++potencia[std::size_t(powerIndex(p))];
    ++potenciaMedia[std::size_t(powerIndex(pm))];
}

// Adds range by range, so counts taken separately can be joined in any order with the same result.
void ConteoHistograma::sumar(const ConteoHistograma &o)
{
    const auto add = [](auto &a, const auto &b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] += b[i];
    };
    add(temperaturaMax, o.temperaturaMax);
    add(temperaturaMin, o.temperaturaMin);
    add(humedad, o.humedad);
    add(rocio, o.rocio);
    add(potencia, o.potencia);
    add(potenciaMedia, o.potenciaMedia);
}

// Adds step by step instead of multiplying count by hours, since the two can round differently in
// the last digits. Ranges starting at zero pass through the same partial sums, so one running sum
// serves them: for counts 3 and 5 it is stored after three additions, then continued for two more.
void SumarConteoHistograma(HistogramaAnalisis &h, const ConteoHistograma &c, double segundos)
{
    const double hours = segundos / 3600.0;
    struct Range
    {
        double *hours;
        qint32 count;
    };
    std::vector<Range> fromZero; // ranges still at +0: one running sum serves them all
    // The six tables have 61 ranges together, so the list does not reallocate.
    fromZero.reserve(64);
    const auto take = [&](auto &values, const auto &counts) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (counts[i] <= 0)
                continue;
            // A range that already holds hours rounds differently from one starting at zero, so it
            // needs its own additions.
            if (values[i] == 0 && !std::signbit(values[i])) {
                fromZero.push_back({&values[i], counts[i]});
            } else {
                for (qint32 k = 0; k < counts[i]; ++k)
                    values[i] += hours;
            }
        }
    };
    take(h.HorasTemperaturaMax, c.temperaturaMax);
    take(h.HorasTemperaturaMin, c.temperaturaMin);
    take(h.HorasHumedad, c.humedad);
    take(h.HorasRocio, c.rocio);
    take(h.HorasPotencia, c.potencia);
    take(h.HorasPotenciaMedia, c.potenciaMedia);
    // The running sum only moves forward, so the ranges must come in rising order of count.
    std::sort(fromZero.begin(), fromZero.end(), [](const Range &a, const Range &b) { return a.count < b.count; });
    double sum = 0;
    qint32 added = 0;
    for (const Range &r : fromZero) {
        for (; added < r.count; ++added)
            sum += hours;
        *r.hours = sum;
    }
}

// Builds the text from the values of its kind and appends the incident. The temperature texts
// quote the limit as entered, while humidity names its fixed 80: 85.5 gives "Hr (85.5%) >80%". A
// `tipo` outside the four kinds is still appended, with no text set.
void RegistrarIncidencia(AnalisisUSB &state, const QString &tipo, double valor, double puntoRocio,
                         double temperaturaPared, const DateTime &inicio, double duracion,
                         const IncidentLimits &limits)
{
    Incidencia incident;
    if (tipo == QLatin1String("DEWPOINT")) {
        incident.PuntoRocio = puntoRocio;
        incident.TemperaturaPared = temperaturaPared;
        incident.Texto = QStringLiteral("Dewpoint(") + valueText(puntoRocio) + QStringLiteral(") > Wall Temperature (")
            + valueText(temperaturaPared) + QStringLiteral(")");
    } else if (tipo == QLatin1String("HUMEDAD")) {
        incident.Valor = valor;
        incident.Texto = QStringLiteral("Hr (") + valueText(valor) + QStringLiteral("%) >80%");
    } else if (tipo == QLatin1String("TEMPERATURA")) {
        incident.Valor = valor;
        incident.Texto = QStringLiteral("Temperature (") + valueText(valor) + QStringLiteral("°C) >")
            + limits.tmax.trimmed();
    } else if (tipo == QLatin1String("TEMPERATURA2")) {
        incident.Valor = valor;
        incident.Texto = QStringLiteral("Temperature (") + valueText(valor) + QStringLiteral("°C) >")
            + limits.tc.trimmed() + QStringLiteral(" + 10");
    }
    incident.Inicio = inicio;
    incident.Duracion = duracion;
    state.Incidencias.push_back(incident);
    // Kept equal to the list's size, as RellenarTablaIncidencias takes the smaller of the two.
    state.NumIncidencias = qint32(state.Incidencias.size());
}

void PonerCelda_TypeNumber_Double(qint16 row, qint16 col, double value, Workbook &grid, const QString &formula)
{
    putNumber(QStringLiteral("PonerCelda_TypeNumber_Double"), row, col, value, grid, formula);
}

// Differs from the Double variant only in the procedure name reported on failure: the cell is a
// plain number cell, and the factor 100 is in the formula.
void PonerCelda_TypeNumber_Percentage(qint16 row, qint16 col, double value, Workbook &grid, const QString &formula)
{
    putNumber(QStringLiteral("PonerCelda_TypeNumber_Percentage"), row, col, value, grid, formula);
}

void RellenarTablaIncidencias(AnalisisUSB &state, Workbook &fpSpread_Indoor)
{
    if (fpSpread_Indoor.sheetCount() < 3)
        fpSpread_Indoor.setSheetCount(4);
    fpSpread_Indoor.setActiveSheet(3);
    Sheet &sheet = fpSpread_Indoor.sheet();
    const qint32 count = std::min<qint32>(state.NumIncidencias, qint32(state.Incidencias.size()));
    // The sheet grows to hold every incident: what lies past its last row is neither shown nor exported.
    if (count + 2 > sheet.rowCount())
        sheet.setRowCount(count + 2);
    for (qint32 k = 0; k < count; ++k) {
        const Incidencia &incident = state.Incidencias[std::size_t(k)];
        const int row = k + 3;
        sheet.setStaticText(row, 17, incident.Inicio.generalText());
        // Durations are held in seconds and shown in minutes: 90 becomes 1.5.
        sheet.setStaticText(row, 18, plainNumberText(incident.Duracion / 60.0));
        sheet.setStaticText(row, 19, incident.Texto);
    }
    // Clears what an earlier, longer list left behind. After 150 incidents, a list of 5 empties
    // rows 8 to 152; without the remembered count, rows 104 to 152 would keep old incidents.
    const qint32 lastFilled = std::max<qint32>(103, state.FilasIncidenciasEscritas + 2);
    for (qint32 row = count + 3; row <= lastFilled; ++row) {
        for (int col = 17; col <= 19; ++col)
            sheet.setStaticText(row, col, QString());
    }
    state.FilasIncidenciasEscritas = count;
}

// Each block has its own guard, so a failure in one shows its message and the others are still
// written. The dew point and power blocks are written only with conPotencia.
void RellenarTablasAnalisis(bool conPotencia, const HistogramaAnalisis &h, Workbook &tabla)
{
    runGuarded([&] {
        if (tabla.sheetCount() < 4)
            tabla.setSheetCount(4);
        tabla.setActiveSheet(3);
    }, showPlain);
    runGuarded([&] { writeBlock(tabla, 2, h.HorasTemperaturaMax); }, showPlain);
    runGuarded([&] { writeBlock(tabla, 6, h.HorasTemperaturaMin); }, showPlain);
    runGuarded([&] { writeBlock(tabla, 10, h.HorasHumedad); }, showPlain);
    if (conPotencia)
        runGuarded([&] { writeBlock(tabla, 14, h.HorasRocio); }, showPlain);
    if (!conPotencia)
        return;
    // writeBlock has no sheet argument, so the power sheet must be active before its two blocks.
    runGuarded([&] { tabla.setActiveSheet(4); }, showPlain);
    runGuarded([&] { writeBlock(tabla, 2, h.HorasPotencia); }, showPlain);
    runGuarded([&] { writeBlock(tabla, 6, h.HorasPotenciaMedia); }, showPlain);
}

void marcarTablasNoDisponibles(Workbook &indoor, Workbook &outdoor)
{
    const QString notAvailable = Cargar_Texto(kNotAvailableText);
    struct Block { int sheet, hoursColumn, rows; bool insideOnly; };
    // Sheet, hours column, number of ranges and whether only the inside table has the block; these
    // must match the blocks RellenarTablasAnalisis writes.
    static const Block blocks[] = {{3, 2, 8, false}, {3, 6, 8, false}, {3, 10, 11, false}, {3, 14, 8, true},
                                   {4, 2, 13, true}, {4, 6, 13, true}};
    for (Workbook *grid : {&indoor, &outdoor}) {
        if (grid->sheetCount() < 4)
            grid->setSheetCount(4);
        for (const Block &b : blocks) {
            if (b.insideOnly && grid != &indoor)
                continue;
            Sheet &sheet = grid->sheet(b.sheet);
            for (int row = 3; row < 3 + b.rows; ++row) {
                // These may be number cells from an earlier analysis, so they become text cells
                // before taking the words.
                sheet.setCellType(row, b.hoursColumn, CellType::StaticText);
                sheet.setStaticText(row, b.hoursColumn, notAvailable);
                sheet.setCellType(row, b.hoursColumn + 1, CellType::StaticText);
                sheet.setStaticText(row, b.hoursColumn + 1, QString());
            }
        }
    }
    Sheet &incidents = indoor.sheet(3);
    // Goes to the sheet's last row because a long incident list may have grown it past 103; cells
    // that do not exist are passed over rather than created.
    for (int row = 3; row <= std::max(103, incidents.rowCount()); ++row)
        for (int col = 17; col <= 19; ++col)
            if (incidents.cell(row, col))
                incidents.setStaticText(row, col, QString());
    incidents.setStaticText(3, 19, notAvailable);
}

// The captions come last, so they replace whatever the templates hold in those cells.
void cargarTablasResultados(Workbook &fpSpread_Indoor, Workbook &fpSpread_Outdoor)
{
    loadReportTemplate(fpSpread_Outdoor, QStringLiteral("\\esquemas\\fpspread_Outdoor.ss8"));
    loadReportTemplate(fpSpread_Indoor, QStringLiteral("\\esquemas\\fpspread_Indoor.ss8"));
    for (Workbook *grid : {&fpSpread_Indoor, &fpSpread_Outdoor}) {
        if (grid->sheetCount() < 4)
            grid->setSheetCount(4);
    }
    escribirTitulosTablasResultados(fpSpread_Indoor, fpSpread_Outdoor);
}

void escribirTitulosTablasResultados(Workbook &indoor, Workbook &outdoor)
{
    for (Workbook *grid : {&indoor, &outdoor}) {
        if (grid->sheetCount() < 4)
            grid->setSheetCount(4);
        // Captions line up with writeBlock: B, F and J head the hours columns 2, 6 and 10, with
        // the percentages to their right.
        caption(*grid, 3, "A1", 10131);
        caption(*grid, 3, "A2", 10132);
        caption(*grid, 3, "B2", 10133);
        caption(*grid, 3, "C2", 10134);
        caption(*grid, 3, "E1", 10135);
        caption(*grid, 3, "E2", 10136);
        caption(*grid, 3, "F2", 10133);
        caption(*grid, 3, "G2", 10134);
        caption(*grid, 3, "I1", 10137);
        caption(*grid, 3, "I2", 10138);
        caption(*grid, 3, "J2", 10133);
        caption(*grid, 3, "K2", 10134);
    }
    caption(indoor, 3, "M1", 10139);
    caption(indoor, 3, "M2", 10132);
    caption(indoor, 3, "N2", 10133);
    caption(indoor, 3, "O2", 10134);
    // Q, R and S are columns 17 to 19, which the incident list fills.
    caption(indoor, 3, "Q1", 10161);
    caption(indoor, 3, "Q2", 10164);
    caption(indoor, 3, "R2", 10162);
    caption(indoor, 3, "S2", 10163);
    caption(indoor, 4, "A1", 10140);
    caption(indoor, 4, "A2", 10141);
    caption(indoor, 4, "B2", 10133);
    caption(indoor, 4, "C2", 10134);
    caption(indoor, 4, "E1", 10142);
    caption(indoor, 4, "E2", 10141);
    caption(indoor, 4, "F2", 10133);
    caption(indoor, 4, "G2", 10134);
    // Writing the captions has moved the active sheet, so both tables are put back on sheet 2, the
    // per-file rows.
    indoor.setActiveSheet(2);
    outdoor.setActiveSheet(2);
}
