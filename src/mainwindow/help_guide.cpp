#include "mainwindow/help_guide.h"

#include "common/desktop_open.h"

#include <QDir>
#include <QFileInfo>

namespace HelpGuide {
QString firstPage(int idioma)
{
    // SP EN FR DE IT RU; the US edition reads the English guide.
    static const char *const folders[] = {"sp", "en", "fr", "de", "it", "ru"};
    const char *folder = (idioma >= 0 && idioma <= 5) ? folders[idioma] : "en";
    return QStringLiteral("\\help\\%1\\").arg(QLatin1String(folder)) + contentsPage;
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
    const QDir guide = QFileInfo(firstPagePath).absoluteDir();
    QString path = guide.filePath(topic.page);
    // A page the edition's guide lacks is read from the English one, if that has it.
    if (!QFileInfo(path).isFile()) {
        const QString english = QDir(guide.filePath(QStringLiteral("../en"))).filePath(topic.page);
        if (QFileInfo(english).isFile())
            path = QDir::cleanPath(english);
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!topic.anchor.isEmpty())
        url.setFragment(topic.anchor);
    return url;
}

void setOpener(Opener opener)
{
    Desktop::setOpener(std::move(opener));
}
} // namespace HelpGuide
