#pragma once
#include <QtGlobal>

// PonerFotosyTexto: the page hook of the wizard pages (0..6); it has nothing to do.
void PonerFotosyTexto(qint16 page);
