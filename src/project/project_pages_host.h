#pragma once
// What the project's reset, file and basket need of the main window: its pages' share of a
// new project, of an opened file and of a save, and its first show. The pages read and write
// the project's model; the project never reaches their controls.
#include "common/installed_host.h"

#include <QString>
#include <functional>

// The steps of the new-project reset the pages take part in, in the reset's order.
enum class NewProjectStep {
    ClearProjectFields,   // customer, person in charge, project and place emptied
    ProjectDate,          // today's date
    LengthUnits,          // the length units' caption and list
    ProjectTypeOff,       // neither indoor nor outdoor
    InstallationArea,     // the first area; indoor only on editions that have no outdoor
    Voltages,             // the list of voltages, the default chosen
    SupplyFields,         // 230 V, 50 Hz
    Frequencies,          // the list of frequencies and the edition's frequency
    Current,              // 200 A
    CompanyLogo,          // the logo file read into its box
    FrameCaptions,        // the page's frame captions at 12 pt
    HideLogo,             // the logo and its import button hidden
    CatalogueTree,        // the enclosure tree read from the catalogue
    FirstEnclosure,       // the first enclosure of the tree chosen
    LengthUnitOfEdition,  // the edition's length unit chosen
    SpecialSizeFrame,     // the special-size frame over the standard one
    ClearMaterialAndSize, // the material list and the special size emptied
    Materials,            // the material lists filled
    Positions,            // the installation positions, the default chosen
    FirstColour,          // part: the colour list (0, 1) stands on its first colour
    ClearDrawing,         // the suite's drawing emptied
    TemperatureScales,    // the scale list, °C, and the water temperature 20
    TemperatureOptions,   // the captions of the two temperature options, the first chosen
    Temperatures,         // the temperature fields of a new project
    Height,               // 1 m above sea level
    UnitedStatesUnits,    // °F, 68 °F water, 95 °F inside (the USA edition only)
    Humidity,             // 70 %, shown
    Radiation,            // 1000 W/m²
    PowerOptions,         // the power not known
    ClearPowers,          // the power fields emptied
    ClearMeasured,        // the measured temperatures emptied
    EquipmentTree,        // the tree of dissipating equipment read from the catalogue
    PowerFrames,          // the power frames lined up
    Simultaneity,         // 80 %
    ClearEquipment,       // the equipment grid emptied
    PowerUnits,           // the list of power units, the default chosen
    SafetyMargins,        // the list of safety margins, the default chosen
    SolutionFrames,       // the solution frames lined up
    ControlButtons,       // the control-system buttons off
    ControlDevice,        // no control device chosen
    FamilyOff,            // part: the family (1 to 5) not ticked
    ShownColour,          // the colour shown is the project's colour, none when none shows
};

class ProjectPagesHost
{
public:
    virtual ~ProjectPagesHost() = default;
    // False while the window has no project-data page; the reset then does nothing.
    virtual bool hasPages() const = 0;
    // Work run once the window is on show (at once when it already is).
    virtual void whenShown(std::function<void()> work) = 0;
    virtual void showWindow() = 0;
    // The work kept for the first show, run now.
    virtual void runWorkAfterShow() = 0;

    // Each page's share of a step of the new-project reset; a failure ends the step.
    virtual void resetPages(NewProjectStep step, int part) = 0;

    // The basket's grid shows the project's set of enclosures.
    virtual void showBasket() = 0;
    // An opened file: the suite's drawing in the colour shown, the equipment tree from the
    // equipment list and the grid from the tree, the colour of the file's material list
    // (0 steel, 1 polyester; a colour the list lacks is kept as the project's), and the
    // enclosure tree on the range of the basket's last enclosure.
    virtual void drawEnclosures() = 0;
    virtual void showEquipmentTree() = 0;
    virtual void showEquipmentGrid() = 0;
    virtual void showColourOfFile(int list, const QString &colourNotInList) = 0;
    virtual void showRangeOfLastEnclosure() = 0;
    // Before a save: what the pages hold beyond their controls goes into the project.
    virtual void storePages() = 0;
};

// The host of the program's window, set once it is built (null before and after it).
inline ProjectPagesHost *projectPagesHost() { return installedHost<ProjectPagesHost>(); }
inline void setProjectPagesHost(ProjectPagesHost *host) { installedHost<ProjectPagesHost>() = host; }
