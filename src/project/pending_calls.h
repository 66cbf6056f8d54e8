#pragma once
// Work of later subsystems that the project reset, the reader and the writer call. Each
// function is the one place its caller reaches that work; the body stays empty until the
// work named beside it lands. None of them returns a result.
#include "project/armario.h"

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <span>

class QGraphicsView;
class TreeList;

// Enclosure drawing: CargarPlanoAutocad (the set side by side) and Pintar_Color_Armario_Plano.
void drawEnclosureSet(QGraphicsView *drawing, qint16 count, std::span<const Armario> set, bool dimensions);
void paintEnclosureDrawing(QGraphicsView *drawing, const QColor &colour, const QString &ral);
// Results window: frm_resultados loaded and hidden.
void loadResultsWindowHidden();
// Thermal balance: PonerFotosyTexto(0), the pictures and texts of the solution page.
void refreshSolutionPagePictures();
// Heater selection: Dispositivo_Control emptied.
void clearControlDeviceChoice();
