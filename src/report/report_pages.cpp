/*
 * Ties page ids, fpSpread numbers, tabs and template files together in one table and holds the
 * single set of grids the report works on. A page is looked up by id, its grid is taken by number
 * from reportGrids(), and loadReportTemplate() fills that grid after turning the Windows-style
 * path into a JSON file of the program folder. inicializar_fpSpread() gives a grid its plain look.
 */
#include "report/report_pages.h"

#include "common/failure.h"
#include "common/program_paths.h"
#include "report/sheet_file.h"

#include <QFileInfo>

const std::array<ReportPage, 8> &reportPages()
{
    // Id, grid and tab are separate numberings: page 3 sits on fpSpread7 and tab 2, page 7 on
    // fpSpread4 and tab 5. Never use one in place of another.
    static const std::array<ReportPage, 8> pages{{
        {1, 1, 0, "\\esquemas\\F1book1malverton.ss8", 93, 19},
        {2, 2, 1, "\\esquemas\\F1book2malverton.ss8", 51, 22},
        {3, 7, 2, "\\esquemas\\F1book7malverton.ss8", 55, 19},
        {4, 3, 3, "\\esquemas\\F1book3malverton.ss8", 100, 19},
        {6, 5, 4, "\\esquemas\\F1book5malverton.ss8", 100, 16},
        {7, 4, 5, "\\esquemas\\F1book4malverton.ss8", 100, 19},
        {8, 6, 6, "\\esquemas\\F1book6malverton_ultrathin.ss8", 92, 19},
        {9, 9, 7, "\\esquemas\\F1book9malverton_usb2.ss8", 131, 17},
    }};
    return pages;
}

const ReportPage *reportPage(int id)
{
    for (const ReportPage &p : reportPages())
        if (p.id == id)
            return &p;
    return nullptr;
}

int reportGridOfPage(int pageId)
{
    const ReportPage *p = reportPage(pageId);
    return p ? p->grid : 0;
}

QString fanTemplate() { return QStringLiteral("\\esquemas\\f1book7malverton.ss8"); }
QString fanBoxTemplate() { return QStringLiteral("\\esquemas\\f1book7malverton_fanbox.ss8"); }
QString heaterTemplate() { return QStringLiteral("\\esquemas\\F1book6malverton.ss8"); }
QString thinHeaterTemplate() { return QStringLiteral("\\esquemas\\f1book6malverton_ultrathin.ss8"); }
QString emptyTemplate() { return QStringLiteral("\\esquemas\\vacio.ss8"); }

ReportGrids::ReportGrids() = default;

Workbook &ReportGrids::grid(int number)
{
    switch (number) {
    case 1: return fpSpread1;
    case 2: return fpSpread2;
    case 3: return fpSpread3;
    case 4: return fpSpread4;
    case 5: return fpSpread5;
    case 6: return fpSpread6;
    case 7: return fpSpread7;
    case 8: return fpSpread8;
    case 9: return fpSpread9;
    default: break;
    }
    throw Failure(9, QStringLiteral("Vetrisol"), QStringLiteral("Subscript out of range"));
}

std::array<Workbook *, 8> ReportGrids::pageGrids()
{
    return {&fpSpread1, &fpSpread2, &fpSpread3, &fpSpread4, &fpSpread5, &fpSpread6, &fpSpread7, &fpSpread9};
}

ReportGrids &reportGrids()
{
    // Built on the first call and kept until the program ends, so pointers to its workbooks stay
    // valid.
    static ReportGrids grids;
    return grids;
}

QString reportTemplateFile(const QString &windowsPath)
{
    QString path = windowsPath;
    // "\esquemas\vacio.ss8" loses its last four characters and becomes "\esquemas\vacio.json"; a
    // path without that ending just gets ".json" added.
    if (path.endsWith(QLatin1String(".ss8"), Qt::CaseInsensitive))
        path.chop(4);
    return ProgramPaths::resolve(path.toLower() + QStringLiteral(".json"));
}

bool loadReportTemplate(Workbook &grid, const QString &windowsPath)
{
    const QString file = reportTemplateFile(windowsPath);
    if (!QFileInfo(file).isFile())
        return false;
    // A template that does not fit its sheet fails the page's step and leaves the grid as it was.
    QString refusal;
    if (loadSheetFile(grid, file, &refusal))
        return true;
    // A refusal text means the template was read but does not fit, which throws; without one the
    // file is no template and the result is false.
    if (!refusal.isEmpty())
        throw Failure(75, QStringLiteral("Vetrisol"), refusal);
    return false;
}

void inicializar_fpSpread(Workbook &fpSpread1)
{
    fpSpread1.setSetting(GridSetting::ActiveCellFrame, 0);
    fpSpread1.setSetting(GridSetting::RowHeaders, 0);
    fpSpread1.setSetting(GridSetting::ColumnHeaders, 0);
    fpSpread1.setSetting(GridSetting::HorizontalGridLines, 0);
    fpSpread1.setSetting(GridSetting::VerticalGridLines, 0);
    fpSpread1.setBorderStyle(0);
    fpSpread1.setSetting(GridSetting::Appearance, 2);
    fpSpread1.setSetting(GridSetting::ScrollMode, 1);
    fpSpread1.setBackColor(QColor(255, 255, 255));
}
