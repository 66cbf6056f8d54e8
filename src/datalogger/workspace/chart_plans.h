#pragma once
// What the three result charts show, as plain plans drawn by a thin view: axes, the day axis,
// the marker, alarm bands, risk labels and the series with their shown state.
#include "common/date_time.h"
#include "datalogger/workspace/workspace_captions.h"
#include "report/workbook.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

#include <vector>

struct AlarmBand
{
    QString name;
    double lower = 0, upper = 0;
    QColor color;
};

struct RiskLabel
{
    QString name; // "WARNING", "WARNING2", "WARNING3"
    QString text;
    double x = 0, y = 0;
    int fontSize = 8;
    QColor color;
};

struct ChartSeries
{
    int label = 0; // text number of its label
    std::vector<QPointF> points; // x in days after the first date
    bool shown = true;
};

struct ChartPlan
{
    WorkspaceChart chart = WorkspaceChart::Indoor;
    DateTime firstDate;
    int daySpan = 0;
    double xMin = 0, xMax = 0;
    double yMin = -40, yMax = 100;
    bool markerShown = true;
    double markerY = 25;
    std::vector<AlarmBand> bands;
    std::vector<RiskLabel> labels;
    std::vector<ChartSeries> series;
    bool hasPoints() const;
};

// The statistics of one side of the analysis.
struct ChartStatistics
{
    double tMax = 0, tMin = 0, hMax = 0, hMin = 0;
};

// One row of sheet 2 as numbers: its day and the values of columns 2 to 12; none for a row
// without a date.
struct PerLogRow
{
    DateTime day;
    std::array<std::optional<double>, 13> value{}; // index = column
};
std::vector<PerLogRow> perLogRows(const Workbook &table, int nextFreeRow);

ChartPlan DibujarGraficoTemperatura(bool interior, const std::vector<PerLogRow> &rows, const ChartStatistics &stats,
                                    int tipoProyecto, double tmax, double tc);
ChartPlan DibujarGraficoPotencia(const std::vector<PerLogRow> &rows, double diferenciaMax, double potenciaMin,
                                 double k, double s);

// The step between value ticks for a range of `span`: 1, 2 or 5 times a power of ten, the
// smallest that gives at most `maxTicks` steps (at least one).
double roundTickStep(double span, int maxTicks);

// The days between the labelled ticks of a day axis of `daySpan` days that holds at most
// `maxLabels` labels: 1, 2, 3, 4, 5 days, a week, ... a year or whole years.
int dayTickStep(int daySpan, int maxLabels);

// A risk label: "RISK ZONE" for "WARNING", the given text for the others, halfway between a and b.
RiskLabel PonerEtiquetaRiesgo(const QString &name, const QString &text, int days, double a, double b);
