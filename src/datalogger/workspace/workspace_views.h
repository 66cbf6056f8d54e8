#pragma once
// The result views: which tab is current (GraficoActual 1 inside, 2 outside, 3 power), graphic
// or table, and what is shown for it.
#include <QString>

struct WorkspaceView
{
    int GraficoActual = 0;
    bool table = false;
    bool switchShown = false;
};

struct ShownParts
{
    bool indoorChart = false, outdoorChart = false, powerChart = false;
    bool indoorTable = false, outdoorTable = false;
    int tableSheet = 0;   // the sheet the shown table shows
    bool toolbar = true;
};

// Pb_Boton2 click i: that tab in the graphic view.
void Pb_Boton2_Click(WorkspaceView &view, int index);
// Pb_Boton3 click k: 0 graphic, 1 table; other indexes change nothing.
void Pb_Boton3_Click(WorkspaceView &view, int index);
ShownParts shownParts(const WorkspaceView &view);

// What the chart toolbar's tool does: +1 maximise, -1 restore, 0 nothing.
int chartToolAction(const QString &tool, bool anyChartShown, bool maximised);
