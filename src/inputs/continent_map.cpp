/*
 * Computes where the continent pictures and the caption lie for a given map width, and tracks the
 * continent under the pointer. The layout is in twips and depends on its arguments alone; State
 * keeps the hover and click memory between events.
 */
#include "inputs/continent_map.h"

#include "inputs/weather_map.h"

#include <algorithm>

namespace ContinentMap {

namespace {
// Each row is left and top in twips, then width and height in pixels.
constexpr DesignBox boxes[count] = {
    {4950, 1230, 166, 129},  // Europe
    {4920, 3120, 186, 199},  // Africa
    {6540, 300, 355, 324},   // Asia
    {10080, 4740, 158, 161}, // Oceania
    {30, 30, 364, 288},      // North and Central America
    {2100, 3900, 142, 218},  // South America
    {390, 7410, 789, 63},    // Antarctic strip
};
} // namespace

QString name(int index)
{
    return WeatherMap::continentName(index);
}

DesignBox designBox(int index)
{
    // The index is not checked and must lie within the table.
    return boxes[index];
}

QString hoverSuffix()
{
    return QStringLiteral(" - click to see data");
}

Layout Colocar_Mapa_Continentes(double width, double twipsPerPixelX, double twipsPerPixelY)
{
    Layout layout;
    // Written as a negation so that NaN is refused too; a width of exactly 600 also returns the
    // default layout.
    if (!(width > 600))
        return layout;
    layout.visible = true;
    const double s = width / designWidth * margin;
    layout.scale = s;
    layout.world = QRectF(0, 0, s * worldWidthPx * twipsPerPixelX, s * worldHeightPx * twipsPerPixelY);
    for (int i = 0; i < count; ++i) {
        const DesignBox &b = boxes[i];
        // Only the sizes need the pixel conversion. With s = 0.5 and 15 twips per pixel, Europe
        // gets left 2475, top 615, width 1245 and height 967.5.
        layout.continents[i] = QRectF(s * b.left, s * b.top, s * b.widthPx * twipsPerPixelX, s * b.heightPx * twipsPerPixelY);
    }
    // The caption scales with the map but is never drawn below 7 pt, in a band tall and wide
    // enough for it (a point is 20 twips), within the map.
    layout.captionPointSize = std::max(7.0, 10 * s);
    // At s = 0.5 the type is 7 pt, so the height is max(217.5, 252) = 252.
    const double captionHeight = std::max(435 * s, layout.captionPointSize * 20 * 1.8);
    const double captionWidth = std::min(std::max(6200 * s, 3000.0), layout.world.width());
    const double captionLeft = std::max(0.0, std::min(3500 * s, layout.world.right() - captionWidth));
    const double captionTop = std::max(0.0, std::min(6600 * s, layout.world.bottom() - captionHeight));
    layout.caption = QRectF(captionLeft, captionTop, captionWidth, captionHeight);
    return layout;
}

void State::reset()
{
    m_remembered = -1;
    m_highlighted = -1;
    m_caption.clear();
}

bool State::hover(int index)
{
    // Staying on the remembered continent returns false, so the caption is not rebuilt.
    if (index < 0 || index >= antarctic || index == m_remembered)
        return false;
    m_remembered = index;
    m_highlighted = index;
    m_caption = name(index) + hoverSuffix();
    return true;
}

bool State::click(int index)
{
    if (index < 0 || index >= antarctic)
        return false;
    m_caption = name(index);
    // Remembering the clicked continent keeps a further hover over it from putting the suffix
    // back; the highlight stays as it was.
    m_remembered = index;
    return true;
}

} // namespace ContinentMap

void Configurar_Scripts_Navegador() {}
