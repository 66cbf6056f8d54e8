#include "datalogger/workspace/workspace_layout.h"

#include <cmath>

namespace {
TwipRect &at(WorkspaceRects &r, const char *name)
{
    return r[QString::fromLatin1(name)];
}

QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Sets a size only when it is not negative.
void setWidth(TwipRect &r, double w)
{
    if (w >= 0)
        r.width = w;
}
void setHeight(TwipRect &r, double h)
{
    if (h >= 0)
        r.height = h;
}
} // namespace

WorkspaceRects designedWorkspaceRects()
{
    WorkspaceRects r;
    auto put = [&](const QString &name, double l, double t, double w, double h, bool visible = true) {
        r[name] = TwipRect{l, t, w, h, visible};
    };
    auto named = [](const char *n) { return QString::fromLatin1(n); };
    put(named("MyFrame1_a"), 2415, 20, 12700, 1965);
    put(named("MyFrame1_b"), 8100, 60, 4530, 1800, false);
    put(named("C1Elastic3_0"), 60, 240, 4410, 1500);
    for (const char *n : {"Lbl_Tid", "Lbl_Tmax", "Lbl_Tp", "Lbl_Tc"})
        put(named(n), 20, 0, 4370, 255);
    put(named("MyFrame3_1"), 11600, 2400, 3510, 1855);
    put(named("MyFrame3_2"), 11600, 4300, 3510, 1875);
    put(named("MyFrame3_3"), 11600, 6200, 3510, 1455, false);
    put(named("MyFrame3_1_Algo3"), 11600, 7700, 3510, 1590, false);
    put(named("MyFrame3_1_Algo32"), 11600, 7700, 3510, 1590, false);
    put(named("MyFrame_Grafico"), 2415, 2400, 9100, 4200, false);
    put(named("MyFrame_Comentarios"), 2430, 6700, 9100, 1995);
    put(named("MyFrame_Dibujo"), 30, 2460, 2295, 6200);
    put(named("Lbl_Armario"), 30, 3390, 2250, 2000);
    put(named("Pb_Aceptar"), 3660, 8800, 3165, 375);
    put(named("Pb_Cancelar"), 7260, 8800, 3165, 375);
    for (int i = 0; i < 5; ++i) {
        put(indexed("Chk_Series", i), 80, 600 + 400 * i, 1400, i == 0 ? 405 : 255);
        put(indexed("Img_Series", i), 280, 900 + 400 * i, 690, 225);
    }
    for (const char *n : {"Chart2D1_Indoor", "Chart2D1_Outdoor", "Chart2D1_Potencias", "fpSpread_Indoor", "fpSpread_Outdoor"})
        put(named(n), 1430, 30, 7000, 3500);
    put(named("ActiveBar21"), 7900, 90, 1065, 375);
    return r;
}

void stackResultFrames(WorkspaceRects &rects, double top, bool withSecondConclusion)
{
    double y = std::nearbyint(top);
    for (const char *n : {"MyFrame3_1", "MyFrame3_2", "MyFrame3_3", "MyFrame3_1_Algo3", "MyFrame3_1_Algo32"}) {
        if (!withSecondConclusion && QLatin1String(n) == QLatin1String("MyFrame3_1_Algo32"))
            continue;
        TwipRect &f = at(rects, n);
        if (!f.visible)
            continue;
        f.top = y;
        y = std::nearbyint(f.top + f.height + 50);
    }
}

WorkspaceLayout Form_Resize(const WorkspaceLayoutInput &in)
{
    WorkspaceLayout out{in.width, in.height, in.rects};
    WorkspaceRects &r = out.rects;
    const bool dialogKind = (in.tipoProyecto == 1 || in.tipoProyecto == 2) && in.dialog;
    if (dialogKind) {
        out.width = std::max(out.width, 15400.0);
        out.height = std::max(out.height, 9400.0);
    }
    const double W = out.width, H = out.height;

    // Top band.
    TwipRect &band = at(r, "MyFrame1_a");
    setWidth(band, W - band.left - 200);
    band.top = 20;
    TwipRect &limits = at(r, "MyFrame1_b");
    limits.left = band.width - limits.width - 50;
    TwipRect &panel = at(r, "C1Elastic3_0");
    setWidth(panel, limits.width - 2 * panel.left);
    TwipRect &tid = at(r, "Lbl_Tid");
    setWidth(tid, panel.width - 2 * tid.left);
    for (const char *n : {"Lbl_Tmax", "Lbl_Tc", "Lbl_Tp"})
        at(r, n).width = tid.width;

    // Right column.
    TwipRect &inside = at(r, "MyFrame3_1");
    inside.left = W - inside.width - 200;
    for (const char *n : {"MyFrame3_2", "MyFrame3_3", "MyFrame3_1_Algo3", "MyFrame3_1_Algo32"}) {
        at(r, n).left = inside.left;
        at(r, n).width = inside.width;
    }

    // Chart frame, recommendations, left column, buttons.
    TwipRect &chart = at(r, "MyFrame_Grafico");
    if (!in.maximised)
        setWidth(chart, inside.left - chart.left - 100);
    TwipRect &comments = at(r, "MyFrame_Comentarios");
    comments.width = chart.width;
    const TwipRect &accept = at(r, "Pb_Aceptar");
    comments.top = dialogKind ? H - comments.height - 600 - accept.height - 300 : H - comments.height - 400;
    if (!in.maximised)
        setHeight(chart, comments.top - chart.top - 100);
    TwipRect &drawing = at(r, "MyFrame_Dibujo");
    setHeight(drawing, comments.height + chart.height);
    TwipRect &guidance = at(r, "Lbl_Armario");
    setHeight(guidance, drawing.height - guidance.top - 200);
    at(r, "Pb_Aceptar").top = comments.top + comments.height + 100;
    at(r, "Pb_Cancelar").top = at(r, "Pb_Aceptar").top;

    // Series boxes and their pictures.
    for (int i = 0; i < 5; ++i) {
        TwipRect &box = r[indexed("Chk_Series", i)];
        box.left = 80;
        box.width = 1400;
        if (i == 0) {
            box.top = 600;
        } else {
            TwipRect &before = r[indexed("Chk_Series", i - 1)];
            box.top = before.top + box.height + r[indexed("Img_Series", i)].height + 100;
            box.height = before.height;
        }
        TwipRect &picture = r[indexed("Img_Series", i)];
        picture.top = box.top + box.height + 5;
        picture.left = box.left + 200;
    }

    // Charts and tables.
    const TwipRect &box0 = r[indexed("Chk_Series", 0)];
    TwipRect &indoor = at(r, "Chart2D1_Indoor");
    indoor.top = 30;
    indoor.left = box0.width + 30;
    setWidth(indoor, chart.width - indoor.left - 50);
    setHeight(indoor, chart.height - 2 * indoor.top);
    for (const char *n : {"Chart2D1_Outdoor", "Chart2D1_Potencias"}) {
        const bool shown = at(r, n).visible;
        at(r, n) = indoor;
        at(r, n).visible = shown;
    }
    TwipRect &table = at(r, "fpSpread_Indoor");
    table.left = box0.left;
    table.top = indoor.top + 500 + 50;
    setWidth(table, chart.width - 2 * table.left);
    setHeight(table, indoor.height - 500);
    const bool outdoorShown = at(r, "fpSpread_Outdoor").visible;
    at(r, "fpSpread_Outdoor") = table;
    at(r, "fpSpread_Outdoor").visible = outdoorShown;

    stackResultFrames(r, chart.top, true);
    TwipRect &toolbar = at(r, "ActiveBar21");
    toolbar.left = chart.width - toolbar.width - 150;
    return out;
}

void MaximizarMinimizarGrafico(ChartFrameState &state, TwipRect &frame, double width, double height)
{
    if (!state.maximised) {
        state.saved = frame;
        state.maximised = true;
        frame.left = 0, frame.top = 0, frame.width = width, frame.height = height - 500;
    } else {
        state.maximised = false;
        frame.left = state.saved.left, frame.top = state.saved.top;
        frame.width = state.saved.width, frame.height = state.saved.height;
    }
}
