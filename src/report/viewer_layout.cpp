/*
 * Computes where the parts of the report viewer go, from sizes alone and without touching a
 * widget. layoutViewer() works from top to bottom: the tabs share the width through shareWidth(),
 * their height sets the strip and the grid, and the panel and status row hang below the grid.
 * twoLineCaption() finds the best break of a caption, measured by the caller's function, and
 * progressBarAt() turns a percentage into text and fill.
 */
#include "report/viewer_layout.h"

#include "common/number_text.h"

#include <algorithm>
#include <vector>

namespace {
constexpr float kTabGap = 10; // between two tabs

// The room of each tab, its gap included: at least what it needs; the tabs that need less
// share the rest evenly, up to `base` each. No value when the needs alone exceed the room.
std::optional<std::vector<float>> shareWidth(const std::vector<float> &needs, float base, float room)
{
    // The row's width if each tab got at least `common`; total(0) is thus the sum of the bare
    // needs.
    const auto total = [&](float common) {
        float sum = 0;
        for (float need : needs)
            sum += std::max(common, need);
        return sum;
    };
    float common = base;
    if (total(base) > room) {
        if (total(0) > room)
            return std::nullopt;
        // The common width: the k narrowest needs are raised to it, the others keep theirs.
        std::vector<float> sorted = needs;
        std::sort(sorted.begin(), sorted.end());
        float above = 0;
        // Example: needs 100, 300 and 900, base 500, room 1500. For k = 3 the share is 500, below
        // 900, so that tab keeps its 900; for k = 2 it is (1500 - 900) / 2 = 300, which covers the
        // 300, giving 300, 300 and 900. Since the needs fit the room, the loop finds a share by k
        // = 1 at the latest.
        for (size_t k = sorted.size(); k >= 1; --k) {
            common = (room - above) / float(k);
            if (common >= sorted[k - 1])
                break;
            above += sorted[k - 1];
        }
    }
    std::vector<float> rooms;
    for (float need : needs)
        rooms.push_back(std::max(common, need));
    return rooms;
}
} // namespace

ViewerLayout layoutViewer(const ViewerLayoutInput &in)
{
    ViewerLayout out;
    if (in.minimized)
        return out;
    out.laidOut = true;
    const float W = in.width, H = in.height;

    std::vector<int> shown;
    for (int i = 0; i < 8; ++i)
        if (in.tabVisible[i])
            shown.push_back(i);
    out.tabHeight = in.tabHeight;
    if (!shown.empty()) {
        const float room = W - 200;
        const float base = std::min(room / float(shown.size()), 2500.0f);
        const auto needs = [&](const std::array<float, 8> &caption) {
            std::vector<float> rooms;
            for (int i : shown)
                rooms.push_back(caption[i] > 0 ? caption[i] + in.captionMargin + kTabGap : 0);
            return rooms;
        };
        std::vector<float> rooms;
        // One-line needs are tried first, and two-line needs only when those exceed the room.
        if (auto one = shareWidth(needs(in.captionWidth), base, room)) {
            rooms = *one;
        } else {
            const auto two = shareWidth(needs(in.captionTwoLineWidth), base, room);
            // Narrower than any edition's window can be: the designed share, captions cut.
            rooms = two ? *two : std::vector<float>(shown.size(), base);
        }
        float x = 100;
        bool twoLines = false;
        for (size_t k = 0; k < shown.size(); ++k) {
            const int i = shown[k];
            const float width = std::max(0.0f, rooms[k] - kTabGap);
            out.tabs[i] = QRectF(x, 0, width, 0);
            // The half twip absorbs float rounding, so a tab given exactly its need stays on one
            // line. A caption that gains nothing from a break stays on one line too.
            const bool breaks = in.captionWidth[i] > 0 && in.captionWidth[i] + in.captionMargin > width + 0.5f
                && in.captionTwoLineWidth[i] < in.captionWidth[i];
            out.tabLines[i] = breaks ? 2 : 1;
            twoLines = twoLines || breaks;
            x += rooms[k];
        }
        if (twoLines)
            out.tabHeight = in.tabHeight + in.captionLineHeight;
    }
    out.strip = QRectF(0, in.tabTop + out.tabHeight, W, in.stripHeight);
    const float taller = out.tabHeight - in.tabHeight;

    // The grids: a step that cannot be set (a negative size) ends the placement.
    QRectF grid = in.previousGrid;
    // moveTop() keeps the size, so a height or width not set below stays that of the previous
    // grid.
    grid.moveTop(in.stripHeight + 370 + taller);
    const float height = H - in.panelHeight - out.tabHeight - 100 - in.stripHeight;
    if (height >= 0) {
        grid.setHeight(height);
        // A window 12000 wide gets a grid of 10300 with its left edge at 850.
        const float width = W > 10500 ? 10300.0f : W - 100;
        if (width >= 0) {
            grid.setWidth(width);
            grid.moveLeft((W - width) / 2);
        }
    }
    out.grid = grid;

    out.panel = QRectF(0, grid.top() + grid.height(), W, in.panelHeight);
    out.status = QRectF(10, out.panel.bottom(), std::max(0.0f, W - 2000), 252);
    out.status2 = QRectF(out.status.right(), out.status.top(), 2000, 252);
    out.progressLeft = 10;
    out.progressWidth = float(out.status2.width() + out.status.width());
    if (in.frame2Width < W)
        out.frame2Left = (W - in.frame2Width) / 2;
    return out;
}

QStringList twoLineCaption(const QString &caption, const std::function<float(const QString &)> &width)
{
    QStringList best{caption};
    float narrowest = width(caption);
    for (qsizetype at = 1; at < caption.size(); ++at) {
        // A blank at the break is trimmed away, while a hyphen stays at the end of the first line.
        const bool blank = caption[at] == u' ';
        if (!blank && caption[at - 1] != u'-')
            continue;
        const QString first = caption.left(at).trimmed();
        const QString second = caption.mid(at).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const float wider = std::max(width(first), width(second));
        // Strictly narrower, so the first of equal breaks wins: with equal letter widths, "Heat
        // exchanger unit" has 14 letters in its wider line at both blanks and breaks after "Heat".
        if (wider < narrowest) {
            narrowest = wider;
            best = QStringList{first, second};
        }
    }
    return best;
}

ProgressBarState progressBarAt(qint16 &porcentaje, float trackWidth)
{
    ProgressBarState s;
    // Made before the limit: 150 is shown as 150 while the caller's variable becomes 100. Values
    // of 0 or less are left as they are.
    s.text = generalNumberText(porcentaje) + QStringLiteral(" %");
    if (porcentaje <= 0)
        return s;
    if (porcentaje >= 100)
        porcentaje = 100;
    s.visible = true;
    s.fillWidth = float(porcentaje) * trackWidth / 100 - 1;
    return s;
}
