#pragma once
// Installation positions and the pictures of the solution families' tiles.
#include "project/armario.h"

#include <QString>
#include <QtGlobal>
#include <span>

// Short text (120 + k) and long text (213 + k) of installation position k (0..6).
QString positionShortText(int k);
QString positionLongText(int k);

// What a family's tile shows: its picture, whether it can be clicked, and whether it takes
// the look of an impossible family (red text). Families 1 fans (fan boxes when the set takes
// them), 2 air conditioners, 3 air-to-air, 4 air-to-water exchangers, 5 heaters.
struct FamilyTileLook
{
    QString picture;   // "\bmp\..." of the program folder
    bool enabled = false;
    bool markImpossible = false;
};
FamilyTileLook familyTileLook(int family, bool possible, bool fanBoxSet);

// -1 when the set takes fan boxes: it is not empty, the first enclosure's reference has a
// range in VENTILADORES_FANBOX, and the installation is not indoor; else 0.
qint16 EsCasoArmarioOutdoor2(qint16 count, std::span<const Armario> set, bool indoor,
                             const QString &cataloguePath);
