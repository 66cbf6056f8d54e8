#include "mainwindow/help_guide.h"

#include "common/desktop_open.h"

#include <QDir>
#include <QFileInfo>

namespace HelpGuide {
QString firstPage(int idioma)
{
    return QStringLiteral("\\help\\%1\\").arg(idioma == 0 ? QLatin1String("sp") : QLatin1String("en")) + contentsPage;
}

Topic wizardTopic(int tab, int projectKind)
{
    static const char *const anchors[] = {"project-data", "enclosure", "temperature", "power",
                                          "solution",     "results",   "reports"};
    if (tab < 0 || tab > 6)
        return {contentsPage, QString()};
    if (tab == 5 && projectKind >= 2 && projectKind <= 5)
        return {dataloggerPage, QStringLiteral("workspace")};
    return {workflowPage, QString::fromLatin1(anchors[tab])};
}

QUrl address(const QString &firstPagePath, const Topic &topic)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(firstPagePath).absoluteDir().filePath(topic.page));
    if (!topic.anchor.isEmpty())
        url.setFragment(topic.anchor);
    return url;
}

void setOpener(Opener opener)
{
    Desktop::setOpener(std::move(opener));
}
} // namespace HelpGuide
