#pragma once
// The captions, tooltips and fixed lists of the main window as tables, and the routine that
// runs a table entry by entry, each entry its own step.
#include <QString>

#include <array>
#include <functional>
#include <span>

class Failure;

namespace MainCaptions {

// What an entry does to its control.
enum class Set {
    Caption,           // caption of a label, button, option, check box or frame; the window title
    FontSize,          // caption font size `arg` (frames)
    Tip,               // tip added to the window's tooltip object
    Header,            // grid heading (row 0) of column `arg`
    Select,            // the option is selected
    Hide,              // the control is hidden
    SentenceCaption,   // caption in sentence case
    FahrenheitTip,     // tip, its Celsius temperatures rewritten in Fahrenheit
    CaptionFrom,       // caption copied from the control `other`
    CornerFrom,        // top and left of the control `other`
    ClearItems,        // list emptied
    AddItem,           // list item: the text, or the literal `other` when text is -1
    SelectFirst,       // first list item selected
    Flat,              // Appearance 0 of a picture tile
    ToolCaption,       // caption of the tool `control` of the band `other`
    ToolTip,           // tooltip text of that tool (-1: cleared)
};

struct Entry
{
    const char *control;
    Set set;
    int text = -1;             // -1: no text (an empty one where a text is set)
    bool direct = false;       // straight from the table: a missing number fails the entry
    int arg = 0;
    const char *other = nullptr;
};

using Table = std::span<const Entry>;

// The tables, in the order the caption pass runs them.
Table menuBar();              // menus and status bar
Table toolbarTips();
Table tabs();
Table projectDataPage();
Table enclosurePage();
Table temperaturePage();      // the captions after the description box and the colour lists
Table powerPage();
// The remaining captions, step by step.
Table temperatureScale();
Table powerCaptions();
Table enclosureCaptions();
Table solutionFamilies();
Table humidityCaption();
Table inputTips();
Table coolingOptions();
Table heaterOptions();
Table fanOptions();
Table waterOptions();
Table familyTiles();

// Water flows of the air-to-water exchanger options Chk_Caudal(0..11), litres per hour.
inline constexpr std::array<int, 12> waterFlows = {100, 150, 200, 300, 400, 500, 600, 700, 800, 1000, 1500, 2000};
// Caption of a water-flow option: the tag's number followed by " l/h".
QString waterFlowCaption(int flow);

// The whole text in lower case, then its first character in upper case.
QString sentenceCase(const QString &text);

// The text of an entry: "" without a number; through Cargar_Texto (" " for a missing number),
// or straight from the table, failing when the number is missing.
QString entryText(const Entry &entry);

// Runs the entries in order. For each, its text is looked up and handed to apply; a failure
// of the lookup or of apply goes to report, and the next entry runs.
void applyTable(Table entries, const std::function<void(const Entry &, const QString &)> &apply,
                const std::function<void(const Failure &)> &report);

} // namespace MainCaptions
