#pragma once
// The pictures of the New Project chooser: picture k (0..4) stands for project type k + 1 and
// has a normal and a lit state, in the language of the edition.
#include <QString>
#include <QStringList>

constexpr int ChooserPictures = 5;

// "\bmp\0<k+1>_OFF_ES.gif" and the like: suffix _ES, _FR, _DE, _IT, _RU for the language
// indexes 0, 2, 3, 4, 5, none for any other.
QString chooserPicture(int k, bool lit, int idioma);
// The picture each of the five should show with the mouse over picture `hovered` (-1: none).
QStringList chooserPicturesWanted(int hovered, int idioma);
// The project type of picture k.
inline int chooserProjectType(int k) { return k + 1; }
