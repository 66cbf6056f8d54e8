#pragma once
// The layout of the data-logger workspace: every rectangle in twips, computed from the window's
// size, the test kind, the mode and the rectangles the controls hold now.
#include <QString>

#include <functional>
#include <map>

struct TwipRect
{
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool operator==(const TwipRect &) const = default;
};

using WorkspaceRects = std::map<QString, TwipRect>;

inline const QString maximisedTag = QStringLiteral("MAXIMIZADO");
inline constexpr int twipsPerPixel = 15;
// The dialog's least size, its width within a 1024-pixel screen with the window's frame, and the
// size it opens at: taller, so that its charts have room.
inline constexpr double dialogMinimumWidth = 15150, dialogMinimumHeight = 9400;
inline constexpr double dialogOpeningHeight = 10350;

struct WorkspaceLayoutInput
{
    double width = 0, height = 0; // the window's outer size
    int tipoProyecto = 1;
    bool dialog = false;          // USB_ModoDialogo -1
    bool maximised = false;       // tag of MyFrame_Grafico
    WorkspaceRects rects;         // the controls as they stand
    // What the captions need, in twips: the width of a control's caption on one line (with the
    // control's own frame and padding), and the height a wrapping control takes at a width.
    // Without them the designed sizes hold.
    std::map<QString, double> captionWidths;
    std::function<double(const QString &name, double width)> heightAt;
};

struct WorkspaceLayout
{
    double width = 0, height = 0; // the window's size after the dialog minimum
    WorkspaceRects rects;
};

// The designed rectangles of the controls the layout reads and sets.
WorkspaceRects designedWorkspaceRects();

// Form_Resize without the docking: the dialog minimum and steps 3 to 14. A size that would be
// negative leaves that control's size as it was.
WorkspaceLayout Form_Resize(const WorkspaceLayoutInput &input);

// The controls inside the frames sized to their captions: the logger panel's columns, the limits
// frame (as wide as its captions allow, its captions wrapped and stacked), the band's height,
// the tabs and the period field, the result rows, the series boxes and the set-up options.
// Part of Form_Resize; `W` is the window's width after the dialog minimum.
void layOutCaptions(WorkspaceRects &rects, const WorkspaceLayoutInput &input, double W);

// The visible result frames stacked down from `top`, 50 twips apart (rounded half to even).
void stackResultFrames(WorkspaceRects &rects, double top, bool withSecondConclusion);

// MaximizarMinimizarGrafico on the chart frame: saves or restores its rectangle.
struct ChartFrameState
{
    bool maximised = false;
    TwipRect saved;
};
void MaximizarMinimizarGrafico(ChartFrameState &state, TwipRect &frame, double width, double height);
