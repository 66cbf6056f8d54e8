/*
 * Supplies the page hook with an empty body, so calling it changes nothing.
 */
#include "thermal/page_hook.h"

void PonerFotosyTexto(qint16) {}
