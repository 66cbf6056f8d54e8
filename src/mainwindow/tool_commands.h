#pragma once
// The commands behind the names of the menu, toolbar and step tools.
#include <QString>

enum class ToolCommand {
    New, Open, Save, Exit, Step, HelpContents, HelpSearch, WebSite, Documentation, Catalogue, About,
    Unknown, // only the status text changes
};

// The command of a tool name, compared without regard to letter case.
ToolCommand toolCommand(const QString &toolName);
// Whether a Save tool asks for a file name: always for the Save As names, and for any Save
// while the File-menu entry Save is disabled (the project has no file yet).
bool savesAs(const QString &toolName, bool saveEntryEnabled);
// Step number 1..6 of a step tool ("Paso4" -> 4).
int stepNumber(const QString &toolName);
// Catalogue entry 1..8 of a catalogue tool ("menu_catalogo" -> 1, "menu_catalogo5" -> 5).
int catalogueEntry(const QString &toolName);
// The file in pdf/ of catalogue entry 1..7 in a language: the launcher's document of the same
// number (one table for both); empty for any other entry.
QString catalogueDocument(int entry, int idioma);
// The message for a catalogue document missing from pdf/ ("%1" is the file).
inline constexpr int kDocumentMissingText = 31350;
// The message for the spare-parts entry without a usable web address ("%1" is the setting).
inline constexpr int kSparePartsAddressMissingText = 31351;
// The messages for a program of the program folder that is missing or would not start ("%1"
// is its name).
inline constexpr int kProgramMissingText = 31352;
inline constexpr int kProgramNotStartedText = 31353;
// The first page of the help guide of a language index ("\help\sp\index.html" for Spanish,
// "\help\fr\index.html" for French, ...; the English guide for the US edition and any other index).
QString helpFileName(int idioma);

// The text the status bar shows for a tool without a command.
inline const QString unknownToolText = QStringLiteral("Botón no existente");
