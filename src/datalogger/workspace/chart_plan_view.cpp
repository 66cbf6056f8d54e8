/*
 * Draws a ChartPlan as a Qt chart, with days turned into milliseconds on the bottom axis and
 * values on the left one. draw rebuilds the series and label items, then sets titles, ticks and
 * labels in that order, since each step can change the plot area the next one measures. A resize
 * or a changed plot area places ticks and labels again, and most setters act only on a real change
 * so that this comes to rest. reportView draws the stored plan again in a separate hidden view.
 */
#include "datalogger/workspace/chart_plan_view.h"
#include "common/regional_locale.h"

#include "common/texts.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QValueAxis>

namespace {
// Plan positions are counted in days from firstDate, while the axis counts milliseconds.
constexpr qint64 msPerDay = 86400000;

} // namespace

ChartPlanView::ChartPlanView(WorkspaceChart kind, QWidget *parent) : QChartView(parent), m_kind(kind)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, m_topClearance, 4, 4));
    m_onBar = new QGraphicsSimpleTextItem(chart());
    // The hover text and the no-data text lie at 20, above the risk labels at 10 and their
    // backings at 9.
    m_onBar->setZValue(20);
    QFont f = m_onBar->font();
    f.setPointSize(10);
    m_onBar->setFont(f);
    m_noData = new QGraphicsSimpleTextItem(chart());
    m_noData->setZValue(20);
    m_noData->hide();
    // Drawing an empty plan creates the axes at once; setTopClearance reads m_y without a check
    // and depends on this.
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
    // A hidden line no longer blocks a label, and a shown one may now cross it, so the labels are
    // placed anew.
    placeLabels();
}

QString ChartPlanView::hoverLabelText() const
{
    return m_onBar->text();
}

bool ChartPlanView::showsNoData() const
{
    return m_noData->isVisible();
}

// Titles are set here in full. placeTicks may afterwards shrink or break them, so in draw it has
// to run after this.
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
    // The loop stops at the shorter list, so a plan with more or fewer series than the kind has
    // labels is accepted.
    for (std::size_t i = 0; i < m_series.size() && i < texts.seriesLabels.size(); ++i)
        m_series[i]->setName(Cargar_Texto(texts.seriesLabels[i]));
}

void ChartPlanView::draw(const ChartPlan &plan)
{
    QChart *c = chart();
    // The chart deletes its series here, so the pointers in m_series must be dropped before
    // anything else uses them.
    c->removeAllSeries();
    m_series.clear();
    m_onBar->setText(QString());

    // The plan is kept because ticks, labels and the report view are worked out from it later.
    m_plan = plan;
    const QDateTime base = plan.firstDate.toQDateTime();
    const qint64 baseMs = base.toMSecsSinceEpoch();
    // Day 1.5 becomes the base plus 129600000 ms.
    auto toMs = [&](double days) { return double(baseMs + qint64(days * msPerDay)); };
    // The axis spans at least one day: a plan from 0 to 0 is drawn from 0 to 1.
    const double xMax = std::max(plan.xMax, plan.xMin + 1);

    // The axes are made once and kept: only their ranges change.
    if (!m_x) {
        m_x = new QCategoryAxis;
        // Each date stands at its own value instead of in the middle of the stretch before it.
        m_x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        m_y = new QValueAxis;
        c->addAxis(m_x, Qt::AlignBottom);
        c->addAxis(m_y, Qt::AlignLeft);
        // The untouched title font is saved so that placeTicks can start from full size each time.
        m_titleFont = m_y->titleFont();
        // Placing ticks can change the margins and so raise this signal again; the comparisons in
        // applyMargins, placeDayTicks and placeTicks end the round.
        connect(c, &QChart::plotAreaChanged, this, [this] {
            placeTicks();
            placeLabels();
        });
        if (chartTexts(m_kind).y2Title) {
            m_y2 = new QValueAxis;
            m_y2->setGridLineVisible(false);
            c->addAxis(m_y2, Qt::AlignRight);
        }
    }
    QCategoryAxis *x = m_x;
    QValueAxis *y = m_y;
    QValueAxis *y2 = m_y2;
    x->setRange(toMs(plan.xMin), toMs(xMax));
    y->setRange(plan.yMin, plan.yMax);
    if (y2)
        y2->setRange(plan.yMin, plan.yMax);
    // A series must belong to the chart before an axis can be attached. The right axis has the
    // left one's range, so attaching both gives the same heights.
    auto attach = [&](QAbstractSeries *s) {
        c->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        if (y2)
            s->attachAxis(y2);
    };

    // Bands and the marker are added before the data lines, so the lines are drawn over them. They
    // stay out of m_series, whose index therefore matches plan.series.
    for (const AlarmBand &band : plan.bands) {
        auto *lower = new QLineSeries;
        auto *upper = new QLineSeries;
        lower->append(toMs(plan.xMin), band.lower), lower->append(toMs(xMax), band.lower);
        upper->append(toMs(plan.xMin), band.upper), upper->append(toMs(xMax), band.upper);
        auto *area = new QAreaSeries(upper, lower);
        area->setName(band.name);
        QColor fill = band.color;
        // A band up to 1 unit high is opaque so that it stays visible: 30 to 31 gets 255, 30 to 40
        // gets 110.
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
        // A series with a single point has no line to draw and would otherwise be invisible.
        line->setPointsVisible(true);
        for (const QPointF &p : s.points)
            line->append(toMs(p.x()), p.y());
        attach(line);
        line->setVisible(s.shown);
        connect(line, &QLineSeries::hovered, this,
                [this, line](const QPointF &p, bool state) { hover(line, p, state); });
        m_series.push_back(line);
    }
    for (QGraphicsItem *item : m_labels)
        delete item;
    m_labels.clear();
    // Items are stored in pairs, the text of label i at 2i and its backing at 2i+1; placeLabels
    // casts them by these positions.
    for (const RiskLabel &label : plan.labels) {
        auto *text = new QGraphicsSimpleTextItem(label.text, c);
        text->setZValue(10);
        QFont f = text->font();
        f.setPointSize(label.fontSize);
        f.setBold(label.name == QLatin1String("WARNING"));
        text->setFont(f);
        text->setBrush(label.name == QLatin1String("WARNING") ? QColor(120, 0, 0) : label.color);
        auto *back = new QGraphicsRectItem(c);
        back->setZValue(9);
        back->setPen(Qt::NoPen);
        back->setBrush(QColor(255, 255, 255, 220));
        back->hide();
        m_labels.push_back(text);
        m_labels.push_back(back);
    }
    loadTexts();
    placeTicks();
    placeLabels();
    m_noData->setText(Cargar_Texto(16281));
    m_noData->setVisible(!plan.hasPoints());
    placeNoData();
}

// The temporary view lives until the end of the statement, and the grabbed image does not depend
// on it.
QImage ChartPlanView::reportPicture(QSize size) const
{
    return reportView(size)->grab().toImage();
}

std::unique_ptr<ChartPlanView> ChartPlanView::reportView(QSize size) const
{
    // A chart of its own at the report's size, whatever the window's: the same plan, the same
    // series shown, with a legend of the series.
    auto owned = std::make_unique<ChartPlanView>(m_kind);
    ChartPlanView &copy = *owned;
    // The attribute keeps the helper view from appearing on the screen.
    copy.setAttribute(Qt::WA_DontShowOnScreen);
    copy.draw(m_plan);
    // Visibility is taken from this view and not from the plan, so series switched on or off since
    // draw carry over.
    for (int i = 0; i < seriesCount(); ++i)
        copy.setSeriesShown(i, seriesShown(i));
    QLegend *legend = copy.chart()->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->show();
    for (QLegendMarker *marker : legend->markers()) {
        // Bands and the marker line are not in m_series, so they lose their legend entry, as do
        // hidden series.
        const auto own = std::find(copy.m_series.begin(), copy.m_series.end(), marker->series());
        marker->setVisible(own != copy.m_series.end() && (*own)->isVisible());
    }
    copy.resize(size);
    // A widget that is not shown gets its resize event late, so the scene and the chart are sized
    // by hand.
    copy.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    copy.chart()->resize(QSizeF(size));
    // Laid out twice: the day ticks follow the plot's width, which follows their labels.
    for (int pass = 0; pass < 2; ++pass) {
        copy.chart()->layout()->activate();
        copy.placeTicks();
    }
    copy.chart()->layout()->activate();
    return owned;
}

namespace {
// Tells whether a segment touches the box. The segment's rectangle is widened by half a pixel
// because a level or upright one has no area, and intersects is false for empty rectangles. The
// edge tests catch a segment that passes right through with both ends outside.
bool crosses(const QRectF &box, const QLineF &segment)
{
    if (!box.intersects(QRectF(segment.p1(), segment.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5)))
        return false;
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    for (const QLineF &edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}
} // namespace

// Places each risk label near its own spot, clear of visible lines, band edges and labels already
// placed. Earlier labels get the first choice. The search runs in pixels, so it must be repeated
// whenever the plot area or a line's visibility changes.
void ChartPlanView::placeLabels()
{
    if (m_labels.empty() || m_series.empty())
        return;
    const QRectF plot = chart()->plotArea();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const qint64 baseMs = m_plan.firstDate.toQDateTime().toMSecsSinceEpoch();
    // All series share the same axes, so the first can map positions even while it is hidden.
    QAbstractSeries *axes = m_series.front();
    const auto at = [&](double days, double value) {
        return chart()->mapToPosition(QPointF(double(baseMs + qint64(days * msPerDay)), value), axes);
    };
    // What a label keeps clear of: the lines drawn, and the bands' edges.
    std::vector<QLineF> lines;
    for (QLineSeries *series : m_series) {
        if (!series->isVisible())
            continue;
        const QList<QPointF> points = series->points();
        for (int i = 0; i + 1 < points.size(); ++i)
            lines.emplace_back(chart()->mapToPosition(points[i], series), chart()->mapToPosition(points[i + 1], series));
        // A lone point becomes a segment of no length, which still keeps labels off the dot.
        if (points.size() == 1)
            lines.emplace_back(chart()->mapToPosition(points[0], series), chart()->mapToPosition(points[0], series));
    }
    std::vector<double> edges{m_plan.yMin, m_plan.yMax};
    for (const AlarmBand &band : m_plan.bands)
        edges.insert(edges.end(), {band.lower, band.upper});
    if (m_plan.markerShown)
        edges.push_back(m_plan.markerY);
    // Each edge counts as a level line across the whole plot.
    for (double edge : edges)
        lines.emplace_back(QPointF(plot.left(), at(0, edge).y()), QPointF(plot.right(), at(0, edge).y()));
    std::vector<QRectF> placed; // the labels placed so far

    for (std::size_t i = 0; i < m_plan.labels.size() && 2 * i + 1 < m_labels.size(); ++i) {
        const RiskLabel &label = m_plan.labels[i];
        auto *text = static_cast<QGraphicsSimpleTextItem *>(m_labels[2 * i]);
        auto *back = static_cast<QGraphicsRectItem *>(m_labels[2 * i + 1]);
        // The room between the band edges below and above the label's place.
        double below = m_plan.yMin, above = m_plan.yMax;
        // With edges 0, 20, 30 and 50, a label at 25 gets the room from 20 to 30. A label exactly
        // on an edge gets no room, and its font shrinks to 6 if it was larger.
        for (double edge : edges) {
            if (edge <= label.y)
                below = std::max(below, edge);
            if (edge >= label.y)
                above = std::min(above, edge);
        }
        const QPointF anchor = at(label.x, label.y);
        const bool inside = label.y >= m_plan.yMin && label.y <= m_plan.yMax;
        text->setVisible(inside);
        back->hide();
        // A label outside the value range is hidden and takes no space from the later ones.
        if (!inside)
            continue;
        // Pixels grow downwards, so the higher value gives the top. One pixel is kept free at each
        // end.
        const double roomTop = at(0, above).y() + 1, roomBottom = at(0, below).y() - 1;
        QFont font = text->font();
        const auto fit = [&] {
            // Each fit starts at the plan's size, so a label grows again when the plot does.
            font.setPointSize(label.fontSize);
            text->setFont(font);
            // Smaller where its room is low or the plot narrow: a label stays within the plot.
            while (font.pointSize() > 6
                   && (text->boundingRect().height() > roomBottom - roomTop || text->boundingRect().width() > plot.width() - 4)) {
                font.setPointSize(font.pointSize() - 1);
                text->setFont(font);
            }
        };
        // An earlier pass may have broken the text on two lines, so the whole text is put back
        // first.
        text->setText(label.text);
        fit();
        // Still wider than the plot: on two lines, broken at the blank nearest the middle.
        if (text->boundingRect().width() > plot.width() - 4) {
            // "HIGH RISK ZONE" has 14 characters and its middle at 7; the blank at 9 is nearer
            // than the one at 4, giving "HIGH RISK" above "ZONE". A leading blank does not count.
            qsizetype best = -1;
            for (qsizetype k = 0; k < label.text.size(); ++k)
                if (label.text.at(k) == u' ' && (best < 0 || std::abs(k - label.text.size() / 2) < std::abs(best - label.text.size() / 2)))
                    best = k;
            if (best > 0) {
                text->setText(label.text.left(best) + u'\n' + label.text.mid(best + 1));
                // Two lines are narrower but taller, so the size is worked out again from the
                // start.
                fit();
            }
        }
        const QSizeF size = text->boundingRect().size();
        const auto boxAt = [&](QPointF centre) {
            QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
            // Keeps the box 2 pixels inside the plot. The inner max holds the upper limit at or
            // above the lower one, as clamp requires, so a label that is too wide starts at the
            // left.
            box.moveLeft(std::clamp(box.left(), plot.left() + 2, std::max(plot.left() + 2, plot.right() - 2 - size.width())));
            return box;
        };
        // This is the fallback if no better place is found.
        QRectF chosen = boxAt(QPointF(anchor.x(), (roomTop + roomBottom) / 2));
        bool found = false;
        // Nearest to the middle of its room first, then outwards over the plot; along each height
        // from the label's own place outwards.
        const double middle = (roomTop + roomBottom) / 2;
        std::vector<double> heights;
        for (double y = plot.top() + size.height() / 2; y <= plot.bottom() - size.height() / 2; y += 2)
            heights.push_back(y);
        // Equally far: the side of the label's own place.
        std::stable_sort(heights.begin(), heights.end(), [&](double a, double b) {
            // Rounding makes near-equal distances tie: with the middle at 100, heights 99.2 and
            // 101.2 both count as 1 away, and the label's own height decides.
            const double da = std::round(std::abs(a - middle)), db = std::round(std::abs(b - middle));
            return da != db ? da < db : std::abs(a - anchor.y()) < std::abs(b - anchor.y());
        });
        // The exact middle is tried first if the 2-pixel grid misses it, or if the plot is too low
        // for the grid to hold any height.
        if (heights.empty() || std::abs(heights.front() - middle) > 1)
            heights.insert(heights.begin(), middle);
        const auto clearOfLabels = [&](const QRectF &box) {
            // Labels stay at least 3 pixels apart sideways and 1 pixel in height.
            return std::none_of(placed.begin(), placed.end(),
                                [&](const QRectF &other) { return other.adjusted(-3, -1, 3, 1).intersects(box); });
        };
        // Offsets run 0, 6, -6, 12, -12 and so on, so the first clear box at a height is the
        // nearest to the label's day.
        std::vector<double> along{0};
        for (double dx = 6; dx <= plot.width(); dx += 6)
            along.insert(along.end(), {dx, -dx});
        for (std::size_t h = 0; h < heights.size() && !found; ++h) {
            const double top = heights[h] - size.height() / 2, bottom = heights[h] + size.height() / 2;
            // Lines beyond this height are sorted out once, before the many sideways tries.
            std::vector<QLineF> strip;
            for (const QLineF &line : lines)
                if (std::max(line.y1(), line.y2()) >= top - 1 && std::min(line.y1(), line.y2()) <= bottom + 1)
                    strip.push_back(line);
            // A placed label joins as its diagonals and its top and bottom edges, so that crosses
            // can test it like a line.
            for (const QRectF &other : placed)
                if (other.bottom() >= top && other.top() <= bottom)
                    strip.insert(strip.end(), {QLineF(other.topLeft(), other.bottomRight()), QLineF(other.topRight(), other.bottomLeft()),
                                               QLineF(other.topLeft(), other.topRight()), QLineF(other.bottomLeft(), other.bottomRight())});
            for (std::size_t a = 0; a < along.size() && !found; ++a) {
                const QRectF box = boxAt(QPointF(anchor.x() + along[a], heights[h]));
                if (clearOfLabels(box)
                    && std::none_of(strip.begin(), strip.end(), [&](const QLineF &line) { return crosses(box, line); }))
                    chosen = box, found = true;
            }
        }
        // No place clear of the lines: the nearest one clear of the other labels at least.
        for (std::size_t h = 0; h < heights.size() && !found && !clearOfLabels(chosen); ++h)
            for (std::size_t a = 0; a < along.size(); ++a)
                if (const QRectF box = boxAt(QPointF(anchor.x() + along[a], heights[h])); clearOfLabels(box)) {
                    // The outer loop now ends, as the chosen box is clear of labels. `found` stays
                    // false because lines may still cross it, and the backing is shown.
                    chosen = box;
                    break;
                }
        placed.push_back(chosen);
        text->setPos(chosen.topLeft());
        // No clear place: a backing keeps it readable over the line.
        if (!found) {
            back->setRect(chosen.adjusted(-2, 0, 2, 0));
            back->show();
        }
    }
}

void ChartPlanView::placeNoData()
{
    // Subtracting the centre of the text's own rectangle puts the middle of the text, not its
    // corner, on the plot's centre.
    m_noData->setPos(chart()->plotArea().center() - m_noData->boundingRect().center());
}

void ChartPlanView::resizeEvent(QResizeEvent *event)
{
    // The base class resizes the chart first; the placing below measures the result.
    QChartView::resizeEvent(event);
    placeTicks();
    placeLabels();
    placeNoData();
}

void ChartPlanView::setTopClearance(int pixels)
{
    // Half a tick label stands above the plot's top line.
    const int top = std::max(4, pixels + QFontMetrics(m_y->labelsFont()).height() / 2 + 2);
    if (top == m_topClearance)
        return;
    m_topClearance = top;
    applyMargins();
    placeTicks();
}

void ChartPlanView::applyMargins()
{
    const QMargins margins(4, m_topClearance, m_rightClearance, 4);
    // Setting margins starts a new layout that can lead back here, so equal margins are left
    // alone.
    if (chart()->margins() != margins)
        chart()->setMargins(margins);
}

void ChartPlanView::placeDayTicks()
{
    // Whole days, as many labels as the plot's width holds whole.
    const QDateTime base = m_plan.firstDate.toQDateTime();
    const qint64 baseMs = base.toMSecsSinceEpoch();
    const double xMax = std::max(m_plan.xMax, m_plan.xMin + 1);
    // The small allowance absorbs rounding: an end of 6.9999999999 still counts as day 7.
    const int first = int(std::ceil(m_plan.xMin - 1e-9)), last = int(std::floor(xMax + 1e-9));
    const QString form = QStringLiteral("dd-MM-yy");
    const int labelWidth = QFontMetrics(m_x->labelsFont()).horizontalAdvance(base.date().toString(form));
    // A label stands centred on its day: the last one, on the plot's right edge, needs half its
    // width beyond it, which a right axis gives where there is one.
    m_rightClearance = m_y2 ? 4 : std::max(4, labelWidth / 2 + 4);
    applyMargins();
    // Before the first layout the plot has no width, and the view's width less 80 stands in for
    // it.
    const double room = chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() - 80;
    // The axis gives each label the plot's width shared by all labels, less a padding each side.
    const int maxLabels = std::max(2, int(room / (labelWidth + 16)));
    // The step must be at least 1, or the loop below would not end.
    const int step = dayTickStep(last - first, maxLabels);
    QStringList labels;
    QList<double> values;
    for (int day = first; day <= last; day += step) {
        labels << base.date().addDays(day).toString(form);
        values << double(baseMs + qint64(day) * msPerDay);
    }
    if (labels == m_dayLabels)
        return;
    m_dayLabels = labels;
    // The axis refuses a repeated label or a value not above the last one, so old categories go
    // before new ones are added.
    for (const QString &label : m_x->categoriesLabels())
        m_x->remove(label);
    // Starting 1 ms before the first day leaves its category a width, which the axis needs to
    // accept it.
    m_x->setStartValue(values.isEmpty() ? m_x->min() : values.first() - 1);
    for (int i = 0; i < labels.size(); ++i)
        m_x->append(labels[i], values[i]);
}

void ChartPlanView::placeTicks()
{
    // There is nothing to place until draw has made the axes.
    if (!m_y)
        return;
    placeDayTicks();
    const double span = m_y->max() - m_y->min();
    const int labelHeight = QFontMetrics(m_y->labelsFont()).height();
    const int room = int(chart()->plotArea().height() > 0 ? chart()->plotArea().height() : height() - m_topClearance - 40);
    // A height of 90 with labels 15 high allows 90 / 30 = 3 ticks; the count stays between 2 and
    // 10.
    const int maxTicks = std::clamp(room / (2 * labelHeight), 2, 10);
    const double step = roundTickStep(span, maxTicks);
    // Both value axes get the same step, counted from 0, so their ticks stand at equal heights.
    for (QValueAxis *axis : {m_y, m_y2}) {
        if (!axis)
            continue;
        if (axis->tickType() != QValueAxis::TicksDynamic)
            axis->setTickType(QValueAxis::TicksDynamic);
        if (axis->tickAnchor() != 0)
            axis->setTickAnchor(0);
        if (axis->tickInterval() != step)
            axis->setTickInterval(step);
        // Steps below 1 need a decimal, or neighbouring ticks such as 0.5 and 1.0 could not be
        // told apart.
        const QString format = step >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.1f");
        if (axis->labelFormat() != format)
            axis->setLabelFormat(format);
    }
    // An axis title in a smaller font rather than shortened, when the plot is short.
    const double plotHeight = chart()->plotArea().height();
    if (plotHeight <= 0)
        return;
    // Down to a readable size; below it the title goes on two lines.
    const std::array<std::pair<QValueAxis *, int>, 2> titled{{{m_y, chartTexts(m_kind).yTitle}, {m_y2, chartTexts(m_kind).y2Title}}};
    for (const auto &[axis, number] : titled) {
        if (!axis || !number)
            continue;
        const QString title = Cargar_Texto(number);
        QFont font = m_titleFont;
        // The title runs along the upright axis, so its width is compared with the plot's height,
        // with 4 pixels to spare.
        const auto fits = [&](const QString &line) { return QFontMetrics(font).horizontalAdvance(line) + 4 <= plotHeight; };
        while (font.pointSizeF() > 7 && !fits(title))
            font.setPointSizeF(font.pointSizeF() - 0.5);
        QString text = title;
        if (!fits(title)) {
            // The blank nearest the middle breaks the line.
            int best = -1;
            for (int i = 0; i < title.size(); ++i)
                if (title.at(i) == u' ' && (best < 0 || std::abs(i - title.size() / 2) < std::abs(best - title.size() / 2)))
                    best = i;
            // The line break makes the title markup, so both halves are escaped to show characters
            // such as "<" as they are.
            if (best > 0)
                text = title.left(best).toHtmlEscaped() + QStringLiteral("<br>") + title.mid(best + 1).toHtmlEscaped();
        }
        if (axis->titleFont() != font)
            axis->setTitleFont(font);
        if (axis->titleText() != text)
            axis->setTitleText(text);
    }
}

void ChartPlanView::hover(QLineSeries *series, const QPointF &point, bool state)
{
    // When the pointer leaves the line the last text stays; draw clears it.
    if (!state)
        return;
    // The nearest point of the series.
    const QList<QPointF> points = series->points();
    if (points.isEmpty())
        return;
    // Only the distance along the days counts, and of two equally near points the first is kept.
    QPointF nearest = points.first();
    for (const QPointF &p : points)
        if (std::abs(p.x() - point.x()) < std::abs(nearest.x() - point.x()))
            nearest = p;
    m_onBar->setText(hoverText(m_kind, nearest.y(), RegionalLocale::get().decimalPoint().at(0)));
    const QPointF at = chart()->mapToPosition(nearest, series);
    // The text stands above the point for values from 0 up and below it for negative ones.
    m_onBar->setPos(at + QPointF(4, nearest.y() >= 0 ? -18 : 4));
}

void ChartPlanView::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    // The event is accepted here and not passed to the base class, so the signal is its only
    // effect.
    event->accept();
}
