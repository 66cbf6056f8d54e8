#pragma once
// Which solution families can serve a project, decided from its temperatures, humidity,
// voltage and powers when the solution page is entered.
#include <QString>
#include <array>
#include <functional>

// Families in the order of the project file: 1 fans, 2 air conditioners, 3 air-to-air,
// 4 air-to-water exchangers, 5 heaters (index family - 1 below).
enum SolutionFamily { FamilyFans = 1, FamilyAirConditioners, FamilyAirToAir, FamilyAirToWater, FamilyHeaters };

struct SolutionFamilyInputs
{
    double teMax = 0, teMin = 0, tdMax = 0, tdMin = 0;  // °C
    double humidity = 0;        // fld_Humedad, %
    double voltage = 0;         // fld_tension, V
    double dissipated = 0;      // Potencia_Disipada
    double walls = 0;           // Potencia_Autoconveccion
    bool fanBoxSet = false;     // Armario_Admite_Fanbox
    int language = 0;           // Idioma
    bool outdoor = false;       // Chk_TipoProyecto(1): the set stands in the sun
    double required = 0;        // outdoors: the power to remove with the sun (the outdoor model)
};

// The walls alone remove the dissipated power: indoors when the wall exchange covers it,
// outdoors when nothing is left to remove with the sun.
bool wallsSuffice(const SolutionFamilyInputs &in);

struct SolutionFamilyOutcome
{
    std::array<bool, 5> possible{};      // enabled state of the five boxes
    bool heaterTicked = false;           // step 10 ticked the heaters
    bool heaterUntickedAgain = false;    // ... and the humidity rule closed them again
    bool noEquipment = false;            // walls suffice and no heating: box 399, "NO" cells
    bool showSelfConvectionPanel = false;
    bool coolingHidden = false;          // language 6: boxes 2, 3 and 4 unticked and hidden
    bool noSolutionMessage = false;      // language 6 with neither fans nor heaters: box 9204
    bool fanBoxRanges = false;           // only the outdoor air-conditioner range, selected
    QString overTemperatureLine;         // Lbl_Titulo(2)
    QString humidityLine;                // Lbl_Titulo(3)
};

// The decision of the solution page; text gives a string-table text by number.
SolutionFamilyOutcome decideSolutionFamilies(const SolutionFamilyInputs &in,
                                             const std::function<QString(int)> &text);
