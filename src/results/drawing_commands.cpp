/*
 * Looks up drawing commands in one fixed table and turns a length in millimetres into display
 * text. Both functions keep no state between calls, so they can be called in any order.
 */
#include "results/drawing_commands.h"

#include "common/number_text.h"
#include "common/units.h"

std::optional<DrawingCommand> drawingCommand(const QString &name)
{
    struct Entry
    {
        const char *tool;
        const char *word;
        DrawingCommand command;
    };
    // The tool name can't be derived from the command word (miExtends goes with ZOOM_EXTENDS,
    // miAll with ZOOM_ALL), so a new command needs both spelled out here.
    static const Entry entries[] = {
        {"miRedraw", "REDRAW", DrawingCommand::Redraw},
        {"miRegen", "REGEN", DrawingCommand::Regen},
        {"miPan", "PAN", DrawingCommand::Pan},
        {"miZoomWindow", "ZOOM_WINDOW", DrawingCommand::ZoomWindow},
        {"miExtends", "ZOOM_EXTENDS", DrawingCommand::ZoomExtends},
        {"miPrevious", "ZOOM_PREVIOUS", DrawingCommand::ZoomPrevious},
        {"miAll", "ZOOM_ALL", DrawingCommand::ZoomAll},
        {"miZoomIn", "ZOOM_IN", DrawingCommand::ZoomIn},
        {"miZoomOut", "ZOOM_OUT", DrawingCommand::ZoomOut},
        {"miLayers", "LAYERS", DrawingCommand::Layers},
    };
    for (const Entry &e : entries)
        if (name == QLatin1String(e.tool) || name == QLatin1String(e.word))
            return e.command;
    return std::nullopt;
}

QString dimensionReadout(double mm, int Lst_metros_pulgadas)
{
    // Any index other than 1 falls through to millimetres.
    if (Lst_metros_pulgadas == 1)
        return plainNumberText(Milimetros_a_Pulgadas(mm));
    return fixedDecimalsText(mm, 0);
}
