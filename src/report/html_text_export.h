#pragma once
// A sheet as an HTML document or as tab-separated text.
#include "report/sheet.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

struct HtmlPicture
{
    QString fileName;  // beside the document
    QByteArray png;
};

struct HtmlDocument
{
    QByteArray html;   // UTF-8
    std::vector<HtmlPicture> pictures;
};

// One table in the sheet's sizes: texts escaped, spans as merged cells, fonts, colours,
// alignment and borders as styles, hidden rows and columns left out. Each picture is a PNG
// file named `<pictureStem>_<n>.png`, referenced from the cell it covers.
HtmlDocument sheetToHtml(const Sheet &sheet, const QString &title, const QString &pictureStem,
                         const QColor &background = QColor(255, 255, 255));

// One line per row (hidden rows left out) up to the last row that shows a text, the texts
// of the cells separated by tabs, empty cells at the end of a line left out. Tabs and line
// breaks inside a text become blanks. UTF-8, lines ending in "\n".
QByteArray sheetToText(const Sheet &sheet);
