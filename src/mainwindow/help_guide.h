#pragma once
// The program's help guide: HTML pages in help/ of the program folder, opened in the desktop's
// browser. Each language has a guide of its own in help/<sp|en|fr|de|it|ru>/; the US edition
// reads the English one, and a page missing from a guide is read from the English guide.
#include <QString>
#include <QUrl>
#include <functional>

namespace HelpGuide {
// The first page of an edition's guide, Windows-style relative to the program folder.
QString firstPage(int idioma);

// Pages of the guide: the first page (contents) and those beside it.
inline const QString contentsPage = QStringLiteral("index.html");
inline const QString indexPage = QStringLiteral("keywords.html");
inline const QString workflowPage = QStringLiteral("workflow.html");
inline const QString dataloggerPage = QStringLiteral("datalogger.html");

// The page and anchor that explain a wizard tab (0..6) of a project kind; a test project's
// results tab holds the data-logger workspace. Tab -1 (nothing shown yet) gives the first page.
struct Topic {
    QString page;   // file name beside the first page
    QString anchor; // empty for the top of the page
};
Topic wizardTopic(int tab, int projectKind);

// The address of a page of the guide whose first page is at firstPagePath; a page that guide
// lacks is taken from the English guide beside it when that has it.
QUrl address(const QString &firstPagePath, const Topic &topic);

// The program's one desktop opener (common/desktop_open) opens the guide's pages; tests put
// their own opener in its place (an empty one restores it).
using Opener = std::function<bool(const QUrl &)>;
void setOpener(Opener opener);
} // namespace HelpGuide
