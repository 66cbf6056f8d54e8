#pragma once
// Which wizard tabs and which project-kind indicator each kind of project shows.
#include <QList>
#include <QString>
#include <array>

struct ProjectScreens
{
    bool known = false;               // false for a kind outside 1..5: the tabs stay as they are
    std::array<bool, 7> tabVisible{}; // tabs 0..6
    int resultsTabText = 0;           // text of tab 5: 18 "Results" or 10025 "USB datalogger"
    int indicator = -1;               // indicator 0..4 ("00Caso".."04Caso"), -1 none
};

ProjectScreens projectScreens(int projectKind);

// Name of indicator k (0..4): "00Caso" .. "04Caso".
QString indicatorToolName(int k);
// Picture of indicator k in a language: "\bmp\0<k+1>_OFF<language part>_MINI.GIF".
QString indicatorPicture(int k, int idioma);

// Left positions (twips) of the shown tabs lined up from the left: 30, then each tab 30 after
// the previous one ends. A hidden tab keeps the left position it had.
QList<int> lineUpTabs(const QList<int> &widths, const QList<bool> &visible, const QList<int> &currentLefts);
