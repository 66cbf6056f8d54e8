// The workspace's decisions without a window: layout, kinds, captions, keys, pickers, chart
// plans, series boxes and views.
#include "common/texts.h"
#include "datalogger/workspace/chart_plans.h"
#include "datalogger/workspace/picker_range.h"
#include "datalogger/workspace/test_kinds.h"
#include "datalogger/workspace/workspace_captions.h"
#include "datalogger/workspace/workspace_layout.h"
#include "datalogger/workspace/workspace_views.h"
#include "logger_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
// Builds the QString keys under which the layout and visibility maps file their controls.
// fromLatin1 turns one byte into one character, which is enough for the ASCII names and paths used
// here.
const QString q(const char *s)
{
    return QString::fromLatin1(s);
}

// Lays out twice at the same size, feeding the rectangles of the first pass into the second, so
// the expected figures are those of a layout that has settled and that a further resize would
// start from. The input is taken by value, so the caller's designed rectangles stay as they were.
WorkspaceLayout layoutTwice(WorkspaceLayoutInput in)
{
    WorkspaceLayout out = Form_Resize(in);
    in.rects = out.rects;
    return Form_Resize(in);
}
} // namespace

// Follows one size through the layout's arithmetic: first a window below the minimum, then 15400
// by 9400, then the conditions under which the minimum height holds. The figures are twips, and
// most can be worked out from the window size and a few fixed widths.
TEST(WorkspaceLayout, workedExampleAtTheDialogMinimum)
{
    // The dialog's least size fits a 1024-pixel screen with the window's frame.
    WorkspaceLayoutInput in{12000, 8000, 1, true, false, designedWorkspaceRects()};
    // 12000 is raised to 15150. At 15 twips to a pixel that is 1010 pixels, two below the 1012
    // left on a 1024-pixel screen.
    EXPECT_EQ(layoutTwice(in).width, 15150);
    EXPECT_LE(layoutTwice(in).width / twipsPerPixel, 1024 - 12);
    EXPECT_EQ(layoutTwice(in).height, 9400);
    // A size that needs no raising, 15400 being above 15150 and 9400 equal to the least height, so
    // the positions below can be worked out from it directly.
    in.width = 15400, in.height = 9400;
    in.rects[q("Chk_Series(4)")].visible = false; // four series, as the outside chart has
    const WorkspaceLayout out = layoutTwice(in);
    EXPECT_EQ(out.width, 15400);
    EXPECT_EQ(out.height, 9400);
    const auto &r = out.rects;
    // From the width of 15400: 15400 - 2415 - 200 = 12785 here, 15400 - 3510 - 200 = 11690 for the
    // left of MyFrame3_1, and 11690 - 2415 - 100 = 9175 for the chart frame.
    EXPECT_EQ(r.at(q("MyFrame1_a")).width, 12785);
    EXPECT_EQ(r.at(q("MyFrame1_b")).left, 8205);
    EXPECT_EQ(r.at(q("C1Elastic3_0")).width, 4410);
    EXPECT_EQ(r.at(q("Lbl_Tid")).width, 4370);
    EXPECT_EQ(r.at(q("Lbl_Tc")).width, 4370);
    EXPECT_EQ(r.at(q("MyFrame3_1")).left, 11690);
    EXPECT_EQ(r.at(q("MyFrame_Grafico")).width, 9175);
    EXPECT_EQ(r.at(q("MyFrame_Grafico")).height, 3630);
    EXPECT_EQ(r.at(q("MyFrame_Comentarios")).top, 6130);
    // The left column down to the recommendations' bottom edge.
    EXPECT_EQ(r.at(q("MyFrame_Dibujo")).height, 6130 + 1995 - 2460);
    EXPECT_EQ(r.at(q("Lbl_Armario")).height, 2075);
    // Both buttons stand 100 below the comments frame: 6130 + 1995 + 100 = 8225.
    EXPECT_EQ(r.at(q("Pb_Aceptar")).top, 8225);
    EXPECT_EQ(r.at(q("Pb_Cancelar")).top, 8225);
    // Shown boxes 100 apart (the designed 730 when all are 405 high); the hidden one takes no room.
    const double boxes[] = {600, 1335, 2070, 2805};
    // A picture starts 410 below the top of its box (600 + 410 = 1010), and box and picture
    // together repeat every 735.
    const double pictures[] = {1010, 1745, 2480, 3215};
    // Stops at index 3 because box 4 was hidden above.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.at(QStringLiteral("Chk_Series(%1)").arg(i)).top, boxes[i]) << i;
        EXPECT_EQ(r.at(QStringLiteral("Img_Series(%1)").arg(i)).top, pictures[i]) << i;
    }
    // The charts right of the boxes (80 + 1400 + 30), the tables inside the frame's bottom edge.
    for (const char *chart : {"Chart2D1_Indoor", "Chart2D1_Outdoor", "Chart2D1_Potencias"})
        EXPECT_EQ(r.at(q(chart)), (TwipRect{1510, 30, 7615, 3570, r.at(q(chart)).visible})) << chart;
    // The table is 160 narrower than its frame, 9175 - 160 = 9015, and starts at 580, below the
    // switch buttons.
    EXPECT_EQ(r.at(q("fpSpread_Outdoor")), (TwipRect{80, 580, 9015, 3630 - 580 - 50, true}));
    // The tool bar keeps 1215 from its left edge to the frame's right edge: 9175 - 1215 = 7960.
    // The maximised test expects the same distance.
    EXPECT_EQ(r.at(q("ActiveBar21")).left, 7960);

    // Only the height below the minimum is raised; no minimum for other kinds or docked.
    in.width = 16000, in.height = 8000;
    EXPECT_EQ(Form_Resize(in).width, 16000);
    EXPECT_EQ(Form_Resize(in).height, 9400);
    // The two conditions for the minimum are taken away one at a time: kind 3 while still a
    // dialog, then kind 2 while docked. A rule that looked at one of them alone would fail here.
    in.tipoProyecto = 3;
    EXPECT_EQ(Form_Resize(in).height, 8000);
    in.tipoProyecto = 2, in.dialog = false;
    EXPECT_EQ(Form_Resize(in).height, 8000);
}

TEST(WorkspaceLayout, maximisedFrameAndItsRestore)
{
    // Maximises the chart frame, lays out around it, then restores it. The frame's rectangle is
    // changed by one function and its contents are laid out by another, so both have to agree on
    // the size.
    WorkspaceLayoutInput in{15400, 9400, 2, true, false, designedWorkspaceRects()};
    // The settled rectangles go in before the reference below is taken: replacing the map later
    // would leave that reference pointing at nothing.
    in.rects = layoutTwice(in).rects;
    ChartFrameState state;
    // A reference into the layout's own input, so what MaximizarMinimizarGrafico writes is what
    // the next Form_Resize reads.
    TwipRect &frame = in.rects[q("MyFrame_Grafico")];
    const TwipRect normal = frame;
    MaximizarMinimizarGrafico(state, frame, 15400, 9400);
    EXPECT_TRUE(state.maximised);
    // The layout reads its own flag, not the state object, so the test has to carry the change
    // over by hand.
    in.maximised = true;
    const WorkspaceLayout out = Form_Resize(in);
    // The frame takes the full width and leaves 500 of the 9400 at the bottom. Its visibility is
    // not touched.
    EXPECT_EQ(out.rects.at(q("MyFrame_Grafico")), (TwipRect{0, 0, 15400, 8900, normal.visible}));
    // The insides follow the frame by the same margins as at normal size: 15400 - 1510 - 50 =
    // 13840 wide and 8900 - 60 = 8840 high.
    EXPECT_EQ(out.rects.at(q("Chart2D1_Indoor")).width, 15400 - 1510 - 50);
    EXPECT_EQ(out.rects.at(q("Chart2D1_Indoor")).height, 8840);
    EXPECT_EQ(out.rects.at(q("fpSpread_Indoor")).width, 15240);
    EXPECT_EQ(out.rects.at(q("fpSpread_Indoor")).height, 8900 - 580 - 50);
    EXPECT_EQ(out.rects.at(q("ActiveBar21")).left, 14185);
    // Behind the maximised frame the others keep their places: nothing leaves the window.
    EXPECT_EQ(out.rects.at(q("MyFrame_Comentarios")).width, 9175);
    EXPECT_EQ(out.rects.at(q("MyFrame3_1")).top, 2400);
    // The second call is a toggle back: the state has kept the rectangle from before, and the
    // comparison covers position, size and visibility.
    MaximizarMinimizarGrafico(state, frame, 15400, 9400);
    EXPECT_FALSE(state.maximised);
    EXPECT_EQ(frame, normal);
}

TEST(WorkspaceLayout, smallDockedWindowKeepsSizesThatWouldGoNegative)
{
    // Settles a large docked window of kind 3 first and then shrinks it, so that there are earlier
    // sizes to keep.
    WorkspaceLayoutInput in{15400, 9400, 3, false, false, designedWorkspaceRects()};
    const WorkspaceLayout big = layoutTwice(in);
    in.rects = big.rects;
    in.width = 4000, in.height = 3000;
    const WorkspaceLayout small = Form_Resize(in);
    EXPECT_EQ(small.width, 4000); // no minimum when docked
    // The chart frame would be 4000 - 3510 - 200 - 2415 - 100 wide: it keeps its width, and the
    // steps after it still run.
    EXPECT_EQ(small.rects.at(q("MyFrame_Grafico")).width, big.rects.at(q("MyFrame_Grafico")).width);
    EXPECT_EQ(small.rects.at(q("MyFrame_Grafico")).height, big.rects.at(q("MyFrame_Grafico")).height);
    // Positions are still worked out from the small window: 4000 - 3510 - 200 = 290 here, and 3000
    // - 1995 - 400 = 605 for the comments' top below.
    EXPECT_EQ(small.rects.at(q("MyFrame3_1")).left, 4000 - 3510 - 200);
    EXPECT_EQ(small.rects.at(q("MyFrame_Comentarios")).top, 3000 - 1995 - 400);
    EXPECT_EQ(small.rects.at(q("MyFrame1_a")).width, 4000 - 2415 - 200);
}

// The logger lists as wide as their longest entry (name and serial) where the band has room;
// without a logger picture the lists take its strip.
TEST(WorkspaceLayout, loggerListsShowTheirLongestEntry)
{
    // The window is made wide so that the band has room for the longest entry, and the limit frame
    // is shown because it takes part of that band.
    WorkspaceLayoutInput in{28800, 15000, 3, false, false, designedWorkspaceRects()};
    in.rects[q("MyFrame1_b")].visible = true;
    in.captionWidths[q("Cmb_USB(0)")] = 3900;
    in.captionWidths[q("Cmb_USB(2)")] = 2000;
    in.captionWidths[q("Image1")] = 0;
    const WorkspaceLayout out = layoutTwice(in);
    // At least as wide, not exactly: the list may be given more room than its text needs.
    EXPECT_GE(out.rects.at(q("Cmb_USB(0)")).width, 3900);
    // Both lists share one width, so the longer entry, 3900, decides for the one that would need
    // 2000.
    EXPECT_EQ(out.rects.at(q("Cmb_USB(2)")).width, out.rects.at(q("Cmb_USB(0)")).width);
    EXPECT_EQ(out.rects.at(q("C1Elastic1")).left, 60);
    // A picture 700 wide moves the lists right by its width and a gap of 50: 60 + 700 + 50 = 810.
    in.captionWidths[q("Image1")] = 700;
    EXPECT_EQ(layoutTwice(in).rects.at(q("C1Elastic1")).left, 810);
}

TEST(WorkspaceLayout, visibleResultFramesStackFromTheChartFrame)
{
    WorkspaceRects r = designedWorkspaceRects();
    r[q("MyFrame3_1")].visible = true;
    r[q("MyFrame3_2")].visible = false;
    r[q("MyFrame3_3")].visible = true;
    // Noted before stacking, because the hidden frame must come out with the top it had.
    const double outsideTop = r[q("MyFrame3_2")].top;
    stackResultFrames(r, 2400, false);
    EXPECT_EQ(r[q("MyFrame3_1")].top, 2400);
    // The third frame follows the first directly, 1905 lower, as if the hidden second one were not
    // there.
    EXPECT_EQ(r[q("MyFrame3_3")].top, 4305);
    EXPECT_EQ(r[q("MyFrame3_2")].top, outsideTop);
}

TEST(TestKinds, tableOverFiveKindsAndBothModes)
{
    // One row of expectations for a kind in one mode. In caption and comments, 0 stands for no
    // text number.
    struct Case
    {
        int kind;
        bool dialog;
        int caption;
        bool inside, outside, power, conclusion, limits, average, fans;
        int comments;
    };
    // Kinds 1 and 2 come up both as dialog and docked, kinds 3 to 5 docked. Kind 1 keeps its title
    // in both modes, while kind 2 loses its title when docked.
    const Case cases[] = {
        {1, true, 10068, false, true, false, false, false, false, false, 0},
        {1, false, 10068, false, true, false, false, false, false, false, 0},
        {2, true, 10070, true, true, true, false, false, true, false, 10200},
        {2, false, 0, true, true, true, false, false, true, false, 10200},
        {3, false, 0, true, false, false, true, true, false, false, 10200},
        {4, false, 0, true, true, false, true, true, true, true, 10200},
        {5, false, 0, true, true, false, true, false, false, false, 10200},
    };
    for (const Case &c : cases) {
        const KindSetup s = kindSetup(c.kind, c.dialog);
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(s.captionText, c.caption);
        EXPECT_EQ(s.visible.at(q("Cmb_USB(0)")), c.inside);
        EXPECT_EQ(s.visible.at(q("MyFrame3_1")), c.inside);
        EXPECT_EQ(s.visible.at(q("Cmb_USB(2)")), c.outside);
        EXPECT_EQ(s.visible.at(q("MyFrame3_2")), c.outside);
        EXPECT_EQ(s.visible.at(q("MyFrame3_3")), c.power);
        EXPECT_EQ(s.visible.at(q("MyFrame3_1_Algo3")), c.conclusion);
        EXPECT_FALSE(s.visible.at(q("MyFrame3_1_Algo32")));
        EXPECT_EQ(s.visible.at(q("MyFrame1_b")), c.limits);
        EXPECT_EQ(s.visible.at(q("Chk_Average")), c.average);
        EXPECT_EQ(s.visible.at(q("Chk_Ventilador_Climatizador(0)")), c.fans);
        EXPECT_EQ(s.fanOptionSelected, c.fans);
        EXPECT_EQ(s.commentsCaptionText, c.comments);
        // The guidance texts lie two numbers apart: kind 1 gives 10069, kind 5 gives 10077.
        EXPECT_EQ(s.guidanceText, 10067 + 2 * c.kind);
        EXPECT_EQ(s.icon, QStringLiteral("\\bmp\\0%1_off_mini.gif").arg(c.kind));
    }
    EXPECT_EQ(kindSetup(4, false).picture, q("\\bmp\\algo4.1_v2_mini.jpg"));
    EXPECT_EQ(kindSetup(4, false).pictureTag, q("algo4.1_v2_mini.jpg"));
    EXPECT_EQ(kindSetup(5, false).picture, q("\\bmp\\algo5_v2_mini.jpg"));
    // Kind 5 sets Tp and Tc visible inside the hidden limit frame; kind 3 keeps Tc hidden.
    EXPECT_TRUE(kindSetup(5, false).visible.at(q("Fld_Tc")));
    EXPECT_FALSE(kindSetup(3, false).visible.at(q("Fld_Tc")));
    EXPECT_TRUE(kindSetup(3, false).firstOutsideEntry);
    // The map has no entry at all for this field, which differs from an entry that says hidden:
    // the set-up leaves the field as the form was designed. Calling at() for it would throw.
    EXPECT_FALSE(kindSetup(1, false).visible.contains(q("Fld_Tid"))); // as designed
    // A kind of 0 is taken as kind 1.
    EXPECT_EQ(kindSetup(0, false).kind, 1);
}

TEST(TestKinds, limitsLoggerRowsAndInfoPictures)
{
    // Heights of the labels and fields by name, as the stacking needs them: 255 for a label and
    // 315 for a field, so one pair takes 570.
    std::map<QString, double> h;
    for (const char *n : {"Lbl_Tid", "Lbl_Tmax", "Lbl_Tp", "Lbl_Tc"})
        h[q(n)] = 255;
    for (const char *n : {"Fld_Tid", "Fld_Tmax", "Fld_Tp", "Fld_Tc"})
        h[q(n)] = 315;
    // Kind 3 stacks Tid, Tmax and Tp without gaps, and the info button shares the row of the Tmax
    // field. The last field ends at 1395 + 315 = 1710; the panel adds 10 and the frame another 90.
    const LimitStack three = stackLimits(3, h);
    EXPECT_EQ(three.tops.at(q("Lbl_Tid")), 0);
    EXPECT_EQ(three.tops.at(q("Fld_Tid")), 255);
    EXPECT_EQ(three.tops.at(q("Lbl_Tmax")), 570);
    EXPECT_EQ(three.tops.at(q("Fld_Tmax")), 825);
    EXPECT_EQ(three.tops.at(q("Pb_Info")), 825);
    EXPECT_EQ(three.tops.at(q("Lbl_Tp")), 1140);
    EXPECT_EQ(three.tops.at(q("Fld_Tp")), 1395);
    EXPECT_EQ(three.panelHeight, 1720);
    EXPECT_EQ(three.frameHeight, 1810);
    // Kind 4 has Tp and Tc alone, so Tp moves up to 0, and the names it does not use are absent
    // from the result.
    const LimitStack four = stackLimits(4, h);
    EXPECT_EQ(four.tops.at(q("Lbl_Tp")), 0);
    EXPECT_EQ(four.tops.at(q("Lbl_Tc")), 570);
    EXPECT_FALSE(four.tops.contains(q("Lbl_Tid")));
    // With nothing to stack, the two margins remain: 10 + 90.
    EXPECT_EQ(stackLimits(1, h).frameHeight, 100);

    // A kind with one logger centres its single row at 510, be it the inside or the outside one;
    // with two loggers the inside row moves up to 180.
    EXPECT_EQ(loggerRowTops(1).at(q("Cmb_USB(2)")), 510);
    EXPECT_EQ(loggerRowTops(3).at(q("Cmb_USB(0)")), 510);
    EXPECT_EQ(loggerRowTops(3).at(q("MyButton1")), 510);
    EXPECT_EQ(loggerRowTops(2).at(q("Cmb_USB(0)")), 180);
    EXPECT_EQ(loggerRowTops(2).at(q("MyButton1")), 180);

    EXPECT_EQ(setupInfoPicture(1, {}), q("algo1_v2.jpg"));
    // The large picture's name is the small one's without "_mini". A tag that is not the known one
    // gives the 4.2 picture.
    EXPECT_EQ(setupInfoPicture(4, q("algo4.1_v2_mini.jpg")), q("algo4.1_v2.jpg"));
    EXPECT_EQ(setupInfoPicture(4, q("other")), q("algo4.2_v2.jpg"));
    EXPECT_EQ(recommendationIcon(1), q("\\bmp\\01_OFF_MINI.GIF"));
    EXPECT_EQ(recommendationIcon(6), q("\\bmp\\01_OFF_MINI.GIF"));
    EXPECT_EQ(recommendationIcon(2), q("\\bmp\\01_OFF_FR_MINI.GIF"));
}

TEST(WorkspaceTexts, captionTableOnAScriptedTextTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("T.tsv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A table of three lines, number and text parted by a tab, so that both a found and a lacking
    // number can be tried.
    f.write("10027\tInside\n10032\tIdeal\n10153\tT min\n");
    f.close();
    Texts::loadTable(path);
    const std::vector<CaptionEntry> &table = workspaceCaptions();
    // Stops the test on another size, because front() and back() below need a table that is not
    // empty.
    ASSERT_EQ(table.size(), 55u);
    EXPECT_EQ(table.front().objectName, q("MyButton1"));
    EXPECT_EQ(table.back().objectName, q("ActiveBar22"));
    // Looks an entry up by object and property together, since one control can have both a caption
    // and a tooltip. A missing entry comes back empty and fails the comparison that uses it.
    auto find = [&](const char *name, CaptionEntry::Property p) {
        for (const CaptionEntry &e : table)
            if (e.objectName == q(name) && e.property == p)
                return e;
        return CaptionEntry{};
    };
    EXPECT_EQ(Cargar_Texto(find("Lbl_USB(0)", CaptionEntry::Property::Caption).text), q("Inside"));
    // A tooltip can be borrowed: source names the control whose text is shown, here the label
    // beside the field.
    EXPECT_EQ(find("Fld_Tid", CaptionEntry::Property::ToolTip).source, q("Lbl_Tid"));
    EXPECT_EQ(find("DTPicker1(3)", CaptionEntry::Property::ToolTip).source, q("Lbl_USB(3)"));
    // A number the table lacks gives a blank.
    EXPECT_EQ(Cargar_Texto(find("Pb_Analizar", CaptionEntry::Property::Caption).text), q(" "));
    EXPECT_EQ(chartTexts(WorkspaceChart::Outdoor).seriesLabels, (std::vector<int>{10153, 10154, 10155, 10156}));
    // 0 means that the power chart has no title on a second value axis.
    EXPECT_EQ(chartTexts(WorkspaceChart::Potencias).y2Title, 0);
    // The legend picture is found by the label's text in the loaded table, not by its number; a
    // text that matches nothing gives an empty name.
    EXPECT_EQ(legendPicture(q("T min")), q("\\bmp\\01-temp-min.jpg"));
    EXPECT_EQ(legendPicture(q("nothing")), QString());
    // The text table is shared by the whole process, so the scripted one is replaced before the
    // next test runs.
    loadEnglishTexts();
}

TEST(WorkspaceFields, keyFiltersAndLengths)
{
    // These six fields take digits and the backspace (character 8); signs, points and Enter (13)
    // are turned away. Three characters are the most they hold.
    for (const char *limit : {"Fld_Tid", "Fld_Tmax", "Fld_Tp", "Fld_Tc", "fld_Humedad", "fld_humedad2"}) {
        EXPECT_TRUE(acceptsKey(q(limit), u'4')) << limit;
        EXPECT_FALSE(acceptsKey(q(limit), u'-')) << limit;
        EXPECT_FALSE(acceptsKey(q(limit), u'.')) << limit;
        EXPECT_TRUE(acceptsKey(q(limit), QChar(8))) << limit;
        EXPECT_FALSE(acceptsKey(q(limit), QChar(13))) << limit;
        EXPECT_EQ(fieldMaxLength(q(limit)), 3);
    }
    // An outside minimum may lie below zero, so its field lets the minus sign through.
    EXPECT_TRUE(acceptsKey(q("fld_te_min"), u'-'));
    EXPECT_FALSE(acceptsKey(q("fld_te_min"), u'a'));
    EXPECT_EQ(fieldMaxLength(q("Fld_Power_Max")), 5);
}

TEST(DatePickers, refuseValuesOutsideTheirRange)
{
    // The order is minimum, maximum, value. Both ends of the range belong to it, as 100 and 200
    // show.
    const PickerValues current{DateTime(100), DateTime(200), DateTime(150)};
    EXPECT_TRUE(pickerAccepts(current, DateTime(100)));
    EXPECT_TRUE(pickerAccepts(current, DateTime(200)));
    EXPECT_FALSE(pickerAccepts(current, DateTime(99.5)));
    // The new range is taken even though the value 300 is not: the old value 150 lies within 120
    // to 180 and stays.
    PickerUpdate u = applyPicker(current, {DateTime(120), DateTime(180), DateTime(300)});
    EXPECT_TRUE(u.refused);
    EXPECT_EQ(u.values.value, DateTime(150)); // kept, not clamped to 180
    // Here the old value 150 falls below the new range, so the value moves to the nearest end,
    // 160.
    u = applyPicker(current, {DateTime(160), DateTime(180), DateTime(300)});
    EXPECT_TRUE(u.refused);
    EXPECT_EQ(u.values.value, DateTime(160));
    // A minimum above its maximum refuses the whole update, range included, although 170 lies
    // between the two.
    u = applyPicker(current, {DateTime(180), DateTime(160), DateTime(170)});
    EXPECT_TRUE(u.refused);
    EXPECT_EQ(u.values, current);
    u = applyPicker(current, {DateTime(120), DateTime(180), DateTime(130)});
    EXPECT_FALSE(u.refused);
    EXPECT_EQ(u.values.value, DateTime(130));
}

namespace {
// Makes one day of results with just the listed columns filled; the others stay without a value,
// which is not the same as zero. The column is used as an index unchecked, so it must lie within
// the row's array.
PerLogRow row(double day, std::initializer_list<std::pair<int, double>> values)
{
    PerLogRow r;
    r.day = DateTime(day);
    for (const auto &[c, v] : values)
        r.value[std::size_t(c)] = v;
    return r;
}
} // namespace

TEST(ChartPlans, temperatureAxesBandsAndLabels)
{
    // Y range from the statistics.
    EXPECT_EQ(DibujarGraficoTemperatura(true, {}, {30, 12, 60, 40}, 1, 0, 0).yMax, 65);
    // With nothing below zero the axis starts at 0. The top is the largest figure plus 5, here 60
    // + 5 = 65.
    EXPECT_EQ(DibujarGraficoTemperatura(true, {}, {30, 12, 60, 40}, 1, 0, 0).yMin, 0);
    // Small figures do not shrink the axis: 30 + 5 would give 35, but the top stays at 50.
    EXPECT_EQ(DibujarGraficoTemperatura(true, {}, {20, 0, 30, 0}, 1, 0, 0).yMax, 50);
    // A negative minimum pulls the axis down by the same margin: -8 - 5 = -13.
    EXPECT_EQ(DibujarGraficoTemperatura(true, {}, {20, -8, 30, 35}, 1, 0, 0).yMin, -13);

    // Column 6 holds a zero on the first day and nothing on the second; the kind-5 case below
    // depends on that.
    const std::vector<PerLogRow> rows = {row(40000, {{2, 10}, {3, 20}, {5, 70}, {6, 0}, {7, 5}}),
                                         row(40001, {{2, 11}, {3, 21}, {5, 71}, {7, 6}})};
    // The axis top is 71 + 5 = 76. The band runs up to 100, beyond the axis, but its label is
    // centred in the part that can be seen: (40 + 76) / 2 = 58.
    ChartPlan p = DibujarGraficoTemperatura(true, rows, {21, 10, 71, 50}, 3, 40, 0);
    EXPECT_EQ(p.daySpan, 1);
    EXPECT_FALSE(p.markerShown);
    ASSERT_EQ(p.bands.size(), 1u);
    EXPECT_EQ(p.bands[0].lower, 40);
    EXPECT_EQ(p.bands[0].upper, 100);
    ASSERT_EQ(p.labels.size(), 1u);
    EXPECT_EQ(p.labels[0].text, q("RISK ZONE"));
    EXPECT_EQ(p.labels[0].x, 0.5);
    EXPECT_EQ(p.labels[0].y, (40 + p.yMax) / 2);
    ASSERT_EQ(p.series.size(), 2u); // kinds 1 to 4: two series inside
    // x counts days from the first row, and y is the value of column 3 on the second day.
    EXPECT_EQ(p.series[1].points[1], QPointF(1, 21));

    // A set-point of 35 gives bands from 35, 40 and 45, the highest first. The label at 37.5 is
    // midway between 35 and 40, while the next one is expected at 43, not at the midpoint 42.5.
    p = DibujarGraficoTemperatura(true, rows, {21, 10, 71, 50}, 4, 0, 35);
    ASSERT_EQ(p.bands.size(), 3u);
    EXPECT_EQ(p.bands[0].lower, 45);
    EXPECT_EQ(p.bands[1].lower, 40);
    EXPECT_EQ(p.bands[2].lower, 35);
    EXPECT_EQ(p.labels[1].y, 37.5);
    EXPECT_EQ(p.labels[2].y, 43);
    // On a chart of one day (its axis 0 to 1) every label stands in its middle, from two days
    // on halfway along the days.
    for (const auto &[days, x] : {std::pair{0, 0.5}, std::pair{1, 0.5}, std::pair{2, 1.0}, std::pair{7, 3.5}})
        for (const char *name : {"WARNING", "WARNING2", "WARNING3"})
            EXPECT_EQ(PonerEtiquetaRiesgo(QLatin1String(name), q("t"), days, 0, 1).x, x) << name << " " << days;

    p = DibujarGraficoTemperatura(true, rows, {21, 10, 71, 50}, 5, 0, 0);
    ASSERT_EQ(p.series.size(), 5u);
    EXPECT_TRUE(p.series[2].shown);
    EXPECT_FALSE(p.series[3].shown); // the wall temperature, and it holds only zeros
    EXPECT_TRUE(p.series[3].points.empty());
    EXPECT_TRUE(p.series[4].shown);
    EXPECT_EQ(p.bands.size(), 2u);
    // The same rows as an outside chart: a marker instead of bands, and four series instead of
    // five.
    const ChartPlan outside = DibujarGraficoTemperatura(false, rows, {21, 10, 71, 50}, 5, 0, 0);
    EXPECT_TRUE(outside.markerShown);
    EXPECT_TRUE(outside.bands.empty());
    ASSERT_EQ(outside.series.size(), 4u);
    EXPECT_FALSE(outside.series[2].shown); // lowest humidity

    // No rows: axes, no points, every series hidden.
    const ChartPlan empty = DibujarGraficoTemperatura(false, {}, {}, 1, 0, 0);
    EXPECT_FALSE(empty.hasPoints());
    for (const ChartSeries &s : empty.series)
        EXPECT_FALSE(s.shown);
}

TEST(ChartPlans, pointsComeFromTheResultsAsNumbers)
{
    // Spanish writes decimals with a comma, while the cells hold a point: 12.5 must not be read by
    // the rules of the running locale.
    LocaleGuard comma(QLocale(QLocale::Spanish, QLocale::Spain));
    Workbook table;
    table.setSheetCount(4);
    Sheet &s = table.sheet(2);
    s.setRowCount(10);
    s.setColumnCount(15);
    s.setStaticText(2, 1, DateTime(45000).generalText());
    s.setStaticText(2, 2, q("12.5"));
    s.setStaticText(2, 3, q("unreadable"));
    s.setStaticText(3, 1, QString()); // no date: left out
    s.setStaticText(3, 2, q("99"));
    s.setStaticText(4, 1, DateTime(45002).generalText());
    s.setStaticText(4, 2, q("14"));
    s.setStaticText(4, 3, q("30"));
    const std::vector<PerLogRow> rows = perLogRows(table, 5);
    // Rows 2 and 4 of the sheet remain. Row 3 has a value but no date to place it on the axis.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value[2], 12.5);
    EXPECT_FALSE(rows[0].value[3].has_value());
    const ChartPlan p = DibujarGraficoTemperatura(false, rows, {30, 12, 0, 0}, 1, 0, 0);
    EXPECT_EQ(p.firstDate, DateTime(45000));
    // The span comes from the dates, 45002 - 45000 = 2, not from the number of rows, so a day
    // without data keeps its place.
    EXPECT_EQ(p.daySpan, 2);
    ASSERT_EQ(p.series[1].points.size(), 1u); // the unreadable cell moves no point
    EXPECT_EQ(p.series[1].points[0], QPointF(2, 30));
}

TEST(ChartPlans, powerChartFromDifferencesTimesKAndS)
{
    // K times S is 5.5 x 2 = 11, so differences of 10, 5 and 12 become 110, 55 and 132. The second
    // day has no value in column 12, and that series gets one point, not a zero.
    const std::vector<PerLogRow> rows = {row(40000, {{8, 10}, {12, 12}}), row(40003, {{8, 5}})};
    const ChartPlan p = DibujarGraficoPotencia(rows, 13, -20, 5.5, 2);
    // The top is 13 x 11 + 10 = 153. The bottom is the given -20 less 10, without the factor.
    EXPECT_EQ(p.yMax, 13 * 5.5 * 2 + 10);
    EXPECT_EQ(p.yMin, -30);
    EXPECT_EQ(p.markerY, 500);
    EXPECT_EQ(p.daySpan, 3);
    ASSERT_EQ(p.series.size(), 2u);
    EXPECT_EQ(p.series[0].points, (std::vector<QPointF>{{0, 110}, {3, 55}}));
    EXPECT_EQ(p.series[1].points, (std::vector<QPointF>{{0, 132}}));
}

TEST(ChartSeries, hoverTexts)
{
    // The temperature charts show the number as it is, with a point even when a comma is passed;
    // the power chart rounds to one decimal and uses the separator given.
    EXPECT_EQ(hoverText(WorkspaceChart::Indoor, 23.25, u','), q("23.25"));
    EXPECT_EQ(hoverText(WorkspaceChart::Outdoor, 7, u','), q("7"));
    EXPECT_EQ(hoverText(WorkspaceChart::Potencias, 512.345, u','), q("512,3"));
    EXPECT_EQ(hoverText(WorkspaceChart::Potencias, -3, u'.'), q("-3.0"));
}

TEST(WorkspaceViews, tabsSwitchAndToolbar)
{
    // Before a tab is chosen no chart is shown. Pb_Boton2_Click chooses the tab, Pb_Boton3_Click
    // switches between chart and table, and shownParts works out what can be seen from the two
    // together.
    WorkspaceView v;
    EXPECT_FALSE(shownParts(v).indoorChart);
    Pb_Boton2_Click(v, 2);
    EXPECT_EQ(v.GraficoActual, 3);
    EXPECT_TRUE(shownParts(v).powerChart);
    EXPECT_TRUE(shownParts(v).toolbar);
    Pb_Boton3_Click(v, 1);
    ShownParts p = shownParts(v);
    EXPECT_TRUE(p.indoorTable);
    // Power has no table widget of its own: its figures are sheet 4 of the inside table, whose own
    // sheet is 3.
    EXPECT_EQ(p.tableSheet, 4);
    EXPECT_FALSE(p.toolbar);
    EXPECT_FALSE(p.powerChart);
    Pb_Boton2_Click(v, 0); // a tab click ends in the graphic view
    EXPECT_FALSE(v.table);
    Pb_Boton3_Click(v, 1);
    EXPECT_EQ(shownParts(v).tableSheet, 3);
    Pb_Boton2_Click(v, 1);
    Pb_Boton3_Click(v, 1);
    EXPECT_TRUE(shownParts(v).outdoorTable);
    // An index that belongs to neither button changes nothing, so the table stays.
    Pb_Boton3_Click(v, 7);
    EXPECT_TRUE(v.table);

    // 1 enlarges, -1 restores and 0 does nothing. With the last flag set, zooming in has nothing
    // left to do; without it, zooming out has nothing to undo.
    EXPECT_EQ(chartToolAction(q("miZoomIn"), true, false), 1);
    EXPECT_EQ(chartToolAction(q("miExtends"), true, true), 0);
    EXPECT_EQ(chartToolAction(q("miZoomOut"), true, true), -1);
    EXPECT_EQ(chartToolAction(q("miZoomOut"), true, false), 0);
    EXPECT_EQ(chartToolAction(q("miZoomIn"), false, false), 0);
    EXPECT_EQ(chartToolAction(q("other"), true, false), 0);
}

TEST(ChartPlans, valueTicksFallOnRoundSteps)
{
    struct Case { double span; int ticks; double step; };
    // The step is the span divided by the ticks, raised to the next 1, 2 or 5 times a power of
    // ten: 146.5 / 10 = 14.65 gives 20, 140 / 5 = 28 gives 50, 3.2 / 8 = 0.4 gives 0.5. A span of
    // zero or less gives 1.
    const Case cases[] = {{146.5, 10, 20}, {140, 7, 20}, {140, 5, 50}, {100, 10, 10}, {3.2, 8, 0.5}, {0, 5, 1}, {-4, 5, 1}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(roundTickStep(c.span, c.ticks), c.step) << c.span << " in " << c.ticks;
}

// The set-up pictures are shown beside the guidance of every edition: their texts are symbols
// and formulas (Ti, Te, P = ...), never words of one language.
TEST(TestKinds, setupPicturesCarryNoWords)
{
    const QDir bmp(QStringLiteral(VETRISOL_RESOURCES_DIR "/bmp"));
    const QStringList drawings = bmp.entryList({QStringLiteral("algo*_v2*.jpg.svg")}, QDir::Files);
    // The exact number matters: with an empty or wrong folder the loop would run over nothing and
    // the test would pass.
    ASSERT_EQ(drawings.size(), 12);
    const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    // Three letters in a row, in any script, count as a word, so symbols such as Ti and Te pass.
    const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    for (const QString &name : drawings) {
        QFile file(bmp.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QString svg = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : text.globalMatch(svg))
            EXPECT_FALSE(word.match(m.captured(1)).hasMatch()) << qPrintable(name) << ": " << qPrintable(m.captured(1));
    }
}
