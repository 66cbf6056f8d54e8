/*
 * Picks fans from the catalogue in two stages that chooseFans joins. A query returns the rows that
 * fit the options, sorted by airflow at the supply frequency; a search then takes the lowest fan
 * count that the strongest row allows, and the first row strong enough at that count. Both stages
 * must use the same airflow column, since the first match is the smallest fan only in sorted rows.
 * The quantity functions work later from the catalogue row kept in the selection.
 */
#include "selection/ventilation/fan_selection.h"

#include "common/failure.h"
#include "common/number_text.h"

#include <algorithm>
#include <cmath>

bool isFiftyHertz(const QString &frequency)
{
    return leadingNumber(frequency) == 50;
}

QString airflowColumn(const QString &frequency)
{
    return isFiftyHertz(frequency) ? QStringLiteral("CAUDAL_50") : QStringLiteral("CAUDAL_60");
}

CatalogueResult qualifyingFans(const Catalogue &catalogue, const FanChoiceInputs &in)
{
    // Only the column name is put into the text, from two fixed literals. The values are bound, so
    // each must be appended in the order of its question mark.
    QString clauses = QStringLiteral("WHERE BORRADO=? AND %1<>? AND IP=?")
                          .arg(in.ral7032 ? QStringLiteral("VENTILADOR_RAL7032") : QStringLiteral("VENTILADOR_RAL7035"));
    QVariantList values{QStringLiteral("N"), QStringLiteral("-"),
                        in.ip55 ? QStringLiteral("IP55") : QStringLiteral("IP54")};
    const qint16 volts = toInt16(leadingNumber(in.voltage));
    // A voltage outside this list adds no clause, so 110 leaves fans of any voltage in the result.
    if (volts == 24 || volts == 48 || volts == 115 || volts == 230 || volts == 400) {
        clauses += QStringLiteral(" AND VOLTAJE=?");
        values << int(volts);
    }
    if (in.filterKind >= 0 && in.filterKind <= 3) {
        clauses += QStringLiteral(" AND TIPO=?");
        values << in.filterKind;
    }
    const QString column = airflowColumn(in.frequency);
    clauses += QStringLiteral(" ORDER BY %1 ASC, rowid").arg(column);
    return catalogue.select(QStringLiteral("ventiladores"), clauses, values);
}

std::optional<FanCount> smallestFanCount(const CatalogueResult &rows, const QString &column, double airflow)
{
    const int position = rows.columns().indexOf(column);
    if (position < 0 || rows.isEmpty())
        return std::nullopt;
    auto airflowOf = [&](int i) -> std::optional<double> {
        const CatalogueRow &row = rows.at(i);
        if (row.isNull(position))
            return std::nullopt;
        return row.number(position);
    };
    std::optional<double> largest;
    for (int i = 0; i < rows.size(); ++i) {
        if (const auto a = airflowOf(i); a && (!largest || *a > *largest))
            largest = a;
    }
    if (!largest)
        return std::nullopt;
    // The smallest n with largest >= airflow / n, as the count would find it.
    double n = 1;
    if (airflow / 1 > *largest) {
        // Fans that move no air never add up to the demand, and the division below needs a
        // positive divisor.
        if (*largest <= 0)
            return std::nullopt;
        // Starts next to the answer instead of counting up from 1; the two loops then settle the
        // exact count. With 1000 m³/h and a largest fan of 300 the floor gives 3, but 1000 / 3 is
        // still above 300, so n becomes 4.
        n = std::max(1.0, std::floor(airflow / *largest));
        while (n > 1 && airflow / (n - 1) <= *largest)
            --n;
        while (airflow / n > *largest && n <= 32767)
            ++n;
    }
    // The loop above stops at 32768 at the latest, one more than the 16-bit count can hold.
    if (n > 32767)
        throw Failure::overflow();
    // In the example each of the 4 fans must move 250, so a fan of 260 listed before the one of
    // 300 is taken.
    const double threshold = airflow / n;
    for (int i = 0; i < rows.size(); ++i) {
        if (const auto a = airflowOf(i); a && *a >= threshold)
            return FanCount{qint16(n), i};
    }
    return std::nullopt;
}

QString Obtener_Referencia_Capo_IP55(const Catalogue &catalogue, const QString &noxel, qint16 hoodKind)
{
    try {
        QString clauses = QStringLiteral("WHERE BORRADO=? AND IP=? AND TIPO_FILTRO=?");
        QVariantList values{QStringLiteral("N"), QStringLiteral("IP55"), QStringLiteral("CAPO")};
        if (hoodKind == 0 || hoodKind == 1) {
            clauses += QStringLiteral(" AND TIPO=?");
            values << (hoodKind == 0 ? -2 : -3);
        }
        clauses += QStringLiteral(" AND VENTILADOR_RAL7032_NOXEL=? ORDER BY rowid");
        // A reference such as "AB/12" is looked up as "AB"; one without a slash is used whole.
        const qsizetype slash = noxel.indexOf(u'/');
        values << (slash >= 0 ? noxel.left(slash) : noxel);
        const CatalogueResult rows = catalogue.select(QStringLiteral("VENTILADORES"), clauses, values);
        if (rows.isEmpty() || rows.at(0).isNull(QStringLiteral("CAPOIP55")))
            return QString();
        return rows.at(0).text(QStringLiteral("CAPOIP55"));
    } catch (...) {
        // A failed hood lookup must not cost the fan solution, so it ends as an empty reference.
        return QString();
    }
}

std::optional<Seleccion_Ventilador> chooseFans(const Catalogue &catalogue, const FanChoiceInputs &in)
{
    const CatalogueResult rows = qualifyingFans(catalogue, in);
    const auto found = smallestFanCount(rows, airflowColumn(in.frequency), in.airflow);
    if (!found)
        return std::nullopt;
    Seleccion_Ventilador s;
    s.Numero = found->count;
    s.Caudal_Necesario = in.airflow;
    const CatalogueRow &row = rows.at(found->row);
    s.Fila = row;
    s.Ventilador = row.text(in.ral7032 ? QStringLiteral("VENTILADOR_RAL7032") : QStringLiteral("VENTILADOR_RAL7035"));
    s.Ventilador_Noxel = row.text(QStringLiteral("VENTILADOR_RAL7032_NOXEL"));
    s.Rejilla = row.text(in.ral7032 ? QStringLiteral("REJILLA_7032") : QStringLiteral("REJILLA_7035"));
    s.Filtro = row.text(QStringLiteral("FILTRO"));
    s.Texto_Tipo_Filtro = in.filterKind >= 0 && in.filterKind <= 3 ? in.filterCaption : QString();
    if (in.ip55)
        s.Capo = Obtener_Referencia_Capo_IP55(catalogue, s.Ventilador_Noxel, in.hoodKind);
    return s;
}

static double grillesPerFan(const Seleccion_Ventilador &s)
{
    if (!s.Fila || s.Fila->isNull(QStringLiteral("NUM_REJILLAS")))
        throw Failure::typeMismatch();
    return s.Fila->number(QStringLiteral("NUM_REJILLAS"));
}

double grilleCount(const Seleccion_Ventilador &s)
{
    return grillesPerFan(s) * s.Numero;
}

double filterCount(const Seleccion_Ventilador &s)
{
    // One filter for each grille and one more for each fan: 2 grilles per fan and 3 fans give 2 x
    // 3 + 3 = 9. The filter text is not looked at here, so hasSeparateFilter has to be asked as
    // well.
    return grillesPerFan(s) * s.Numero + s.Numero;
}

bool hasSeparateFilter(const Seleccion_Ventilador &s)
{
    return !s.Filtro.isEmpty() && s.Filtro != QStringLiteral("-");
}
