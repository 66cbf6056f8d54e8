/*
 * Computes the workspace geometry in twips on a map of named rectangles, without touching a
 * control. designedWorkspaceRects gives the starting places. Form_Resize copies the rectangles it
 * is given, lets layOutCaptions size them from measured captions, then fits them to the window and
 * stacks the result frames. Sizes must be settled before positions, because the right column, the
 * chart and the lower frames are placed from widths and heights found earlier. Maximising the
 * chart is a separate step that keeps its saved rectangle in a state owned by the caller.
 */
#include "datalogger/workspace/workspace_layout.h"

#include "datalogger/workspace/test_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Looking up a name that is not in the map adds an empty rectangle instead of failing, so a
// mistyped name goes unnoticed. The layout holds several of these references at once while it
// looks up others, and relies on them staying valid.
TwipRect &at(WorkspaceRects &r, const char *name)
{
    return r[QString::fromLatin1(name)];
}

// Builds the name of a control array's element: Chk_Series and 2 give Chk_Series(2).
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

// layOutCaptions repeats many of these numbers as its minimum sizes and starting places, such as
// 2415, 1965 and 3510. Change them in both places, or the first resize moves controls away from
// their designed spots.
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
    // The tops stay 0 here because stackLimits works them out for the kind; the same holds for the
    // limit fields below.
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

    // Inside the top band: the logger panel and the limits panel.
    put(named("C1Elastic1"), 810, 300, 11535, 1635);
    put(named("Lbl_USB(0)"), 0, 180, 1850, 315);
    put(named("Lbl_USB(1)"), 0, 510, 1850, 315);
    put(named("Lbl_USB(2)"), 4700, 0, 2650, 240);
    put(named("Lbl_USB(3)"), 4700, 840, 2650, 240);
    put(named("Cmb_USB(0)"), 1900, 180, 2000, 315);
    put(named("Cmb_USB(2)"), 1900, 510, 2000, 315);
    put(named("MyButton1"), 3950, 180, 700, 315);
    for (int i = 0; i < 4; ++i)
        put(indexed("DTPicker1", i), 4700, i < 2 ? 240 + 300 * i : 1080 + 270 * (i - 2), 2650, 270);
    put(named("Pb_Intervals"), 0, 930, 2200, 330);
    put(named("Pb_Analizar"), 2290, 930, 2200, 330);
    put(named("Chk_Average"), 0, 1320, 3000, 270, false);
    for (const char *n : {"Fld_Tid", "Fld_Tmax", "Fld_Tp", "Fld_Tc"})
        put(named(n), 20, 0, 900, 315);
    put(named("Pb_Info"), 1000, 825, 700, 315);

    // The tabs, the period and the chart switch.
    for (int i = 0; i < 3; ++i)
        put(indexed("Pb_Boton2", i), std::array{2460, 4890, 7350}[std::size_t(i)], 2040, 2400, 375, false);
    put(named("Label6(2)"), 11220, 2040, 800, 315);
    put(named("Fld_Periodo"), 12030, 2040, 3000, 315);
    put(named("Pb_Boton3(0)"), 80, 60, 1800, 390, false);
    put(named("Pb_Boton3(1)"), 1950, 60, 1800, 390, false);

    // The rows of the result frames and the conclusions.
    for (const char *n : {"C1Elastic3_1", "C1Elastic3_2"})
        put(named(n), 60, 300, 3390, 1495);
    put(named("C1Elastic3_3"), 60, 300, 3390, 1095);
    // Index 2 is left out because it is the period caption, already placed beside Fld_Periodo.
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8})
        put(indexed("Label6", i), 0, 0, 2500, 390);
    for (const char *n : {"fld_td_max", "fld_td_min", "fld_humedad2", "fld_te_max", "fld_te_min", "fld_Humedad",
                          "Fld_Power_Max", "Fld_Power_Min"})
        put(named(n), 2550, 30, 800, 315);
    for (const char *n : {"Lbl_Semafaro", "Lbl_Semafaro2"})
        put(named(n), 800, 300, 2650, 1230);

    // The left column and the recommendations.
    put(named("Lbl_Temperatura"), 90, 60, 2250, 480);
    put(named("Chk_Temperatura(0)"), 300, 570, 650, 270);
    put(named("Chk_Temperatura(1)"), 990, 570, 650, 270);
    put(named("ActiveBar22"), 20, 60, 600, 330);
    put(named("Chk_Ventilador_Climatizador(0)"), 700, 60, 800, 300, false);
    put(named("Chk_Ventilador_Climatizador(1)"), 1450, 60, 840, 300, false);
    put(named("Image_Armario"), 20, 400, 2250, 1800);
    put(named("Lbl_Recomendaciones"), 1000, 300, 8000, 1600);
    put(named("Lbl_Recomendaciones_2"), 1000, 300, 8000, 300, false);
    return r;
}

namespace {
// The measured width of a caption, but never less than the given minimum. A name without a
// measurement gets the minimum, so a partly filled map still gives a usable layout.
double needOf(const WorkspaceLayoutInput &in, const QString &name, double least)
{
    const auto it = in.captionWidths.find(name);
    return it == in.captionWidths.end() ? least : std::max(least, it->second);
}
// Asks the caller how high a text gets when wrapped to this width, rounded up so that the last
// line is not cut. Without a measuring function the minimum is used.
double heightOf(const WorkspaceLayoutInput &in, const QString &name, double width, double least)
{
    return in.heightAt ? std::max(least, std::ceil(in.heightAt(name, width))) : least;
}
} // namespace

// Sizes the controls to their captions and shifts what depends on them. Most places are computed
// from the designed numbers, not from the previous result, so repeated resizes do not add up.
// Visibility must already be set, since hidden limits, options and result rows take no room.
void layOutCaptions(WorkspaceRects &r, const WorkspaceLayoutInput &in, double W)
{
    const auto name = [](const char *n) { return QString::fromLatin1(n); };
    const auto need = [&](const char *n, double least) { return needOf(in, name(n), least); };
    const double gap = 60;

    // The left column as wide as the set-up options want; what lies right of it moves over.
    TwipRect &drawing = at(r, "MyFrame_Dibujo");
    const bool options = at(r, "Chk_Ventilador_Climatizador(0)").visible;
    double optionWidth = 0;
    for (const char *n : {"Chk_Ventilador_Climatizador(0)", "Chk_Ventilador_Climatizador(1)"})
        optionWidth = std::max(optionWidth, need(n, 0));
    // With an option 2400 wide the column becomes 2520, so grow is 225 and the top band starts at
    // 2640 instead of 2415. Without visible options the column keeps 2295.
    drawing.width = std::max(2295.0, options ? optionWidth + 2 * 60 : 0.0);
    const double grow = drawing.width - 2295;
    at(r, "MyFrame1_a").left = 2415 + grow;
    // A maximised chart frame keeps its own rectangle; moving it here would pull it out of its
    // place.
    if (!in.maximised)
        at(r, "MyFrame_Grafico").left = 2415 + grow;
    at(r, "MyFrame_Comentarios").left = 2430 + grow;
    at(r, "Pb_Aceptar").left = 3660 + grow;
    at(r, "Pb_Cancelar").left = 7260 + grow;
    at(r, "Lbl_Armario").width = drawing.width - 45;
    at(r, "Image_Armario").width = drawing.width - 45;

    // The logger panel: captions, lists and refresh; the period pickers in a column beside them.
    TwipRect &band = at(r, "MyFrame1_a");
    // The same width Form_Resize gives the band later; it is needed now to share out the room, and
    // is held at 0 for a very narrow window.
    const double bandWidth = std::max(0.0, W - band.left - 200);
    TwipRect &panel = at(r, "C1Elastic1");
    // The strip for the logger picture only when there is one.
    if (in.captionWidths.count(name("Image1")))
        panel.left = in.captionWidths.at(name("Image1")) > 0 ? 810 : 60;
    TwipRect &limits = at(r, "MyFrame1_b");
    const double labels = std::max(need("Lbl_USB(0)", 1850), need("Lbl_USB(1)", 1850));
    const double refresh = need("MyButton1", 700);
    // A picker as wide as designed, down to what its text needs when the band is short of room.
    const double leastPicker = in.captionWidths.count(name("DTPicker1(0)")) ? in.captionWidths.at(name("DTPicker1(0)")) : 2650;
    const double designedPicker = std::max(2650.0, leastPicker);
    double picker = designedPicker;
    const double pickerColumn = std::max({designedPicker, need("Lbl_USB(2)", 2650), need("Lbl_USB(3)", 2650)});
    const double intervals = need("Pb_Intervals", 2200), analyse = need("Pb_Analizar", 2200);
    const double buttons = std::max(intervals + 90 + analyse, need("Chk_Average", 0));
    // The column where the pickers start, for a given list width: past the wider of the logger row
    // and the button row. With the minimum widths and a list of 1200 the row needs 3870 and the
    // buttons 4490, so the pickers start at 4590; a list of 2000 pushes them to 4770.
    const auto pickersLeft = [&](double combo) { return std::max(labels + gap + combo + gap + refresh, buttons) + 100; };
    // The lists as wide as their longest entry, where the band has room.
    const double leastCombo = std::max(need("Cmb_USB(0)", 1200), need("Cmb_USB(2)", 1200));

    // The limits frame as wide as its captions want and the band allows; its captions wrap.
    if (limits.visible) {
        double wanted = 4530;
        // Hidden captions do not widen the frame. The additions are the panel's margin on both
        // sides, the caption's margin on both sides and 30 to spare.
        for (const char *n : {"Lbl_Tid", "Lbl_Tmax", "Lbl_Tp", "Lbl_Tc"})
            if (at(r, n).visible)
                wanted = std::max(wanted, need(n, 0) + 2 * 60 + 2 * 20 + 30);
        // What remains for the limits once the logger panel has its narrowest lists and pickers.
        // With W = 15240, the strip shown and minimum captions, 12625 - 150 - 810 - 4590 - 2650
        // leaves 4425, just under the wanted 4530.
        const double room = bandWidth - 50 - 100 - panel.left - pickersLeft(leastCombo) - leastPicker;
        // Down to 3000 when the band is short, its captions on more lines.
        limits.width = std::max(3000.0, std::min(wanted, room));
    }
    const double panelRoom = (limits.visible ? bandWidth - 50 - limits.width - 100 : bandWidth - 100) - panel.left;
    // The lists grow first, up to 3000, out of the room left by full-width pickers. The upper
    // bound is raised to leastCombo when that is larger, because std::clamp needs its bounds in
    // order.
    const double combo = std::clamp(panelRoom - pickersLeft(0) - pickerColumn, leastCombo, std::max(3000.0, leastCombo));
    // Short of room the pickers' captions wrap above them.
    picker = std::clamp(panelRoom - pickersLeft(combo), leastPicker, designedPicker);
    // The captions may be wider than the pickers below them, up to what they want, but not
    // narrower. pickerColumn is at least designedPicker, so these bounds are in order too.
    const double pickerCaptions = std::clamp(panelRoom - pickersLeft(combo), picker, pickerColumn);
    for (const char *n : {"Lbl_USB(0)", "Lbl_USB(1)"})
        at(r, n).left = 0, at(r, n).width = labels;
    for (const char *n : {"Cmb_USB(0)", "Cmb_USB(2)"})
        at(r, n).left = labels + gap, at(r, n).width = combo;
    at(r, "MyButton1").left = labels + gap + combo + gap;
    at(r, "MyButton1").width = refresh;
    const double column = pickersLeft(combo);
    // Runs down the picker column: caption, two pickers, caption, two pickers. With captions of
    // 240 it ends at 1620, and the 15 added below gives the designed 1635. A caption that wraps
    // pushes everything after it down.
    double y = 0;
    for (int group = 0; group < 2; ++group) {
        const QString captionName = QStringLiteral("Lbl_USB(%1)").arg(group + 2);
        TwipRect &caption = r[captionName];
        caption.left = column, caption.width = pickerCaptions, caption.top = y;
        caption.height = heightOf(in, captionName, pickerCaptions, 240);
        y += caption.height;
        for (int i = 2 * group; i < 2 * group + 2; ++i) {
            TwipRect &p = r[QStringLiteral("DTPicker1(%1)").arg(i)];
            p.left = column, p.width = picker, p.top = y;
            y += group == 0 ? 300 : 270;
        }
    }
    panel.height = std::max(1635.0, y + 15);
    at(r, "Pb_Intervals").left = 0, at(r, "Pb_Intervals").width = intervals;
    at(r, "Pb_Analizar").left = intervals + 90, at(r, "Pb_Analizar").width = analyse;
    at(r, "Chk_Average").left = 0, at(r, "Chk_Average").width = std::max(intervals + 90 + analyse, need("Chk_Average", 0));
    panel.width = column + pickerCaptions;

    // The limits stacked with their wrapped heights, all in one column.
    double bandHeight = std::max(1965.0, panel.top + panel.height + 30);
    if (limits.visible) {
        // The caption width inside the frame must be known before the heights, since it decides
        // how many lines each caption takes.
        const double captionWidth = limits.width - 2 * 60 - 2 * 20;
        std::map<QString, double> heights;
        // All four are measured whatever the kind is; stackLimits uses just those the kind stacks.
        for (const char *n : {"Lbl_Tid", "Lbl_Tmax", "Lbl_Tp", "Lbl_Tc"}) {
            TwipRect &label = at(r, n);
            label.left = 20;
            label.height = heightOf(in, name(n), captionWidth, 255);
            heights[name(n)] = label.height;
        }
        for (const char *n : {"Fld_Tid", "Fld_Tmax", "Fld_Tp", "Fld_Tc"}) {
            at(r, n).left = 20;
            heights[name(n)] = at(r, n).height;
        }
        const LimitStack stack = stackLimits(in.tipoProyecto, heights);
        limits.top = 270; // under the band's caption line
        for (const auto &[n, top] : stack.tops)
            if (r.count(n))
                r[n].top = top;
        at(r, "C1Elastic3_0").height = stack.panelHeight;
        limits.height = stack.frameHeight;
        // For kind 3 with one-line captions the frame is 1810 high, so the band becomes 270 + 1810
        // + 60 = 2140.
        bandHeight = std::max(bandHeight, limits.top + limits.height + 60);
    }
    band.height = bandHeight;
    // With a band of 2140 this is 175, added to the tops of the tabs, the period, the chart and
    // the left column. The result frames follow later through the chart's top.
    const double below = bandHeight - 1965; // what the band grew by moves everything under it

    // The tabs side by side, each as wide as its caption; the period at the right column's edge.
    double tabLeft = 2460 + grow;
    for (int i = 0; i < 3; ++i) {
        TwipRect &tab = r[QStringLiteral("Pb_Boton2(%1)").arg(i)];
        tab.left = tabLeft;
        tab.width = needOf(in, QStringLiteral("Pb_Boton2(%1)").arg(i), 2400);
        tab.top = 2040 + below;
        tab.height = 360; // down to the chart frame's edge
        tabLeft += tab.width + 30;
    }
    // One width serves the whole right column, so the widest frame caption decides. It is stored
    // in MyFrame3_1 alone; Form_Resize copies it to the others after placing that frame.
    double right = 3510;
    for (const char *n : {"MyFrame3_1", "MyFrame3_2", "MyFrame3_3", "MyFrame3_1_Algo3", "MyFrame3_1_Algo32"})
        right = std::max(right, need(n, 0));
    at(r, "MyFrame3_1").width = right;
    TwipRect &period = at(r, "Fld_Periodo");
    period.width = need("Fld_Periodo", 3000);
    // Set from the right edge inwards, so a wider period or caption grows to the left.
    period.left = W - 200 - period.width;
    period.top = 2040 + below;
    TwipRect &periodCaption = at(r, "Label6(2)");
    periodCaption.width = need("Label6(2)", 800);
    periodCaption.left = period.left - gap - periodCaption.width;
    periodCaption.top = period.top;
    if (!in.maximised)
        at(r, "MyFrame_Grafico").top = 2400 + below;
    at(r, "MyFrame_Dibujo").top = 2460 + below;

    // The result rows: each caption wrapped beside its field, the frame as high as its rows.
    struct ResultFrame { const char *frame, *panel; double height; std::vector<std::pair<const char *, const char *>> rows; };
    // The heights are the designed ones and act as minimums. Each row pairs a caption with its
    // field, in order from top to bottom.
    const ResultFrame frames[] = {
        {"MyFrame3_1", "C1Elastic3_2", 1855, {{"Label6(3)", "fld_td_max"}, {"Label6(4)", "fld_td_min"}, {"Label6(8)", "fld_humedad2"}}},
        {"MyFrame3_2", "C1Elastic3_1", 1875, {{"Label6(1)", "fld_te_max"}, {"Label6(0)", "fld_te_min"}, {"Label6(7)", "fld_Humedad"}}},
        {"MyFrame3_3", "C1Elastic3_3", 1455, {{"Label6(5)", "Fld_Power_Max"}, {"Label6(6)", "Fld_Power_Min"}}}};
    for (const ResultFrame &f : frames) {
        TwipRect &inner = at(r, f.panel);
        inner.width = right - 2 * inner.left;
        // At the designed width of 3510 the panel is 3390 wide, which leaves 2500 for the caption
        // and puts the field at 2550.
        const double fieldWidth = 800, labelWidth = inner.width - fieldWidth - 90;
        double y = 0;
        for (const auto &[labelName, fieldName] : f.rows) {
            TwipRect &label = at(r, labelName), &field = at(r, fieldName);
            label.left = 0, label.width = labelWidth, label.top = y;
            label.height = heightOf(in, name(labelName), labelWidth, 390);
            field.left = labelWidth + 50;
            // Centres the field on its caption: a caption of 390 and a field of 315 give an offset
            // of 37.5. The offset is not allowed below 0, which keeps a taller field from rising
            // above its row.
            field.top = y + std::max(0.0, (label.height - field.height) / 2);
            // A row with both parts hidden is still placed but takes no height, so the next row
            // moves up into it.
            if (label.visible || field.visible)
                y += label.height + 30;
        }
        // The 360 is the panel's top of 300 plus 60 below it, so rows that fit keep the designed
        // frame height: 300 + 1495 + 60 = 1855.
        inner.height = std::max(f.height - 360, y);
        at(r, f.frame).height = std::max(f.height, inner.top + inner.height + 60);
    }
    for (const auto &[frameName, textName] : {std::pair{"MyFrame3_1_Algo3", "Lbl_Semafaro"}, std::pair{"MyFrame3_1_Algo32", "Lbl_Semafaro2"}}) {
        TwipRect &text = at(r, textName);
        text.width = right - text.left - 60;
        // The width has to be set first, because the wrapped height depends on it.
        text.height = heightOf(in, name(textName), text.width, 1230);
        at(r, frameName).height = std::max(1590.0, text.top + text.height + 60);
    }

    // The chart switch; the series boxes wrap their captions.
    at(r, "Pb_Boton3(0)").width = need("Pb_Boton3(0)", 1800);
    at(r, "Pb_Boton3(1)").left = 80 + at(r, "Pb_Boton3(0)").width + 70;
    at(r, "Pb_Boton3(1)").width = need("Pb_Boton3(1)", 1800);
    double boxes = 1400;
    for (int i = 0; i < 5; ++i)
        boxes = std::max(boxes, needOf(in, QStringLiteral("Chk_Series(%1)").arg(i), 0));
    // The cap keeps long series captions from eating into the chart; beyond 2400 they wrap. All
    // five boxes share one width, and the charts start to the right of it.
    boxes = std::min(boxes, 2400.0);
    for (int i = 0; i < 5; ++i) {
        const QString box = QStringLiteral("Chk_Series(%1)").arg(i);
        r[box].width = boxes;
        r[box].height = heightOf(in, box, boxes, 405);
    }

    // The left column: the temperature format, the set-up tools and options under the frame's edge.
    TwipRect &format = at(r, "Lbl_Temperatura");
    format.height = heightOf(in, name("Lbl_Temperatura"), format.width, 480);
    for (const char *n : {"Chk_Temperatura(0)", "Chk_Temperatura(1)"})
        at(r, n).top = format.top + format.height + 30;
    at(r, "Chk_Temperatura(0)").width = need("Chk_Temperatura(0)", 650);
    at(r, "Chk_Temperatura(1)").left = at(r, "Chk_Temperatura(0)").left + at(r, "Chk_Temperatura(0)").width + 40;
    at(r, "Chk_Temperatura(1)").width = need("Chk_Temperatura(1)", 650);
    TwipRect &tools = at(r, "ActiveBar22");
    tools.top = 300;
    for (int i = 0; i < 2; ++i) {
        TwipRect &option = r[QStringLiteral("Chk_Ventilador_Climatizador(%1)").arg(i)];
        option.left = 60, option.top = 690 + 300 * i, option.width = drawing.width - 2 * 60;
    }
    // The two options stand at 690 and 990, so the picture starts below them at 1320, or moves up
    // to 700 when they are hidden.
    at(r, "Image_Armario").top = options ? 1320 : 700;
}

// Puts the visible frames under each other with 50 between them; a hidden frame keeps its old top
// and takes no room. Heights must be final before the call. Tops are rounded to whole twips: from
// 2400, a frame of 1855 puts the next at 4305. Without the second conclusion, that frame is left
// where it is even if visible.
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

// Works on a copy, so the input rectangles stay as they were and the caller has to take over the
// result. The returned width and height can exceed those passed in, because the dialog kinds have
// a minimum size.
WorkspaceLayout Form_Resize(const WorkspaceLayoutInput &in)
{
    WorkspaceLayout out{in.width, in.height, in.rects};
    WorkspaceRects &r = out.rects;
    const bool dialogKind = (in.tipoProyecto == 1 || in.tipoProyecto == 2) && in.dialog;
    if (dialogKind) {
        out.width = std::max(out.width, dialogMinimumWidth);
        out.height = std::max(out.height, dialogMinimumHeight);
    }
    const double W = out.width, H = out.height;
    // Comes after the minimum size is applied and before anything is placed, as the steps below
    // read the widths and heights it sets.
    layOutCaptions(r, in, W);

    // Top band.
    TwipRect &band = at(r, "MyFrame1_a");
    setWidth(band, W - band.left - 200);
    band.top = 20;
    TwipRect &limits = at(r, "MyFrame1_b");
    // Counts from the band's right edge, so the band's width has to be set just before.
    limits.left = band.width - limits.width - 50;
    TwipRect &panel = at(r, "C1Elastic3_0");
    setWidth(panel, limits.width - 2 * panel.left);
    TwipRect &tid = at(r, "Lbl_Tid");
    setWidth(tid, panel.width - 2 * tid.left);
    for (const char *n : {"Lbl_Tmax", "Lbl_Tc", "Lbl_Tp"})
        at(r, n).width = tid.width;

    // Right column.
    TwipRect &inside = at(r, "MyFrame3_1");
    // The right column hangs on the window's right edge: with W = 15240 and a width of 3510 it
    // starts at 11530, and a chart from 2415 gets 9015.
    inside.left = W - inside.width - 200;
    for (const char *n : {"MyFrame3_2", "MyFrame3_3", "MyFrame3_1_Algo3", "MyFrame3_1_Algo32"}) {
        at(r, n).left = inside.left;
        at(r, n).width = inside.width;
    }

    // Chart frame, recommendations, left column, buttons.
    TwipRect &chart = at(r, "MyFrame_Grafico");
    if (!in.maximised)
        setWidth(chart, inside.left - chart.left - 100);
    // Behind a maximised chart frame the others keep the places the normal frame gives them.
    TwipRect normal = chart;
    if (in.maximised) {
        // The tab top plus 360 is the same as 2400 plus the growth of the band, the top an
        // unmaximised chart frame gets. The comments and result frames thus stay put while the
        // chart covers them.
        normal = TwipRect{at(r, "MyFrame1_a").left, at(r, "Pb_Boton2(0)").top + 360, 0, 0};
        setWidth(normal, inside.left - normal.left - 100);
    }
    TwipRect &comments = at(r, "MyFrame_Comentarios");
    comments.width = normal.width;
    const TwipRect &accept = at(r, "Pb_Aceptar");
    // Placed from the bottom up. The dialog kinds leave extra room for the button row; otherwise
    // 400 stays free below. The chart then takes what is left above: with H = 9000, a frame of
    // 1995 starts at 6605, and a chart from 2400 is 4105 high.
    comments.top = dialogKind ? H - comments.height - 600 - accept.height - 300 : H - comments.height - 400;
    if (!in.maximised)
        setHeight(chart, comments.top - chart.top - 100);
    else
        setHeight(normal, comments.top - normal.top - 100);
    if (!in.maximised)
        normal = chart;
    for (const char *n : {"Lbl_Recomendaciones", "Lbl_Recomendaciones_2"}) {
        TwipRect &text = at(r, n);
        setWidth(text, comments.width - text.left - 60);
    }
    setHeight(at(r, "Lbl_Recomendaciones"), comments.height - at(r, "Lbl_Recomendaciones").top - 60);
    TwipRect &drawing = at(r, "MyFrame_Dibujo");
    // Makes the left column end level with the comments frame, so it follows once that frame is
    // placed.
    setHeight(drawing, comments.top + comments.height - drawing.top);
    TwipRect &guidance = at(r, "Lbl_Armario");
    setHeight(guidance, drawing.height - guidance.top - 200);
    at(r, "Pb_Aceptar").top = comments.top + comments.height + 100;
    at(r, "Pb_Cancelar").top = at(r, "Pb_Aceptar").top;

    // Series boxes and their pictures, the shown ones stacked 100 apart, closer when the frame is short.
    double stacked = 0;
    int shown = 0;
    for (int i = 0; i < 5; ++i)
        if (r[indexed("Chk_Series", i)].visible) {
            stacked += r[indexed("Chk_Series", i)].height + 5 + r[indexed("Img_Series", i)].height;
            ++shown;
        }
    double spacing = 100;
    // Five boxes of 405, each with its picture of 225, stack to 3175; a chart 4105 high then
    // leaves (4105 - 630 - 3175) / 4 = 75 between them. At 0 they touch but do not overlap. With
    // one box or none there is no gap to share, and the test avoids dividing by zero.
    if (shown > 1)
        spacing = std::clamp((chart.height - 600 - 30 - stacked) / (shown - 1), 0.0, 100.0);
    double y = 600;
    for (int i = 0; i < 5; ++i) {
        TwipRect &box = r[indexed("Chk_Series", i)];
        box.left = 80;
        box.top = y;
        TwipRect &picture = r[indexed("Img_Series", i)];
        picture.top = box.top + box.height + 5;
        picture.left = box.left + 200;
        // Hidden boxes get a place too but do not move y, so the next shown box closes the gap.
        if (box.visible)
            y = picture.top + picture.height + spacing;
    }

    // Charts and tables.
    const TwipRect &box0 = r[indexed("Chk_Series", 0)];
    TwipRect &indoor = at(r, "Chart2D1_Indoor");
    indoor.top = 30;
    indoor.left = box0.left + box0.width + 30;
    setWidth(indoor, chart.width - indoor.left - 50);
    setHeight(indoor, chart.height - 2 * indoor.top);
    for (const char *n : {"Chart2D1_Outdoor", "Chart2D1_Potencias"}) {
        const bool shown = at(r, n).visible;
        // The copy takes the whole rectangle, visibility included, so each chart's own flag is
        // saved before and put back after. The result tables below do the same.
        at(r, n) = indoor;
        at(r, n).visible = shown;
    }
    TwipRect &table = at(r, "fpSpread_Indoor");
    table.left = box0.left;
    table.top = indoor.top + 500 + 50;
    setWidth(table, chart.width - 2 * table.left);
    setHeight(table, chart.height - table.top - 50);
    const bool outdoorShown = at(r, "fpSpread_Outdoor").visible;
    at(r, "fpSpread_Outdoor") = table;
    at(r, "fpSpread_Outdoor").visible = outdoorShown;

    // Starts level with the normal chart frame, not the maximised one, so the right column does
    // not jump when the chart is enlarged.
    stackResultFrames(r, normal.top, true);
    TwipRect &toolbar = at(r, "ActiveBar21");
    toolbar.left = chart.width - toolbar.width - 150;
    return out;
}

// Switches the chart frame between its normal and its full size. The first call saves the frame
// and fills the given area less 500 in height; the next restores it and ignores width and height.
// The caller must pass the same state both times, or the normal place is lost. While its maximised
// input is set, Form_Resize leaves this frame's place and size alone.
void MaximizarMinimizarGrafico(ChartFrameState &state, TwipRect &frame, double width, double height)
{
    if (!state.maximised) {
        state.saved = frame;
        state.maximised = true;
        frame.left = 0, frame.top = 0, frame.width = width, frame.height = height - 500;
    } else {
        state.maximised = false;
        // Restores the place and size only, so a change of visibility made while maximised is
        // kept.
        frame.left = state.saved.left, frame.top = state.saved.top;
        frame.width = state.saved.width, frame.height = state.saved.height;
    }
}
