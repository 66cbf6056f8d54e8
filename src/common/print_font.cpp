/*
 * Turns hinting off for fonts going to a paged device such as a printer or PDF writer; otherwise,
 * or with a null device, the font passes unchanged.
 */
#include "common/print_font.h"

#include <QPagedPaintDevice>

namespace {
bool isPrintDevice(const QPaintDevice *device)
{
    return dynamic_cast<const QPagedPaintDevice *>(device) != nullptr;
}
} // namespace

QFont printFont(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont fontForDevice(const QFont &font, const QPaintDevice *device)
{
    return isPrintDevice(device) ? printFont(font) : font;
}
