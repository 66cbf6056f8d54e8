#pragma once
// The heater search: the heaters of the voltage band and range, read once, and the smallest
// count n of one model that reaches the heating power.
#include "common/catalogue.h"
#include "selection/cooling/datos_equipo.h"

#include <QString>
#include <QVariantList>
#include <optional>

// The catalogue condition of the supply voltage V (exact values 24/48, 115, 230, 400; any other
// adds nothing), with its values appended to `values`. Ends without a trailing blank.
QString heaterVoltageCondition(double V, QVariantList &values);

// The active, selectable heaters of the band and type, lowest POTENCIA first (equal powers in
// table order). Throws a Failure when the catalogue cannot be read.
CatalogueResult qualifyingHeaters(const Catalogue &catalogue, double V, int Tipo_Calefactora);

struct HeaterChoice
{
    int n = 0;        // heaters of the model
    int rowIndex = -1; // the chosen row of the qualifying heaters
};
// The smallest n (up to 32767) for which some heater has POTENCIA >= P / n, and the first such
// heater in the given order. None when no heater qualifies or P is not above 0.
std::optional<HeaterChoice> chooseHeaters(const CatalogueResult &heaters, double P);

// The candidate unit of a heater row: its outline is its own cut-out, side mounted.
Datos_Equipo heaterCandidate(const CatalogueRow &row);
