#pragma once
// The one-shot error boxes of the project file: one box per open or save operation.
#include <QString>
#include <functional>

// "NO" while no file error has been shown in the current operation; "SI" after one (or
// empty before the first read or save of the run). Only "NO" lets a box show.
extern QString Error_Fichero_Mostrado;

// The save error box (texts 1073 and 1074, title 62), once per operation. With the file it
// also says that the file on disk is as it was last saved (or that none was made).
void Mensaje_Error_Guardar(const QString &file = QString());
// The open error box (texts 60 and 61, title 62), once per operation; it then resets the
// project to a new one.
void Mensaje_Error_Abrir();
// The same box with the cause in place of text 61.
void Mensaje_Error_Abrir(const QString &cause);

// The project reset that a failed open runs. The project model registers it; until then
// the reset does nothing.
void setProjectResetAfterOpenError(std::function<void()> reset);
void resetProjectAfterOpenError();
