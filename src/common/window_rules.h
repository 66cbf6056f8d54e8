#pragma once
// Sizes and the closing decision of the main window.
#include <QRect>
#include <QSize>
#include <QString>

namespace WindowRules {
constexpr int twipsPerPixel = 15;
inline int pixels(int twips) { return twips / twipsPerPixel; }
inline int twips(int pixels) { return pixels * twipsPerPixel; }

// The size (pixels) of the first run on a screen: 800 x 600 when the screen is narrower than
// 800 or lower than 600 pixels, else 1024 x 768.
QSize firstRunSize(const QSize &screenPixels);

// The smallest outer size of a window in the normal state: 1024 x 768 pixels, or the screen's
// available area when that is smaller.
constexpr int minimumWidth = 1024;
constexpr int minimumHeight = 768;
// The outer size a normal-state window is raised to (unchanged when large enough), on a screen
// whose available area is that large.
QSize raisedToMinimum(const QSize &outerPixels, const QSize &screenArea = QSize(minimumWidth, minimumHeight));

// The stored first-run flag as a whole number: a missing or empty value is 0; a text that is
// no number, or outside 16 bits, fails (Failure), and the caller then counts it as 0.
int firstRunFlag(const QString &stored);

// The rectangle of the seven page panels inside the page area, below the tab strip.
QRect pagePanelRect(const QSize &pageArea, int tabStripHeight);

// The answer to "Do you want to save the modifications?" when the window closes.
enum class CloseAnswer { Yes, No, Cancel };
// Whether the window closes. A hidden window closes without asking; after Yes it closes only
// when the save wrote the project (a cancelled or failed save keeps the work open).
bool closes(bool windowVisible, CloseAnswer answer, bool saveSucceeded);
} // namespace WindowRules
