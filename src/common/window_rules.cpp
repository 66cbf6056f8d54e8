/*
 * Pure calculations behind a main window's sizes, page area, first-run flag and closing decision;
 * they touch no widget and keep no state.
 */
#include "common/window_rules.h"

#include "common/failure.h"
#include "common/number_text.h"

namespace WindowRules {
QSize firstRunSize(const QSize &screenPixels)
{
    if (screenPixels.width() < 800 || screenPixels.height() < 600)
        return QSize(800, 600);
    return QSize(1024, 768);
}

QSize raisedToMinimum(const QSize &outerPixels, const QSize &screenArea)
{
    // On an 800 x 600 area the minimum itself shrinks to 800 x 600, so 700 x 650 is raised to 800
    // x 650.
    const QSize minimum = QSize(minimumWidth, minimumHeight).boundedTo(screenArea);
    return outerPixels.expandedTo(minimum);
}

int firstRunFlag(const QString &stored)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw Failure::typeMismatch();
    return toInt16(value);
}

QRect pagePanelRect(const QSize &pageArea, int tabStripHeight)
{
    // The panel starts at x = 1, hence the width less 1; a page area smaller than the strip gives
    // 0, not a negative size.
    return QRect(1, tabStripHeight, qMax(0, pageArea.width() - 1), qMax(0, pageArea.height() - tabStripHeight));
}

bool closes(bool windowVisible, CloseAnswer answer, bool saveSucceeded)
{
    if (!windowVisible)
        return true;
    switch (answer) {
    case CloseAnswer::No: return true;
    case CloseAnswer::Yes: return saveSucceeded;
    case CloseAnswer::Cancel: return false;
    }
    return false;
}
} // namespace WindowRules
