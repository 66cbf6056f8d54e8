#pragma once
// The installation positions of the enclosure page.

// Fills lst_modo_colocacion with the seven positions (none selected), the captions of their
// labels and the tooltips of their picture tiles.
void Cargar_Modos_Colocacion();
