#pragma once
// Fonts painted on a printer or a PDF. Qt keeps one font engine per family and pixel size,
// whatever resolution it was made for, and a screen text with an underlined mnemonic (every
// menu entry) is laid out from that engine's point size: an engine made while printing at
// 300 dpi drew the menus' texts a few pixels high until the program was restarted. Unhinted
// outlines, which is what print wants anyway, give the printer's engines keys of their own.
#include <QFont>

class QPaintDevice;

// The font as it is painted on a printer or a PDF.
QFont printFont(QFont font);
// printFont on a printer or a PDF, the font itself on any other device.
QFont fontForDevice(const QFont &font, const QPaintDevice *device);
