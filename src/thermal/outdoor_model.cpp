#include "thermal/outdoor_model.h"

#include "thermal/heat_transfer.h"

#include <cmath>

namespace {
constexpr double StefanBoltzmann = 5.67e-8; // W/(m²·K⁴)
constexpr double KelvinOffset = 273;
constexpr double Tolerance = 0.01;          // K
constexpr int PassLimit = 100;              // the counter, so at most 101 passes
constexpr double FallbackK = 5.5;

// Division that fails as the balance's error boxes expect.
double divide(double a, double b)
{
    if (b == 0)
        throw a == 0 ? Failure::overflow() : Failure::divisionByZero();
    return a / b;
}
} // namespace

double solarExposedSurface(qint16 modo, const SetDimensions &b)
{
    const double roof = 0.85 * b.W * b.D;
    const double front = 0.5 * b.W * b.H;
    const double side = 0.6 * b.H * b.D;
    const double otherSide = 0.2 * b.H * b.D;
    const double rear = 0.2 * b.W * b.H;
    switch (modo) {
    case 0: return roof + front + side + otherSide + rear;
    case 1: return roof + front + side + otherSide;
    case 2: return roof + front + side + rear;
    case 3: return roof + front + side;
    case 4: return roof + front + rear;
    case 5: return roof + front;
    case 6: return front;
    default: return 0;
    }
}

double outerEmissivity(double K, const OutdoorModelContext &context)
{
    // Stainless steel is bright unless it is a painted heavy-duty enclosure.
    if (K != 3.7)
        return 0.9;
    if (context.heavyDuty)
        return context.unpainted ? 0.1 : 0.9;
    return 0.1;
}

InsideTemperature insideTemperature(qint16 modo, double Te, double Td, double P, double G, bool outdoor,
                                    qint16 count, std::span<const Armario> set,
                                    const OutdoorModelContext &context)
{
    InsideTemperature result;
    const SetDimensions block = setDimensions(count, set);
    if (count < 1)
        return result;

    const double Ae = blockEffectiveSurface(modo, block).value_or(0.0);
    const double Ssolar = solarExposedSurface(modo, block);
    double K = heatTransferCoefficient(count, set, context.K_Usuario);
    if (K == 0)
        K = FallbackK;

    // A failed step keeps the value its target had and the next step runs.
    auto step = [&result](auto &&compute) {
        try {
            compute();
        } catch (const Failure &failure) {
            result.failures.append(failure);
        }
    };

    double Tint_indoor = 0;
    step([&] { Tint_indoor = divide(P, Ae * K) + Te; });

    double Ti = Tint_indoor;
    if (outdoor) {
        double Twall = (Tint_indoor + Te) * 0.5;
        double Tint = Tint_indoor;
        double Tint_new = Tint_indoor + 1;
        const double Prad = Ssolar * G * context.Coeficiente_Solar_Color;
        int i = 0;
        while (std::abs(Tint_new - Tint) > Tolerance && i <= PassLimit) {
            const double TK = Twall + KelvinOffset;
            Tint = Tint_new;
            const double hr = 4 * outerEmissivity(K, context) * StefanBoltzmann * TK * TK * TK;
            // The inner film Hconv and the outer film Hconv + hr in series make K:
            // 1/K = 1/Hconv + 1/(Hconv + hr), so A·Hconv² + (A·hr − 2)·Hconv − hr = 0 with
            // A = 1/K. Taken as 1/K directly, so that P = 0 needs no special case.
            const double A = 1 / K;
            const double B = A * hr - 2;
            const double C = -hr;
            const double Delta = B * B - 4 * A * C;
            double Hconv;
            if (Delta == 0) {
                Hconv = -B / (2 * A);
            } else {
                const double x1 = (-B - std::sqrt(Delta)) / (2 * A);
                const double x2 = (-B + std::sqrt(Delta)) / (2 * A);
                Hconv = x1 > x2 ? x1 : x2;
            }
            // All heat leaves through the outer film; the dissipated power alone crosses the inner one.
            step([&] { Twall = divide(Prad + P, (Hconv + hr) * Ae) + Te; });
            step([&] { Tint_new = divide(P, Ae * Hconv) + Twall; });
            ++i;
        }
        result.passes = i;
        Ti = Tint_new;
    }

    result.Ti = Ti;
    result.PSIS = K * Ae * (Ti - Td);
    return result;
}

double Calcular_Temperatura_Interior_Exterior(qint16 modo, double Te, double Td, double P, double G,
                                              bool outdoor, qint16 count, std::span<const Armario> set,
                                              double &PSIS, const OutdoorModelContext &context,
                                              QList<Failure> *failures)
{
    InsideTemperature result = insideTemperature(modo, Te, Td, P, G, outdoor, count, set, context);
    if (result.PSIS)
        PSIS = *result.PSIS;
    if (failures)
        failures->append(result.failures);
    return result.Ti;
}
