#pragma once
// What the export and print tests share: a small page with every kind of content, the report
// viewer on three filled pages, and the readers of the written files.
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/libreoffice_conversion.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "../support/print_qt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace exportfixtures {

inline QImage bluePicture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    return image;
}

// A1 bold red text with characters HTML escapes; A2 a bottom border; B2 a number of two
// decimals; C4:F5 a yellow span; A7 centred; A8 a text holding a tab; row 9 hidden; G2:H5 a picture
// on its span; column A 100 pixels wide.
inline Sheet samplePage()
{
    Sheet s(12, 8);
    s.setColumnWidth(1, 1500);
    s.setStaticText(1, 1, QStringLiteral("Vetrisol <report> & Co"));
    Cell &a1 = s.editCell(1, 1);
    a1.font.bold = true;
    a1.fore = QColor(0xc0, 0, 0);
    s.setNumberCell(2, 2, 2, -1e9, 1e9);
    s.setValue(2, 2, 1234.5);
    s.setStaticText(4, 3, QStringLiteral("Merged title"));
    s.editCell(4, 3).back = QColor(255, 255, 0);
    s.editCell(2, 1).bottom = CellBorder{BorderLine::Thin, QColor(0, 0, 0)};
    s.addSpan(3, 4, 4, 2);
    s.setStaticText(7, 1, QStringLiteral("Second line"));
    s.editCell(7, 1).hAlign = HAlign::Center;
    s.setStaticText(8, 1, QStringLiteral("tab\there"));
    s.setStaticText(9, 1, QStringLiteral("hidden text"));
    s.setRowHidden(9, true);
    const Block picture{7, 2, 8, 5};
    s.setBlockPicture(picture, bluePicture(), QStringLiteral("blue.png"));
    s.addSpan(7, 2, 2, 4);
    return s;
}

// Reads a workbook with openpyxl: sheet names and, per sheet, its cells, merged ranges, the
// look of the cells named after the file, column widths, hidden rows and page set-up (with the
// print area); and
// from the package itself the pictures and where they are anchored.
inline const QByteArray kXlsxReader = R"PY(
import sys, json, zipfile, re
import openpyxl
path = sys.argv[1]
wb = openpyxl.load_workbook(path)
out = {"sheets": wb.sheetnames, "data": {}}
for ws in wb.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                cells[c.coordinate] = c.value
    looks = {}
    for coord in sys.argv[2:]:
        c = ws[coord]
        looks[coord] = {
            "bold": bool(c.font.b), "font": c.font.name, "size": c.font.sz,
            "color": c.font.color.rgb if c.font.color is not None else None,
            "fill": c.fill.fgColor.rgb if c.fill.fill_type == "solid" else None,
            "bottom": c.border.bottom.style, "align": c.alignment.horizontal,
            "format": c.number_format}
    pr = ws.sheet_properties.pageSetUpPr
    m = ws.page_margins
    out["data"][ws.title] = {
        "cells": cells,
        "merged": sorted(str(r) for r in ws.merged_cells.ranges),
        "looks": looks,
        "widths": {k: v.width for k, v in ws.column_dimensions.items()},
        "hiddenRows": [str(k) for k, v in ws.row_dimensions.items() if v.hidden],
        "fit": [1 if v is None else int(v) for v in (ws.page_setup.fitToWidth, ws.page_setup.fitToHeight)],  # absent: 1
        "fitToPage": bool(pr.fitToPage) if pr is not None else False,
        "paper": str(ws.page_setup.paperSize), "orientation": ws.page_setup.orientation,
        "margins": [m.left, m.right, m.top, m.bottom, m.header, m.footer],
        "gridLines": ws.sheet_view.showGridLines,
        "rowBreaks": [b.id for b in ws.row_breaks.brk], "titleRows": ws.print_title_rows, "scale": ws.page_setup.scale,
        "printArea": ",".join(ws.print_area) if isinstance(ws.print_area, list) else ws.print_area}
with zipfile.ZipFile(path) as z:
    names = z.namelist()
    out["media"] = len([n for n in names if n.startswith("xl/media/")])
    anchors = []
    for n in sorted(names):
        if re.match(r"xl/drawings/drawing\d+\.xml$", n):
            xml = z.read(n).decode()
            anchors += [[int(c), int(r)] for c, r in re.findall(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", xml)]
    out["anchors"] = anchors
print(json.dumps(out, default=str))
)PY";

inline bool hasLibreOffice()
{
    LibreOffice::setProgram(std::nullopt);
    return !LibreOffice::program().isEmpty();
}

// The report viewer on three pages (general data, ventilation, heaters), each grid holding a
// text of its own in A1, its data folder a private one.
class ReportViewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProgramPaths::setProgramFolder(folder.path());
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
        LibreOffice::setProgram(QString());
        // The viewer loads the program's templates; the pages then hold the test's texts.
        QDir(folder.path()).mkpath(QStringLiteral("esquemas"));
        for (QDirIterator it(QStringLiteral(VETRISOL_PROGRAM_DIR "/esquemas"), QDir::Files); it.hasNext();) {
            it.next();
            QFile::copy(it.filePath(), folder.filePath(QStringLiteral("esquemas/") + it.fileName()));
        }
        viewer = std::make_unique<frm_ver>();
        for (int n = 1; n <= 9; ++n)
            reportGrids().grid(n).reset(20, 19);
        reportGrids().fpSpread1.sheet().setStaticText(1, 1, QStringLiteral("General data text"));
        reportGrids().fpSpread7.sheet().setStaticText(1, 1, QStringLiteral("Ventilation text"));
        reportGrids().fpSpread6.sheet().setStaticText(1, 1, QStringLiteral("Heater text"));
        viewer->poner_mensajes_excel(0);
        Informe_Ventiladores = 1;
        Informe_Resistencias = 1;
        viewer->inicio();
    }
    void TearDown() override
    {
        viewer.reset();
        Informe_Ventiladores = Informe_Resistencias = 0;
        LibreOffice::setProgram(std::nullopt);
        ProgramPaths::setProgramFolder(QString());
    }
    QString path(const QString &name) const { return folder.filePath(name); }
    QStringList messages() const { return prompts.texts(); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    std::unique_ptr<frm_ver> viewer;
};

} // namespace exportfixtures
