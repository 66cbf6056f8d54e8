#pragma once
// Print jobs of the report: each page grid is one print request on the default printer,
// without a dialog. On a computer without a printer the pages of the job go, in order, into
// one PDF file in the data folder instead.
#include "report/workbook.h"

#include <QString>

#include <memory>

class ReportPrintJob
{
public:
    ReportPrintJob();
    ~ReportPrintJob();  // an unfinished PDF is dropped
    ReportPrintJob(const ReportPrintJob &) = delete;
    ReportPrintJob &operator=(const ReportPrintJob &) = delete;

    bool toPdf() const;
    // Prints the grid's sheet with its print settings. Fails (Failure) with the reason; after a
    // failure the PDF of the job is dropped.
    void print(const Workbook &grid);
    // Ends the job. Returns the PDF file written, or an empty text (on a printer, or when nothing
    // was printed). Fails (Failure) with the reason.
    QString finish();

    // Whether a default printer is set up on this computer.
    static bool hasDefaultPrinter();
    // Tests: leave the printers aside, as on a computer without one.
    static void setIgnorePrinters(bool ignore);
    // A new PDF name in the data folder: the edition's word for "Report", then "<date> <time>.pdf".
    static QString newPdfFileName();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
