/*
 * Supplies the texts of the installation positions and decides how each solution family's tile
 * looks. The caller passes in whether the family is possible and whether the set takes fan boxes,
 * a question the catalogue check at the end answers from the first enclosure.
 */
#include "project/family_tiles.h"

#include "common/catalogue.h"
#include "common/texts.h"

QString positionShortText(int k)
{
    // k is not checked: 0 to 6 gives texts 120 to 126, and the long form 213 to 219.
    return Cargar_Texto(120 + k);
}

QString positionLongText(int k)
{
    return Cargar_Texto(213 + k);
}

FamilyTileLook familyTileLook(int family, bool possible, bool fanBoxSet)
{
    static const char *const pictures[5][2] = {
        {"\\bmp\\ventiladores_malverton.jpg", "\\bmp\\ventiladores_malvertonb.jpg"},
        {"\\bmp\\climatizadores.jpg", "\\bmp\\Climatizadoresb.jpg"},
        {"\\bmp\\IntercambiadoresAire.jpg", "\\bmp\\IntercambiadoresAireb.jpg"},
        {"\\bmp\\IntercambiadoresAgua.jpg", "\\bmp\\IntercambiadoresAguab.jpg"},
        {"\\bmp\\Resistencias.jpg", "\\bmp\\Resistenciasb.jpg"},
    };
    FamilyTileLook look;
    // An unknown family gets no picture and a disabled, unmarked tile, and never indexes the
    // table.
    if (family < 1 || family > 5)
        return look;
    look.enabled = possible;
    // Fan boxes replace the fan pictures and return early, so an impossible one is disabled
    // without markImpossible.
    if (family == 1 && fanBoxSet) {
        look.picture = possible ? QStringLiteral("\\bmp\\fanbox.jpg") : QStringLiteral("\\bmp\\fanbox-OFF.jpg");
        return look;
    }
    // Family 3 when impossible reads row 2, second picture: IntercambiadoresAireb.jpg.
    look.picture = QLatin1String(pictures[family - 1][possible ? 0 : 1]);
    look.markImpossible = !possible;
    return look;
}

qint16 EsCasoArmarioOutdoor2(qint16 count, std::span<const Armario> set, bool indoor,
                             const QString &cataloguePath)
{
    // Testing the span as well as the count protects set[0] below, and an indoor installation
    // skips the catalogue query.
    if (count <= 0 || set.empty() || indoor)
        return 0;
    const QString range = Buscar_Valor_Tabla(cataloguePath, QStringLiteral("VENTILADORES_FANBOX"),
                                             QStringLiteral("REFERENCE"), set[0].REFERENCIA, false,
                                             QStringLiteral("RANGE"), false)
                              .toString();
    return range.isEmpty() ? 0 : -1;
}
