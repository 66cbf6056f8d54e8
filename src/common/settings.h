#pragma once
// The settings store: registry-style keys and the per-user program settings, kept in one
// INI file ("settings.ini" in the data folder) through QSettings. A change is made on a copy
// that then replaces the file whole, so that a failed write (a full disk) leaves it as it was;
// a failed write is silent.
//
// A registry path is a root name, "\", and a subkey path, for example
// "HKEY_CURRENT_USER\Software\Vetrisol\Window Position". Keys exist once created; a value is
// written only into an existing key.
//
// A store file larger than IniFile::MaxFileSize is not read: every value reads as missing
// (the defaults apply) and nothing is written, so the file is never rewritten.
#include <QString>
#include <functional>

namespace Settings {
// The file that holds the store; by default settings.ini in ProgramPaths::dataFolder().
QString storageFile();
// Points the store at another file (tests); an empty path restores the default.
void setStorageFile(const QString &path);
// Receives the "Incorrect Format:" message of a malformed path (default: a warning on stderr).
void setMessageHandler(std::function<void(const QString &)> handler);

// The root of a root name ("HKEY_CURRENT_USER", ...), or an empty text for an unknown name.
QString Raiz_Registro(const QString &rootName);
// Cuts the root off a path in place: path receives the subkey path, root the root
// (empty when unknown). Returns false, after the "Incorrect Format:" message, for a path
// that does not begin with "HKEY_" or ends with "\".
bool Separar_Clave_Registro(QString &path, QString &root);

// The text of a value; "Error" when the key or value is missing (or longer than 254
// characters); an empty text when the root is not recognised.
QString Leer_Registro(const QString &path, const QString &valueName);
void Crear_Clave_Registro(const QString &path);
// Writes a text value into an existing key; silent when the key is missing.
void Escribir_Registro(const QString &path, const QString &valueName, const QString &data);

// The per-user settings store of a program ("GetSetting"/"SaveSetting").
QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &value);

// The main window's placement: key and values.
inline const QString windowPositionKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Vetrisol\\Window Position");
struct WindowPlacement
{
    int left = 0, top = 0, height = 0, width = 0; // twips
    int windowState = 0;                          // 0 normal, 1 minimised, 2 maximised
};
// Creates the key and writes Left, Top, Height, Width and WindowState in this order.
void saveWindowPlacement(const WindowPlacement &placement);
// True when the stored WindowState is a number other than 0 (missing or not a number: false).
bool storedWindowStateMaximised();
} // namespace Settings
