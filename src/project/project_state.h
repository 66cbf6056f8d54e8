#pragma once
// The project's module-level values: the ones the input controls do not hold.
#include "project/armario.h"

#include <QString>
#include <QtGlobal>
#include <array>

// Project type 1..5: 1 design project, 2..5 the data-logger tests.
extern qint32 Tipo_Proyecto;
// Full path of the project file; empty while the project was never saved.
extern QString Fichero_Proyecto;
// The enclosure set: slots 0..Numero_Armarios - 1, side by side; the basket holds at most 10.
extern std::array<Armario, MaxArmarios> Armarios;
extern qint16 Numero_Armarios;
// Heat-transfer coefficient typed for a special enclosure of another material (W/m²K); 0 = none.
extern double K_Usuario;
// Chosen colour: its RAL code (or the unpainted text) and its solar absorption coefficient.
extern QString Color_Armario;
extern double Coeficiente_Solar_Color;
// Caption of the weather station taken from the world map.
extern QString Texto_Ubicacion;
// Measured stabilised inside and outside temperatures (third power method), °C.
extern double Ti_Medida;
extern double Te_Medida;
// Dew points kept with the project.
extern double Rocio1;
extern double Rocio2;
// The solution family (1..5) that the open project file holds under APARATO, written back
// while it is not 0; 0 for a new project, a file holding "NINGUNO" or any other text, and
// after any change of a family box.
extern qint16 Aparato_Leido;
// The colours COLOR0 and COLOR1 the open project file holds for a colour list that has no
// entries (no catalogue): written back as they came. Empty for a new project.
extern std::array<QString, 2> Colores_Sin_Lista;
// 1 while the next click of the material list must be ignored (set around the reader's changes).
extern qint16 Ignorar_Click_Material;

// The basket's limit and the bounds a project file must keep.
constexpr int MaxEnclosuresInBasket = 10;
