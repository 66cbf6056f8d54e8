#pragma once
// The family tiles of the solution page.

// Gives the five family tiles the picture and state of their family's possibility (the
// enabled state of its tick box). A missing picture ends it with a failure.
void Actualizar_Imagenes_Familias();
