#pragma once
// The faces the program brings in its folder (fonts/): the layouts, the report templates and the
// drawings were made with them, so every family they name is drawn with them, whatever fonts the
// machine has.
#include <QString>
#include <QStringList>

namespace ProgramFonts {
// The family of the faces in fonts/.
QString bundledFamily();
// The families the windows, the templates and the drawings name ("Arial", "MS Sans Serif", ...).
QStringList namedFamilies();
// Loads the face files of the folder (the program folder's fonts/ when empty) and draws the
// named families with them. Returns the number of faces loaded: 0 leaves the machine's fonts in
// charge. Call once a QGuiApplication is in place.
int install(const QString &folder = QString());
// The family to draw a named family with: the bundled one once install() loaded it, for a named
// family or any family the machine lacks; the family itself otherwise.
QString family(const QString &named);
} // namespace ProgramFonts
