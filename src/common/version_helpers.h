#pragma once
// Small shared helpers: runs of blanks, the program version test and the temperature note
// of the cooling and ventilation report pages.
#include <QString>
#include <QtGlobal>

// A text of that many blanks; empty for a count below 1.
QString Cadena_Espacios(qint16 count);

// -1 when the version is 6.0, else 0 (each number compared with "6" and "0").
qint16 Es_Version_6_0(int major, int minor);
// The same for the running program (this build: 7.1, so 0).
qint16 Es_Version_6_0();

// The note on the inside temperature limit (text 2007), rewritten into °F when the scale
// shown is Fahrenheit. Loaded anew on each call.
QString notaTemperaturaText(bool fahrenheit);
