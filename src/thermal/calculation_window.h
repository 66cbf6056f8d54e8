#pragma once
// The page checks, the choice of the possible families and the calculation run on the window
// of the wizard's pages (its DesignWindowHost): the core routines given the window's controls.
#include <QString>

class SolutionPage;

// The page change of the wizard (the page left, the page entered).
void Validar_Pagina_y_Cambiar(int leftPage, int enteredPage);
// The calculation run; the results window calls it again after changing one of its choices.
void Calculos_Totales();
// Works out the families that can serve the project on entering the solution page.
void Calcular_Soluciones_Posibles();
// Gives the solution page's five family tiles the picture and state of their family's
// possibility (the enabled state of its tick box). A missing picture ends it with a failure.
void Actualizar_Imagenes_Familias();
// The self-convection message and warning of the solution page.
void Calcular_Temperatura_Autoconveccion();
// Gives the solution page what its ticks need of the main window.
void connectSolutionPage(SolutionPage *page);
// The inputs a family panel's load works from (the pages' values and the enclosure set), as
// one text: a panel loaded on other inputs is worked out again before a run.
QString familyPanelInputsKey();
