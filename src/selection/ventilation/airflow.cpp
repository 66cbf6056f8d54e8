/*
 * Turns a heat load, two temperatures, an altitude and a safety index into the airflow that must
 * be moved. requiredAirflow multiplies in the two factor functions, and Calcular_Caudal_Necesario
 * feeds it the shared Potencia_A_Evacuar.
 */
#include "selection/ventilation/airflow.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "thermal/calculation_results.h"

#include <cmath>

double altitudeFactor(double h)
{
    // Each bound belongs to its own band: 250 m gives 3.2 and 251 m gives 3.3. Heights up to 100
    // m, negative ones included, take 3.1, and the test against 3000 keeps band inside the table.
    if (h <= 3000) {
        static constexpr double bounds[] = {100, 250, 500, 750, 1000, 1250, 1500, 1750, 2000, 2250, 2500, 2750, 3000};
        static constexpr double factors[] = {3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 3.7, 3.8, 3.9, 4.0, 4.1, 4.2, 4.3};
        int band = 0;
        while (h > bounds[band])
            ++band;
        return factors[band];
    }
    // 3200 m makes 0 steps and gives 4.4; 3250 m makes 1 step and gives 4.5.
    const double steps = std::floor((h - 3000) / 250);
    if (steps > 32767)
        throw Failure::overflow();
    return 4.4 + 0.1 * steps;
}

double safetyFactor(qint16 index)
{
    static constexpr double factors[] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
    return index >= 0 && index <= 5 ? factors[index] : 1.2;
}

double requiredAirflow(double power, const QString &altitude, const QString &insideTemperature,
                       const QString &outsideTemperature, qint16 safetyIndex)
{
    const double f = altitudeFactor(leadingNumber(altitude));
    const double difference = leadingNumber(insideTemperature) - leadingNumber(outsideTemperature);
    if (difference == 0)
        throw power == 0 ? Failure::overflow() : Failure::divisionByZero();
    // 500 W over 10 degrees at 100 m with index 0 gives 500 / 10 * 3.1 * 1.0 = 155.
    const double airflow = power / difference * f * safetyFactor(safetyIndex);
    if (!std::isfinite(airflow))
        throw Failure::overflow();
    return airflow;
}

double Calcular_Caudal_Necesario(const QString &altitude, const QString &insideTemperature,
                                 const QString &outsideTemperature, qint16 safetyIndex)
{
    return requiredAirflow(Potencia_A_Evacuar, altitude, insideTemperature, outsideTemperature, safetyIndex);
}
