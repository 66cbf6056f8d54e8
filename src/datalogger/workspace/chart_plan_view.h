#pragma once
// One result chart: draws a chart plan on Qt Charts, shows the value under the pointer in the
// label "OnBar" and reports double-clicks.
#include "datalogger/workspace/chart_plans.h"

#include <QChartView>
#include <QFont>
#include <QImage>

#include <memory>

class QCategoryAxis;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QValueAxis;
class QLineSeries;

class ChartPlanView : public QChartView
{
    Q_OBJECT
public:
    explicit ChartPlanView(WorkspaceChart kind, QWidget *parent = nullptr);

    void draw(const ChartPlan &plan);
    WorkspaceChart kind() const { return m_kind; }
    // Series of chart group 1 (from 0): their number, label texts and display state.
    int seriesCount() const { return int(m_series.size()); }
    QString seriesLabel(int i) const;
    bool seriesShown(int i) const;
    void setSeriesShown(int i, bool shown);
    QString hoverLabelText() const;
    bool showsNoData() const;
    // The chart drawn at a report's size with its legend, as the export writes it.
    QImage reportPicture(QSize size = QSize(1200, 600)) const;
    // The chart of that picture, laid out, before it is grabbed.
    std::unique_ptr<ChartPlanView> reportView(QSize size = QSize(1200, 600)) const;
    // Sets the axis titles and series labels of the edition.
    void loadTexts();
    // Keeps the plot, its tick labels and axis titles below `pixels` from the chart's top
    // (controls laid over the chart's top edge).
    void setTopClearance(int pixels);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeNoData();
    // Value ticks on round numbers, as many as the plot's height holds.
    void placeTicks();
    // Day ticks on whole days, their labels whole.
    void placeDayTicks();
    // The risk labels in their bands, clear of the lines where there is room.
    void placeLabels();
    void hover(QLineSeries *series, const QPointF &point, bool state);

    WorkspaceChart m_kind;
    std::vector<QLineSeries *> m_series;
    QGraphicsSimpleTextItem *m_onBar = nullptr;
    QGraphicsSimpleTextItem *m_noData = nullptr;
    QCategoryAxis *m_x = nullptr;
    ChartPlan m_plan;
    QStringList m_dayLabels;
    std::vector<QGraphicsItem *> m_labels; // per label: its text and its backing
    QValueAxis *m_y = nullptr;
    QValueAxis *m_y2 = nullptr;
    int m_topClearance = 4;
    int m_rightClearance = 4; // half the last day label stands right of the plot
    void applyMargins();
    QFont m_titleFont; // the axes' title font before it is made smaller
};
