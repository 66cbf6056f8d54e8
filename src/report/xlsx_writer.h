#pragma once
// Excel 2007 workbooks (.xlsx) written from sheets with libxlsxwriter: texts and numbers, fonts,
// colours, borders, alignment, spans, row heights and column widths, hidden rows and columns,
// pictures over their blocks, and the page set-up of each sheet.
#include "report/sheet.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

// Page set-up of one worksheet. Margins in inches.
struct XlsxPageSetup
{
    double marginLeft = 0.25;
    double marginRight = 0.25;
    double marginTop = 0.5;
    double marginBottom = 0.5;
    double marginHeader = 0.25;
    double marginFooter = 0.25;
    int paper = 9;             // A4
    bool landscape = false;
    int fitPagesWide = 0;      // 0 with fitPagesTall 0: no fit, the print scale holds
    int fitPagesTall = 0;
    int printScale = 100;      // percent
    bool printGridLines = false;
    bool printHeadings = false;
    bool centerHorizontally = false;
    bool centerVertically = false;
    bool acrossThenDown = false;  // page order; down, then over by default
    Block printArea{0, 0, 0, 0};  // rows and columns printed; invalid (the default): none declared
    std::vector<int> rowBreaks;   // rows (from 1) that start a printed page, after the first; the
                                  // print scale holds then, not the fit
    int repeatFirst = 0;          // rows printed on top of every page; 0: none
    int repeatLast = 0;
};

class XlsxBookWriter
{
public:
    // Starts a workbook at `path`; libxlsxwriter's own scratch files go to `tempFolder` or,
    // without one, to unnamed temporary files that the system removes when they are closed
    // (the quicker way). Fails (Failure) when the workbook cannot be started.
    explicit XlsxBookWriter(const QString &path, const QString &tempFolder = QString());
    ~XlsxBookWriter();
    XlsxBookWriter(const XlsxBookWriter &) = delete;
    XlsxBookWriter &operator=(const XlsxBookWriter &) = delete;

    // Adds a worksheet holding the sheet; `showGridLines` shows the grid on screen.
    // Fails (Failure) with the reason, e.g. a name Excel refuses.
    void addSheet(const QString &name, const Sheet &sheet, bool showGridLines = false);
    // From now on, a text cell whose whole text is a plain number ("-12.5", "3e-05") is written
    // as that number in the general number format (off by default).
    void setNumericTextsAsNumbers(bool on);
    // Encodes the pictures of the sheets about to be added, on several threads, each once.
    // Optional: a sheet whose pictures were not prepared has them encoded when it is added.
    void preparePictures(std::span<const Sheet> sheets);
    // The page set-up of the worksheet added last.
    void setPageSetup(const XlsxPageSetup &setup);
    // Writes the file. Fails (Failure) with the reason.
    void close();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
