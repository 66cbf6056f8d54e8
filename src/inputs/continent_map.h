#pragma once
// The small world map of the temperature page: its layout for a width, and the hover and
// click state of its continents.
#include <QRectF>
#include <QString>
#include <array>

namespace ContinentMap {

constexpr int count = 7;          // 0..5 inhabited continents, 6 the Antarctic strip
constexpr int antarctic = 6;
constexpr double designWidth = 12870; // twips
constexpr double margin = 0.9;
// The world picture and the continent highlights in pixels at design scale.
constexpr int worldWidthPx = 831;
constexpr int worldHeightPx = 558;

// The caption name of a continent (English in every edition); empty outside 0..6, and for 6.
QString name(int index);
// The continent's box at design scale: left and top in twips, width and height in pixels.
struct DesignBox
{
    int left, top, widthPx, heightPx;
};
DesignBox designBox(int index);

// The map laid out for a width (twips); every rectangle in twips relative to the map frame.
struct Layout
{
    bool visible = false; // false for a width of 600 twips or less: nothing is placed
    double scale = 0;
    QRectF world;
    std::array<QRectF, count> continents;
    QRectF caption;       // MyFrame_Continent
    double captionPointSize = 0;
};
// `twipsPerPixelX/Y` are the screen's (15 at 96 dpi).
Layout Colocar_Mapa_Continentes(double width, double twipsPerPixelX = 15, double twipsPerPixelY = 15);

// What the map shows between layouts, and what the user's hover and click change.
class State
{
public:
    // After a layout: no continent remembered, no highlight, empty caption.
    void reset();
    // Hover over continent i; true when the caption and highlight changed.
    bool hover(int index);
    // Click on continent i; true when the station window is to open.
    bool click(int index);

    int remembered() const { return m_remembered; }
    int highlighted() const { return m_highlighted; }
    const QString &caption() const { return m_caption; }

private:
    int m_remembered = -1;
    int m_highlighted = -1;
    QString m_caption;
};

// " - click to see data" after a hovered continent's name.
QString hoverSuffix();

} // namespace ContinentMap

// The script-statement limit of the old embedded browser engine, written at start-up. The map
// runs on Qt WebEngine, which has no such limit, so there is nothing to write.
void Configurar_Scripts_Navegador();
