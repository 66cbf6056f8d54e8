/*
 * Holds the balance's shared results, zero until a calculation stores them.
 */
#include "thermal/calculation_results.h"

double Potencia_Disipada = 0;
double Potencia_Autoconveccion = 0;
double Superficie_Efectiva_Total = 0;
double Potencia_A_Evacuar = 0;
double Potencia_Calefaccion = 0;
