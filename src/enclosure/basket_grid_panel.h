#pragma once
// The basket of enclosures on the enclosure page's grid fpSpread_Armarios.
#include "project/armario.h"
#include "project/enclosure_basket.h"

#include <QString>
#include <span>

class QTableWidget;

// Redraws the grid from the set: one row per enclosure (one blank row for none), the count
// in the grid's "tag" property, grey even rows, the first cell selected.
void ActualizarListaCestaDeLaCompra(qint16 count, std::span<const Armario> set, QTableWidget *grid,
                                    qint16 lengthUnit);
// Adds an enclosure after the suite rules; a refusal shows its message. Failures of a step
// show the standard box and the next step runs.
void AnadirArmarioEnCesta(qint16 &count, std::span<Armario> set, double alto, double ancho, double profundo,
                          const QString &material, const QString &referencia, QTableWidget *grid,
                          qint16 lengthUnit, const QString &correction,
                          const FamilyLookup &lookup = FamilyLookup());
// Removes the enclosure of grid row `row` (1 = first).
void EliminarArmarioEnCesta(qint16 &count, std::span<Armario> set, QTableWidget *grid, qint16 lengthUnit,
                            qint32 row);
