/*
 * Builds blank runs, tests the version and loads the temperature note, whose Fahrenheit form needs
 * no assignment because the rewriter changes the note in place.
 */
#include "common/version_helpers.h"

#include "common/texts.h"
#include "common/units.h"

QString Cadena_Espacios(qint16 count)
{
    return count < 1 ? QString() : QString(count, u' ');
}

qint16 Es_Version_6_0(int major, int minor)
{
    return major == 6 && minor == 0 ? qint16(-1) : qint16(0);
}

qint16 Es_Version_6_0()
{
    return Es_Version_6_0(VETRISOL_VERSION_MAJOR, VETRISOL_VERSION_MINOR);
}

QString notaTemperaturaText(bool fahrenheit)
{
    QString note = Cargar_Texto(2007);
    if (fahrenheit)
        Convertir_Texto_Celsius_a_Fahrenheit(note);
    return note;
}
