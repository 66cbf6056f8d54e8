/*
 * Turns an enclosure's material text into a kind number, and from that decides which catalogue
 * colours to load and which colour list applies. The kind is worked out afresh on each call, with
 * no state kept between them. Since the comparison uses the program's own texts, the material has
 * to be in the language those texts are loaded in.
 */
#include "project/enclosure_colours.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/texts.h"

int materialKind(const QString &material)
{
    // Only the program's texts are put in capitals, so a material in lower case falls through to
    // kind 3.
    const QString text = Quitar_Espacios(material);
    if (text == Cargar_Texto(63).toUpper() || text == Cargar_Texto(64).toUpper())
        return 1;
    if (text == Cargar_Texto(65).toUpper())
        return 2;
    return 3;
}

QList<ColourItem> colourItemsFor(const QString &material, const QString &cataloguePath)
{
    const QString procedure = QStringLiteral("ColoresArmarioCargar");
    const int kind = materialKind(material);
    CatalogueResult rows;
    // If the catalogue cannot be opened or read, rows stays empty and the result is an empty list.
    runStep(procedure, [&] {
        const Catalogue catalogue(cataloguePath);
        if (!catalogue.isOpen())
            throw Failure(Catalogue::OpenFailed, QStringLiteral("Vetrisol"), catalogue.errorText());
        rows = catalogue.select(QStringLiteral("COLORES_ARMARIOS"),
                                QStringLiteral("WHERE TIPO_MATERIAL=? ORDER BY ORDEN"), {kind});
    });
    QList<ColourItem> items;
    for (const CatalogueRow &row : rows) {
        ColourItem item;
        // The append stands outside this step, so a row that fails midway is still listed with the
        // fields read so far and defaults for the rest. The key is read first.
        runStep(procedure, [&] {
            item.key = row.text(QStringLiteral("color_ral"));
            const QString name = row.text(QStringLiteral("color_name"));
            const bool unpainted = name.compare(QLatin1String("No color"), Qt::CaseInsensitive) == 0;
            item.caption = unpainted ? Cargar_Texto(9990) : name;
            item.value = QColor(toInt16(row.number(QStringLiteral("color_r"))),
                                toInt16(row.number(QStringLiteral("color_g"))),
                                toInt16(row.number(QStringLiteral("color_b"))));
            item.data = row.number(QStringLiteral("solar_coeficient"));
            item.secondText = unpainted ? Cargar_Texto(9990) : item.key;
            item.unpainted = unpainted;
            // Case is ignored but spacing is not: "ral 7035" matches, "RAL7035" does not.
            item.selected = item.key.toUpper() == QLatin1String("RAL 7035");
        });
        items.append(item);
    }
    return items;
}

ColourListsShown colourListsShown(const QString &material, int itemsInList0, int itemsInList1)
{
    const int kind = materialKind(material);
    ColourListsShown shown;
    // The kinds exclude each other, so at most one list shows; an empty list stays hidden even for
    // its own material.
    shown.list0 = kind == 1 && itemsInList0 > 0;
    shown.list1 = kind == 2 && itemsInList1 > 0;
    return shown;
}

int colourListOfMaterial(const QString &material)
{
    // Item counts play no part here, so a steel material gives 0 even while its list is empty and
    // hidden.
    switch (materialKind(material)) {
    case 1: return 0;
    case 2: return 1;
    default: return -1;
    }
}
