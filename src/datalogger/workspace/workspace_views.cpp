/*
 * Keeps the state of the result views and works out what is shown from it. The click functions
 * change a WorkspaceView, shownParts turns that state into visible parts without changing it, and
 * chartToolAction decides from its arguments alone.
 */
#include "datalogger/workspace/workspace_views.h"

void Pb_Boton2_Click(WorkspaceView &view, int index)
{
    if (index < 0 || index > 2)
        return;
    view.GraficoActual = index + 1;
    view.switchShown = true;
    Pb_Boton3_Click(view, 0);
}

void Pb_Boton3_Click(WorkspaceView &view, int index)
{
    if (index == 0 || index == 1)
        view.table = index == 1;
}

ShownParts shownParts(const WorkspaceView &v)
{
    ShownParts p;
    if (v.table) {
        p.toolbar = false;
        p.indoorTable = v.GraficoActual == 1 || v.GraficoActual == 3;
        p.outdoorTable = v.GraficoActual == 2;
        // Tab 3 borrows the indoor table but shows sheet 4, tabs 1 and 2 use sheet 3, and with no
        // tab chosen yet (0) the sheet is 0.
        p.tableSheet = v.GraficoActual == 3 ? 4 : (v.GraficoActual == 0 ? 0 : 3);
    } else {
        p.indoorChart = v.GraficoActual == 1;
        p.outdoorChart = v.GraficoActual == 2;
        p.powerChart = v.GraficoActual == 3;
    }
    return p;
}

int chartToolAction(const QString &tool, bool anyChartShown, bool maximised)
{
    if (!anyChartShown)
        return 0;
    if ((tool == QLatin1String("miExtends") || tool == QLatin1String("miZoomIn")) && !maximised)
        return 1;
    if (tool == QLatin1String("miZoomOut") && maximised)
        return -1;
    return 0;
}
