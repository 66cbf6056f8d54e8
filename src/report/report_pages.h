#pragma once
// The report pages: ids 1 to 9 (5 unused), their grids, tabs and templates, and the grids
// themselves, one set for the whole run.
#include "report/workbook.h"

#include <QString>

#include <array>

struct ReportPage
{
    int id;            // page id
    int grid;          // fpSpread number
    int tab;           // index of Pb_Boton2
    const char *templatePath;
    int rows;          // row and column counts set after the template is loaded
    int columns;
};

// The pages in list order: 1, 2, 3, 4, 6, 7, 8, 9.
const std::array<ReportPage, 8> &reportPages();
// The page of an id, or nullptr (5 and anything outside 1..9).
const ReportPage *reportPage(int id);
// The fpSpread number of a page id; 0 when there is none.
int reportGridOfPage(int pageId);

// Templates reloaded later by the selections, and the scratch grid's.
QString fanTemplate();          // "\esquemas\f1book7malverton.ss8"
QString fanBoxTemplate();       // "\esquemas\f1book7malverton_fanbox.ss8"
QString heaterTemplate();       // "\esquemas\F1book6malverton.ss8"
QString thinHeaterTemplate();   // "\esquemas\f1book6malverton_ultrathin.ss8"
QString emptyTemplate();        // "\esquemas\vacio.ss8"

// The report grids: fpSpread1 .. fpSpread7 and fpSpread9 carry the pages (see the page
// table), fpSpread8 is the scratch grid of the exports.
class ReportGrids
{
public:
    ReportGrids();
    Workbook fpSpread1, fpSpread2, fpSpread3, fpSpread4, fpSpread5, fpSpread6, fpSpread7, fpSpread8, fpSpread9;
    // By number 1..9.
    Workbook &grid(int number);
    // The page grids in the order the viewer visits them: 1, 2, 3, 4, 5, 6, 7, 9.
    std::array<Workbook *, 8> pageGrids();
};
ReportGrids &reportGrids();

// The file of a template given as the pages name it ("\esquemas\F1book1malverton.ss8"):
// esquemas/f1book1malverton.json in the program folder, found without regard to case.
QString reportTemplateFile(const QString &windowsPath);
// Loads a template and tells whether it was loaded: a missing file, or one that cannot be
// read as a template, gives false and leaves the grid untouched. Throws a Failure naming the
// file when the template does not fit its sheet (the grid is left untouched too).
bool loadReportTemplate(Workbook &grid, const QString &windowsPath);

// The report look: headers, grid lines and the active-cell frame off, no border,
// settings 386 = 2 and 76 = 1, white background.
void inicializar_fpSpread(Workbook &fpSpread1);
