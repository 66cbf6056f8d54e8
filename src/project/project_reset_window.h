#pragma once
// The new-project reset on the main window's controls and the project's values.
#include <QStringList>

class QAbstractButton;
class QComboBox;

// Brings the main window and the project's values back to an empty new project, step by
// step; a failing step shows its text and the next one runs. The busy pointer stays on.
void Inicializar_Proyecto_Nuevo();

// An option button or check box on or off; an option of an exclusive group can be turned
// off too, so that a pair can have neither on.
void setOptionChecked(QAbstractButton *button, bool on);
// Empties a list and fills it, without selecting an entry and without raising its handler.
void fillList(QComboBox *list, const QStringList &entries);
