#pragma once
// The drawings of the enclosure set: the set side by side in front view (with dimension lines,
// roof view and side view in the results window), the chosen cooling units below it, and the
// enclosure colour. Each routine works on the drawing of the control it is given.
#include "enclosure/drawing.h"
#include "project/armario.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <span>

// The front view of one enclosure, 800 wide and 1400 high, in the folder dwg.
inline const QString EnclosureBlockFile = QStringLiteral("ENCLOSURE_H1400_W800.svg");
inline const QString DimensionLayer = QStringLiteral("COTA");

// Clears the drawing and draws the first `numero` enclosures of the set (never more than the
// set holds) side by side; `cotas` -1 adds dimension lines, the roof view and the side view.
// An enclosure with a size of zero or less draws nothing but keeps the others' places; one
// whose block drawing cannot be read is drawn as its outline.
void CargarPlanoAutocad(qint16 numero, std::span<const Armario> armarios, Drawing &VDPro1, qint16 cotas);
// Adds a unit below the set: its outline d2 across and d1 down, two dimension lines and the
// label; "LATERAL" (exactly) from x 0, any other mounting text from x 900.
void CargarPlanoAutocadClimatizador(Drawing &VDPro1, const QString &etiqueta, double d1, double d2,
                                    const QString &montaje, qint16 flag);
// Colours the enclosure lines (layer "0") and puts them on the background that suits the
// colour (the text names the colour; the value decides).
void Pintar_Color_Armario_Plano(qint32 color, const QString &textoColor, Drawing &VDPro1);
// Inserts a block drawing of the folder dwg; false when it could not be read.
bool CargarPlanoDibujo(Drawing &VDPro1, const QString &fichero, double x, double y, double escalaX,
                       double escalaY);
// Inserts the drawing file at `ruta` as a block at (x, y), scaled; false when it could not be read.
bool Insertar_Bloque_Plano(Drawing &VDPro1, const QString &ruta, double x, double y, double escalaX,
                           double escalaY);
void Visibilidad_Capa_Plano(Drawing &VDPro1, const QString &capa, qint16 visible);
// A colour value with red in the lowest byte, green in the next and blue in the third.
QColor Color_A_OLE(qint32 color);
qint32 colourValue(const QColor &colour);

// Relative luminance (0 black .. 1 white) of an sRGB colour, and the contrast ratio of two
// colours from it (1 .. 21).
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
// The background behind enclosure lines of that colour: near black or light grey, whichever
// contrasts more (never less than 4:1).
QColor enclosureBackground(const QColor &colour);
