#include "datalogger/workspace/chart_plan_view.h"

#include "common/texts.h"

#include <QAreaSeries>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

namespace {
constexpr qint64 msPerDay = 86400000;

} // namespace

ChartPlanView::ChartPlanView(WorkspaceChart kind, QWidget *parent) : QChartView(parent), m_kind(kind)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, m_topClearance, 4, 4));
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
        m_titleFont = m_y->titleFont();
        connect(c, &QChart::plotAreaChanged, this, [this] { placeTicks(); });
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
        const SeriesStyle style = seriesStyle(s.label);
        line->setPen(QPen(style.color, 2, style.dashed ? Qt::DashLine : Qt::SolidLine));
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
    placeTicks();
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
    placeTicks();
    placeNoData();
}

void ChartPlanView::setTopClearance(int pixels)
{
    // Half a tick label stands above the plot's top line.
    const int top = std::max(4, pixels + QFontMetrics(m_y->labelsFont()).height() / 2 + 2);
    if (top == m_topClearance)
        return;
    m_topClearance = top;
    chart()->setMargins(QMargins(4, top, 4, 4));
    placeTicks();
}

void ChartPlanView::placeTicks()
{
    if (!m_y)
        return;
    const double span = m_y->max() - m_y->min();
    const int labelHeight = QFontMetrics(m_y->labelsFont()).height();
    const int room = int(chart()->plotArea().height() > 0 ? chart()->plotArea().height() : height() - m_topClearance - 40);
    const int maxTicks = std::clamp(room / (2 * labelHeight), 2, 10);
    const double step = roundTickStep(span, maxTicks);
    for (QValueAxis *axis : {m_y, m_y2}) {
        if (!axis)
            continue;
        if (axis->tickType() != QValueAxis::TicksDynamic)
            axis->setTickType(QValueAxis::TicksDynamic);
        if (axis->tickAnchor() != 0)
            axis->setTickAnchor(0);
        if (axis->tickInterval() != step)
            axis->setTickInterval(step);
        const QString format = step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.1f");
        if (axis->labelFormat() != format)
            axis->setLabelFormat(format);
    }
    // An axis title in a smaller font rather than shortened, when the plot is short.
    const double plotHeight = chart()->plotArea().height();
    if (plotHeight <= 0)
        return;
    for (QValueAxis *axis : {m_y, m_y2}) {
        if (!axis || axis->titleText().isEmpty())
            continue;
        QFont font = m_titleFont;
        while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(axis->titleText()) + 4 > plotHeight)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        if (axis->titleFont() != font)
            axis->setTitleFont(font);
    }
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
