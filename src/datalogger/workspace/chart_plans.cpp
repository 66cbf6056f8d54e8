/*
 * Turns the rows of a result workbook into plain chart plans that a view can draw without knowing
 * the analysis. perLogRows reads sheet 2 into days with optional numbers. The two Dibujar
 * functions take those rows, set the day axis first because the x values count from its first day,
 * then the value range, and fill the series last. The two tick step functions stand apart: they
 * choose the spacing of axis labels from a range and the room for it, and share no state with the
 * plans.
 */
#include "datalogger/workspace/chart_plans.h"

#include "common/texts.h"

#include <cmath>

bool ChartPlan::hasPoints() const
{
    for (const ChartSeries &s : series)
        if (!s.points.empty())
            return true;
    return false;
}

std::vector<PerLogRow> perLogRows(const Workbook &table, int nextFreeRow)
{
    std::vector<PerLogRow> rows;
    if (table.sheetCount() < 2)
        return rows;
    const Sheet &sheet = table.sheet(2);
    // Row 1 is skipped and nextFreeRow is exclusive, so a value of 2 gives no rows.
    for (int r = 2; r < nextFreeRow; ++r) {
        const Cell *date = sheet.cell(r, 1);
        const std::optional<DateTime> day = date ? DateTime::parse(date->text) : std::nullopt;
        if (!day)
            continue;
        PerLogRow row;
        // Dropping the time of day makes the distances between rows whole days.
        row.day = DateTime(std::floor(day->days()));
        for (int c = 2; c <= 12; ++c) {
            const Cell *cell = sheet.cell(r, c);
            if (!cell)
                continue;
            bool ok = false;
            // A cell without a number is tried as text with a decimal point. Text that is no
            // number leaves the column empty, which keeps a gap apart from a real 0.
            const double v = cell->hasValue ? cell->value : cell->text.trimmed().toDouble(&ok);
            if (cell->hasValue || ok)
                row.value[std::size_t(c)] = v;
        }
        rows.push_back(row);
    }
    return rows;
}

double roundTickStep(double span, int maxTicks)
{
    maxTicks = std::max(1, maxTicks);
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    // Example: a span of 100 with 6 ticks gives raw 16.7 and magnitude 10; 10 is too small, so the
    // step is 20.
    const double raw = span / maxTicks;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (;;) {
        // The tolerance accepts a step that equals raw but for rounding error. When even 5 is too
        // small, the next magnitude answers.
        for (double factor : {1.0, 2.0, 5.0})
            if (factor * magnitude >= raw * (1 - 1e-9))
                return factor * magnitude;
        magnitude *= 10;
    }
}

int dayTickStep(int daySpan, int maxLabels)
{
    if (daySpan <= 0)
        return 1;
    maxLabels = std::max(2, maxLabels);
    // Example: 30 days and 8 labels. Steps 1, 2 and 3 need 31, 16 and 11 labels; step 4 needs 30 /
    // 4 + 1 = 8 and is taken.
    for (int step : {1, 2, 3, 4, 5, 7, 10, 14, 21, 28, 30, 60, 91, 182})
        if (daySpan / step + 1 <= maxLabels)
            return step;
    int years = 1;
    // The lower bound of 2 labels lets this loop end: once the step is longer than the span, one
    // label is needed.
    while (daySpan / (365 * years) + 1 > maxLabels)
        ++years;
    return 365 * years;
}

RiskLabel PonerEtiquetaRiesgo(const QString &name, const QString &text, int days, double a, double b)
{
    RiskLabel l;
    l.name = name;
    const bool main = name == QLatin1String("WARNING");
    l.text = main ? QStringLiteral("RISK ZONE") : text;
    // On a chart of one day (its axis runs from 0 to 1) every label stands in the middle.
    l.x = days >= 2 ? days / 2.0 : 0.5;
    l.y = (a + b) / 2;
    l.fontSize = main ? 14 : 8;
    l.color = main ? QColor(255, 255, 255) : QColor(255, 0, 0);
    return l;
}

namespace {
// Zero counts as no reading and is left out of the line, as are values from 100000 up. Negative
// values pass.
bool isValue(double v)
{
    return v != 0 && v < 100000;
}

void fillSeries(ChartPlan &plan, const std::vector<PerLogRow> &rows, const std::vector<int> &columns,
                const std::vector<int> &labels)
{
    // columns and labels run in parallel, so labels needs at least as many entries as columns.
    for (std::size_t s = 0; s < columns.size(); ++s) {
        ChartSeries series;
        series.label = labels[s];
        for (const PerLogRow &row : rows) {
            const auto &v = row.value[std::size_t(columns[s])];
            if (v && isValue(*v))
                series.points.emplace_back(row.day.days() - plan.firstDate.days(), *v);
        }
        plan.series.push_back(series);
    }
}

void setDays(ChartPlan &plan, const std::vector<PerLogRow> &rows)
{
    if (rows.empty())
        return;
    // The rows must be in date order, since the span is the last day minus the first.
    plan.firstDate = rows.front().day;
    plan.daySpan = int(rows.back().day.days() - rows.front().day.days());
    plan.xMin = 0;
    plan.xMax = plan.daySpan;
}
} // namespace

ChartPlan DibujarGraficoTemperatura(bool interior, const std::vector<PerLogRow> &rows, const ChartStatistics &st,
                                    int tipo, double tmax, double tc)
{
    ChartPlan plan;
    plan.chart = interior ? WorkspaceChart::Indoor : WorkspaceChart::Outdoor;
    setDays(plan, rows);
    plan.markerShown = true;
    plan.markerY = 25;
    // Example: tMax 30 and hMax 60 give 65; tMax 45 and hMax 40 give 55. Below, tMin -3 with hMin
    // 20 gives -8, while tMin 12 with hMin 40 gives 7, which is then lowered to 0.
    plan.yMax = st.tMax > st.hMax ? st.tMax + 10 : st.hMax + 5;
    plan.yMin = st.tMin >= st.hMin ? 0 : st.tMin - 5;
    if (plan.yMin > 0)
        plan.yMin = 0;
    if (plan.yMax < 50)
        plan.yMax = 50;

    const int days = plan.daySpan;
    if (tipo == 3) {
        plan.markerShown = false;
        plan.bands.push_back({QStringLiteral("Alarm 1"), tmax, 100, QColor(255, 0, 0)});
        plan.labels.push_back(PonerEtiquetaRiesgo(QStringLiteral("WARNING"), {}, days, tmax, plan.yMax));
    } else if (tipo == 4) {
        plan.markerShown = false;
        // With tc 35 the red band starts at 45, the second covers 40 to 41 and the third 35 to 36.
        plan.bands.push_back({QStringLiteral("Alarm 1"), tc + 10, 100, QColor(255, 0, 0)});
        plan.bands.push_back({QStringLiteral("Alarm 2"), tc + 5, tc + 6, QColor(228, 127, 0)});
        plan.bands.push_back({QStringLiteral("Alarm 3"), tc, tc + 1, QColor(0, 255, 0)});
        plan.labels.push_back(PonerEtiquetaRiesgo(QStringLiteral("WARNING"), {}, days, tc + 10, plan.yMax));
        plan.labels.push_back(PonerEtiquetaRiesgo(QStringLiteral("WARNING2"), Cargar_Texto(10035), days, tc, tc + 5));
        plan.labels.push_back(
            PonerEtiquetaRiesgo(QStringLiteral("WARNING3"), Cargar_Texto(10216), days, tc + 5, tc + 11));
    } else if (tipo == 5 && interior) {
        plan.markerShown = false;
        plan.bands.push_back({QStringLiteral("Alarm 1"), 80, 100, QColor(255, 0, 0)});
        plan.bands.push_back({QStringLiteral("Alarm 2"), 60, 61, QColor(255, 0, 0)});
    }

    const ChartTexts texts = chartTexts(plan.chart);
    if (interior && tipo == 5) {
        fillSeries(plan, rows, {2, 3, 5, 6, 7}, texts.seriesLabels);
        plan.series[3].shown = false;
    } else if (interior) {
        fillSeries(plan, rows, {2, 3}, {texts.seriesLabels[0], texts.seriesLabels[1]});
    } else {
        fillSeries(plan, rows, {2, 3, 4, 5}, texts.seriesLabels);
        plan.series[2].shown = false;
    }
    // Runs after the series that start hidden are set, and can hide more but show none.
    for (ChartSeries &s : plan.series)
        if (s.points.empty())
            s.shown = false;
    return plan;
}

ChartPlan DibujarGraficoPotencia(const std::vector<PerLogRow> &rows, double diferenciaMax, double potenciaMin,
                                 double k, double s)
{
    ChartPlan plan;
    plan.chart = WorkspaceChart::Potencias;
    setDays(plan, rows);
    plan.markerShown = true;
    plan.markerY = 500;
    // The difference is scaled by k and s like the points below; potenciaMin enters without that
    // scaling.
    plan.yMax = diferenciaMax * k * s + 10;
    plan.yMin = potenciaMin - 10;
    const ChartTexts texts = chartTexts(plan.chart);
    for (int i = 0; i < 2; ++i) {
        ChartSeries series;
        series.label = texts.seriesLabels[std::size_t(i)];
        const std::size_t column = i == 0 ? 8 : 12;
        // Zero is kept here, unlike in the temperature series: a missing cell is the one thing
        // skipped.
        for (const PerLogRow &row : rows)
            if (row.value[column])
                series.points.emplace_back(row.day.days() - plan.firstDate.days(), k * *row.value[column] * s);
        plan.series.push_back(series);
    }
    return plan;
}
