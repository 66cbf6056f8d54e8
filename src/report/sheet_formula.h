#pragma once
// Cell formulas of the result tables: numbers, cell references ("B3", either case), SUM over
// a range ("SUM(B3:B10)"), +, -, * and / with parentheses. Cells count by their number value
// (0 for any cell that holds none).
#include "report/sheet.h"

#include <QString>

#include <optional>

// The value of a formula on a sheet; none when it cannot be read or divides by zero.
std::optional<double> evaluateFormula(const Sheet &sheet, const QString &formula);

// Writes a formula into a number cell and keeps its value there (no value when it has none).
void setFormulaWithValue(Sheet &sheet, int row, int col, const QString &formula);
