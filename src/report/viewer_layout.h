#pragma once
// Layout of the report viewer as pure functions over sizes in twips (15 twips = 1 pixel):
// the tab row, the strip under it, the page grids, the tool area and the progress bar.
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

struct ViewerLayoutInput
{
    float width = 0;               // window, twips
    float height = 0;
    bool minimized = false;
    std::array<bool, 8> tabVisible{};
    float tabTop = 0;              // top and designed height of Pb_Boton2(0)
    float tabHeight = 375;
    // Room each tab's caption needs: its text in the bold font on one line, and on two lines
    // (the wider line, the caption broken where it breaks best); 0 for no caption. The margin
    // is what a tab needs beside its text (border and padding), the line height that of one
    // caption line.
    std::array<float, 8> captionWidth{};
    std::array<float, 8> captionTwoLineWidth{};
    float captionMargin = 0;
    float captionLineHeight = 0;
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
    std::array<int, 8> tabLines{};              // caption lines of each visible tab: 1 or 2
    float tabHeight = 0;                        // of every tab; taller when a caption takes two lines
    QRectF grid;                                // every page grid (and the scratch grid)
    QRectF panel;
    QRectF status;
    QRectF status2;
    float progressLeft = 10;
    float progressWidth = 0;                    // track of the progress bar
    std::optional<float> frame2Left;            // set only when Frame2 is narrower than the window
};

// The visible tabs share the width as designed, (W - 200) / n each and at most 2500; a tab
// whose caption needs more is widened to it, the others narrowed evenly to make room. When the
// captions do not fit on one line, those that must break take two lines and every tab grows
// by one line; the grids move down by as much.
ViewerLayout layoutViewer(const ViewerLayoutInput &in);

// A caption on at most two lines: broken at the blank or after the hyphen that leaves the
// wider line narrowest; one line when it has no such place.
QStringList twoLineCaption(const QString &caption, const std::function<float(const QString &)> &width);

// The progress bar at a percentage: its text is set first (" 40 %"), then the value is
// limited to 100 in the caller's variable; 0 or less hides the bar.
struct ProgressBarState
{
    QString text;
    bool visible = false;
    float fillWidth = 0;   // twips
};
ProgressBarState progressBarAt(qint16 &porcentaje, float trackWidth);
