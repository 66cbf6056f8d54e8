#pragma once
// Sheet files: JSON documents holding a grid's sheets with their sizes, formats, texts,
// spans and pictures. Templates use named styles and ranges; saved sheets list each cell.
//
// {"sheets": [{"name": "1", "rows": 93, "columns": 19,
//              "font": {"name": "Arial", "size": 8}, "rowHeight": 255, "columnWidth": 580,
//              "columnWidths": {"A:B": 150}, "rowHeights": {"4": 480}, "hiddenRows": ["20"],
//              "styles": {"title": {"font": {"size": 14, "bold": true}, "fore": "#009530"}},
//              "format": [{"range": "C4:S4", "style": "title", "border": {"bottom": "medium"}}],
//              "spans": ["C4:S4"], "cells": {"K8": {"type": "static", "text": "..."}},
//              "pictures": [{"range": "J2:Q4", "file": "\\bmp\\logo.jpg"}]}]}
//
// Ranges: "C4", "C4:S9", "C:F" (whole columns), "7:9" (whole rows).
// Cell properties: type (general, static, number, picture), text, value, formula, decimals,
// min, max, font {name, size, bold, italic, underline}, fore, back ("#rrggbb"),
// align (general, left, center, right), valign (top, center, bottom), wrap,
// border {all, outline, inside, left, top, right, bottom: "thin|medium|thick|dashed|dotted|double [#rrggbb]"}.
#include "report/workbook.h"

#include <QString>

// What a sheet file may declare: templates have at most a few hundred rows and a few
// kilobytes.
constexpr int MaxSheetFileRows = 10000;
constexpr int MaxSheetFileColumns = 256;
constexpr qint64 MaxSheetFileSize = 4 * 1024 * 1024;

// Loads a sheet file into the grid, replacing its sheets. False (grid unchanged) when the
// file cannot be read or is not a sheet file. Every range and row or column list is clipped
// to its sheet; a file that does not fit (a range wholly outside its sheet, a sheet beyond
// the bounds above, a file larger than MaxSheetFileSize) is refused, and *refusal then names
// the file and the reason.
bool loadSheetFile(Workbook &grid, const QString &path, QString *refusal = nullptr);
// Saves all sheets of the grid, data and formatting; the file is replaced whole.
bool saveSheetFile(const Workbook &grid, const QString &path);

// "C" -> 3, "AA" -> 27; 0 when not a column name.
int columnFromName(const QString &name);
QString columnName(int col);
