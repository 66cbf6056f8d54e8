#include "datalogger/workspace/chart_plan_view.h"

#include "common/texts.h"

#include <QAreaSeries>
#include <QDateTimeAxis>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

namespace {
constexpr qint64 msPerDay = 86400000;

const QList<QColor> &seriesColors()
{
    static const QList<QColor> colors = {QColor(0, 90, 200), QColor(210, 30, 30), QColor(0, 150, 70),
                                         QColor(150, 80, 0), QColor(120, 0, 160)};
    return colors;
}
} // namespace

ChartPlanView::ChartPlanView(WorkspaceChart kind, QWidget *parent) : QChartView(parent), m_kind(kind)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, 4, 4, 4));
    m_onBar = new QGraphicsSimpleTextItem(chart());
    m_onBar->setZValue(20);
    QFont f = m_onBar->font();
    f.setPointSize(10);
    m_onBar->setFont(f);
    m_noData = new QGraphicsSimpleTextItem(chart());
    m_noData->setZValue(20);
    m_noData->hide();
    draw(ChartPlan{kind});
}

QString ChartPlanView::seriesLabel(int i) const
{
    return i >= 0 && i < seriesCount() ? m_series[std::size_t(i)]->name() : QString();
}

bool ChartPlanView::seriesShown(int i) const
{
    return i >= 0 && i < seriesCount() && m_series[std::size_t(i)]->isVisible();
}

void ChartPlanView::setSeriesShown(int i, bool shown)
{
    if (i >= 0 && i < seriesCount())
        m_series[std::size_t(i)]->setVisible(shown);
}

QString ChartPlanView::hoverLabelText() const
{
    return m_onBar->text();
}

bool ChartPlanView::showsNoData() const
{
    return m_noData->isVisible();
}

void ChartPlanView::loadTexts()
{
    const ChartTexts texts = chartTexts(m_kind);
    const auto axes = chart()->axes();
    for (QAbstractAxis *axis : axes) {
        if (axis->orientation() == Qt::Horizontal)
            axis->setTitleText(Cargar_Texto(texts.xTitle));
        else if (axis->alignment() == Qt::AlignLeft)
            axis->setTitleText(Cargar_Texto(texts.yTitle));
        else if (texts.y2Title)
            axis->setTitleText(Cargar_Texto(texts.y2Title));
    }
    for (std::size_t i = 0; i < m_series.size() && i < texts.seriesLabels.size(); ++i)
        m_series[i]->setName(Cargar_Texto(texts.seriesLabels[i]));
}

void ChartPlanView::draw(const ChartPlan &plan)
{
    QChart *c = chart();
    c->removeAllSeries();
    m_series.clear();
    m_onBar->setText(QString());

    const QDateTime base = plan.firstDate.toQDateTime();
    const qint64 baseMs = base.toMSecsSinceEpoch();
    auto toMs = [&](double days) { return double(baseMs + qint64(days * msPerDay)); };
    const double xMax = std::max(plan.xMax, plan.xMin + 1);

    // The axes are made once and kept: only their ranges change.
    if (!m_x) {
        m_x = new QDateTimeAxis;
        m_x->setFormat(QStringLiteral("dd-MM-yy"));
        m_y = new QValueAxis;
        c->addAxis(m_x, Qt::AlignBottom);
        c->addAxis(m_y, Qt::AlignLeft);
        if (chartTexts(m_kind).y2Title) {
            m_y2 = new QValueAxis;
            m_y2->setGridLineVisible(false);
            c->addAxis(m_y2, Qt::AlignRight);
        }
    }
    QDateTimeAxis *x = m_x;
    QValueAxis *y = m_y;
    QValueAxis *y2 = m_y2;
    x->setRange(QDateTime::fromMSecsSinceEpoch(qint64(toMs(plan.xMin))),
                QDateTime::fromMSecsSinceEpoch(qint64(toMs(xMax))));
    x->setTickCount(std::clamp(plan.daySpan + 1, 2, 11));
    y->setRange(plan.yMin, plan.yMax);
    if (y2)
        y2->setRange(plan.yMin, plan.yMax);
    auto attach = [&](QAbstractSeries *s) {
        c->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        if (y2)
            s->attachAxis(y2);
    };

    for (const AlarmBand &band : plan.bands) {
        auto *lower = new QLineSeries;
        auto *upper = new QLineSeries;
        lower->append(toMs(plan.xMin), band.lower), lower->append(toMs(xMax), band.lower);
        upper->append(toMs(plan.xMin), band.upper), upper->append(toMs(xMax), band.upper);
        auto *area = new QAreaSeries(upper, lower);
        area->setName(band.name);
        QColor fill = band.color;
        fill.setAlpha(band.upper - band.lower <= 1 ? 255 : 110);
        area->setBrush(fill);
        area->setPen(QPen(band.color, 1));
        attach(area);
    }
    if (plan.markerShown) {
        auto *marker = new QLineSeries;
        marker->setName(QStringLiteral("Y"));
        marker->append(toMs(plan.xMin), plan.markerY), marker->append(toMs(xMax), plan.markerY);
        marker->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        attach(marker);
    }
    for (std::size_t i = 0; i < plan.series.size(); ++i) {
        const ChartSeries &s = plan.series[i];
        auto *line = new QLineSeries;
        line->setName(Cargar_Texto(s.label));
        line->setPen(QPen(seriesColors().value(int(i) % seriesColors().size()), 2));
        line->setPointsVisible(true);
        for (const QPointF &p : s.points)
            line->append(toMs(p.x()), p.y());
        attach(line);
        line->setVisible(s.shown);
        connect(line, &QLineSeries::hovered, this,
                [this, line](const QPointF &p, bool state) { hover(line, p, state); });
        m_series.push_back(line);
    }
    for (const RiskLabel &label : plan.labels) {
        auto *text = new QScatterSeries;
        text->setName(label.name);
        text->setMarkerSize(1);
        text->setColor(Qt::transparent);
        text->setBorderColor(Qt::transparent);
        text->append(toMs(label.x), label.y);
        text->setPointLabelsFormat(QString(label.text).replace(u'@', QStringLiteral("@@")));
        QFont f = text->pointLabelsFont();
        f.setPointSize(label.fontSize);
        f.setBold(label.name == QLatin1String("WARNING"));
        text->setPointLabelsFont(f);
        text->setPointLabelsColor(label.name == QLatin1String("WARNING") ? QColor(120, 0, 0) : label.color);
        text->setPointLabelsVisible(true);
        text->setPointLabelsClipping(false);
        attach(text);
    }
    loadTexts();
    m_noData->setText(Cargar_Texto(16281));
    m_noData->setVisible(!plan.hasPoints());
    placeNoData();
}

void ChartPlanView::placeNoData()
{
    m_noData->setPos(chart()->plotArea().center() - m_noData->boundingRect().center());
}

void ChartPlanView::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    placeNoData();
}

void ChartPlanView::hover(QLineSeries *series, const QPointF &point, bool state)
{
    if (!state)
        return;
    // The nearest point of the series.
    const QList<QPointF> points = series->points();
    if (points.isEmpty())
        return;
    QPointF nearest = points.first();
    for (const QPointF &p : points)
        if (std::abs(p.x() - point.x()) < std::abs(nearest.x() - point.x()))
            nearest = p;
    m_onBar->setText(hoverText(m_kind, nearest.y(), QLocale().decimalPoint().at(0)));
    const QPointF at = chart()->mapToPosition(nearest, series);
    m_onBar->setPos(at + QPointF(4, nearest.y() >= 0 ? -18 : 4));
}

void ChartPlanView::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    event->accept();
}
