#pragma once
// Option buttons and lists set from code, as the project's reset and reader set them.
#include <QStringList>

class QAbstractButton;
class QComboBox;

// An option button or check box on or off; an option of an exclusive group can be turned
// off too, so that a pair can have neither on.
void setOptionChecked(QAbstractButton *button, bool on);
// Empties a list and fills it, without selecting an entry and without raising its handler.
void fillList(QComboBox *list, const QStringList &entries);
