/*
 * Turns the supply voltage and heater type into a catalogue query, then finds the fewest heaters
 * of one model that reach the power. The query's rising order of power matters: the choice takes
 * the first row that is strong enough, which is then the weakest sufficient one. The chosen row
 * finally becomes a unit for the mounting fit.
 */
#include "selection/heating/heater_selection.h"

#include <cmath>
#include <limits>

QString heaterVoltageCondition(double V, QVariantList &values)
{
    if (V == 24 || V == 48) {
        values << 24 << 12;
        return QStringLiteral("VOLTAJE_MAX=? AND VOLTAJE_MIN=?");
    }
    double atLeast = 0, atMost = 0;
    if (V == 115)
        atLeast = atMost = 115;
    else if (V == 230)
        atLeast = atMost = 230;
    else if (V == 400)
        atLeast = 420, atMost = 270;
    else
        return QString();
    // The order must match the placeholders: the bound for VOLTAJE_MAX first, then the one for
    // VOLTAJE_MIN.
    values << atLeast << atMost;
    return QStringLiteral("VOLTAJE_MAX>=? AND VOLTAJE_MIN<=?");
}

CatalogueResult qualifyingHeaters(const Catalogue &catalogue, double V, int Tipo_Calefactora)
{
    QVariantList values;
    QString where = heaterVoltageCondition(V, values);
    if (!where.isEmpty())
        where += QStringLiteral(" AND ");
    where += QStringLiteral("BORRADO=? AND MODELO<>? AND TIPO=? AND POTENCIA IS NOT NULL");
    // Appended after the voltage values, as in the condition. MODELO<>'-' also drops rows with a
    // Null model, because an SQL comparison with Null is not true.
    values << QStringLiteral("N") << QStringLiteral("-") << Tipo_Calefactora;
    return catalogue.select(QStringLiteral("calefactoras"),
                            QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY POTENCIA, rowid"),
                            values);
}

std::optional<HeaterChoice> chooseHeaters(const CatalogueResult &heaters, double P)
{
    // Written as a negation so that a NaN power is refused too.
    if (!(P > 0) || heaters.isEmpty())
        return std::nullopt;
    const int position = heaters.columns().indexOf(QStringLiteral("POTENCIA"));
    double largest = -std::numeric_limits<double>::infinity();
    for (const CatalogueRow &row : heaters)
        largest = std::max(largest, row.number(position));
    if (!(largest > 0))
        return std::nullopt;
    // The smallest n with largest >= P / n, compared as the division itself.
    const double estimate = std::floor(P / largest);
    // Checked before the conversion to int, which could not hold a huge estimate.
    if (estimate > 32767)
        return std::nullopt;
    int n = std::max(1, int(estimate));
    // The two loops correct the estimate both ways. For P = 1000 and a largest heater of 400 the
    // estimate is 2; 400 is below 1000 / 2, so n rises to 3, where 333.3 is enough.
    while (n > 1 && largest >= P / (n - 1))
        --n;
    while (!(largest >= P / n)) {
        if (n == 32767)
            return std::nullopt;
        ++n;
    }
    // In that example each heater must give at least 333.3 W, so a 350 W model listed before the
    // 400 W one is taken.
    const double threshold = P / n;
    for (int i = 0; i < heaters.size(); ++i)
        if (heaters.at(i).number(position) >= threshold)
            return HeaterChoice{n, i};
    return std::nullopt;
}

Datos_Equipo heaterCandidate(const CatalogueRow &row)
{
    Datos_Equipo unit;
    unit.Alto = unit.Alto_Taladro = row.number(QStringLiteral("Alto"));
    unit.Ancho = unit.Ancho_Taladro = row.number(QStringLiteral("Ancho"));
    unit.Profundo = row.number(QStringLiteral("Profundo"));
    unit.Montaje = QStringLiteral("LATERAL");
    unit.m = unit.n = unit.Coef1 = 0;
    unit.Peso = row.number(QStringLiteral("Peso"));
    unit.Potencia = row.number(QStringLiteral("POTENCIA"));
    unit.Modelo = row.text(QStringLiteral("MODELO"));
    unit.Ruido = 0;
    unit.Tension = row.number(QStringLiteral("Voltaje_MAX"));
    return unit;
}
