#include "common/desktop_open.h"

#include <QDesktopServices>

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
} // namespace Desktop
