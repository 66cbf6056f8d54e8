#pragma once
// The decisions of the project-data page: the date check, what the installation type shows,
// the length-unit captions, and the electrical supply.
#include "inputs/field_check.h"

#include <QStringList>
#include <optional>

namespace Inputs {

// The date: empty or a date the user's locale accepts passes; anything else gives message 69
// and empties the field (the page and the focus stay as they are).
FieldCheck dateCheck(const QString &text);

// What an installation-type choice sets on the pages. nodeKind is the TIPO of the enclosure
// tree's current node (none: no current node); heavyDuty tells whether that node is a
// heavy-duty range.
struct InstallationView
{
    bool outdoorOption = false;         // Chk_TipoProyecto(1)
    bool areaGroup = false;             // MyFrame_1_1_2
    bool radiation = false;             // Fld_Radiacion, Label6(11)
    int headText = 0;                   // Label6(12)
    bool colourCaption = false;         // Label12(2)
    bool colourFrame = false;           // MyFrame1_b
    bool colourLists = false;           // PropertiesListColors(0), (1)
    bool map = false;                   // Pb_Internet, Lbl_Internet, MyFrame_3_3_1
    bool scaleHelp = false;             // DescriptionBox1, Image_Temperature
    QString tdMax;                      // fld_td_max
    // What needs a current node in the enclosure tree (none: left as it is).
    std::optional<bool> indoorTool;     // tVista1 shown (tVista2 the other way round)
    std::optional<bool> catalogueMaterial;  // fld_material, lst_material (the outdoor ones the other way)
    std::optional<bool> mapFrame;       // MyFrame3_3
    bool relayout = false;              // Ajustar_Controles_Pantalla(0), Seleccionar_Armario_Por_Defecto
    // Which text goes to ColoresArmarioVisualizar: none, the special material list or the
    // material label.
    enum class ColourSource { None, SpecialMaterial, MaterialLabel } colourSource = ColourSource::None;
};
InstallationView installationView(bool indoor, const std::optional<QString> &nodeKind, bool heavyDuty);

// The captions that carry a length unit, in metric or imperial form: Label11(7), (8), (9),
// Label11(1), (2), (3) (texts 46, 47, 48 twice) and the altitude caption Label6(2) (text 30).
QStringList dimensionCaptions(bool imperial);
QString altitudeCaption(bool imperial);
// Any other caption that carries a length unit, "(mm)" or "(m)", in inches or feet; none for a
// caption without one.
std::optional<QString> imperialCaption(const QString &metric);

// The voltage of a position of Lst_Tension ("24" .. "400"); none for another position.
std::optional<QString> voltageOfPosition(int position);
// The frequency list is shown above 48 V (alternating current).
bool frequencyShown(const QString &voltage);

// The rated current: a non-number gives message 69, page 0 and the focus back; a negative
// number the same message without page or focus change; both put "200" in.
FieldCheck currentCheck(const QString &text);

} // namespace Inputs
