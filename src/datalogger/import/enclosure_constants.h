#pragma once
// The enclosure's k (W/m²K) and effective surface S (m²) for the dissipated power
// P = (Ti - Te) x k x S, from the project's enclosure set.
#include <QtGlobal>

// Computes k and S from Armarios, Numero_Armarios and K_Usuario with the installation mode
// (list index of lst_modo_colocacion, -1 for none); S is also left in
// Superficie_Efectiva_Total. A failure shows text 1036 upper-cased with the error's text.
void CalcularCoeficienteSuperficie(qint16 modoColocacion, double &coeficienteK, double &superficieEfectiva);
