#pragma once
// The launcher's decisions, free of any window: the language index and eco.ini, its own
// text lookup, the language list, the picture names, which program starts with which
// arguments, and which document or address an entry opens.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace Launcher {

// ---- Language index and eco.ini (section "IDIOMA", key "IDIOMA") ----

// The eco.ini the launcher writes: the one read (program folder), or one in the data
// folder when the program folder cannot be written.
QString ecoIniWritePath();
// Reads eco.ini into Idioma and returns it, as the editions do: exactly "0".."6" give
// that index; anything else (no file, empty, "7", "03", a word) gives 1.
int Leer_Idioma();
// Writes Idioma into eco.ini (created when missing). False when it cannot be written.
bool Guardar_Idioma();

// ---- The launcher's text table: blocks of 100 per language index ----

// Text (number + Idioma x 100) of the table loaded with Texts::loadTable; " " when missing.
// numero is a number of the Spanish block (101-199).
QString Cargar_Texto_Idioma(int numero);

inline constexpr int kTextSecondInstance = 101;
inline constexpr int kTextTitle = 112;
inline constexpr int kTextDocumentsTitle = 120;
inline constexpr int kTextFirstDocument = 121;        // 121-128: the eight document entries
inline constexpr int kTextFirstPictureTip = 130;      // 130-134: tooltips of the five pictures
inline constexpr int kTextFootnote = 137;
inline constexpr int kTextNewProjectCaption = 138;
inline constexpr int kTextDiagnosticsHeading = 139;
inline constexpr int kTextProgramMissing = 140;       // "%1" is the program's name
inline constexpr int kTextProgramNotStarted = 141;    // "%1" is the program's name
// A document missing from pdf/: one text per language index 0..6 ("%1" is the file).
inline constexpr int kTextDocumentMissing = 31360;
inline constexpr int kTextOpenProjectTitle = 159;
inline constexpr int kTextLanguageLabel = 181;
inline constexpr int kLanguageCountText = 2;          // number of languages in digits
inline constexpr const char *kTitle = "VetRisol 7.1"; // title of the second-instance message

// ---- The language list ----

// Text numbers of the list entries in list order: English, French, Spanish, German,
// Italian, Russian, English (United States).
QList<int> languageListTexts();
// List position of a language index (1 -> 0, 2 -> 1, 0 -> 2, 3..6 the same); -1 for others.
int listPositionOfLanguage(int index);
// Language index of a list position (the inverse); -1 for a position outside the list.
int languageOfListPosition(int position);

// ---- The five project-kind pictures ----

inline constexpr int kPictureCount = 5;
// File name in bmp/ of picture 0..4 in its lit or plain state for a language index:
// "0" + (picture + 1) + "_OFF_ES.gif" etc.; English (index 1, 6 and any other) has no suffix.
QString pictureFileName(int picture, bool lit, int index);
// The real path of that picture in the program folder.
QString picturePath(int picture, bool lit, int index);
// The project kind a picture picks (picture + 1).
int projectKindOfPicture(int picture);

// ---- Programs and what they are started with ----

// Edition program of a language index in the program folder ("vetrisol7_SP" .. "vetrisol7_USA",
// English for any other index); ".exe" only on Windows.
QString editionProgramName(int index);
QString selectorProgramName();

// The four panels of the window.
enum class Panel { OpenProject = 0, NewProject = 1, Diagnostics = 2, Documents = 3 };

struct ProgramStart
{
    QString program;             // full path
    QStringList arguments;
    bool isEdition = false;      // eco.ini is written first; the launcher closes once it runs
    bool reportMissing = false;  // a missing program is told to the user
};

enum class PanelAction { Start, Nothing, Close };
struct PanelPlan
{
    PanelAction action = PanelAction::Nothing;
    ProgramStart start;
};

// The command-line word of a new project of a kind: "NUEVO" + kind (0 when none was picked).
QString newProjectArgument(int tipoProyectoElegido);
inline constexpr const char *kOpenArgument = "ABRIR";

// What a click on panel p does for the language index and the picked project kind.
PanelPlan panelPlan(int panel, int index, int tipoProyectoElegido, const QString &programFolder);

// The file named on the launcher's command line (arguments after the program's name,
// joined by blanks), when it is to be handed to the edition: not empty, not exactly
// "DEBUG" or "DESIGN", and an existing regular file.
std::optional<QString> fileArgument(const QStringList &arguments);
// The edition start that hands that file over as its one argument.
ProgramStart fileHandOver(const QString &file, int index, const QString &programFolder);

// Starts a program detached; false when it could not be started.
using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
ProgramStarter detachedStarter();

enum class StartResult { Started, ProgramMissing, StartFailed };
// Tests that the program is an existing executable file (a failed test counts as missing),
// writes the language to eco.ini first when it is an edition, then starts it. `choiceKept`
// (when given) tells whether eco.ini took the language; the edition starts either way.
StartResult startProgram(const ProgramStart &start, const ProgramStarter &starter, bool *choiceKept = nullptr);
// The message for a start that did not happen (texts 140 and 141); empty for Started.
QString startFailureMessage(StartResult result, const QString &program);

// ---- Information sheet and documents ----

// File name in pdf/ of the information sheet of a language index (English for 6 and others).
QString informationSheetName(int index);
// File name in pdf/ of document 1..7 for a language index; empty for other numbers.
QString documentFileName(int document, int index);
// Real path in the program folder of a file of pdf/, or empty when it is not an existing file.
QString existingPdfPath(const QString &fileName);
// Where a file of pdf/ is expected, for a message that names it.
QString expectedPdfPath(const QString &fileName);
// The message for a document of pdf/ that is missing (the language's text 31360..31366).
QString documentMissingMessage(const QString &fileName);

inline constexpr int kWebDocument = 8;
inline constexpr const char *kSparePartsAddressKey = "Launcher/SparePartsAddress";
// The address of document 8 (the spare-parts list) as stored in the settings, for the
// launcher and the editions' Help entry alike; the older name Configuracion/EnlaceRecambios
// of the program settings is read when it is absent. Empty when neither is set.
QString sparePartsAddressSetting();
// The message for document 8 without a usable address (texts 31370..31376 by language).
inline constexpr int kTextSparePartsAddressMissing = 31370;
QString sparePartsAddressMissingMessage();
// The message for a document or page that no program could open (texts 31380..31386 by
// language; "%1" is the file or the address).
inline constexpr int kTextNotOpened = 31380;
// The language chosen could not be written to eco.ini: one text per language index 0..6
// ("%1" is the file).
inline constexpr int kTextChoiceNotKept = 31610;
QString choiceNotKeptText();
QString notOpenedText();
// The address to open: only an absolute http or https address with a host.
std::optional<QUrl> webAddress(const QString &setting);

} // namespace Launcher
