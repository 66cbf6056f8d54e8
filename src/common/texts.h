#pragma once
// The edition's text table, the language index and the catalogue language columns.
#include <QByteArray>
#include <QString>

// Language index 0..6 (0 Spanish, 1 English, 2 French, 3 German, 4 Italian, 5 Russian,
// 6 United States English). 0 until Leer_Idioma has run.
extern int Idioma;

// Text of a number in the edition's table; " " when the table has no such number.
QString Cargar_Texto(int numero);

// The language index, stored in Idioma and returned. In an edition (Texts::loadEdition) it is
// the edition's own, for everything it shows (texts, catalogue columns, help, units, pictures),
// whatever eco.ini holds: eco.ini is the launcher's choice of the edition to start. Without an
// edition (the launcher) it is read from eco.ini in the program folder (section and key
// "IDIOMA"): exactly "0".."6" give 0..6; anything else, an empty value or a missing file give 1.
// Showing the length-unit choice is the main window's part.
int Leer_Idioma();

// The catalogue column of a base name ("FAMILIA", "SUBFAMILIA", "MATERIAL", exact upper case)
// in the current language, e.g. "FAMILIA-FRENCH"; English for 1, 6 and any other index;
// "" for any other base name.
QString Nombre_Campo_Idioma(const QString &base);

namespace Texts {
// Loads a table file (number, tab, text; "\n" and "\t" escaped) over the current table.
// Returns false when the file cannot be read.
bool loadTable(const QString &path);
// The same from the file's content.
void loadTableData(const QByteArray &data);
// The current table in the file's form, by number.
QByteArray tableData();
// Loads the table built into this edition (":/texts/<edition>.tsv", USA over EN) and sets the
// edition's ANSI code page for INI files (windows-1251 for RU, else windows-1252).
bool loadEdition(const QString &edition);
// The language index of the edition loadEdition was given; -1 before it and after clear().
int editionLanguage();
// Empties the table (tests).
void clear();
// True when the table holds the number; texts loaded "straight from the table" use this.
bool contains(int numero);
// The text of a number, failing (as a missing resource string) when the table lacks it.
QString require(int numero);
// The noun after a count (require'd): the singular text for a count of one, else the plural.
QString counted(double count, int pluralNumber, int singularNumber);
} // namespace Texts
