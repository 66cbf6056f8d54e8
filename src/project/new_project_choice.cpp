/*
 * Builds the picture path for a chooser entry from its position, its lit state and the language
 * index.
 */
#include "project/new_project_choice.h"

QString chooserPicture(int k, bool lit, int idioma)
{
    QString suffix;
    switch (idioma) {
    case 0: suffix = QStringLiteral("_ES"); break;
    case 2: suffix = QStringLiteral("_FR"); break;
    case 3: suffix = QStringLiteral("_DE"); break;
    case 4: suffix = QStringLiteral("_IT"); break;
    case 5: suffix = QStringLiteral("_RU"); break;
    default: break;
    }
    // With k 2, lit and idioma 3 this gives \bmp\03_ON_DE.gif; with idioma 1 the suffix is empty
    // and it gives \bmp\03_ON.gif.
    return QStringLiteral("\\bmp\\0%1%2%3.gif")
        .arg(k + 1)
        .arg(lit ? QStringLiteral("_ON") : QStringLiteral("_OFF"), suffix);
}

QStringList chooserPicturesWanted(int hovered, int idioma)
{
    QStringList wanted;
    for (int k = 0; k < ChooserPictures; ++k)
        wanted.append(chooserPicture(k, k == hovered, idioma));
    return wanted;
}
