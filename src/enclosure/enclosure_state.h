#pragma once
// State of the enclosure choice shared with the rest of the program.
#include "project/armario.h"

#include <QString>
#include <QtGlobal>
#include <array>

// Staging set of the results window (slots 0..15): a larger enclosure of the same range is put
// in slot 0 with the count 1, then ActualizarVariableGlobalArmarios(-1) makes it the project's set.
constexpr int MaxArmariosNuevos = 16;
extern std::array<Armario, MaxArmariosNuevos> Armarios_Nuevos;
extern qint16 Numero_Armarios_Nuevos;

// -1 while the enclosure page moves list selections itself: the list handlers return at once.
extern qint16 Actualizando_Listas;

// The heavy-duty ranges: ID_ENCLOSURE "2000", "2001", "2004" or "2005".
bool isHeavyDutyRange(const QString &idEnclosure);
