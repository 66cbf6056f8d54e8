#include "thermal/effective_surface.h"

#include "common/failure.h"
#include "thermal/calculation_results.h"

SetDimensions setDimensions(qint16 count, std::span<const Armario> set)
{
    if (count > 0 && std::size_t(count) > set.size())
        throw Failure(9, QStringLiteral("Vetrisol"), QStringLiteral("Subscript out of range"));
    double heightMm = 0, widthMm = 0, depthMm = 0;
    for (qint16 i = 0; i < count; ++i) {
        widthMm += set[i].ANCHO;
        heightMm = set[i].ALTO;
        depthMm = set[i].PROFUNDO;
    }
    return {heightMm / 1000, widthMm / 1000, depthMm / 1000};
}

std::optional<double> blockEffectiveSurface(qint16 modo, const SetDimensions &b)
{
    const double H = b.H, W = b.W, D = b.D;
    switch (modo) {
    case 0: return 1.8 * H * (W + D) + 1.4 * W * D;       // free on all sides
    case 1: return 1.4 * W * (H + D) + 1.8 * H * D;       // against a wall
    case 2: return 1.8 * H * W + 1.4 * D * (H + W);       // end of a row
    case 3: return 1.4 * H * (W + D) + 1.4 * W * D;       // end of a row, against a wall
    case 4: return 1.8 * H * W + 1.4 * W * D + H * D;     // inside a row
    case 5: return 1.4 * W * (H + D) + H * D;             // inside a row, against a wall
    case 6: return 1.4 * H * W + 0.7 * W * D + H * D;     // inside a row, against a wall, top covered
    default: return std::nullopt;
    }
}

double Superficie_Efectiva(qint16 modo, qint16 count, std::span<const Armario> set)
{
    return blockEffectiveSurface(modo, setDimensions(count, set)).value_or(0.0);
}

void Calculo_Superficie(qint16 modo, qint16 count, std::span<const Armario> set)
{
    if (const auto s = blockEffectiveSurface(modo, setDimensions(count, set)))
        Superficie_Efectiva_Total = *s;
}

double Calculo_Superficie_Informe(qint16 modo, qint16 count, std::span<const Armario> set)
{
    Calculo_Superficie(modo, count, set);
    return Superficie_Efectiva_Total;
}
