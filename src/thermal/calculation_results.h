#pragma once
// Results of the thermal balance, handed to the selections and the report.

extern double Potencia_Disipada;         // W, dissipated inside the set
extern double Potencia_Autoconveccion;   // W, through the walls (or the last heating power)
extern double Superficie_Efectiva_Total; // m², effective surface of the set
extern double Potencia_A_Evacuar;        // W, to remove to hold the desired inside temperature
extern double Potencia_Calefaccion;      // W, required heating power (set by the heater page)
