#pragma once
// The drawing page's commands by tool name or command word, and its inch readout.
#include <QString>
#include <optional>

enum class DrawingCommand { Redraw, Regen, Pan, ZoomWindow, ZoomExtends, ZoomPrevious, ZoomAll, ZoomIn, ZoomOut, Layers };

// The command of a tool name ("miZoomIn") or command word ("ZOOM_IN"), compared exactly;
// none for any other name ("miPrint" included: printing is a tool of its own).
std::optional<DrawingCommand> drawingCommand(const QString &name);

// The zoom factor of one zoom-in step; zoom-out divides by it.
constexpr double DrawingZoomStep = 1.2;

// The text of a dimension of `mm`: in inches (2 decimals, ".") when Lst_metros_pulgadas has
// index 1 ("." and no blanks: 1000 mm reads 39.37), else whole millimetres as drawn.
QString dimensionReadout(double mm, int Lst_metros_pulgadas);
