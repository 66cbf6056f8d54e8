/*
 * Sends a URL to the replacement opener when one is set, else to QDesktopServices, and can report
 * a failure through the prompts.
 */
#include "common/desktop_open.h"

#include "common/prompts.h"

#include <QDesktopServices>
#include <QDir>

namespace {
Desktop::Opener &replacement()
{
    static Desktop::Opener opener;
    return opener;
}
} // namespace

namespace Desktop {
bool open(const QUrl &url)
{
    if (replacement())
        return replacement()(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(Opener opener)
{
    replacement() = std::move(opener);
}

bool openOrSay(const QUrl &url, const QString &failureText, const QString &title, const Opener &opener)
{
    // An opener passed in goes before the replacement set with setOpener; only an empty one leads
    // to open().
    if (opener ? opener(url) : open(url))
        return true;
    const QString named = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    Prompts::instance().message(failureText.arg(named), title, Prompts::Icon::Exclamation);
    return false;
}
} // namespace Desktop
