#include "report/viewer_layout.h"

#include "common/number_text.h"

#include <algorithm>

ViewerLayout layoutViewer(const ViewerLayoutInput &in)
{
    ViewerLayout out;
    if (in.minimized)
        return out;
    out.laidOut = true;
    const float W = in.width, H = in.height;

    out.strip = QRectF(0, in.tabTop + in.tabHeight, W, in.stripHeight);

    int n = 0;
    for (bool v : in.tabVisible)
        n += v ? 1 : 0;
    if (n > 0) {
        const float w = std::min((W - 200) / float(n), 2500.0f);
        float x = 100;
        for (int i = 0; i < 8; ++i) {
            if (!in.tabVisible[i])
                continue;
            out.tabs[i] = QRectF(x, 0, std::max(0.0f, w - 10), 0);
            x += w;
        }
    }

    // The grids: a step that cannot be set (a negative size) ends the placement.
    QRectF grid = in.previousGrid;
    grid.moveTop(in.stripHeight + 370);
    const float height = H - in.panelHeight - in.tabHeight - 100 - in.stripHeight;
    if (height >= 0) {
        grid.setHeight(height);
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

ProgressBarState progressBarAt(qint16 &porcentaje, float trackWidth)
{
    ProgressBarState s;
    s.text = generalNumberText(porcentaje) + QStringLiteral(" %");
    if (porcentaje <= 0)
        return s;
    if (porcentaje >= 100)
        porcentaje = 100;
    s.visible = true;
    s.fillWidth = float(porcentaje) * trackWidth / 100 - 1;
    return s;
}
