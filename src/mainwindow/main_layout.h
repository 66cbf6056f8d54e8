#pragma once
// The layout pass of the main window's pages as a pure function: from the size of the page
// area, the window's outer width, the design geometry of the controls it reads but does not
// set, and the option states, to the rectangles of the named controls (twips, 15 to the
// pixel) and the few other settings the pass makes.
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

namespace MainLayout {

// What the pass reads besides the design geometry.
struct Inputs
{
    float PW = 0;                // page panel C1Elastic1_Principal(1), twips
    float PH = 0;
    float outerWidth = 0;        // the window's outer width, twips
    bool indoor = false;         // Chk_TipoProyecto(0) set
    bool outdoor = false;        // Chk_TipoProyecto(1) set
    bool heatersTicked = false;  // chk_calefactoras has the value 1
    bool workspaceOpen = false;  // the data-logger workspace window exists
    bool chartMaximised = false; // its chart frame carries the tag "MAXIMIZADO"
    // Geometry (twips, relative to the control's container) of the controls the rules read;
    // a control missing here reads as an empty rectangle at 0, 0.
    QHash<QString, QRectF> design;
};

// What one control gets: only the parts that are set.
struct Placement
{
    QString name;
    std::optional<float> left, top, width, height;
};

enum class TemperatureView { Unchanged, Indoor, Outdoor };

struct Result
{
    bool fullPass = true;
    QList<Placement> placements;              // in the order of the rules

    // Enclosure basket grid: widths of columns 1..3 (twips).
    std::array<float, 3> basketColumns{};
    // Equipment-list grid: width of column 2 (twips).
    float equipmentColumn2 = 0;
    // Temperature page: which right-hand view shows, and the width the world map is laid out
    // for (outdoor only).
    TemperatureView temperatureView = TemperatureView::Unchanged;
    std::optional<float> continentMapWidth;

    // Docked windows.
    QSizeF resultsWindow;                     // frm_resultados (created when absent)
    QSizeF reportViewer;                      // frm_ver (created when absent)
    bool resizeHeaterPanel = false;           // only with the heaters ticked
    bool raiseWorkspace = false;              // only with the workspace open
    bool restoreWorkspaceChart = false;       // its chart back to normal first
    bool resizeWorkspace = false;

    // The placement of a control, or null when the pass does not place it.
    const Placement *find(const QString &name) const;
    // The control's rectangle after the pass: its design geometry with the set parts.
    QRectF rect(const QString &name, const QHash<QString, QRectF> &design) const;
};

// Ajustar_Controles_Pantalla(Solo_Potencia): -1 runs the power page only, any other value the
// full pass. Widths and heights that would come out negative on a small window are 0.
Result layout(const Inputs &in, int Solo_Potencia);

} // namespace MainLayout
