/*
 * Keeps the project's enclosures as a packed run at the start of a fixed set, with a separate
 * count telling how many slots are in use. Adding checks the newcomer against slot 0, asks a
 * lookup for its family and fills the slot at the count; removing closes the gap. The grid's rows
 * and tag are derived from the same count and set, and removal reads that tag back, so the grid
 * has to be refreshed after each change.
 */
#include "project/enclosure_basket.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"
#include "project/project_pages_host.h"
#include "project/project_state.h"

EnclosureFamily catalogueFamily(const QString &cataloguePath, const QString &referencia)
{
    EnclosureFamily family;
    // This key stays in force when anything below fails, so the two family lookups still run after
    // the error box and give an empty family that cannot be joined.
    QString key = QStringLiteral("0");
    try {
        const Catalogue catalogue(cataloguePath);
        if (!catalogue.isOpen())
            throw Failure(Catalogue::OpenFailed, QStringLiteral("Vetrisol"), catalogue.errorText());
        const CatalogueResult rows = catalogue.select(
            QStringLiteral("ARMARIOS"), QStringLiteral("WHERE BORRADO=? AND REFERENCIA=?"),
            {QStringLiteral("N"), referencia});
        if (rows.isEmpty())
            throw Failure(3021, QStringLiteral("Vetrisol"),
                          QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        key = QString::number(toInt16(rows.at(0).number(QStringLiteral("ID_SUBFAMILIA"))));
    } catch (...) {
        const Failure failure = currentFailure();
        showErrorBox(QStringLiteral("AnadirArmarioEnCesta"), failure);
    }
    // These lookups stand outside the try block, so a failure thrown here reaches the caller.
    family.familia = Buscar_Valor_Tabla(cataloguePath, QStringLiteral("TREEVIEW_ARMARIOS"),
                                        QStringLiteral("ID_ENCLOSURE"), key, false,
                                        Nombre_Campo_Idioma(QStringLiteral("FAMILIA")), false)
                         .toString();
    family.joinable = Buscar_Valor_Tabla(cataloguePath, QStringLiteral("TREEVIEW_ARMARIOS"),
                                         QStringLiteral("ID_ENCLOSURE"), key, false,
                                         QStringLiteral("CONJUNTOS"), false)
                          .toString()
                      == QLatin1String("SI");
    return family;
}

FamilyLookup catalogueFamilyLookup(const QString &cataloguePath)
{
    // The path is captured by value, so the returned function can outlive the argument.
    return [cataloguePath](const QString &referencia) { return catalogueFamily(cataloguePath, referencia); };
}

int addEnclosureToBasket(qint16 &count, std::span<Armario> set, double alto, double ancho,
                         double profundo, const QString &material, const QString &referencia,
                         const QString &correction, const FamilyLookup &lookup)
{
    // The first enclosure has nothing to match, so the comparisons are skipped and even one that
    // cannot be joined may enter. It then blocks every later addition through the CONJUNTOARMARIOS
    // check.
    const bool empty = count <= 0;
    // Exact comparison: a height of 2000 against 2000.5 is refused. Width is free to differ.
    if (!empty && (alto != set[0].ALTO || profundo != set[0].PROFUNDO))
        return BasketMessage::HeightDepth;
    if (!empty && material != set[0].MATERIAL)
        return BasketMessage::Material;
    if (count >= 10)
        return BasketMessage::Full;
    if (!empty) {
        for (int i = 0; i < count; ++i)
            if (set[i].CONJUNTOARMARIOS == 0)
                return BasketMessage::BasketNotJoinable;
    }

    EnclosureFamily family;
    // A special enclosure has no reference, so it keeps the empty family and joinable stays false:
    // accepted as the first, refused as a later one.
    if (!referencia.isEmpty()) {
        try {
            family = lookup(referencia);
        } catch (...) {
            showErrorBox(QStringLiteral("AnadirArmarioEnCesta"), currentFailure());
            family = EnclosureFamily();
        }
        // Tested before joinable, so after a failed lookup a basket whose first family is not
        // empty answers Family rather than NotJoinable.
        if (!empty && family.familia != set[0].FAMILIA)
            return BasketMessage::Family;
    }
    if (!empty && !family.joinable)
        return BasketMessage::NotJoinable;

    // A negative count passes the rules above as an empty basket and is stopped here, before it
    // can index the set.
    if (count < 0 || std::size_t(count) >= set.size())
        throw Failure(9, QStringLiteral("Vetrisol"), QStringLiteral("Subscript out of range"));
    // Only the descriptive fields are written; the slot's fit results and unit limits stay as they
    // were.
    Armario &slot = set[count];
    slot.FAMILIA = family.familia;
    slot.REFERENCIA = referencia;
    slot.ALTO = alto;
    slot.ANCHO = ancho;
    slot.PROFUNDO = profundo;
    slot.MATERIAL = material;
    slot.CONJUNTOARMARIOS = family.joinable ? -1 : 0;
    slot.ARMARIOS_CORRECTION = correction;
    ++count;
    return BasketMessage::None;
}

int removeEnclosureFromBasket(qint16 &count, std::span<Armario> set, const QString &gridTag,
                              qint32 row)
{
    // The tag decides whether the basket is empty, not count; basketGridTag writes "0" for an
    // empty one.
    if (gridTag.isEmpty() || gridTag == QLatin1String("0"))
        return BasketMessage::Empty;
    const qint32 k = row - 1;
    if (k < 0 || k >= count)
        return BasketMessage::None;
    // Whole slots move, fit results and limits included. Removing row 1 of 3 copies slots 1, 2 and
    // 3 into 0, 1 and 2, so the slot freed at the end takes the contents of the one after it. The
    // size test stops the copy at the end of the set.
    for (qint32 i = k; i < count && std::size_t(i + 1) < set.size(); ++i)
        set[i] = set[i + 1];
    --count;
    return BasketMessage::None;
}

QString basketDimensionText(const Armario &armario, int lengthUnit)
{
    // Only the text is converted; the enclosure keeps its millimetres.
    const auto value = [lengthUnit](double mm) {
        return generalNumberText(lengthUnit != 0 ? Milimetros_a_Pulgadas(mm) : mm);
    };
    return value(armario.ALTO) + u'x' + value(armario.ANCHO) + u'x' + value(armario.PROFUNDO);
}

QList<BasketGridRow> basketGridRows(qint16 count, std::span<const Armario> set, int lengthUnit)
{
    QList<BasketGridRow> rows;
    for (int i = 0; i < count && std::size_t(i) < set.size(); ++i)
        rows.append({set[i].REFERENCIA, basketDimensionText(set[i], lengthUnit), set[i].FAMILIA});
    if (rows.isEmpty())
        rows.append(BasketGridRow());
    return rows;
}

QString basketGridTag(qint16 count)
{
    return QString::number(count);
}

void VaciarCestaDeLaCompraArmarios()
{
    Numero_Armarios = 0;
    for (int i = 0; i <= 15; ++i) {
        // Starting from a fresh Armario resets every field, so the four limits must be carried
        // over before the slot is overwritten.
        Armario empty;
        empty.Unidades_Max_Detras = Armarios[i].Unidades_Max_Detras;
        empty.Unidades_Max_Puerta = Armarios[i].Unidades_Max_Puerta;
        empty.Unidades_Max_Lateral = Armarios[i].Unidades_Max_Lateral;
        empty.Unidades_Max_Techo = Armarios[i].Unidades_Max_Techo;
        Armarios[i] = empty;
    }
    // Called last so that the grid reads the emptied set; without a host the set is emptied all
    // the same.
    if (ProjectPagesHost *host = projectPagesHost())
        host->showBasket();
}
