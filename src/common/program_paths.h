#pragma once
// Where the program's files are.
#include <QString>

namespace ProgramPaths {
// The folder of the running executable (can be overridden for tests).
QString programFolder();
void setProgramFolder(const QString &folder);
// Where the program writes (Log.txt, the logo, temp/, settings): the program folder when it is
// writable, else the per-user application data folder.
QString dataFolder();
// Turns a Windows-style path relative to the program folder ("\bmp\Foto.JPG") into a real one,
// each segment matched without regard to case; looks in the data folder first.
// A path that does not exist comes back with its segments as written.
QString resolve(const QString &windowsPath);

// True for a name read from a file (the catalogue, a template) that names a file of a folder
// itself: not empty, no folder separator, drive, "." or "..".
bool isPlainFileName(const QString &name);
// The file of that name in a folder of the program ("bmp", "esquemas"), resolved as resolve()
// does; empty when the name is not plain.
QString plainFileIn(const QString &folder, const QString &name);
// A new PDF in the data folder: "<title> <yyyy-MM-dd HHmmss>.pdf", " (2)", " (3)" ... added
// while such a file exists. The characters a file name cannot hold are left out of the title;
// `fallback` stands for a title left empty.
QString newDatedPdf(const QString &title, const QString &fallback);
} // namespace ProgramPaths
