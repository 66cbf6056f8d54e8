/*
 * Counts how many units of one model go on the rear, door, side and roof of each enclosure of a
 * set, once by size and once by weight. Corrections and weight limits are read from the catalogue
 * into the records first, and a failed query there ends the run with cleared fields. Permissions
 * are read next and may fail without stopping anything. The loop then fills the counts of each
 * record and adds to the totals just the faces that the mounting mode or the roof position
 * selects, so a record can hold counts the totals leave out.
 */
#include "results/mounting_fit.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/failure.h"
#include "results/possible_solutions.h"
#include "selection/ventilation/fan_box.h"

#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const QString procedureName = QStringLiteral("CalculosSiEntraPorMedidas");
constexpr double DefaultCorrection = 120; // mm, a range without a correction row

// Sums stop at the 16-bit limits.
qint16 saturated(double value)
{
    // Both bounds are tested before the cast, because converting an out-of-range double to 16 bits
    // is undefined. 40000 gives 32767; a fraction within range is cut towards zero.
    if (value >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (value <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return qint16(value);
}

// The sum is formed in double, so it cannot wrap before it is clamped: 32000 + 1000 is stored as
// 32767.
void add(qint16 &total, double amount)
{
    total = saturated(double(total) + amount);
}

// Units the face's weight limit allows, at most the count by size.
qint16 unitsByWeight(double limit, double weight, qint16 bySize)
{
    // A limit of 0, which is also what an enclosure without a weight row has, allows nothing. The
    // weight test keeps the division below away from zero.
    if (limit <= 0 || weight <= 0)
        return 0;
    // With a limit of 100 and units of 30, floor(3.33) gives 3; if only 2 fit by size, the result
    // is 2.
    return std::min(saturated(std::floor(limit / weight)), bySize);
}

// Gives -1 for yes and 0 for no. It compares a single unit with the limit, not the whole count,
// and a unit exactly at the limit passes.
qint16 overweight(double limit, double weight)
{
    return limit < weight ? qint16(-1) : qint16(0);
}

// Puts a record in the state of no fit: no corrections, limits or counts, and -1 in the four
// overweight flags. Values from an earlier fit would otherwise stay in the record.
void clearFitFields(Armario &a)
{
    a.Correction_Rear = a.Correction_Door = a.Correction_Side = a.Correction_Roof = 0;
    a.Weight_Rear = a.Weight_Door = a.Weight_Side = a.Weight_Roof = 0;
    a.Unidades_Detras = a.Unidades_Puerta = a.Unidades_Lateral = a.Unidades_Techo = 0;
    a.Unidades_Max_Detras = a.Unidades_Max_Puerta = a.Unidades_Max_Lateral = a.Unidades_Max_Techo = 0;
    a.Exceso_Peso_Detras = a.Exceso_Peso_Puerta = a.Exceso_Peso_Lateral = a.Exceso_Peso_Techo = -1;
}

// A catalogue that cannot be opened or queried.
struct Unreadable
{
    // Travels with the exception, so the box is shown in one place, by the handler in
    // CalculosSiEntraPorMedidas.
    Failure failure;
};

// Turns whatever a query throws into Unreadable, the one type that handler catches.
// readPermissions calls select directly instead, because its failure must not end the fit.
CatalogueResult selectOrThrow(const Catalogue &catalogue, const QString &table, const QString &clauses,
                              const QVariantList &values)
{
    try {
        return catalogue.select(table, clauses, values);
    } catch (...) {
        throw Unreadable{currentFailure()};
    }
}

// One number of a row; a failure shows its box and gives nothing.
bool readNumber(const CatalogueRow &row, const char *column, double &into)
{
    // When the read throws, the assignment does not happen and `into` keeps its value, so callers
    // set their fallback beforehand.
    return runStep(procedureName, [&] { into = row.number(QLatin1String(column)); });
}

// The range of the first record decides the corrections of the whole set, whereas readWeights goes
// by the range of each record.
void readCorrections(const Catalogue &catalogue, std::span<Armario> set)
{
    const CatalogueResult rows = selectOrThrow(catalogue, QStringLiteral("ARMARIOS_CORRECCION_DIMENSIONES"),
                                               QStringLiteral("WHERE GAMA_ARMARIOS=? ORDER BY rowid"),
                                               {set[0].ARMARIOS_CORRECTION});
    double rear = DefaultCorrection, door = DefaultCorrection, side = DefaultCorrection, roof = DefaultCorrection;
    if (!rows.isEmpty()) {
        // Once a row exists the 120 mm default is out of play: a column that cannot be read counts
        // as 0.
        rear = door = side = roof = 0;
        const CatalogueRow &row = rows.at(0);
        readNumber(row, "Correction_Rear", rear);
        readNumber(row, "Correction_Door", door);
        readNumber(row, "Correction_Side", side);
        readNumber(row, "Correction_Roof", roof);
    }
    for (Armario &a : set) {
        a.Correction_Rear = rear;
        a.Correction_Door = door;
        a.Correction_Side = side;
        a.Correction_Roof = roof;
    }
}

// "?, ?, ..." for n values.
QString placeholders(int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return text;
}

// The distinct texts of the set, without regard to case (the catalogue's keys compare so).
QVariantList distinctKeys(std::span<const Armario> set, QString Armario::*field)
{
    // Empty texts are skipped, so the list can come back empty. Callers test for that before they
    // build an IN list from it.
    QVariantList keys;
    QStringList seen;
    for (const Armario &a : set) {
        const QString key = a.*field;
        if (key.isEmpty() || seen.contains(key, Qt::CaseInsensitive))
            continue;
        seen.append(key);
        keys.append(key);
    }
    return keys;
}

// The weight rows of the set's ranges in one query, in ORDEN order; each enclosure takes the
// first row of its range and size.
void readWeights(const Catalogue &catalogue, std::span<Armario> set)
{
    const QVariantList ranges = distinctKeys(set, &Armario::ARMARIOS_CORRECTION);
    CatalogueResult rows;
    if (!ranges.isEmpty())
        rows = selectOrThrow(catalogue, QStringLiteral("ARMARIOS_CORRECCION_PESOS"),
                             QStringLiteral("WHERE GAMA_ARMARIOS IN (") + placeholders(int(ranges.size()))
                                 + QStringLiteral(") ORDER BY ORDEN, rowid"),
                             ranges);
    for (Armario &a : set) {
        // Cleared before the search, so a size without a weight row does not keep the limits of an
        // earlier fit.
        a.Weight_Rear = a.Weight_Door = a.Weight_Side = a.Weight_Roof = 0;
        for (const CatalogueRow &row : rows) {
            bool same = false;
            // A key column that cannot be read makes the row a non-match, and the search goes on
            // with the next row.
            try {
                same = row.text(QStringLiteral("GAMA_ARMARIOS")).compare(a.ARMARIOS_CORRECTION, Qt::CaseInsensitive) == 0
                    && row.number(QStringLiteral("HEIGHT")) == a.ALTO && row.number(QStringLiteral("WIDTH")) == a.ANCHO
                    && row.number(QStringLiteral("DEPTH")) == a.PROFUNDO;
            } catch (...) {
            }
            if (!same)
                continue;
            // The four limits are read into locals and copied together, so a failure at the third
            // column does not leave the first two in the record.
            double rear = 0, door = 0, side = 0, roof = 0;
            // A column that cannot be read leaves the enclosure without limits.
            if (readNumber(row, "Weight_Rear", rear) && readNumber(row, "Weight_Door", door)
                && readNumber(row, "Weight_Side", side) && readNumber(row, "Weight_Roof", roof)) {
                a.Weight_Rear = rear;
                a.Weight_Door = door;
                a.Weight_Side = side;
                a.Weight_Roof = roof;
            }
            // The search ends at the first matching row even if its weights could not be read; a
            // later row for the same size is not tried.
            break;
        }
    }
}

// "NO" in a permission column of the reference's row forbids the face; anything else allows it.
struct Permissions
{
    bool door = true, side = true, rear = true, roof = true;
};

// The permissions of each enclosure of the set, from one query; a failing lookup allows the face.
std::vector<Permissions> readPermissions(const Catalogue &catalogue, std::span<const Armario> set)
{
    // Starts with the four faces allowed. An empty reference, a reference without a row and a
    // failed query all leave it so.
    std::vector<Permissions> result(set.size());
    const QVariantList references = distinctKeys(set, &Armario::REFERENCIA);
    if (references.isEmpty())
        return result;
    CatalogueResult rows;
    try {
        rows = catalogue.select(QStringLiteral("ARMARIOS"),
                                QStringLiteral("WHERE Referencia IN (") + placeholders(int(references.size()))
                                    + QStringLiteral(") ORDER BY rowid"),
                                references);
    } catch (...) {
        return result;
    }
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (set[i].REFERENCIA.isEmpty())
            continue;
        for (const CatalogueRow &row : rows) {
            const auto allowed = [&](const char *column) {
                try {
                    // The comparison is exact: "no" in lower case or an empty text still allows
                    // the face.
                    return row.text(QLatin1String(column)) != QLatin1String("NO");
                } catch (...) {
                    return true;
                }
            };
            try {
                if (row.text(QStringLiteral("Referencia")).compare(set[i].REFERENCIA, Qt::CaseInsensitive) != 0)
                    continue;
            } catch (...) {
                continue;
            }
            Permissions &p = result[i];
            p.door = allowed("InstalacionEnPuerta");
            p.side = allowed("InstalacionLateral");
            p.rear = allowed("InstalacionDetras");
            p.roof = allowed("InstalacionEnTecho");
            break;
        }
    }
    return result;
}

} // namespace

// The cut-out decides whether anything fits, the outer size how many fit side by side. Free
// lengths 1880 x 680 with cut-out 850 x 350 give 2 x 1 = 2, but an outer size of 950 x 400 gives 1
// x 1, so the result is 1.
qint16 unitsOnFace(double A, double B, double a, double b, double h, double w)
{
    if (a <= 0 || b <= 0 || h <= 0 || w <= 0)
        return 0;
    // Strictly greater: a free length equal to the cut-out gives 0.
    if (!(A > a) || !(B > b))
        return 0;
    const qint16 n = saturated(std::floor(A / a) * std::floor(B / b));
    if (n < 2)
        return n;
    const qint16 outer = saturated(std::floor(A / h) * std::floor(B / w));
    // The outer size may overhang the free area. If it gives 0 although the cut-outs fit, one unit
    // is still counted.
    return outer == 0 ? qint16(1) : outer;
}

MountingTotals CalculosSiEntraPorMedidas(qint16 Modo_Colocacion, const QString &, const QString &,
                                         const QString &Montaje, const MountingUnit &unit,
                                         qint16 Numero_Armarios, std::span<Armario> Armarios,
                                         qint16 roofPosition, const MountingFitServices &services)
{
    MountingTotals totals;
    if (Numero_Armarios < 1)
        return totals;
    // The count may exceed the records passed in, so the smaller of the two is used.
    const std::span<Armario> set = Armarios.first(std::min<std::size_t>(std::size_t(Numero_Armarios), Armarios.size()));
    const Catalogue catalogue(services.cataloguePath.isEmpty() ? Ruta_Base_Datos() : services.cataloguePath);
    try {
        if (!catalogue.isOpen())
            throw Unreadable{Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText())};
        readCorrections(catalogue, set);
        readWeights(catalogue, set);
    } catch (const Unreadable &unreadable) {
        // No catalogue, no fit.
        showErrorBox(procedureName, unreadable.failure);
        // Records may already hold corrections when the weight query fails, so the whole set is
        // cleared and the totals go back as 0.
        for (Armario &a : set)
            clearFitFields(a);
        return totals;
    }

    const bool side = Montaje == QLatin1String("LATERAL");
    const double weight = unit.Peso;
    bool fanboxAsked = false;
    bool fanbox = false;
    const std::vector<Permissions> permissions = readPermissions(catalogue, set);
    const int count = int(set.size());
    for (int i = 0; i < count; ++i) {
        Armario &a = set[std::size_t(i)];
        // Each face loses its correction once from both lengths: 2000 x 800 with 120 leaves 1880 x
        // 680 free.
        a.Unidades_Detras = unitsOnFace(a.ALTO - a.Correction_Rear, a.ANCHO - a.Correction_Rear, unit.Alto_Taladro,
                                        unit.Ancho_Taladro, unit.Alto, unit.Ancho);
        a.Unidades_Puerta = unitsOnFace(a.ALTO - a.Correction_Door, a.ANCHO - a.Correction_Door, unit.Alto_Taladro,
                                        unit.Ancho_Taladro, unit.Alto, unit.Ancho);
        a.Unidades_Lateral = unitsOnFace(a.ALTO - a.Correction_Side, a.PROFUNDO - a.Correction_Side, unit.Alto_Taladro,
                                         unit.Ancho_Taladro, unit.Alto, unit.Ancho);
        const double roofA = a.ANCHO - a.Correction_Roof;
        const double roofB = a.PROFUNDO - a.Correction_Roof;
        // A roof unit may be turned by 90 degrees, so both directions are tried. On 480 x 680 a
        // 600 x 400 cut-out fails as given, but turned to 400 x 600 it fits once.
        a.Unidades_Techo = std::max(unitsOnFace(roofA, roofB, unit.Alto_Taladro, unit.Ancho_Taladro, unit.Alto, unit.Ancho),
                                    unitsOnFace(roofA, roofB, unit.Ancho_Taladro, unit.Alto_Taladro, unit.Ancho, unit.Alto));

        a.Unidades_Max_Detras = unitsByWeight(a.Weight_Rear, weight, a.Unidades_Detras);
        a.Unidades_Max_Puerta = unitsByWeight(a.Weight_Door, weight, a.Unidades_Puerta);
        a.Unidades_Max_Lateral = unitsByWeight(a.Weight_Side, weight, a.Unidades_Lateral);
        a.Unidades_Max_Techo = unitsByWeight(a.Weight_Roof, weight, a.Unidades_Techo);

        a.Exceso_Peso_Detras = overweight(a.Weight_Rear, weight);
        a.Exceso_Peso_Puerta = overweight(a.Weight_Door, weight);
        a.Exceso_Peso_Lateral = overweight(a.Weight_Side, weight);
        a.Exceso_Peso_Techo = overweight(a.Weight_Roof, weight);

        const Permissions &allowed = permissions[std::size_t(i)];
        // Permissions come after the weight counts because those are derived from the size counts;
        // both must drop to 0. The overweight flags keep their value.
        if (!allowed.door)
            a.Unidades_Puerta = a.Unidades_Max_Puerta = 0;
        if (!allowed.side)
            a.Unidades_Lateral = a.Unidades_Max_Lateral = 0;
        if (!allowed.rear)
            a.Unidades_Detras = a.Unidades_Max_Detras = 0;
        if (!allowed.roof)
            a.Unidades_Techo = a.Unidades_Max_Techo = 0;

        // Sides between neighbours are not free. A single enclosure has 2, and a row of three has
        // 1, 0 and 1.
        const int freeSides = count == 1 ? 2 : (i == 0 || i == count - 1 ? 1 : 0);
        double units = 0;
        double unitsMax = 0;
        if (side) {
            bool rear = false, door = false;
            int sides = 0;
            // Modes 0 and 1 use the free sides, 2 and 3 one side of the first enclosure, 4 to 6 no
            // side. Modes 0, 2 and 4 add the rear to the door. Another value counts no face.
            switch (Modo_Colocacion) {
            case 0: sides = freeSides; door = rear = true; break;
            case 1: sides = freeSides; door = true; break;
            case 2: sides = i == 0 ? 1 : 0; door = rear = true; break;
            case 3: sides = i == 0 ? 1 : 0; door = true; break;
            case 4: door = rear = true; break;
            case 5:
            case 6: door = true; break;
            default: break;
            }
            if (rear) {
                units += a.Unidades_Detras;
                unitsMax += a.Unidades_Max_Detras;
                add(totals.Unidades_Detras_Total, a.Unidades_Detras);
            }
            if (door) {
                units += a.Unidades_Puerta;
                unitsMax += a.Unidades_Max_Puerta;
                add(totals.Unidades_Puerta_Total, a.Unidades_Puerta);
            }
            if (sides > 0) {
                // The record holds the count of one side, so it is multiplied here. In mode 0 a
                // single enclosure with 1 unit on rear, door and each side gives 1 + 1 + 2 x 1 =
                // 4.
                units += double(sides) * a.Unidades_Lateral;
                unitsMax += double(sides) * a.Unidades_Max_Lateral;
                add(totals.Unidades_Lateral_Total, double(sides) * a.Unidades_Lateral);
            }
        } else {
            // Outside 0 to 5, for instance -1 with nothing selected, the roof adds nothing to the
            // totals.
            if (roofPosition >= 0 && roofPosition <= 5) {
                units = a.Unidades_Techo;
                unitsMax = a.Unidades_Max_Techo;
                add(totals.Unidades_Techo_Total, a.Unidades_Techo);
            }
            // The question concerns the set as a whole, so it is asked at the first enclosure and
            // the answer is kept for the rest.
            if (!fanboxAsked) {
                fanboxAsked = true;
                // A question that fails counts as a set that takes a fan box.
                fanbox = true;
                runStep(procedureName, [&] {
                    const std::span<const Armario> view(set.data(), set.size());
                    fanbox = services.admitsFanbox ? services.admitsFanbox(Numero_Armarios, view) == -1
                                                   : Armario_Admite_Fanbox(Numero_Armarios, view, projectIndoor());
                });
            }
            // A roof taken by a fan box leaves no room for units in the totals. The roof counts in
            // the records stay as computed.
            if (fanbox) {
                totals.Unidades_Techo_Total = 0;
                units = unitsMax = 0;
            }
        }
        add(totals.Unidades_Total, units);
        add(totals.Unidades_Max_Total, unitsMax);
    }
    return totals;
}
