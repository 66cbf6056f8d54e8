/*
 * Adds up the dissipated power of a whole tree or of one subtree. equipmentTotal visits the lines,
 * reads each through equipmentLineValues and passes the values to equipmentLinePower, which picks
 * the formula by kind. Kind 12 takes its loss from two tables by way of transformerUnitLoss, and
 * kind 5 gets a factor from the voltage text. Nothing is kept between calls.
 */
#include "power/equipment_total.h"

#include "common/error_box.h"
#include "common/failure.h"

#include <array>
#include <utility>

namespace {
using Point = std::pair<double, double>;
// Pairs of rating and loss. The ratings must ascend, since interpolate takes the first and last
// entries as the limits.
constexpr std::array<Point, 20> SinglePhase{{{30, 17}, {40, 19}, {50, 22}, {63, 26}, {100, 34}, {160, 47},
                                             {200, 57}, {320, 71}, {400, 97}, {500, 110}, {630, 109},
                                             {800, 146}, {1000, 132}, {1500, 200}, {2000, 230}, {3000, 277},
                                             {4000, 338}, {5000, 416}, {6000, 451}, {7000, 435}}};
constexpr std::array<Point, 18> ThreePhase{{{15, 771}, {20, 803}, {25, 889}, {30, 1281}, {40, 1397}, {50, 1585},
                                            {60, 1758}, {75, 1816}, {100, 2930}, {125, 3290}, {150, 3839},
                                            {175, 4337}, {200, 4778}, {250, 5292}, {300, 5941}, {400, 7898},
                                            {500, 8197}, {630, 11929}}};

template <std::size_t N>
double interpolate(const std::array<Point, N> &table, double rating, bool threePhase)
{
    if (rating < table.front().first)
        return table.front().second;
    if (rating > table.back().first)
        // Beyond the last point the loss grows in proportion to the rating.
        return threePhase ? table.back().second * rating / table.back().first : 0.05 * rating;
    // The forward pass ends on the largest rating not above the given one, the backward pass on
    // the smallest not below it. A single-phase 35 lies between 30 and 40, which gives 5 * (2 /
    // 10) + 17 = 18.
    Point lower = table.front(), upper = table.back();
    for (const Point &p : table)
        if (p.first <= rating)
            lower = p;
    for (auto it = table.rbegin(); it != table.rend(); ++it)
        if (it->first >= rating)
            upper = *it;
    // On an exact table point both passes end on the same entry, and this return avoids dividing 0
    // by 0.
    if (upper.first - lower.first == 0 || upper.second - lower.second == 0)
        return lower.second;
    return (rating - lower.first) * ((upper.second - lower.second) / (upper.first - lower.first)) + lower.second;
}
} // namespace

double transformerUnitLoss(double rating, int identifier)
{
    // A rating of 0 or less must stop here, or interpolate would give it the loss of the first
    // table point.
    if (rating <= 0 || identifier == 10)
        return 0;
    return identifier < 10 ? interpolate(SinglePhase, rating, false) : interpolate(ThreePhase, rating, true);
}

double voltageFactor(const QString &voltage)
{
    // The whole text is compared, so "230V" without the blank gets the factor 1.
    if (voltage == QLatin1String("24 V"))
        return 1.85;
    if (voltage == QLatin1String("230 V"))
        return 0.896;
    if (voltage == QLatin1String("400 V"))
        return 0.762621;
    return 1;
}

double equipmentLinePower(const EquipmentLineValues &line, double simultaneity)
{
    const double q = line.quantity, p = line.power, s = simultaneity / 100;
    // Kind 14 has no use for the power cell, so it must be handled before the zero power test. A
    // quantity of 30 at 50 % adds 15.
    if (line.kind == 14)
        return q != 0 ? s * q : 0;
    if (p == 0 || q == 0)
        return 0;
    switch (line.kind) {
    case 5:
        return q * p * s * voltageFactor(line.voltage);
    case 12:
        return q <= 0 ? 0 : q * transformerUnitLoss(p, line.model) * s;
    case 13:
        // Two units of power 100 at 50 % give (5.842 + 6.157) * 2 * 0.5 = 11.999.
        return (0.05842 * p + 6.157) * q * s;
    default:
        return q * p * s;
    }
}

double equipmentTotal(const EquipmentTree &tree, int start, const QString &simultaneityText,
                      const EquipmentFailureReport &report)
{
    double simultaneity = 0;
    try {
        // If this fails the simultaneity stays 0 and the total comes out as 0, but the lines are
        // still read, so their own failures are reported too.
        simultaneity = treeWhole16(simultaneityText);
    } catch (...) {
        if (report)
            report(currentFailure(), 0, -1);
    }
    double total = 0;
    const std::function<void(int)> add = [&](int node) {
        if (!tree.isLine(node)) {
            for (int child : tree.node(node).children)
                add(child);
            return;
        }
        // Kept outside the try so that the report can name the kind when a later value fails. It
        // is still 0 when reading the kind itself failed.
        int kind = 0;
        try {
            kind = lineKind(tree, node);
            total += equipmentLinePower(equipmentLineValues(tree, node), simultaneity);
        } catch (...) {
            if (report)
                report(currentFailure(), kind, node);
        }
    };
    if (start >= 0)
        add(start);
    else
        for (int top : tree.topLevel())
            add(top);
    return total;
}
