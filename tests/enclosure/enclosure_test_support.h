#pragma once
// Small enclosure sets for the drawing tests.
#include "project/armario.h"

namespace EnclosureTest {
inline Armario enclosure(double alto, double ancho, double profundo)
{
    Armario a;
    a.ALTO = alto;
    a.ANCHO = ancho;
    a.PROFUNDO = profundo;
    return a;
}
} // namespace EnclosureTest
