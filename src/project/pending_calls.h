#pragma once
// Work of later subsystems that the project reset, the reader and the writer call. Each
// function is the one place its caller reaches that work; the body stays empty until the
// work named beside it lands. None of them returns a result.
class TreeList;

// Dissipated-power estimation: Cargar_Arbol_Potencia_Disipada, dxTreelistPotencia_Guardar_Datos
// (the list from the tree, no report page), dxTreelistPotencia_Abrir_Datos (the tree from the
// list) and dxTreelistPotencia_AnadirNodo_Cesta (the grid from the tree).
void loadEquipmentTree(TreeList *tree);
void refreshEquipmentListFromTree(TreeList *tree);
void equipmentTreeFromList(TreeList *tree);
void equipmentGridFromTree(TreeList *tree);
// Thermal balance: PonerFotosyTexto(0), the pictures and texts of the solution page.
void refreshSolutionPagePictures();
// Heater selection: Dispositivo_Control emptied.
void clearControlDeviceChoice();
