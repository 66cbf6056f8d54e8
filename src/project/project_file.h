#pragma once
// The project file (.CLI): the writer and the reader between an IniFile and the record of
// control values plus the module values a project holds.
//
// Sections in file order: PROJECTO, TEMPERATURA, PERDIDA, POTENCIA_1.., ARMARIO, APARATO,
// USB. An empty input box is stored as "-100". Enclosure layouts (CONOCER): 0 one special
// enclosure by its dimensions, 1 one catalogue enclosure by its reference, 2 the list of
// enclosures (the only one written).
#include "datalogger/workspace/proyecto_usb.h"
#include "power/equipment_list.h"
#include "project/armario.h"
#include "common/save_file.h"

#include <QString>
#include <array>

class IniFile;
class ProjectValues;

// The module values that a project file holds, as one copy: the reader fills it and the
// caller makes it current only when the whole file was read.
struct ProjectModel
{
    qint32 Tipo_Proyecto = 1;
    std::array<Armario, MaxArmarios> Armarios{};
    qint16 Numero_Armarios = 0;
    double K_Usuario = 0;
    double Rocio1 = 0;
    double Rocio2 = 0;
    double Ti_Medida = 0;
    double Te_Medida = 0;
    std::array<Equipo_Potencia, MaxEquipos + 1> Lista_Equipos{};
    qint16 Numero_Equipos = 1;
    ProyectoUSB_Datos ProyectoUSB;
    qint16 Aparato_Leido = 0;  // the family read from APARATO, 0 when none
    QString colourNotInList;   // the file's colour when its colour list does not hold it (read only)
    std::array<QString, 2> Colores_Sin_Lista; // the file's colours of lists without entries
    QString Color_Armario;     // the project's colour, written for a shown list without a selection

    static ProjectModel current();
    void makeCurrent() const;
};

// Names of the actions the reader logs between its control changes (ProjectValues::runAction).
namespace ProjectFileAction {
inline constexpr char RedrawBasket[] = "ActualizarListaCestaDeLaCompra";
inline constexpr char DrawEnclosures[] = "CargarPlanoAutocad";            // draw and colour the set
inline constexpr char EquipmentTreeFromList[] = "dxTreelistPotencia_Abrir_Datos";
inline constexpr char EquipmentGridFromTree[] = "dxTreelistPotencia_AnadirNodo_Cesta";
inline constexpr char IgnoreMaterialClick[] = "Ignorar_Click_Material"; // argument 1 or 0
// argument: list 0/1 of the first enclosure's material (shown, its colour taken), -1 none
inline constexpr char ColourOfFile[] = "Color_Armario";
inline constexpr char ProjectTypeScreens[] = "VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto";
} // namespace ProjectFileAction

// Writes the whole project into an empty IniFile in the order of the file. The equipment list
// of the model is written as it stands (the caller refreshes it from the tree first unless the
// power is known). A project type of 0 becomes 1 in the model too. Throws a Failure when the
// model cannot be written (more equipment lines than the list holds). APARATO is the kept
// family of the model while it is not 0, else the highest ticked family box.
void writeProjectFile(const ProjectValues &controls, ProjectModel &model, IniFile &file);

// Writes the project (writeProjectFile) and saves it over the path in the edition's ANSI code
// page with CRLF; a failure leaves the previous file as it was.
ProjectWriteResult saveProjectFile(const QString &path, const ProjectValues &controls,
                                   ProjectModel &model, SaveWriteStep write = nullptr);

// The key of PROJECTO that names the code page the file was written in ("1252", "1251", or
// "65001" for UTF-8); files of earlier versions have none.
inline constexpr char projectCodePageKey[] = "CODEPAGE";
// The number written for a code page name ("windows-1252" gives "1252").
QString codePageNumber(const QByteArray &codePage);
// Loads a project file, decoded by its code-page key when it has one, else as IniFile::load
// does. False when the file cannot be read, is too large or is no text file; for the last two
// `refusal` gets the cause in the edition's words.
bool loadProjectFile(const QString &path, IniFile &file, QString *refusal = nullptr);

// Reads a project file into the control values (each change logged in file order for the
// window to replay) and the model. `controls` and `model` come in as the new-project reset
// left them. False when the file cannot be read (a missing required key, a count out of
// bounds, enclosures announced but not described or not of one suite, a value that fails):
// the open-error box has been shown once through
// Mensaje_Error_Abrir, which resets the project, and nothing read should be kept.
bool readProjectFile(const IniFile &file, ProjectValues &controls, ProjectModel &model,
                     const QString &cataloguePath);

// The equipment-list sections into the model (NUMERO of PERDIDA and POTENCIA_1..). Throws
// when a required key is missing or NUMERO is out of bounds.
void readEquipmentList(const IniFile &file, ProjectModel &model);

// The reader's number test: a number in the user's format or with "." as the separator.
bool isProjectFileNumber(const QString &text);
// A decimal number as the file writes it: ".", no grouping, at most 15 significant digits,
// no trailing zeros (600, 1800.5, 0.25).
QString projectDecimalText(double value);

// Bounds the reader keeps.
constexpr int MaxPosition = 6;
constexpr int MaxMaterialIndex = 4;
