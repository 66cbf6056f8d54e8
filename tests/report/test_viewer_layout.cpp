// The viewer's layout and progress bar, from sizes in twips.
#include "report/viewer_layout.h"

#include <gtest/gtest.h>

namespace {
// Shows the first visibleTabs tabs and leaves the caption measurements at their defaults, so the
// tests that use it directly check the designed widths without any widening for captions.
ViewerLayoutInput window(float w, float h, int visibleTabs)
{
    ViewerLayoutInput in;
    in.width = w;
    in.height = h;
    for (int i = 0; i < visibleTabs; ++i)
        in.tabVisible[i] = true;
    return in;
}
} // namespace

TEST(ViewerLayout, gridsAreAtMost10300WideAndCentred)
{
    struct Case { float w; float left, width; };
    // Up to 10500 the grid is the window less 100 and starts at 50. From 10501 on it is 10300 wide
    // and centred: (12000 - 10300) / 2 = 850.
    for (const Case c : {Case{10500, 50, 10400}, Case{9000, 50, 8900}, Case{10501, 100.5f, 10300}, Case{12000, 850, 10300}}) {
        const ViewerLayout l = layoutViewer(window(c.w, 7725, 1));
        EXPECT_FLOAT_EQ(l.grid.left(), c.left) << c.w;
        EXPECT_FLOAT_EQ(l.grid.width(), c.width) << c.w;
    }
    const ViewerLayout l = layoutViewer(window(12000, 7725, 1));
    EXPECT_FLOAT_EQ(l.strip.top(), 375);
    EXPECT_FLOAT_EQ(l.grid.top(), 505);
    // This gives 6263, so the grid ends at 505 + 6263 = 6768, and the panel starts there with no
    // gap.
    EXPECT_FLOAT_EQ(l.grid.height(), 7725 - 852 - 375 - 100 - 135);
    EXPECT_FLOAT_EQ(l.panel.top(), l.grid.bottom());
    EXPECT_FLOAT_EQ(l.panel.width(), 12000);
    EXPECT_FLOAT_EQ(l.progressWidth, 12000);
    // The position is optional and is dereferenced next, hence the ASSERT. A window of 6000 is
    // narrower than the 6285 of the frame and gets no position.
    ASSERT_TRUE(l.frame2Left);
    EXPECT_FLOAT_EQ(*l.frame2Left, (12000 - 6285) / 2.0f);
    EXPECT_FALSE(layoutViewer(window(6000, 7725, 1)).frame2Left);
}

TEST(ViewerLayout, visibleTabsShareTheWidthUpTo2500Each)
{
    const ViewerLayout one = layoutViewer(window(12000, 7725, 1));
    // A tab takes a step of at most 2500, of which 10 is the gap to the next one: 2490 remain.
    EXPECT_FLOAT_EQ(one.tabs[0]->left(), 100);
    EXPECT_FLOAT_EQ(one.tabs[0]->width(), 2490);
    EXPECT_FALSE(one.tabs[1]);

    const ViewerLayout eight = layoutViewer(window(12000, 7725, 8));
    // Eight tabs share 12000 - 200 = 11800, a step of 1475 and a width of 1465.
    const float lefts[] = {100, 1575, 3050, 4525, 6000, 7475, 8950, 10425};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(eight.tabs[i]->left(), lefts[i]);
        EXPECT_FLOAT_EQ(eight.tabs[i]->width(), 1465);
    }

    ViewerLayoutInput in = window(12000, 7725, 0);
    in.tabVisible[2] = in.tabVisible[6] = true;  // hidden tabs are skipped, not moved
    // Results stay at the index of their tab: number 6 takes the second place, 100 + 2500 = 2600,
    // but is still read as tabs[6].
    const ViewerLayout two = layoutViewer(in);
    EXPECT_FLOAT_EQ(two.tabs[2]->left(), 100);
    EXPECT_FLOAT_EQ(two.tabs[6]->left(), 2600);
    EXPECT_FALSE(two.tabs[0]);
}

TEST(ViewerLayout, aMinimisedWindowIsNotLaidOutAndATooLowOneKeepsTheGridHeight)
{
    ViewerLayoutInput in = window(12000, 7725, 3);
    in.minimized = true;
    EXPECT_FALSE(layoutViewer(in).laidOut);

    in = window(12000, 1000, 3);
    // At a height of 1000 the grid would get 1000 - 852 - 375 - 100 - 135 = -462. The previous
    // size is kept instead, width included: 8000 and not the 10300 that a window of 12000 would
    // give. The panel follows at 505 + 4000.
    in.previousGrid = QRectF(50, 505, 8000, 4000);
    const ViewerLayout low = layoutViewer(in);
    EXPECT_FLOAT_EQ(low.grid.height(), 4000);
    EXPECT_FLOAT_EQ(low.grid.width(), 8000);
    EXPECT_FLOAT_EQ(low.panel.top(), 4505);
}

TEST(ViewerLayout, theProgressBarShowsItsTextAndFillsUpToTheTrack)
{
    // progressBarAt takes percent by reference, and after is the value it leaves there: 150 comes
    // back as 100, while -5 stays.
    struct Case { qint16 percent; const char *text; bool visible; float fill; qint16 after; };
    // The fill is the share of the track less 1: 50 % of 10000 gives 4999. The text is made before
    // the limit is applied, so 150 still reads " 150 %", and a number without a minus sign gets a
    // blank in its place. At 0 and below the bar is hidden.
    const Case cases[] = {
        {0, " 0 %", false, 0, 0},          {-5, "-5 %", false, 0, -5},
        {50, " 50 %", true, 4999, 50},     {40, " 40 %", true, 3999, 40},
        {100, " 100 %", true, 9999, 100},  {150, " 150 %", true, 9999, 100},
    };
    for (const Case &c : cases) {
        qint16 percent = c.percent;
        const ProgressBarState bar = progressBarAt(percent, 10000);
        EXPECT_EQ(bar.text, QString::fromLatin1(c.text)) << c.percent;
        EXPECT_EQ(bar.visible, c.visible) << c.percent;
        EXPECT_FLOAT_EQ(bar.fillWidth, c.fill) << c.percent;
        EXPECT_EQ(percent, c.after) << c.percent;
    }
}

namespace {
// Captions measured as 100 twips a character.
float charWidth(const QString &text) { return float(text.size()) * 100; }

// Starts from a window without visible tabs and shows one for each caption, measured both on one
// line and as broken by twoLineCaption, the two widths layoutViewer chooses between.
ViewerLayoutInput withCaptions(float w, const QStringList &captions)
{
    ViewerLayoutInput in = window(w, 7725, 0);
    for (int i = 0; i < captions.size(); ++i) {
        in.tabVisible[i] = true;
        in.captionWidth[i] = charWidth(captions[i]);
        // The wider of the two lines counts, since the tab has to hold both.
        for (const QString &line : twoLineCaption(captions[i], charWidth))
            in.captionTwoLineWidth[i] = std::max(in.captionTwoLineWidth[i], charWidth(line));
    }
    in.captionMargin = 180;
    in.captionLineHeight = 195;
    return in;
}

// The tabs one after another, 10 apart, the last ending inside the window less 100.
void expectInARow(const ViewerLayout &l, float w)
{
    // x is the left edge expected of the next visible tab; hidden ones leave no gap.
    float x = 100;
    for (const std::optional<QRectF> &tab : l.tabs) {
        if (!tab)
            continue;
        EXPECT_FLOAT_EQ(tab->left(), x);
        x = float(tab->right()) + 10;
    }
    // x already includes the gap after the last tab, so in a window of 12000 that tab ends at
    // 11890 at the latest. The half twip allows for float rounding.
    EXPECT_LE(x, w - 100 + 0.5f);
}
} // namespace

TEST(ViewerLayout, captionsBreakAtTheBlankOrHyphenThatLeavesTheNarrowestLines)
{
    struct Case { const char *caption; QStringList lines; };
    // The widest line decides. "Intercambiadores" / "de calor aire-agua" is 16 and 18 characters,
    // while a break one word later would need 19. A hyphen stays at the end of the first line, a
    // blank is dropped, and a caption of one such character is not split.
    const Case cases[] = {
        {"Fans", {"Fans"}},
        {"Air-water exchangers", {"Air-water", "exchangers"}},
        {"Intercambiadores de calor aire-agua", {"Intercambiadores", "de calor aire-agua"}},
        {"Luft-Wasser-Wärmetauscher", {"Luft-Wasser-", "Wärmetauscher"}},
        {" ", {" "}},      // a missing text
        {"-", {"-"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(twoLineCaption(QString::fromUtf8(c.caption), charWidth), c.lines) << c.caption;
}

TEST(ViewerLayout, aTabIsWidenedToItsCaptionAndTheOthersNarrowedEvenly)
{
    // Room for the designed 2500 each and the long caption besides.
    const ViewerLayout few = layoutViewer(withCaptions(12000, {"Data", "Intercambiadores de calor aire-agua", "Fans"}));
    EXPECT_FLOAT_EQ(few.tabs[0]->width(), 2490);
    // 35 characters at 100 plus the margin of 180. With the gaps the three tabs need 8690 of the
    // 11800 available, so the other two keep 2490.
    EXPECT_FLOAT_EQ(few.tabs[1]->width(), 3500 + 180);
    EXPECT_FLOAT_EQ(few.tabs[2]->width(), 2490);
    expectInARow(few, 12000);

    // Eight tabs of 1465 as designed; the two long ones take what they need, the six others
    // share the rest evenly, all on one line.
    const QStringList eight{"Project", "Power", "Fans", "Cooling", "Air-water exchangers", "Air-air exchangers", "Heat", "Log"};
    const ViewerLayout one = layoutViewer(withCaptions(12000, eight));
    EXPECT_FLOAT_EQ(one.tabs[4]->width(), 2000 + 180);
    EXPECT_FLOAT_EQ(one.tabs[5]->width(), 1800 + 180);
    // The long tabs take 2180 and 1980 plus a gap each. That leaves 7620 for six, a step of 1270
    // and a width of 1260 instead of 1465.
    const float rest = (11800 - 2190 - 1990) / 6.0f - 10;
    for (int i : {0, 1, 2, 3, 6, 7})
        EXPECT_FLOAT_EQ(one.tabs[i]->width(), rest) << i;
    // The outer parentheses keep the macro from splitting the array at its commas.
    EXPECT_EQ(one.tabLines, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(one.tabHeight, 375);
    EXPECT_FLOAT_EQ(one.grid.top(), 505);
    expectInARow(one, 12000);
}

TEST(ViewerLayout, captionsTooLongForOneLineTakeTwoOnTallerTabs)
{
    const QStringList eight{"Project data", "Dissipated power", "Fanbox fans", "Cooling units",
                            "Intercambiadores de calor aire-agua", "Intercambiadores de calor aire-aire",
                            "Resistencias calefactoras", "Datalogger"};
    // On one line these captions would need 15700 plus margins and gaps, 17220 in all, against
    // 14800 available.
    const ViewerLayout l = layoutViewer(withCaptions(15000, eight));
    EXPECT_FLOAT_EQ(l.tabHeight, 375 + 195);
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(l.tabs[i]) << i;
        const QString caption = eight[i];
        const int lines = l.tabLines[i];
        // Whole: each line fits beside the margin; only what must break takes two lines.
        float widest = 0;
        // Measures the caption the way the layout says it will be drawn.
        for (const QString &line : lines == 2 ? twoLineCaption(caption, charWidth) : QStringList{caption})
            widest = std::max(widest, charWidth(line));
        EXPECT_LE(widest + 180, l.tabs[i]->width() + 0.5f) << i;
        // Holds in both directions: a caption that would fit its tab on one line is not broken,
        // and one that would not is.
        EXPECT_EQ(lines == 2, charWidth(caption) + 180 > l.tabs[i]->width()) << i;
    }
    EXPECT_EQ(l.tabLines[4], 2);
    EXPECT_EQ(l.tabLines[2], 1);
    expectInARow(l, 15000);
    // The grids move down by the extra line; the tool area stays where it was.
    EXPECT_FLOAT_EQ(l.strip.top(), 570);
    EXPECT_FLOAT_EQ(l.grid.top(), 505 + 195);
    // Compared with the same window without caption widths, so the extra 195 comes out of the
    // grid's height.
    EXPECT_FLOAT_EQ(l.panel.top(), layoutViewer(window(15000, 7725, 8)).panel.top());
}
