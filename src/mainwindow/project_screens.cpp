/*
 * Works out, as plain values, what the wizard shows for a project kind and where its tabs stand.
 * Nothing here touches a widget; the caller applies the results.
 */
#include "mainwindow/project_screens.h"

ProjectScreens projectScreens(int projectKind)
{
    ProjectScreens screens;
    // Leaves known false and indicator -1.
    if (projectKind < 1 || projectKind > 5)
        return screens;
    screens.known = true;
    if (projectKind == 1) {
        screens.tabVisible.fill(true);
        screens.resultsTabText = 18;
    } else {
        // Kind 3, for example, shows tabs 0, 1, 5 and 6, with text 10025 on tab 5 and indicator 2.
        screens.tabVisible = {true, true, false, false, false, true, true};
        screens.resultsTabText = 10025;
    }
    screens.indicator = projectKind - 1;
    return screens;
}

QString indicatorToolName(int k)
{
    return QStringLiteral("0%1Caso").arg(k);
}

// Indicator 0 with idioma 2 gives "\bmp\01_OFF_FR_MINI.GIF"; an idioma without a case, such as 1,
// adds no language part.
QString indicatorPicture(int k, int idioma)
{
    QString language;
    switch (idioma) {
    case 0: language = QStringLiteral("_ES"); break;
    case 2: language = QStringLiteral("_FR"); break;
    case 3: language = QStringLiteral("_DE"); break;
    case 4: language = QStringLiteral("_IT"); break;
    case 5: language = QStringLiteral("_RU"); break;
    default: break;
    }
    return QStringLiteral("\\bmp\\0%1_OFF%2_MINI.GIF").arg(k + 1).arg(language);
}

// Widths 2100, 2100, 2100 with the middle tab hidden give lefts 30, unchanged, 2160. The shortest
// list ends the loop.
QList<int> lineUpTabs(const QList<int> &widths, const QList<bool> &visible, const QList<int> &currentLefts)
{
    QList<int> lefts = currentLefts;
    int x = 30;
    for (qsizetype i = 0; i < widths.size() && i < visible.size() && i < lefts.size(); ++i) {
        if (!visible.at(i))
            continue;
        lefts[i] = x;
        x += widths.at(i) + 30;
    }
    return lefts;
}
