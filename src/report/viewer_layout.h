#pragma once
// Layout of the report viewer as pure functions over sizes in twips (15 twips = 1 pixel):
// the tab row, the strip under it, the page grids, the tool area and the progress bar.
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

struct ViewerLayoutInput
{
    float width = 0;               // window, twips
    float height = 0;
    bool minimized = false;
    std::array<bool, 8> tabVisible{};
    float tabTop = 0;              // top and height of Pb_Boton2(0)
    float tabHeight = 375;
    float stripHeight = 135;       // C1Elastic_TabPrincipal
    float panelHeight = 852;       // SSPanel1
    float frame2Width = 6285;
    QRectF previousGrid;           // where the grids were (kept where a step fails)
};

struct ViewerLayout
{
    bool laidOut = false;                       // false: minimised, nothing moved
    QRectF strip;                               // height as designed
    std::array<std::optional<QRectF>, 8> tabs;  // left, top and width of each visible tab
    QRectF grid;                                // every page grid (and the scratch grid)
    QRectF panel;
    QRectF status;
    QRectF status2;
    float progressLeft = 10;
    float progressWidth = 0;                    // track of the progress bar
    std::optional<float> frame2Left;            // set only when Frame2 is narrower than the window
};

ViewerLayout layoutViewer(const ViewerLayoutInput &in);

// The progress bar at a percentage: its text is set first (" 40 %"), then the value is
// limited to 100 in the caller's variable; 0 or less hides the bar.
struct ProgressBarState
{
    QString text;
    bool visible = false;
    float fillWidth = 0;   // twips
};
ProgressBarState progressBarAt(qint16 &porcentaje, float trackWidth);
