#pragma once
// The installation positions of the enclosure page and the family tiles of the solution page.

// Fills lst_modo_colocacion with the seven positions (none selected), the captions of their
// labels and the tooltips of their picture tiles.
void Cargar_Modos_Colocacion();
// Gives the five family tiles the picture and state of their family's possibility (the
// enabled state of its tick box). A missing picture ends it with a failure.
void Actualizar_Imagenes_Familias();
