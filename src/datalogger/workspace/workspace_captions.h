#pragma once
// The workspace's texts as data: captions and tooltips by object name, chart titles and series
// labels, the result tables' header rows, and the keys each field accepts.
#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

struct CaptionEntry
{
    enum class Property { Caption, ToolTip };
    QString objectName;
    Property property = Property::Caption;
    int text = 0;             // the text number; 0: copy the caption of `source`
    QString source;           // the control whose caption a tooltip repeats
};

// Steps 1 to 56 in their order (step 49, the recommendation box, is the window's).
const std::vector<CaptionEntry> &workspaceCaptions();

struct ChartTexts
{
    int xTitle = 10146;
    int yTitle = 0;
    int y2Title = 0;          // 0: none
    std::vector<int> seriesLabels;
};
enum class WorkspaceChart { Indoor, Outdoor, Potencias };
ChartTexts chartTexts(WorkspaceChart chart);

// The characters a field accepts besides Backspace.
QString allowedKeys(const QString &fieldName);
// Filtrar_Tecla for one field: true when the character is kept.
bool acceptsKey(const QString &fieldName, QChar key);
// The maximum length of a field.
int fieldMaxLength(const QString &fieldName);

// The legend picture of a series box by its caption; "" when none matches.
QString legendPicture(const QString &caption);

// How a series is drawn, as its legend picture shows it: the line's colour and dashes.
struct SeriesStyle
{
    QString picture; // under the program folder
    QColor color;
    bool dashed = false;
};
// The style of the series with that label text number; grey and solid for an unknown one.
SeriesStyle seriesStyle(int labelText);

// The hover text of a value: the inside and outside charts give the plain number with ".",
// the power chart one decimal with the user's separator.
QString hoverText(WorkspaceChart chart, double value, QChar decimalSeparator);
