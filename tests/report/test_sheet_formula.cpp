// Formulas of the result tables: a percentage cell keeps its formula and holds its value.
#include "report/sheet_formula.h"

#include <gtest/gtest.h>

// Evaluates formulas against a small column of hours, then stores formulas in cells and checks
// both the kept formula and the value shown. Column 6 is F, with 1, 3, 0 and 4 in rows 3-6.
TEST(SheetFormula, evaluatesPercentagesOverRangesInEitherCase)
{
    Sheet sheet;
    const double hours[] = {1, 3, 0, 4};
    for (int i = 0; i < 4; ++i) {
        sheet.setNumberCell(3 + i, 6, 2, 0, 1e7);
        sheet.setValue(3 + i, 6, hours[i]);
    }
    sheet.setStaticText(7, 6, QStringLiteral("12")); // text counts as nothing
    // F4 is 3 and the range adds up to 8, so 300 / 8 = 37.5.
    EXPECT_DOUBLE_EQ(*evaluateFormula(sheet, QStringLiteral("100*F4/SUM(F3:f15)")), 37.5);
    EXPECT_DOUBLE_EQ(*evaluateFormula(sheet, QStringLiteral("=(F3 + F4) * 2 - 1.5")), 6.5);
    EXPECT_DOUBLE_EQ(*evaluateFormula(sheet, QStringLiteral("-F6/2")), -2);
    // Syntax errors, unknown cells and division by zero, here also through the empty column B, all
    // yield no value.
    for (const char *bad : {"100*B3/SUM(B3:B10)", "SUM(F3:)", "F3 +", "1/0", "", "ZZZZ3", "F3)"})
        EXPECT_FALSE(evaluateFormula(sheet, QString::fromLatin1(bad)).has_value()) << bad;

    sheet.setNumberCell(3, 7, 2, 0, 1e7);
    setFormulaWithValue(sheet, 3, 7, QStringLiteral("100*F3/SUM(F3:F6)"));
    const Cell *c = sheet.cell(3, 7);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->formula, QStringLiteral("100*F3/SUM(F3:F6)"));
    EXPECT_EQ(c->displayText(), QStringLiteral("12.50"));
    sheet.setNumberCell(4, 7, 2, 0, 1e7);
    setFormulaWithValue(sheet, 4, 7, QStringLiteral("100*B3/SUM(B3:B10)")); // all zero: no value
    EXPECT_EQ(sheet.cell(4, 7)->displayText(), QString());
}
