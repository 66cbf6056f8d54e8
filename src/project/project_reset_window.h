#pragma once
// The new-project reset: the project's values and, through the window's host, its pages.

// Brings the main window and the project's values back to an empty new project, step by
// step; a failing step shows its text and the next one runs. The busy pointer stays on.
void Inicializar_Proyecto_Nuevo();
