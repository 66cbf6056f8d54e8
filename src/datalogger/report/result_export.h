#pragma once
// The results of an analysis written for other programs: the two result workbooks, a text log
// of each, and the three chart pictures, in the temp folder under fixed names.
#include <QImage>
#include <QString>
#include <QStringList>

class Workbook;

struct ResultPictures
{
    QImage indoor;      // Chart2D1_Indoor
    QImage outdoor;     // Chart2D1_Outdoor
    QImage powerLosses; // Chart2D1_Potencias
};

// The export folder: temp under the data folder, created when missing; empty when it cannot be.
QString resultExportFolder();

// ExportarResultadosTemp: writes Indoor.xlsx, Indoor_log.txt, Outdoor.xlsx, Outdoor_log.txt,
// Indoor.jpg, Outdoor.jpg and PowerLosses.jpg (quality 100) into the folder, each file whole
// and then moved into place, so a failure leaves no half-written file under a result name.
// Both grids end in their display state. Returns the names of the files not written, and in
// `reason` the system's reason for the first of them. A sheet that holds nothing is left out.
QStringList ExportarResultadosTemp(const QString &folder, Workbook &indoor, Workbook &outdoor,
                                   const ResultPictures &pictures, QString *reason = nullptr);

// The export after an analysis: into the folder (the temp folder when none is given); the files
// that could not be written are named in one message. Returns them.
QStringList exportResultsToTemp(Workbook &indoor, Workbook &outdoor, const ResultPictures &pictures,
                                QString folder = QString());
