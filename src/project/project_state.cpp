/*
 * Defines the project's shared values, zero or empty at start; Tipo_Proyecto 0 is no valid type
 * and lasts until first set.
 */
#include "project/project_state.h"


qint32 Tipo_Proyecto = 0;
QString Fichero_Proyecto;
std::array<Armario, MaxArmarios> Armarios;
qint16 Numero_Armarios = 0;
double K_Usuario = 0;
QString Color_Armario;
double Coeficiente_Solar_Color = 0;
QString Texto_Ubicacion;
double Ti_Medida = 0;
double Te_Medida = 0;
double Rocio1 = 0;
double Rocio2 = 0;
qint16 Aparato_Leido = 0;
std::array<QString, 2> Colores_Sin_Lista;
qint16 Ignorar_Click_Material = 0;
