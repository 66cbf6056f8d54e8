#pragma once
// The layout of the data-logger workspace: every rectangle in twips, computed from the window's
// size, the test kind, the mode and the rectangles the controls hold now.
#include <QString>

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

struct WorkspaceLayoutInput
{
    double width = 0, height = 0; // the window's outer size
    int tipoProyecto = 1;
    bool dialog = false;          // USB_ModoDialogo -1
    bool maximised = false;       // tag of MyFrame_Grafico
    WorkspaceRects rects;         // the controls as they stand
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

// The visible result frames stacked down from `top`, 50 twips apart (rounded half to even).
void stackResultFrames(WorkspaceRects &rects, double top, bool withSecondConclusion);

// MaximizarMinimizarGrafico on the chart frame: saves or restores its rectangle.
struct ChartFrameState
{
    bool maximised = false;
    TwipRect saved;
};
void MaximizarMinimizarGrafico(ChartFrameState &state, TwipRect &frame, double width, double height);
